// Amount in words and CPF/CNPJ validity, as the window and the note call them.

#include "textutil/uDocumentos.h"
#include "textutil/uExtenso.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

// A mix of small, large, round and ragged amounts, in ten-thousandths.
constexpr std::array<int64_t, 12> Valores = {
    100,                   // 0,01
    15'000,                // 1,50
    30'000,                // 3,00
    123'000,               // 12,30
    15'000'000,            // 1.500,00
    11'000'000,            // 1.100,00
    10'000'000'000,        // 1.000.000,00
    25'000'005'000,        // 2.500.000,50
    12'345'678'900,        // 1.234.567,89
    50'000'000'000'000,    // 5.000.000.000,00
    9'999'999'999'999'900, // the limit
    9'999'999'999'999'901, // beyond it
};

void BM_ExtensoMoeda(benchmark::State& estado) {
    size_t i = 0;
    for (auto _ : estado) {
        std::string r = ExtensoMoeda("Real", "Reais", Valores[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) % Valores.size();
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_ExtensoMoeda);

// Valid and invalid numbers, bare and masked, CPF and CNPJ, numeric and alphanumeric.
const std::array<std::string, 12> Documentos = {
    "111.444.777-35", "11144477735",       "11.222.333/0001-81", "11222333000181", "111.444.777-36",
    "11111111111",    "11.222.333/000181", "11.222.333/0000-09", "12.345",         "",
};

void BM_CpfCnpjValido(benchmark::State& estado) {
    size_t i = 0;
    for (auto _ : estado) {
        bool r = CpfCnpjValido(Documentos[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) % Documentos.size();
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_CpfCnpjValido);

} // namespace

BENCHMARK_MAIN();
