// The main of the GUI test programs: a QApplication (offscreen unless told
// otherwise, also when CTest lists the tests) on a Brazilian system, with the
// program's fonts, its Portuguese texts and Brazilian regional settings,
// whatever the machine's own locale.
#include "platform/core/uRegional.h"
#include "platform/gui/uFontes.h"
#include "platform/gui/uSemTela.h"
#include "translations/uTraducoes.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    UsarPlataformaSemTela();
    // The date pickers take the order of their parts from the system.
    qputenv("LC_ALL", "pt_BR.UTF-8");
    QApplication aplicacao(argc, argv);
    PrepararFontes();
    DefinirRegional(RegionalBrasileira());
    CarregarTraducoes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
