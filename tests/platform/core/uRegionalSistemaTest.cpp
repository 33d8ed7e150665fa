// LerRegionalDoSistema on a system that offers no regional settings. CTest
// runs this program with LANG and LC_* unset, and again with LC_ALL=POSIX.

#include "platform/core/uRegional.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(LerRegionalDoSistema, SemConfiguracaoRegionalUsaABrasileira) {
    ASSERT_EQ(QLocale::system().language(), QLocale::C)
        << "run with LANG and LC_* unset, or set to C or POSIX";
    // Something else in place first, so that only the reading can bring Brazil's.
    DefinirRegional(RegionalDoLocal(QLocale(QLocale::English, QLocale::UnitedStates)));
    LerRegionalDoSistema();
    EXPECT_EQ(Regional(), RegionalBrasileira());
    EXPECT_EQ(FormatarData(QDate(2026, 12, 14), "d 'de' mmmm 'de' yyyy"), "14 de dezembro de 2026");
    EXPECT_EQ(DataCurta(QDate(2026, 12, 14)), "14/12/2026");
    EXPECT_EQ(LocalDoSistema().dateFormat(QLocale::ShortFormat), QStringLiteral("dd/MM/yyyy"));
}

} // namespace
