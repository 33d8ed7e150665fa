/*
 * Paints a push button by hand so that glyph, gap and caption are centred as one block.
 * DefinirGlifo cuts a two-cell picture into the normal and disabled pixmaps of the button's icon,
 * and paintEvent later picks one by the enabled state. The style still supplies the bevel, the
 * contents area, the pressed shift and the focus frame.
 */
#include "app/controles/uBotaoGlifo.h"

#include <QIcon>
#include <QStyleOptionButton>
#include <QStylePainter>

void TBotaoGlifo::DefinirEspacamento(int pixels) {
    espacamento_ = pixels;
    update();
}

void TBotaoGlifo::DefinirGlifo(const QImage& duasCelulas) {
    // In this format setPixel takes a colour; in an indexed picture it would take a palette index.
    QImage imagem = duasCelulas.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, which clears this very pixel too.
    const QRgb transparente = imagem.pixel(0, imagem.height() - 1);
    for (int y = 0; y < imagem.height(); ++y) {
        for (int x = 0; x < imagem.width(); ++x) {
            if (imagem.pixel(x, y) == transparente) {
                imagem.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    // The height is the side of a cell, so the picture must be twice as wide as it is high.
    const int lado = imagem.height();
    QIcon icone;
    icone.addPixmap(QPixmap::fromImage(imagem.copy(0, 0, lado, lado)), QIcon::Normal);
    icone.addPixmap(QPixmap::fromImage(imagem.copy(lado, 0, lado, lado)), QIcon::Disabled);
    setIcon(icone);
    setIconSize(QSize(lado, lado));
}

void TBotaoGlifo::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opcao;
    initStyleOption(&opcao);
    // Only the bevel is drawn here, as the whole control would add the style's own icon and
    // caption.
    p.drawControl(QStyle::CE_PushButtonBevel, opcao);

    const QSize tamIcone = icon().isNull() ? QSize() : iconSize();
    const int larguraTexto = fontMetrics().horizontalAdvance(text());
    const int espaco = tamIcone.isEmpty() || text().isEmpty() ? 0 : espacamento_;
    const int larguraTotal = tamIcone.width() + espaco + larguraTexto;
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, this);
    // With contents from 4, 100 wide, a 16 glyph, a gap of 4 and a 40 caption, the block is 60
    // wide: the glyph starts at 24 and the caption at 44.
    int x = area.left() + (area.width() - larguraTotal) / 2;
    // The sideways shift goes into x and the vertical one into area, since the drawing below takes
    // its left edge from x and its top from area.
    if (isDown()) {
        x += style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opcao, this);
        area.translate(0, style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opcao, this));
    }
    if (!tamIcone.isEmpty()) {
        const QIcon::Mode modo = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pixmap = icon().pixmap(tamIcone, devicePixelRatio(), modo);
        p.drawPixmap(x, area.top() + (area.height() - tamIcone.height()) / 2, pixmap);
        x += tamIcone.width() + espaco;
    }
    p.drawItemText(QRect(x, area.top(), larguraTexto, area.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                   text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        // Taken from the style anew, so the frame does not follow the pressed shift.
        foco.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opcao, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}
