#include "app/controles/uMemoAjustado.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

namespace {

// Below this the words would no longer be read at a glance.
constexpr int MenorTamanhoEmPixels = 8;
constexpr qreal MenorTamanhoEmPontos = 6;
// Room between the frame and the words; the default four pixels would cost
// the box a line.
constexpr qreal MargemDoMemo = 2;

} // namespace

TMemoAjustado::TMemoAjustado(QWidget* pai) : QPlainTextEdit(pai) {
    document()->setDocumentMargin(MargemDoMemo);
    connect(this, &QPlainTextEdit::textChanged, this, &TMemoAjustado::Ajustar);
}

void TMemoAjustado::resizeEvent(QResizeEvent* evento) {
    QPlainTextEdit::resizeEvent(evento);
    Ajustar();
}

void TMemoAjustado::changeEvent(QEvent* evento) {
    // QPlainTextEdit hands a new font of its own to the document.
    QPlainTextEdit::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        Ajustar();
    }
}

bool TMemoAjustado::TextoCabe() const {
    const QTextDocument* texto = document();
    // The top margin; the last block's rectangle holds the bottom one.
    qreal altura = texto->documentMargin();
    for (QTextBlock bloco = texto->begin(); bloco.isValid(); bloco = bloco.next()) {
        altura += texto->documentLayout()->blockBoundingRect(bloco).height();
    }
    return altura <= viewport()->height();
}

void TMemoAjustado::Ajustar() {
    if (ajustando_) {
        return;
    }
    ajustando_ = true;
    QFont fonte = font();
    const bool emPixels = fonte.pixelSize() > 0;
    for (;;) {
        document()->setDefaultFont(fonte);
        if (TextoCabe()) {
            break;
        }
        if (emPixels && fonte.pixelSize() > MenorTamanhoEmPixels) {
            fonte.setPixelSize(fonte.pixelSize() - 1);
        } else if (!emPixels && fonte.pointSizeF() - 1 >= MenorTamanhoEmPontos) {
            fonte.setPointSizeF(fonte.pointSizeF() - 1);
        } else {
            break;
        }
    }
    ajustando_ = false;
}
