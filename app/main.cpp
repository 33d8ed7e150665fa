#include "app/principal/uFormPrincipal.h"
#include "platform/core/uRegional.h"
#include "platform/gui/uEncerramento.h"
#include "platform/gui/uFontes.h"
#include "platform/gui/uTeclado.h"
#include "platform/gui/uTela.h"
#include "translations/uTraducoes.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Start-up work of the modules, before any window: the frame metrics of the
    // window centring are read once here.
    SistemaTela();

    // The program reads no command line, and Qt reads none for it either: its
    // own options (-style, -platform, -reverse...) would change the program.
    // Qt keeps a reference to the count and the list for the program's life.
    char nomePadrao[] = "Quiravel";
    int argcQt = 1;
    char* argvQt[] = {argc > 0 && argv[0] != nullptr ? argv[0] : nomePadrao, nullptr};
    QApplication app(argcQt, argvQt);
    PrepararFontes();
    PrepararTeclado();
    LerRegionalDoSistema();
    // The Portuguese catalogues replace the messages of the platform layer and
    // of Qt's own dialogs, before any window exists.
    IniciarTraducoes();

    int codigo = 0;
    {
        TformPrincipal formPrincipal;
        formPrincipal.show();
        // Without a window manager nobody else gives the new window the keyboard.
        formPrincipal.activateWindow();
        codigo = QApplication::exec();
    }
    // The windows are gone: what their animations left queued runs now.
    TerminarAnimacoes();
    return codigo;
}
