// A late note's charges as a list computes them for each row it paints: a
// 120-installment carnê's worth of payments (120, a month apart, each a part
// of what is owed, some late, some with charges waived), asked what is owed
// today; and how the next payment splits, as the payment window asks on each
// change of its date; and every recorded payment's split, for a receipt or
// an export. A due date on a Saturday and payments on both sides of it, so
// the calendar is asked too.
#include "registro/uEncargos.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const QDate kVencimento(2016, 1, 2); // a Saturday
const TNotaEncargos kNota{99'999'999, kVencimento, {200, 100}};

std::vector<TPagamentoEncargos> Pagamentos(int quantidade) {
    std::vector<TPagamentoEncargos> pagamentos;
    for (int i = 0; i < quantidade; ++i) {
        pagamentos.push_back(
            {kVencimento.addDays(-3 + 31 * i), 700'000 + 13 * i, i % 7 == 0 ? 99 : 0});
    }
    return pagamentos;
}

const QDate kHoje = kVencimento.addDays(31 * 121);

void BM_DevidoHoje(benchmark::State& estado) {
    const auto pagamentos = Pagamentos(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        benchmark::DoNotOptimize(DevidoEm(kNota, pagamentos, kHoje));
    }
}
BENCHMARK(BM_DevidoHoje)->Arg(0)->Arg(1)->Arg(120);

void BM_DividirProximoPagamento(benchmark::State& estado) {
    const auto pagamentos = Pagamentos(120);
    for (auto _ : estado) {
        benchmark::DoNotOptimize(DividirPagamento(kNota, pagamentos, kHoje, 1'000'000, 500));
    }
}
BENCHMARK(BM_DividirProximoPagamento);

void BM_DivisoesDosPagamentos(benchmark::State& estado) {
    const auto pagamentos = Pagamentos(120);
    for (auto _ : estado) {
        benchmark::DoNotOptimize(DivisoesPagamentos(kNota, pagamentos));
    }
}
BENCHMARK(BM_DivisoesDosPagamentos);

} // namespace

BENCHMARK_MAIN();
