/*
 * Turns a left-button release inside the label, and the mouse's entry and exit, into signals, each
 * sent after QLabel has handled the event.
 */
#include "app/controles/uRotuloClicavel.h"

#include <QMouseEvent>

void TRotuloClicavel::mouseReleaseEvent(QMouseEvent* evento) {
    QLabel::mouseReleaseEvent(evento);
    // A press dragged off the label and released outside it is no click.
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
