// The settings file at start and at close: reading the six remembered fields,
// and saving them, which rewrites the file six times through a temporary file
// (each one flushed to the disk before it replaces the old file).

#include "app/uConfig.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const TCamposLembrados kCampos{
    "JOÃO DA SILVA COMÉRCIO LTDA", "12.345.678/0001-95", "SÃO PAULO - SP",
    "MARIA APARECIDA DOS SANTOS",  "123.456.789-09",     "RUA DAS FLORES, 123, APTO 45, CENTRO"};

// The folder of the temporary files, or the one given by QUIRAVEL_BENCH_PASTA
// to measure another disk.
QString Pasta() {
    const QByteArray pasta = qgetenv("QUIRAVEL_BENCH_PASTA");
    return pasta.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(pasta);
}

void BM_CarregarConfig(benchmark::State& estado) {
    QTemporaryDir pasta(Pasta() + QStringLiteral("/quiravel-bench-XXXXXX"));
    const std::string caminho = pasta.filePath(QStringLiteral("quiravel.ini")).toStdString();
    SalvarConfig(caminho, kCampos);
    for (auto _ : estado) {
        benchmark::DoNotOptimize(CarregarConfig(caminho));
    }
}
BENCHMARK(BM_CarregarConfig);

void BM_SalvarConfig(benchmark::State& estado) {
    QTemporaryDir pasta(Pasta() + QStringLiteral("/quiravel-bench-XXXXXX"));
    const std::string caminho = pasta.filePath(QStringLiteral("quiravel.ini")).toStdString();
    SalvarConfig(caminho, kCampos);
    for (auto _ : estado) {
        SalvarConfig(caminho, kCampos);
    }
}
BENCHMARK(BM_SalvarConfig)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
