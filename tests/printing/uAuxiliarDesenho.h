#pragma once
// Helpers of the printing tests: white images at a chosen resolution, pixel
// positions of millimetres, and the bounding box of the ink in a region.

#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uNota.h"

#include <QImage>
#include <QRect>

// A white image of the given size in millimetres, reporting dpi dots per inch.
QImage ImagemEmBranco(int dpi, double larguraMm, double alturaMm);

// The pixel of a millimetre value at dpi, computed apart from the code under test:
// the single-precision scale factor times the value, halves to even.
int Px(int dpi, double mm);

// True where the image is dark enough to be ink.
bool Escuro(const QImage& imagem, int x, int y);

// Bounding box of the ink inside regiao (pixels); null when there is none.
QRect Tinta(const QImage& imagem, const QRect& regiao);
// The same for a region given in millimetres, from (x0, y0) to (x1, y1).
QRect TintaMm(const QImage& imagem, int dpi, double x0, double y0, double x1, double y1);

// Of the rows within meia pixels of centro, the one with the most ink: how
// many of its pixels are ink, and in how many runs (a dashed line's dashes).
struct TLinhaDeTinta {
    int Tinta = 0;
    int Tracos = 0;
};
TLinhaDeTinta LinhaMaisEscura(const QImage& imagem, int centro, int meia);

// The whole note drawn on a new image at dpi.
QImage NotaEmImagem(int dpi, const TDadosNota& dados);
