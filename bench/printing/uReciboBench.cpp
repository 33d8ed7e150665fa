// A receipt printed to a PDF file at 1200 dpi, as the print command does it
// after the dialog: printer set up, job begun, receipt drawn, job ended; and
// a page of two receipts. The texts are the program's Portuguese ones.
#include "nota/exemplo/uReciboExemplo.h"
#include "platform/core/uRegional.h"
#include "platform/gui/uCanvas.h"
#include "platform/gui/uSemTela.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "printing/uReciboImpressao.h"
#include "translations/uTraducoes.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

void ImprimirEmPdf(benchmark::State& estado, const std::vector<TDadosRecibo>& recibos) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("recibo.pdf"));
    DefinirEscolhaImpressora(
        [&](QPrinter& impressora) { return ImpressoraPdf(impressora, arquivo); });
    for (auto _ : estado) {
        ImprimirRecibos(recibos);
    }
    DefinirEscolhaImpressora({});
}

// The whole print job of one receipt, the printer writing a PDF file at 1200 dpi.
void BM_ReciboImpressoEmPdf(benchmark::State& estado) {
    ImprimirEmPdf(estado, {ReciboParcialExemplo()});
}
BENCHMARK(BM_ReciboImpressoEmPdf)->Unit(benchmark::kMillisecond);

// Two receipts on one page, in one job.
void BM_DoisRecibosImpressosEmPdf(benchmark::State& estado) {
    ImprimirEmPdf(estado, {ReciboParcialExemplo(), ReciboParcelaExemplo()});
}
BENCHMARK(BM_DoisRecibosImpressosEmPdf)->Unit(benchmark::kMillisecond);

// The drawing alone, into a PDF in memory at 1200 dpi.
void BM_DesenharReciboEmPdfNaMemoria(benchmark::State& estado) {
    const TDadosRecibo dados = ReciboParcialExemplo();
    for (auto _ : estado) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter pintor(&pdf);
        TCanvas canvas(pintor);
        DesenharRecibo(canvas, dados);
        pintor.end();
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(BM_DesenharReciboEmPdfNaMemoria)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    UsarPlataformaSemTela();
    QApplication aplicacao(argc, argv);
    DefinirRegional(RegionalBrasileira());
    CarregarTraducoes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
