/*
 * Hands an address to the installed replacement or, without one, to the desktop's handler,
 * answering false when no GUI application is running.
 */
#include "platform/gui/uNavegador.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QString>
#include <QUrl>

#include <utility>

namespace {
TAbridorEndereco& Abridor() {
    static TAbridorEndereco abridor;
    return abridor;
}
} // namespace

TAbridorEndereco DefinirAbridorEndereco(TAbridorEndereco abridor) {
    return std::exchange(Abridor(), std::move(abridor));
}

bool AbrirEndereco(const std::string& endereco) {
    if (Abridor()) {
        return Abridor()(endereco);
    }
    // The system's services belong to the running GUI application.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return false;
    }
    // Strict parsing refuses a malformed address instead of mending it, and the && below keeps it
    // from the system.
    const QUrl url(QString::fromStdString(endereco), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}
