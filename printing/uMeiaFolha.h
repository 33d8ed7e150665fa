#pragma once
// Pieces of paper half an A4 sheet high (a carnê's notes, receipts) printed one
// or two to a page: the first at the page's origin, the second half a sheet
// lower, with a dashed line across the page to cut them apart.

#include <QPageRanges>

#include <cstddef>
#include <functional>

class QPainter;
class TCanvas;

// From the first piece's origin to the second's on a page, in millimetres:
// half an A4 sheet, where the dashed cut line runs.
inline constexpr double DistanciaMeiaFolhaMm = 148;
// Width of the cut line's pen, in millimetres.
inline constexpr double EspessuraCorteMm = 0.2;

// Draws piece number indice (from 0) from the canvas's origin.
using TDesenhoPeca = std::function<void(TCanvas& canvas, std::size_t indice)>;

// Pages of a job of `pecas` pieces, porPagina to a page: rounded up, 1 at the least.
int PaginasMeiasFolhas(std::size_t pecas, int porPagina);

// One page: up to porPagina pieces of the `pecas` from number primeira, the
// first at the painter's origin, the second DistanciaMeiaFolhaMm below it with
// the cut line between them. Each piece gets a canvas of its own, so it starts
// from the same font, pen and brush as when it is drawn alone, and the second
// is the first moved down whole pixels.
void DesenharPaginaMeiasFolhas(QPainter& pintor, std::size_t pecas, std::size_t primeira,
                               int porPagina, const TDesenhoPeca& desenhar);

// The pages of the pieces on the painter's paged device (a printer or a PDF
// writer), a new page after each but the last: those in paginas (counted from
// 1), or every page when paginas is empty.
void DesenharMeiasFolhas(QPainter& pintor, std::size_t pecas, int porPagina,
                         const QPageRanges& paginas, const TDesenhoPeca& desenhar);
