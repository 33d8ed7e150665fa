#include "uFormPrincipal.h"
#include "uRegional.h"
#include "uTela.h"
#include "uTraducoes.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[]) {
    // Start-up work of the modules, before any window: the frame metrics of the
    // window centring are read once here.
    SistemaTela();

    QApplication app(argc, argv);
    // The window is designed for MS Sans Serif; where it is missing, the
    // metric-compatible Liberation Sans stands in rather than a wider default.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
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
