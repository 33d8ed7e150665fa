#pragma once

#include "app/controles/uTextoMaiusculas.h"

#include <QClipboard>
#include <QLineEdit>

// A single-line edit that keeps its text in the form of TTextoMaiusculas (full
// Unicode upper case, on one line, without bidirectional controls), whether
// the text is typed, pasted or set by the program, and that holds at most
// LimiteCaracteres() characters (code points, not UTF-16 units; 0 = no limit,
// not even QLineEdit's own default of 32,767 units).
// Keys, pastes (keyboard, context menu, middle button), drops and input
// methods hand it their text already in that form, so the upper-casing never
// rewrites the text behind the edit's back and undo keeps its history.
class TEditMaiusculas : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int limiteCaracteres READ LimiteCaracteres WRITE DefinirLimiteCaracteres)

public:
    explicit TEditMaiusculas(QWidget* pai = nullptr);

    int LimiteCaracteres() const { return regras_.Limite(); }
    void DefinirLimiteCaracteres(int limite);

    // The text as the edit would hold it: one line, upper case, cut at the limit.
    QString Normalizado(const QString& texto) const;

    // Pastes the text of the clipboard (or of the X11 selection) at the caret,
    // over the selection, as one step of undo: as much of it as the limit
    // leaves room for.
    void Colar(QClipboard::Mode modo = QClipboard::Clipboard);

signals:
    // The focus moved to another control of the same window.
    void saiu();

protected:
    void focusOutEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void NormalizarTexto();
    QString ParaInserir(const QString& texto, int caracteresSubstituidos) const;
    void FecharPassoDeDesfazer();

    TTextoMaiusculas regras_;
};
