#pragma once

#include <QLabel>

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
