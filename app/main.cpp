#include "app/uFormPrincipal.h"
#include "platform/core/uRegional.h"
#include "platform/gui/uFontes.h"
#include "platform/gui/uTela.h"
#include "translations/uTraducoes.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Start-up work of the modules, before any window: the frame metrics of the
    // window centring are read once here.
    SistemaTela();

    QApplication app(argc, argv);
    PrepararFontes();
    LerRegionalDoSistema();
    // The Portuguese catalogues replace the messages of the platform layer and
    // of Qt's own dialogs, before any window exists.
    IniciarTraducoes();

    TformPrincipal formPrincipal;
    formPrincipal.show();
    // Without a window manager nobody else gives the new window the keyboard.
    formPrincipal.activateWindow();
    return app.exec();
}
