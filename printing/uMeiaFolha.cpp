/*
 * Lays half-sheet pieces out on pages and draws them through one painter. DesenharMeiasFolhas
 * walks the pieces a page at a time, passes over the pages not chosen and hands the others to
 * DesenharPaginaMeiasFolhas, which moves the painter down for each piece and calls the caller's
 * drawing with the piece's number.
 */
#include "printing/uMeiaFolha.h"

#include "platform/gui/uCanvas.h"
#include "printing/uDesenhoMm.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// The dashed line across the page, `largura` pixels wide, at the canvas's height y.
void LinhaDeCorte(TCanvas& canvas, int32_t largura, int32_t y) {
    const TDesenhoMm d(canvas);
    // At a coarse resolution the width rounds to 0 (2 pixels per mm give 0.4), so at least one
    // pixel is kept.
    canvas.DefinirLarguraCaneta(std::max(1, PixelMaisProximo(d.PixelsPorMmY, EspessuraCorteMm)));
    canvas.DefinirEstiloCaneta(TEstiloCaneta::Tracejado);
    canvas.MoverPara(0, y);
    canvas.LinhaPara(largura, y);
}

} // namespace

int PaginasMeiasFolhas(std::size_t pecas, int porPagina) {
    const auto cada = static_cast<std::size_t>(std::max(porPagina, 1));
    // Rounds up: 5 pieces, 2 to a page, give (5 + 1) / 2 = 3 pages; no pieces give 0, raised to 1.
    return static_cast<int>(std::max<std::size_t>((pecas + cada - 1) / cada, 1));
}

void DesenharPaginaMeiasFolhas(QPainter& pintor, std::size_t pecas, std::size_t primeira,
                               int porPagina, const TDesenhoPeca& desenhar) {
    const std::size_t ultima = std::min(pecas, primeira + static_cast<std::size_t>(porPagina));
    int32_t origem = 0;
    for (std::size_t i = primeira; i < ultima; ++i) {
        if (i > primeira) {
            TCanvas corte(pintor);
            const TDesenhoMm d(corte);
            origem += PixelMaisProximo(d.PixelsPorMmY, DistanciaMeiaFolhaMm);
            LinhaDeCorte(corte, pintor.device()->width(), origem);
        }
        // Whole pixels: the second piece is the first one moved, pixel for pixel.
        pintor.save();
        pintor.translate(0, origem);
        TCanvas canvas(pintor);
        desenhar(canvas, i);
        pintor.restore();
    }
}

void DesenharMeiasFolhas(QPainter& pintor, std::size_t pecas, int porPagina,
                         const QPageRanges& paginas, const TDesenhoPeca& desenhar) {
    auto* dispositivo = dynamic_cast<QPagedPaintDevice*>(pintor.device());
    bool primeiraDesenhada = true;
    int pagina = 1;
    for (std::size_t primeira = 0; primeira < pecas;
         primeira += static_cast<std::size_t>(porPagina), ++pagina) {
        // The loop's step still runs after continue, so page numbers keep counting the pages left
        // out.
        if (!paginas.isEmpty() && !paginas.contains(pagina)) {
            continue;
        }
        // The device starts on a page already: pages 2 and 3 chosen out of 3 need one newPage, not
        // two.
        if (!primeiraDesenhada && dispositivo) {
            dispositivo->newPage();
        }
        primeiraDesenhada = false;
        DesenharPaginaMeiasFolhas(pintor, pecas, primeira, porPagina, desenhar);
    }
}
