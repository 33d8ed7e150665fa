// The main of the register's tests: Qt Core (Qt SQL loads its driver through
// the application), the texts as the program shows them, from its Portuguese
// catalogues, and Brazilian regional settings whatever the machine's own.
#include "platform/core/uRegional.h"
#include "translations/uTraducoes.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    DefinirRegional(RegionalBrasileira());
    CarregarTraducoes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
