#pragma once

#include <QImage>
#include <QPushButton>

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
