#include "app/controles/uEditMaiusculas.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

// Refuses a change that would pass the character limit, and brings into the
// edit's form any text that reaches the edit unconverted (QLineEdit::insert()
// from the program, say). Such a rewrite keeps the caret but clears the undo
// history, so every input path of the user converts its text first.
class TValidadorMaiusculas final : public QValidator {
public:
    explicit TValidadorMaiusculas(const TTextoMaiusculas& regras)
        : QValidator(nullptr), regras_(regras) {}

    State validate(QString& texto, int& posicao) const override {
        // A keystroke or paste that does not fit leaves the text as it was.
        return regras_.Ajustar(texto, posicao) ? Acceptable : Invalid;
    }

private:
    const TTextoMaiusculas& regras_;
};

} // namespace

TEditMaiusculas::TEditMaiusculas(QWidget* pai) : QLineEdit(pai) {
    // The edit's only limit is its own, in characters: QLineEdit would cut
    // any text, typed or set, at 32,767 UTF-16 units without a word.
    setMaxLength(std::numeric_limits<int>::max());
    auto* validador = new TValidadorMaiusculas(regras_);
    validador->setParent(this);
    setValidator(validador);
    // setText() does not pass through the validator: catch the program's own
    // assignments here.
    connect(this, &QLineEdit::textChanged, this, &TEditMaiusculas::NormalizarTexto);
}

void TEditMaiusculas::DefinirLimiteCaracteres(int limite) {
    regras_.DefinirLimite(limite);
    NormalizarTexto();
}

QString TEditMaiusculas::Normalizado(const QString& texto) const {
    return regras_.Normalizado(texto);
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

QString TEditMaiusculas::ParaInserir(const QString& texto, int caracteresSubstituidos) const {
    return regras_.ParaInserir(texto, text(), caracteresSubstituidos);
}

void TEditMaiusculas::Colar(QClipboard::Mode modo) {
    if (isReadOnly()) {
        return;
    }
    const QString texto = ParaInserir(QGuiApplication::clipboard()->text(modo),
                                      TTextoMaiusculas::Caracteres(selectedText()));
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
    const QString texto = TTextoMaiusculas::Forma(evento->commitString());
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
    const QString texto = deFora ? ParaInserir(solto, 0) : TTextoMaiusculas::Forma(solto);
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
