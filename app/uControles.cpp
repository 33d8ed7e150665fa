#include "app/uControles.h"

#include "textutil/uTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

int ContarCaracteres(const QString& texto) {
    int n = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (!texto.at(i).isLowSurrogate() || i == 0 || !texto.at(i - 1).isHighSurrogate()) {
            ++n;
        }
    }
    return n;
}

bool QuebraDeLinha(char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' ||
           c == u'\u2028' || c == u'\u2029';
}

// A single-line edit shows a line break, a tab or any other control character
// as a blank; the text itself holds blanks there, so that the printed note and
// the settings file read what the field shows. CR LF is one line break. The
// bidirectional controls go: they take no room, and they would draw the
// characters after them in another order than the one the note stores and
// prints ("\u202ELATOT" shows as "TOTAL").
QString TextoDeUmaLinha(const QString& texto) {
    auto quebra = [](char16_t c) {
        return c < u' ' || QuebraDeLinha(c);
    };
    auto diferente = [&](QChar c) {
        return quebra(c.unicode()) || ControleBidirecional(c.unicode());
    };
    if (std::none_of(texto.begin(), texto.end(), diferente)) {
        return texto;
    }
    QString linha;
    linha.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n') {
            continue; // the LF gives the blank
        }
        if (ControleBidirecional(c)) {
            continue;
        }
        linha += quebra(c) ? QChar(u' ') : texto.at(i);
    }
    return linha;
}

// What the edit holds of a text, before the limit: one line, upper case.
QString FormaDaEdicao(const QString& texto) {
    return TextoDeUmaLinha(texto).toUpper();
}

// Refuses a change that would pass the character limit, and brings into the
// edit's form any text that reaches the edit unconverted (QLineEdit::insert()
// from the program, say). Such a rewrite keeps the caret but clears the undo
// history, so every input path of the user converts its text first.
class TValidadorMaiusculas final : public QValidator {
public:
    explicit TValidadorMaiusculas(const TEditMaiusculas& edit) : QValidator(nullptr), edit_(edit) {}

    State validate(QString& texto, int& posicao) const override {
        const QString forma = FormaDaEdicao(texto);
        if (edit_.LimiteCaracteres() > 0 && ContarCaracteres(forma) > edit_.LimiteCaracteres()) {
            return Invalid; // the keystroke or paste does not fit: the text stays
        }
        if (forma != texto) {
            // The caret stays behind the same characters, however upper case
            // ("ß" becomes "SS") and line breaks change the length before it.
            posicao = static_cast<int>(
                std::clamp<qsizetype>(FormaDaEdicao(texto.left(posicao)).size(), 0, forma.size()));
            texto = forma;
        }
        return Acceptable;
    }

private:
    const TEditMaiusculas& edit_;
};

QString CortarEmCaracteres(const QString& texto, int limite) {
    if (limite <= 0) {
        return texto;
    }
    qsizetype i = 0;
    for (int n = 0; n < limite && i < texto.size(); ++n) {
        i += (texto.at(i).isHighSurrogate() && i + 1 < texto.size() &&
              texto.at(i + 1).isLowSurrogate())
                 ? 2
                 : 1;
    }
    return texto.left(i);
}

} // namespace

TEditMaiusculas::TEditMaiusculas(QWidget* pai) : QLineEdit(pai) {
    // The edit's only limit is its own, in characters: QLineEdit would cut
    // any text, typed or set, at 32,767 UTF-16 units without a word.
    setMaxLength(std::numeric_limits<int>::max());
    auto* validador = new TValidadorMaiusculas(*this);
    validador->setParent(this);
    setValidator(validador);
    // setText() does not pass through the validator: catch the program's own
    // assignments here.
    connect(this, &QLineEdit::textChanged, this, &TEditMaiusculas::NormalizarTexto);
}

void TEditMaiusculas::DefinirLimiteCaracteres(int limite) {
    limite_ = limite;
    NormalizarTexto();
}

QString TEditMaiusculas::Normalizado(const QString& texto) const {
    return CortarEmCaracteres(FormaDaEdicao(texto), limite_);
}

void TEditMaiusculas::NormalizarTexto() {
    const QString atual = text();
    const QString normal = Normalizado(atual);
    if (normal == atual) {
        return;
    }
    const int cursor = cursorPosition();
    const int inicioSelecao = selectionStart();
    const int tamanhoSelecao = static_cast<int>(selectedText().size());
    setText(normal);
    const int tamanho = static_cast<int>(normal.size());
    if (inicioSelecao >= 0) {
        const int inicio = std::min(inicioSelecao, tamanho);
        const int fim = std::min(inicioSelecao + tamanhoSelecao, tamanho);
        if (cursor <= inicio) {
            setSelection(fim, inicio - fim);
        } else {
            setSelection(inicio, fim - inicio);
        }
    } else {
        setCursorPosition(std::min(cursor, tamanho));
    }
}

// What fits of a text about to be inserted, in the edit's form: the edit keeps
// within its limit with that many of its characters replaced. The line breaks
// that end the text go: a line or a spreadsheet cell is copied with its line
// end, which is no part of the name or number the user meant to paste.
QString TEditMaiusculas::ParaInserir(const QString& texto, int caracteresSubstituidos) const {
    qsizetype fim = texto.size();
    while (fim > 0 && QuebraDeLinha(texto.at(fim - 1).unicode())) {
        --fim;
    }
    const QString forma = FormaDaEdicao(texto.left(fim));
    if (limite_ <= 0) {
        return forma;
    }
    const int espaco = limite_ - ContarCaracteres(text()) + caracteresSubstituidos;
    return espaco > 0 ? CortarEmCaracteres(forma, espaco) : QString();
}

void TEditMaiusculas::Colar(QClipboard::Mode modo) {
    if (isReadOnly()) {
        return;
    }
    const QString texto =
        ParaInserir(QGuiApplication::clipboard()->text(modo), ContarCaracteres(selectedText()));
    if (texto.isEmpty() && !hasSelectedText()) {
        return;
    }
    // Apart from the typing before and after it, as QLineEdit's own paste is;
    // replacing a selection starts a step of its own anyway.
    if (!hasSelectedText()) {
        FecharPassoDeDesfazer();
    }
    insert(texto);
    FecharPassoDeDesfazer();
}

// QLineEdit undoes a run of typing as one step and ends the run when the caret
// moves: a move away and back ends it without changing anything else.
void TEditMaiusculas::FecharPassoDeDesfazer() {
    if (text().isEmpty()) {
        return;
    }
    const int cursor = cursorPosition();
    setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    setCursorPosition(cursor);
}

void TEditMaiusculas::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert pastes the X11 selection.
        const bool selecao = QGuiApplication::clipboard()->supportsSelection() &&
                             evento->key() == Qt::Key_Insert &&
                             evento->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        Colar(selecao ? QClipboard::Selection : QClipboard::Clipboard);
        evento->accept();
        return;
    }
    // Only the case of a typed text changes: a key's control character stays
    // what it is, so that the edit still ignores it.
    const QString maiusculas = evento->text().toUpper();
    if (maiusculas == evento->text()) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    QKeyEvent convertido(evento->type(), evento->key(), evento->modifiers(),
                         evento->nativeScanCode(), evento->nativeVirtualKey(),
                         evento->nativeModifiers(), maiusculas, evento->isAutoRepeat(),
                         static_cast<quint16>(evento->count()), evento->device());
    QLineEdit::keyPressEvent(&convertido);
    evento->setAccepted(convertido.isAccepted());
}

void TEditMaiusculas::inputMethodEvent(QInputMethodEvent* evento) {
    const QString texto = FormaDaEdicao(evento->commitString());
    if (texto == evento->commitString()) {
        QLineEdit::inputMethodEvent(evento);
        return;
    }
    QInputMethodEvent convertido(evento->preeditString(), evento->attributes());
    convertido.setCommitString(texto, evento->replacementStart(), evento->replacementLength());
    QLineEdit::inputMethodEvent(&convertido);
    evento->setAccepted(convertido.isAccepted());
}

void TEditMaiusculas::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste follows the same rules as the paste keys.
    const QString colar = QLineEdit::tr("&Paste");
    for (QAction* acao : menu->actions()) {
        if (acao->text().section(u'\t', 0, 0) == colar) {
            disconnect(acao, &QAction::triggered, this, nullptr);
            connect(acao, &QAction::triggered, this, [this] { Colar(); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evento->globalPos());
}

void TEditMaiusculas::mouseReleaseEvent(QMouseEvent* evento) {
    // The middle button pastes the X11 selection.
    if (evento->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        Colar(QClipboard::Selection);
        evento->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(evento);
}

void TEditMaiusculas::dropEvent(QDropEvent* evento) {
    // Text dropped from elsewhere is a step of undo of its own, as a paste is.
    const bool deFora = evento->source() != this && !isReadOnly();
    if (deFora && !hasSelectedText()) {
        FecharPassoDeDesfazer();
    }
    // Dropped text from elsewhere goes in at the drop point, beside what the
    // edit holds: as much of it as fits. A move inside the edit keeps its count.
    const QString solto = evento->mimeData()->text();
    const QString texto = deFora ? ParaInserir(solto, 0) : FormaDaEdicao(solto);
    if (solto.isNull() || texto == solto) {
        QLineEdit::dropEvent(evento);
    } else {
        QMimeData dados;
        dados.setText(texto);
        QDropEvent convertido(evento->position(), evento->possibleActions(), &dados,
                              evento->buttons(), evento->modifiers(), evento->type());
        convertido.setDropAction(evento->dropAction());
        QLineEdit::dropEvent(&convertido);
        evento->setDropAction(convertido.dropAction());
        evento->setAccepted(convertido.isAccepted());
    }
    if (deFora) {
        FecharPassoDeDesfazer();
    }
}

void TEditMaiusculas::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    // Switching to another program or opening a menu does not leave the field.
    if (evento->reason() != Qt::ActiveWindowFocusReason &&
        evento->reason() != Qt::PopupFocusReason) {
        emit saiu();
    }
}

TCampoContagem::TCampoContagem(QWidget* pai) : QSpinBox(pai) {
    setRange(0, 9999);
    // What is typed reaches the edit's own signal; what is stepped or set, with
    // the edit's signals blocked, the spin box's.
    connect(lineEdit(), &QLineEdit::textChanged, this, &TCampoContagem::textoAlterado);
    connect(this, &QSpinBox::textChanged, this, &TCampoContagem::textoAlterado);
}

int TCampoContagem::Contagem() const {
    return cleanText().toInt();
}

void TCampoContagem::DefinirFaixa(int minimo, int maximo) {
    minimo_ = minimo;
    maximo_ = maximo;
}

void TCampoContagem::stepBy(int passos) {
    setValue(std::clamp(Contagem() + passos, minimo_, maximo_));
    selectAll();
}

QAbstractSpinBox::StepEnabled TCampoContagem::stepEnabled() const {
    StepEnabled passos = StepNone;
    if (Contagem() < maximo_) {
        passos |= StepUpEnabled;
    }
    if (Contagem() > minimo_) {
        passos |= StepDownEnabled;
    }
    return passos;
}

void TCampoContagem::keyPressEvent(QKeyEvent* evento) {
    // QAbstractSpinBox would put the last value back into an empty field first.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        evento->ignore();
        return;
    }
    QSpinBox::keyPressEvent(evento);
}

void TCampoContagem::focusOutEvent(QFocusEvent* evento) {
    if (!cleanText().isEmpty()) {
        QSpinBox::focusOutEvent(evento);
        return;
    }
    // Left empty, it stays empty, as it does on Enter.
    QCoreApplication::sendEvent(lineEdit(), evento);
    QWidget::focusOutEvent(evento);
}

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

void TRotuloClicavel::mouseReleaseEvent(QMouseEvent* evento) {
    QLabel::mouseReleaseEvent(evento);
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) {
        emit clicado();
    }
}

void TRotuloClicavel::enterEvent(QEnterEvent* evento) {
    QLabel::enterEvent(evento);
    emit mouseEntrou();
}

void TRotuloClicavel::leaveEvent(QEvent* evento) {
    QLabel::leaveEvent(evento);
    emit mouseSaiu();
}

void TBotaoGlifo::DefinirEspacamento(int pixels) {
    espacamento_ = pixels;
    update();
}

void TBotaoGlifo::DefinirGlifo(const QImage& duasCelulas) {
    QImage imagem = duasCelulas.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparente = imagem.pixel(0, imagem.height() - 1);
    for (int y = 0; y < imagem.height(); ++y) {
        for (int x = 0; x < imagem.width(); ++x) {
            if (imagem.pixel(x, y) == transparente) {
                imagem.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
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
    p.drawControl(QStyle::CE_PushButtonBevel, opcao);

    const QSize tamIcone = icon().isNull() ? QSize() : iconSize();
    const int larguraTexto = fontMetrics().horizontalAdvance(text());
    const int espaco = tamIcone.isEmpty() || text().isEmpty() ? 0 : espacamento_;
    const int larguraTotal = tamIcone.width() + espaco + larguraTexto;
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, this);
    int x = area.left() + (area.width() - larguraTotal) / 2;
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
        foco.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opcao, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}
