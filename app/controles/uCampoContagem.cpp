#include "app/controles/uCampoContagem.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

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
