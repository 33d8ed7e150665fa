// One complete note printed to a PDF file at 1200 dpi, as the print command
// does it after the dialog: printer set up, job begun, note drawn, job ended;
// and a whole installment run of 120 notes in one job.
#include "nota/uCarne.h"
#include "platform/gui/uCanvas.h"
#include "platform/gui/uSemTela.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uCarneImpressao.h"
#include "printing/uImpressao.h"
#include "printing/uNota.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The whole print job, the printer writing a PDF file at 1200 dpi.
void BM_NotaImpressaEmPdf(benchmark::State& estado) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nota.pdf"));
    DefinirEscolhaImpressora(
        [&](QPrinter& impressora) { return ImpressoraPdf(impressora, arquivo); });
    const TDadosNota dados = NotaExemplo();
    for (auto _ : estado) {
        ImprimirNota(dados);
    }
    DefinirEscolhaImpressora({});
}
BENCHMARK(BM_NotaImpressaEmPdf)->Unit(benchmark::kMillisecond);

// A run of 120 installments, two to a page, in one print job to a 1200-dpi PDF
// file: compare with 120 times the single note above.
void BM_Carne120ImpressoEmPdf(benchmark::State& estado) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("carne.pdf"));
    DefinirEscolhaImpressora(
        [&](QPrinter& impressora) { return ImpressoraPdf(impressora, arquivo); });
    TOpcoesCarne opcoes;
    opcoes.Parcelas = MaximoParcelas;
    const std::vector<TDadosNota> notas = NotasCarne(NotaExemplo(), opcoes);
    for (auto _ : estado) {
        ImprimirCarne(notas, opcoes.NotasPorPagina);
    }
    DefinirEscolhaImpressora({});
}
BENCHMARK(BM_Carne120ImpressoEmPdf)->Unit(benchmark::kMillisecond);

// The drawing alone, into a PDF in memory at 1200 dpi.
void BM_DesenharNotaEmPdfNaMemoria(benchmark::State& estado) {
    const TDadosNota dados = NotaExemplo();
    for (auto _ : estado) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter pintor(&pdf);
        TCanvas canvas(pintor);
        DesenharNota(canvas, dados);
        pintor.end();
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(BM_DesenharNotaEmPdfNaMemoria)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    UsarPlataformaSemTela();
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
