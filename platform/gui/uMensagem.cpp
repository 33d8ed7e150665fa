/*
 * Puts messages and questions to the user in modal Qt boxes, unless a replacement function is
 * installed, which then gets the text while no box is built. Each replacement sits in a
 * function-local static that its setter and the showing functions share, and both forms of the
 * question consult the same one.
 */
#include "platform/gui/uMensagem.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {
TExibidorMensagem& Exibidor() {
    static TExibidorMensagem exibidor;
    return exibidor;
}

TConfirmador& Confirmador() {
    static TConfirmador confirmador;
    return confirmador;
}
} // namespace

TExibidorMensagem DefinirExibidorMensagem(TExibidorMensagem exibidor) {
    return std::exchange(Exibidor(), std::move(exibidor));
}

void MostrarMensagem(const std::string& texto) {
    if (Exibidor()) {
        Exibidor()(texto);
        return;
    }
    QMessageBox caixa(QApplication::activeWindow());
    caixa.setWindowTitle(QApplication::applicationDisplayName());
    caixa.setText(QString::fromStdString(texto));
    caixa.setIcon(QMessageBox::NoIcon);
    caixa.setStandardButtons(QMessageBox::Ok);
    caixa.exec();
}

TConfirmador DefinirConfirmador(TConfirmador confirmador) {
    return std::exchange(Confirmador(), std::move(confirmador));
}

bool Confirmar(const std::string& texto) {
    if (Confirmador()) {
        return Confirmador()(texto);
    }
    QMessageBox caixa(QApplication::activeWindow());
    caixa.setWindowTitle(QApplication::applicationDisplayName());
    caixa.setText(QString::fromStdString(texto));
    caixa.setIcon(QMessageBox::Question);
    caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    caixa.setDefaultButton(QMessageBox::No);
    // Qt takes the only button with the No role as the escape button, so Escape or closing the box
    // also answers false.
    return caixa.exec() == QMessageBox::Yes;
}

bool Confirmar(const std::string& texto, const std::string& prosseguir, const std::string& ficar) {
    if (Confirmador()) {
        // The replacement hears only the question; the two button texts are not passed on.
        return Confirmador()(texto);
    }
    QMessageBox caixa(QApplication::activeWindow());
    caixa.setWindowTitle(QApplication::applicationDisplayName());
    caixa.setText(QString::fromStdString(texto));
    caixa.setIcon(QMessageBox::Warning);
    QPushButton* sim = caixa.addButton(QString::fromStdString(prosseguir), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QString::fromStdString(ficar), QMessageBox::NoRole);
    caixa.setDefaultButton(nao);
    caixa.setEscapeButton(nao);
    caixa.exec();
    // Buttons with custom texts have no standard value for exec() to return, so the clicked one is
    // recognised by its pointer.
    return caixa.clickedButton() == sim;
}
