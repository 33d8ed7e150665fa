// The start-up translation step over every catalogue the executable carries:
// enumerate, read the resources, read the merged text, check the formats and
// apply it to every resource string.

#include "platform/core/uArquivoIni.h"
#include "platform/core/uCatalogoPo.h"
#include "platform/gui/uTratadorErros.h"
#include "printing/uImpressao.h"
#include "translations/uTraducoes.h"
#include "translations/uTradutorQt.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void DiagnosticoMudo(const std::string&) {}

void BM_CarregarTraducoes(benchmark::State& estado) {
    // Touch the tables so that they are linked in and registered.
    benchmark::DoNotOptimize(sSemMemoria.Texto());
    benchmark::DoNotOptimize(sErroAbrirArquivo.Texto());
    benchmark::DoNotOptimize(sErroIniciarImpressao.Texto());
    benchmark::DoNotOptimize(ContextosQt().size());
    const TFonteCatalogos fonte = FonteRecursosExecutavel();
    std::size_t bytes = 0;
    for (const auto& nome : fonte.Nomes()) {
        bytes += fonte.Ler(nome).size();
    }
    for (auto _ : estado) {
        CarregarTraducoes(fonte, TabelasRecursos, DiagnosticoMudo);
    }
    estado.counters["catalogues_bytes"] = static_cast<double>(bytes);
    estado.counters["catalogues"] = static_cast<double>(fonte.Nomes().size());
    std::size_t recursos = 0;
    for (const auto* tabela : TabelasRecursos()) {
        recursos += tabela->Quantidade();
    }
    estado.counters["resource_strings"] = static_cast<double>(recursos);
}
BENCHMARK(BM_CarregarTraducoes)->Unit(benchmark::kMicrosecond);

// Only reading and checking the merged text, from memory.
void BM_LerCatalogo(benchmark::State& estado) {
    const TFonteCatalogos fonte = FonteRecursosExecutavel();
    std::string buffer;
    for (const auto& nome : fonte.Nomes()) {
        buffer += fonte.Ler(nome);
    }
    for (auto _ : estado) {
        TCatalogoPo catalogo;
        catalogo.Ler(buffer);
        catalogo.VerificarFormatos();
        benchmark::DoNotOptimize(catalogo.Entradas().data());
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) *
                             static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_LerCatalogo)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
