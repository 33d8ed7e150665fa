#pragma once

#include <QSpinBox>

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
