#include "printing/uCarneImpressao.h"

#include "nota/uCarne.h"
#include "platform/gui/uCanvas.h"
#include "printing/uDesenhoMm.h"
#include "printing/uImpressao.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// The dashed line across the page, `largura` pixels wide, at the canvas's height y.
void LinhaDeCorte(TCanvas& canvas, int32_t largura, int32_t y) {
    const TDesenhoMm d(canvas);
    canvas.DefinirLarguraCaneta(std::max(1, PixelMaisProximo(d.PixelsPorMmY, EspessuraCorteMm)));
    canvas.DefinirEstiloCaneta(TEstiloCaneta::Tracejado);
    canvas.MoverPara(0, y);
    canvas.LinhaPara(largura, y);
}

} // namespace

void DesenharPaginaCarne(QPainter& pintor, const std::vector<TDadosNota>& notas, size_t primeira,
                         int notasPorPagina) {
    const size_t ultima = std::min(notas.size(), primeira + static_cast<size_t>(notasPorPagina));
    int32_t origem = 0;
    for (size_t i = primeira; i < ultima; ++i) {
        if (i > primeira) {
            TCanvas corte(pintor);
            const TDesenhoMm d(corte);
            origem += PixelMaisProximo(d.PixelsPorMmY, DistanciaNotasMm);
            LinhaDeCorte(corte, pintor.device()->width(), origem);
        }
        // Whole pixels: the second note is the first one moved, pixel for pixel.
        pintor.save();
        pintor.translate(0, origem);
        TCanvas canvas(pintor);
        DesenharNota(canvas, notas[i]);
        pintor.restore();
    }
}

void DesenharCarne(QPainter& pintor, const std::vector<TDadosNota>& notas, int notasPorPagina,
                   const QPageRanges& paginas) {
    auto* dispositivo = dynamic_cast<QPagedPaintDevice*>(pintor.device());
    bool primeiraDesenhada = true;
    int pagina = 1;
    for (size_t primeira = 0; primeira < notas.size();
         primeira += static_cast<size_t>(notasPorPagina), ++pagina) {
        if (!paginas.isEmpty() && !paginas.contains(pagina)) {
            continue;
        }
        if (!primeiraDesenhada && dispositivo) {
            dispositivo->newPage();
        }
        primeiraDesenhada = false;
        DesenharPaginaCarne(pintor, notas, primeira, notasPorPagina);
    }
}

TImpressaoFeita ImprimirCarne(const std::vector<TDadosNota>& notas, int notasPorPagina,
                              TOpcoesTrabalho opcoes) {
    opcoes.Notas = notas.size();
    const int paginas = PaginasCarne(static_cast<int>(notas.size()), notasPorPagina);
    return ImprimirTrabalho(
        paginas,
        [&](QPainter& pintor, const QPageRanges& escolhidas) {
            DesenharCarne(pintor, notas, notasPorPagina, escolhidas);
        },
        opcoes);
}
