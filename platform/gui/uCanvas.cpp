/*
 * Draws lines, rectangles and text on a QPainter that the caller owns. The setters only record a
 * choice and mark it as not applied; the drawing methods hand font or pen to the painter when next
 * needed, so a run of setters costs one update. This works only while nobody else changes the
 * painter's font, pen or brush, since the flags would still say they are applied. Text measures
 * come from the same font and device as the drawing, so they match without the font being applied
 * first.
 */
#include "platform/gui/uCanvas.h"

#include "platform/gui/uFontes.h"

#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>

namespace {

bool Vazio(const TRetangulo& r) {
    // Right and Bottom lie outside the rectangle, so equal edges already mean empty, as do
    // reversed ones.
    return r.Right <= r.Left || r.Bottom <= r.Top;
}

// Dash patterns of the line styles, in pen widths (dash, gap, ...).
QList<qreal> Tracos(TEstiloCaneta estilo) {
    switch (estilo) {
    case TEstiloCaneta::Tracejado:
        return {18, 6};
    case TEstiloCaneta::Pontilhado:
        return {3, 3};
    case TEstiloCaneta::Solido:
        break;
    }
    // An empty list means a solid line: AplicarCaneta then sets no pattern.
    return {};
}

} // namespace

TCanvas::TCanvas(QPainter& pintor) : pintor(pintor) {
    fonte.setPointSize(tamanhoFonte);
    DefinirNomeFonte(nomeFonte);
}

void TCanvas::DefinirNomeFonte(const std::string& nome) {
    nomeFonte = nome;
    const TFaceFonte face = FaceDaFonte(QString::fromStdString(nome));
    fonte.setFamily(face.Familia);
    fonte.setStretch(face.Largura);
    // The cached metrics belong to the old font; every font setter must drop them along with the
    // flag.
    metricas.reset();
    fonteAplicada = false;
}

void TCanvas::DefinirTamanhoFonte(int pontos) {
    tamanhoFonte = pontos;
    // Qt refuses a point size of zero or less and would keep the previous one.
    fonte.setPointSize(std::max(pontos, 1));
    metricas.reset();
    fonteAplicada = false;
}

void TCanvas::DefinirEstiloFonte(TEstiloFonte estilo) {
    estiloFonte = estilo;
    fonte.setBold(estilo == TEstiloFonte::Negrito);
    metricas.reset();
    fonteAplicada = false;
}

void TCanvas::DefinirLarguraCaneta(int pixels) {
    larguraCaneta = pixels;
    canetaAplicada = false;
}

void TCanvas::DefinirEstiloCaneta(TEstiloCaneta estilo) {
    estiloCaneta = estilo;
    canetaAplicada = false;
}

void TCanvas::DefinirEstiloPincel(TEstiloPincel estilo) {
    estiloPincel = estilo;
    // Pen and brush are applied together, so they share this flag.
    canetaAplicada = false;
}

const QFontMetrics& TCanvas::Metricas() {
    if (!metricas) {
        metricas.emplace(fonte, pintor.device());
    }
    return *metricas;
}

void TCanvas::AplicarFonte() {
    if (!fonteAplicada) {
        pintor.setFont(fonte);
        fonteAplicada = true;
    }
}

void TCanvas::AplicarCaneta() {
    if (canetaAplicada) {
        return;
    }
    // Flat caps: a line ends where it is told to, and a dot is as long as its pattern says.
    const int largura = std::max(larguraCaneta, 1);
    QPen caneta(Qt::black, largura, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (QList<qreal> tracos = Tracos(estiloCaneta); !tracos.isEmpty()) {
        // A pattern counts in pen widths, but never in steps shorter than a
        // tenth of a millimetre (a pixel at 254 dpi), as printer drivers scale
        // a thin pen's styles: else a 1-pixel dotted rule at 600 dpi and above
        // has dots too short to see and prints as a faint solid line.
        const QPaintDevice* dispositivo = pintor.device();
        const qreal passo =
            std::max(dispositivo->logicalDpiX(), dispositivo->logicalDpiY()) / 254.0;
        if (passo > largura) {
            for (qreal& t : tracos) {
                // At 600 dpi a step is 600 / 254 = 2.36 pixels, so a dot of 3 becomes about 7
                // pixels with a 1-pixel pen. With a 2-pixel pen the factor is 1.18 and the dot is
                // again about 7 pixels. At 96 dpi the step is under a pixel and the pattern stays
                // as it is.
                t *= passo / largura;
            }
        }
        caneta.setDashPattern(tracos);
    }
    pintor.setPen(caneta);
    pintor.setBrush(estiloPincel == TEstiloPincel::Solido ? QBrush(Qt::white) : QBrush());
    canetaAplicada = true;
}

void TCanvas::Retangulo(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    AplicarCaneta();
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    // The far edges are left out: with a 1-pixel pen, x1 = 10 and x2 = 20 paint columns 10 to 19,
    // and equal edges leave nothing to draw.
    if (x2 == x1 || y2 == y1) {
        return;
    }
    // The outline runs along the first and the last pixel inside the rectangle.
    pintor.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::MoverPara(int32_t x, int32_t y) {
    posicaoX = x;
    posicaoY = y;
}

void TCanvas::LinhaPara(int32_t x, int32_t y) {
    AplicarCaneta();
    pintor.drawLine(QPoint(posicaoX, posicaoY), QPoint(x, y));
    // The end becomes the next start, so successive calls draw a connected path.
    posicaoX = x;
    posicaoY = y;
}

int32_t TCanvas::LarguraTexto(const std::string& texto) {
    return Metricas().horizontalAdvance(QString::fromStdString(texto));
}

int32_t TCanvas::AlturaTexto(const std::string&) {
    // The height of a line in the current font, whatever the text.
    return Metricas().height();
}

void TCanvas::TextoNoRetangulo(const TRetangulo& r, int32_t x, int32_t y,
                               const std::string& texto) {
    if (texto.empty() || Vazio(r)) {
        return;
    }
    AplicarFonte();
    pintor.setClipRect(ParaQRect(r));
    // Here y is the top of the text but Qt wants the baseline: y = 100 with an ascent of 12 draws
    // at 112.
    pintor.drawText(QPoint(x, y + Metricas().ascent()), QString::fromStdString(texto));
    // Turns clipping off altogether, so a clip the caller had set on the painter does not survive
    // this call.
    pintor.setClipping(false);
}

void TCanvas::TextoCentralizado(const TRetangulo& r, const std::string& texto) {
    if (texto.empty() || Vazio(r)) {
        return;
    }
    AplicarFonte();
    pintor.setClipRect(ParaQRect(r));
    // With TextShowMnemonic an "&" is not printed but underlines the next character; "&&" prints
    // one "&".
    pintor.drawText(ParaQRect(r),
                    Qt::AlignCenter | Qt::TextSingleLine | Qt::TextExpandTabs |
                        Qt::TextShowMnemonic,
                    QString::fromStdString(texto));
    pintor.setClipping(false);
}

void TCanvas::LinhaCentralizada(const TRetangulo& r, int32_t y, const std::string& texto) {
    if (texto.empty() || Vazio(r)) {
        return;
    }
    AplicarFonte();
    pintor.setClipRect(ParaQRect(r));
    // Only the horizontal place comes from r; y is the top of the line, and whatever falls outside
    // r is clipped.
    pintor.drawText(QRect(r.Left, y, r.Right - r.Left, Metricas().height()),
                    Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs |
                        Qt::TextShowMnemonic,
                    QString::fromStdString(texto));
    pintor.setClipping(false);
}

void TCanvas::TextoGirado(const TRetangulo& r, int32_t x, int32_t y, const std::string& texto,
                          int32_t decimosDeGrau) {
    if (texto.empty() || Vazio(r)) {
        return;
    }
    // Must stay before save(): otherwise restore() would bring back the old font while
    // fonteAplicada still said the new one was set.
    AplicarFonte();
    const int ascendente = Metricas().ascent();
    pintor.save();
    pintor.setClipRect(ParaQRect(r)); // in device pixels, before turning
    pintor.translate(x, y);
    // Qt turns clockwise for positive angles, so the sign is reversed: 900 turns the text 90
    // degrees counterclockwise, and it runs upwards from (x, y) with its baseline to the right of
    // x.
    pintor.rotate(-decimosDeGrau / 10.0);
    pintor.drawText(QPoint(0, ascendente), QString::fromStdString(texto));
    pintor.restore();
}

int TCanvas::PontosPorPolegadaX() const {
    return pintor.device()->logicalDpiX();
}

int TCanvas::PontosPorPolegadaY() const {
    return pintor.device()->logicalDpiY();
}
