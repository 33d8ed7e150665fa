/*
 * Makes the images the printing tests draw on and measures the ink in them. Millimetres become
 * pixels through Px, and ink is then sought either in a rectangle or row by row. A grey level
 * below 160 counts as ink in both searches.
 */
#include "tests/printing/uAuxiliarDesenho.h"

#include "platform/gui/uCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QImage ImagemEmBranco(int dpi, double larguraMm, double alturaMm) {
    const double pixelsPorMm = dpi / 25.4;
    // Rounded up so that a partial last pixel is kept: 210 mm at 300 dpi is 2480.3 pixels, giving
    // 2481.
    QImage imagem(static_cast<int>(std::ceil(larguraMm * pixelsPorMm)),
                  static_cast<int>(std::ceil(alturaMm * pixelsPorMm)), QImage::Format_Grayscale8);
    imagem.fill(Qt::white);
    const int pontosPorMetro = static_cast<int>(std::lround(dpi / 0.0254));
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    return imagem;
}

int Px(int dpi, double mm) {
    const auto escala = static_cast<float>(dpi / 25.4);
    return static_cast<int>(std::nearbyint(static_cast<double>(escala) * mm));
}

bool Escuro(const QImage& imagem, int x, int y) {
    return qGray(imagem.pixel(x, y)) < 160;
}

// Reads each scan line as one byte per pixel, so the image must be 8-bit greyscale, as
// ImagemEmBranco makes it.
QRect Tinta(const QImage& imagem, const QRect& regiao) {
    const QRect r = regiao.intersected(imagem.rect());
    // The bounds start inside out, so the first ink pixel sets all four and a region without ink
    // leaves direita below esquerda.
    int esquerda = r.right() + 1, direita = r.left() - 1, topo = r.bottom() + 1, base = r.top() - 1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar* linha = imagem.constScanLine(y);
        for (int x = r.left(); x <= r.right(); ++x) {
            if (linha[x] < 160) {
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x);
                topo = std::min(topo, y);
                base = std::max(base, y);
            }
        }
    }
    if (direita < esquerda) {
        return {};
    }
    return QRect(QPoint(esquerda, topo), QPoint(direita, base));
}

QRect TintaMm(const QImage& imagem, int dpi, double x0, double y0, double x1, double y1) {
    // QRect includes both corners; taking one pixel off the far one keeps regions that share an
    // edge from overlapping.
    return Tinta(imagem,
                 QRect(QPoint(Px(dpi, x0), Px(dpi, y0)), QPoint(Px(dpi, x1) - 1, Px(dpi, y1) - 1)));
}

TLinhaDeTinta LinhaMaisEscura(const QImage& imagem, int centro, int meia) {
    TLinhaDeTinta maisEscura;
    for (int y = std::max(centro - meia, 0); y <= std::min(centro + meia, imagem.height() - 1);
         ++y) {
        TLinhaDeTinta linha;
        bool antes = false;
        for (int x = 0; x < imagem.width(); ++x) {
            const bool escuro = Escuro(imagem, x, y);
            linha.Tinta += escuro;
            // A run is counted at its first dark pixel: dark, dark, light, dark gives Tinta 3 and
            // Tracos 2.
            linha.Tracos += escuro && !antes;
            antes = escuro;
        }
        // On a tie the upper row stays; with no ink both counts remain zero.
        if (linha.Tinta > maisEscura.Tinta) {
            maisEscura = linha;
        }
    }
    return maisEscura;
}

QImage NotaEmImagem(int dpi, const TDadosNota& dados) {
    QImage imagem = ImagemEmBranco(dpi, 210, 110);
    QPainter pintor(&imagem);
    TCanvas canvas(pintor);
    DesenharNota(canvas, dados);
    // Painting must end before the image is returned, as the painter itself is destroyed only
    // afterwards.
    pintor.end();
    return imagem;
}
