#include "uFormPrincipal.h"
#include "uRegional.h"
#include "uTela.h"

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

    TformPrincipal formPrincipal;
    formPrincipal.show();
    return app.exec();
}
