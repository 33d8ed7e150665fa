// The settings file at start and at close: reading the six remembered fields,
// and saving them when all six changed, which reads the file again and
// rewrites it once through a temporary file (flushed to the disk before it
// replaces the old file); and refusing a 100 MB file in the settings file's
// place, at start and at close.

#include "app/config/uConfig.h"
#include "platform/core/uErros.h"

#include <QDir>
#include <QFile>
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
    SalvarConfig(caminho, kCampos, {});
    for (auto _ : estado) {
        benchmark::DoNotOptimize(CarregarConfig(caminho));
    }
}
BENCHMARK(BM_CarregarConfig);

void BM_SalvarConfig(benchmark::State& estado) {
    QTemporaryDir pasta(Pasta() + QStringLiteral("/quiravel-bench-XXXXXX"));
    const std::string caminho = pasta.filePath(QStringLiteral("quiravel.ini")).toStdString();
    SalvarConfig(caminho, kCampos, {});
    for (auto _ : estado) {
        SalvarConfig(caminho, kCampos, {});
    }
}
BENCHMARK(BM_SalvarConfig)->Unit(benchmark::kMillisecond);

// 100 MB where the settings file should be (a sparse file: its size is real,
// its bytes take no room).
void BM_ArquivoGrandeDemais(benchmark::State& estado) {
    QTemporaryDir pasta(Pasta() + QStringLiteral("/quiravel-bench-XXXXXX"));
    const QString nome = pasta.filePath(QStringLiteral("quiravel.ini"));
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly) || !arquivo.resize(qint64{100} << 20)) {
        estado.SkipWithError("no file of 100 MB");
        return;
    }
    arquivo.close();
    const std::string caminho = nome.toStdString();
    const bool salvar = estado.range(0) != 0;
    for (auto _ : estado) {
        try {
            if (salvar) {
                SalvarConfig(caminho, kCampos, {});
            } else {
                CarregarConfig(caminho);
            }
            estado.SkipWithError("the file was not refused");
            return;
        } catch (const EErro&) {
        }
    }
}
BENCHMARK(BM_ArquivoGrandeDemais)->ArgName("salvar")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
