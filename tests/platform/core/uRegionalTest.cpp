// The regional settings read from a locale, and the locale the program follows
// where the system offers none: Brazil's.

#include "platform/core/uRegional.h"

#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uTroca.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct TCasoLocal {
    const char* Nome;
    QLocale Sistema;
    const char* Decimal;
    const char* Milhar;
    const char* SeparadorData;
    const char* FormatoDataCurta; // "/" stands for the date separator
    const char* DataCurta;        // 14 December 2026
    const char* DataPorExtenso;   // the same, as the note writes it
};

class RegionalDoLocalSeguido : public testing::TestWithParam<TCasoLocal> {};

TEST_P(RegionalDoLocalSeguido, SeparadoresDatasEMeses) {
    const TCasoLocal& c = GetParam();
    const TConfiguracaoRegional r = RegionalDoLocal(LocalSeguido(c.Sistema));
    EXPECT_EQ(r.SeparadorDecimal, c.Decimal);
    EXPECT_EQ(r.SeparadorMilhar, c.Milhar);
    EXPECT_EQ(r.SeparadorData, c.SeparadorData);
    EXPECT_EQ(r.FormatoDataCurta, c.FormatoDataCurta);
    const TTroca regional(DefinirRegional, r);
    const QDate data(2026, 12, 14);
    EXPECT_EQ(DataCurta(data), c.DataCurta);
    EXPECT_EQ(FormatarData(data, "d 'de' mmmm 'de' yyyy"), c.DataPorExtenso);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RegionalDoLocalSeguido,
    testing::Values(
        // No regional settings (LANG unset, C, POSIX): Brazil's.
        TCasoLocal{"SemConfiguracao", QLocale::c(), ",", ".", "/", "dd/mm/yyyy", "14/12/2026",
                   "14 de dezembro de 2026"},
        TCasoLocal{"Brasil", QLocale(QLocale::Portuguese, QLocale::Brazil), ",", ".", "/",
                   "dd/mm/yyyy", "14/12/2026", "14 de dezembro de 2026"},
        // A locale that is set is followed.
        TCasoLocal{"EstadosUnidos", QLocale(QLocale::English, QLocale::UnitedStates), ".", ",", "/",
                   "m/d/yy", "12/14/26", "14 de December de 2026"},
        TCasoLocal{"Alemanha", QLocale(QLocale::German, QLocale::Germany), ",", ".", ".",
                   "dd/mm/yy", "14.12.26", "14 de Dezember de 2026"}),
    NomeDoCaso());

TEST(RegionalDoLocal, SemConfiguracaoEAMesmaQueABrasileira) {
    EXPECT_EQ(RegionalDoLocal(LocalSeguido(QLocale::c())), RegionalBrasileira());
    EXPECT_EQ(RegionalDoLocal(QLocale(QLocale::Portuguese, QLocale::Brazil)), RegionalBrasileira());
    // The date pickers take the order of their parts from the locale too.
    EXPECT_EQ(LocalSeguido(QLocale::c()).dateFormat(QLocale::ShortFormat),
              QStringLiteral("dd/MM/yyyy"));
}

} // namespace
