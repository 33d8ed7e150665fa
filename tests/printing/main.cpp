// Printing tests draw real text, so they need the GUI application (offscreen).
#include "uRegional.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Also when CTest lists the tests, outside the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplicacao(argc, argv);
    // Brazilian separators, dd/mm/yyyy and month names, whatever the machine's locale.
    TConfiguracaoRegional brasil;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (int mes = 1; mes <= 12; ++mes) {
        brasil.NomesMeses[static_cast<size_t>(mes - 1)] =
            br.standaloneMonthName(mes, QLocale::LongFormat).toStdString();
    }
    DefinirRegional(brasil);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
