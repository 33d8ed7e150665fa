/*
 * Hands a message to the installed function or, while there is none, to a modal Qt box that blocks
 * until closed.
 */
#include "uMensagem.h"

#include <QApplication>
#include <QMessageBox>

namespace {
TExibidorMensagem& Exibidor() {
    // Built at first use, so it is ready however early a caller sets it.
    static TExibidorMensagem exibidor;
    return exibidor;
}
} // namespace

void DefinirExibidorMensagem(TExibidorMensagem exibidor) {
    Exibidor() = std::move(exibidor);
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
