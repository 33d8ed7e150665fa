// Window tests drive the real window offscreen, with Brazilian regional settings.
#include "uRegional.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A Brazilian system: the date pickers take their order from it.
    qputenv("LC_ALL", "pt_BR.UTF-8");
    QApplication aplicacao(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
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
