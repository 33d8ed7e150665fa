#pragma once
// Small controls of the main window: the upper-case edit, the memo that shows
// all of its text, the clickable label and picture, and the push button that
// shows a glyph beside its caption.

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

// A single-line edit that keeps its text in full Unicode upper case and on one
// line (line breaks, tabs and other control characters become blanks, and the
// bidirectional controls, which would draw it in another order, go), whether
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

    int LimiteCaracteres() const { return limite_; }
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

    int limite_ = 0;
};

// A spin box for a count that keeps what is typed: any number of up to four
// digits, or none, stays in the field as it is (QSpinBox would refuse a digit
// that leaves its range, and put its last value back when the text does not
// make one), so that a count outside the range is seen and refused by whoever
// reads it, never replaced by another behind the user's back; a fifth digit
// could only make a count that is refused too. The arrow keys, the buttons and
// the wheel step within the range. Enter is left to the window's default button.
class TCampoContagem : public QSpinBox {
    Q_OBJECT

public:
    explicit TCampoContagem(QWidget* pai = nullptr);

    // The count the text stands for; 0 when it holds none.
    int Contagem() const;
    // The counts the steps go through.
    void DefinirFaixa(int minimo, int maximo);

    void stepBy(int passos) override;

signals:
    // At every change of the text, typed or stepped, a count or not (QSpinBox's
    // textChanged waits for a value).
    void textoAlterado();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    int minimo_ = 0;
    int maximo_ = 0;
};

// A memo whose text is always seen whole. Its words are drawn in the memo's
// font while every line fits in the box; a text that needs more lines than
// that is drawn in the largest smaller size at which all of them fit. The
// memo's own font stays as it is, so the next shorter text gets it back.
class TMemoAjustado : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemoAjustado(QWidget* pai = nullptr);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Ajustar();
    bool TextoCabe() const;

    bool ajustando_ = false;
};

// A label that reports clicks and the mouse entering and leaving it.
class TRotuloClicavel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicado();
    void mouseEntrou();
    void mouseSaiu();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
};

// A push button that draws a 16 x 16 glyph, a fixed gap and its caption, centred
// together, like the classic bit-map button.
class TBotaoGlifo : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(int espacamento READ Espacamento WRITE DefinirEspacamento)

public:
    using QPushButton::QPushButton;

    int Espacamento() const { return espacamento_; }
    void DefinirEspacamento(int pixels);

    // A 32 x 16 picture with the normal cell at the left and the disabled cell
    // at the right; its bottom-left pixel's colour is transparent.
    void DefinirGlifo(const QImage& duasCelulas);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int espacamento_ = 4;
};
