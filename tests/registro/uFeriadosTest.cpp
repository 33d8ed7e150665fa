// The national calendar (registro/uFeriados): Good Friday from Easter, the
// holidays, and the business day a due date moves to.
#include "registro/uFeriados.h"

#include "tests/comum/uNomeCaso.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One year of the Easter table, holding only the Good Friday: the test works out Easter and the
// Thursday before from it.
struct TCasoPascoa {
    std::string Nome;
    int Ano;
    QDate SextaFeiraSanta;
};

// Easter Sundays from the church's tables, Good Friday two days before.
const TCasoPascoa kPascoas[] = {
    {"Ano1818MaisCedoPossivel", 1818, QDate(1818, 3, 20)},  // Easter 22/03
    {"Ano1943MaisTardePossivel", 1943, QDate(1943, 4, 23)}, // Easter 25/04
    {"Ano2000NoDiaDeTiradentes", 2000, QDate(2000, 4, 21)}, // Easter 23/04
    {"Ano2008", 2008, QDate(2008, 3, 21)},                  // Easter 23/03
    {"Ano2019", 2019, QDate(2019, 4, 19)},                  // Easter 21/04
    {"Ano2024", 2024, QDate(2024, 3, 29)},                  // Easter 31/03
    {"Ano2025", 2025, QDate(2025, 4, 18)},                  // Easter 20/04
    {"Ano2026", 2026, QDate(2026, 4, 3)},                   // Easter 05/04
    {"Ano2027", 2027, QDate(2027, 3, 26)},                  // Easter 28/03
    {"Ano2038", 2038, QDate(2038, 4, 23)},                  // Easter 25/04
};

class PascoaCaso : public testing::TestWithParam<TCasoPascoa> {};

TEST_P(PascoaCaso, SextaFeiraSantaEFeriado) {
    const TCasoPascoa& caso = GetParam();
    EXPECT_EQ(SextaFeiraSanta(caso.Ano), caso.SextaFeiraSanta);
    EXPECT_EQ(Pascoa(caso.Ano), caso.SextaFeiraSanta.addDays(2));
    // In 2000 Good Friday is itself 21/04, Tiradentes, so that row passes here on the fixed
    // holiday alone; the other years show that the movable one is recognised.
    EXPECT_TRUE(FeriadoNacional(caso.SextaFeiraSanta));
    EXPECT_FALSE(DiaUtil(caso.SextaFeiraSanta));
    // Holds only while the Thursday is no holiday of its own: a year with Good Friday on 22/04
    // would fail here, its eve being Tiradentes.
    EXPECT_FALSE(FeriadoNacional(caso.SextaFeiraSanta.addDays(-1))); // Maundy Thursday
}

// GoogleTest needs the generated names to be unique within the suite and made of letters, digits
// and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Casos, PascoaCaso, testing::ValuesIn(kPascoas), NomeDoCaso());

// Feriado and Proximo are given apart because a weekend moves a due date without being a holiday:
// Saturday 05/12/2026 has false, yet goes to Monday 07/12.
struct TCasoDiaUtil {
    std::string Nome;
    QDate Dia;
    bool Feriado;
    // The same date as Dia when that is a business day, otherwise the first one after it, never an
    // earlier one.
    QDate Proximo; // ProximoDiaUtil
};

const TCasoDiaUtil kDiasUteis[] = {
    {"TercaComum", QDate(2026, 12, 1), false, QDate(2026, 12, 1)},
    {"Sabado", QDate(2026, 12, 5), false, QDate(2026, 12, 7)},
    {"Domingo", QDate(2026, 12, 6), false, QDate(2026, 12, 7)},
    {"NatalNumaSexta", QDate(2026, 12, 25), true, QDate(2026, 12, 28)},
    {"AnoNovoNumaSexta", QDate(2027, 1, 1), true, QDate(2027, 1, 4)},
    {"TiradentesNumaTerca", QDate(2026, 4, 21), true, QDate(2026, 4, 22)},
    {"DiaDoTrabalho", QDate(2026, 5, 1), true, QDate(2026, 5, 4)},
    {"Independencia", QDate(2026, 9, 7), true, QDate(2026, 9, 8)},
    {"Aparecida", QDate(2026, 10, 12), true, QDate(2026, 10, 13)},
    {"Finados", QDate(2026, 11, 2), true, QDate(2026, 11, 3)},
    {"Republica", QDate(2027, 11, 15), true, QDate(2027, 11, 16)},
    // Black Consciousness Day, national from 2024 on.
    {"ConscienciaNegra", QDate(2026, 11, 20), true, QDate(2026, 11, 23)},
    {"ConscienciaNegraAntesDeSerFeriado", QDate(2023, 11, 20), false, QDate(2023, 11, 20)},
    // Optional days, not holidays.
    {"TercaDeCarnaval", QDate(2026, 2, 17), false, QDate(2026, 2, 17)},
    {"CorpusChristi", QDate(2026, 6, 4), false, QDate(2026, 6, 4)},
    // Good Friday 03/04/2026, Saturday, Sunday: Monday.
    {"SextaFeiraSanta", QDate(2026, 4, 3), true, QDate(2026, 4, 6)},
    {"DiaBissexto", QDate(2028, 2, 29), false, QDate(2028, 2, 29)},
};

class DiaUtilCaso : public testing::TestWithParam<TCasoDiaUtil> {};

TEST_P(DiaUtilCaso, Proximo) {
    const TCasoDiaUtil& caso = GetParam();
    EXPECT_EQ(FeriadoNacional(caso.Dia), caso.Feriado);
    EXPECT_EQ(ProximoDiaUtil(caso.Dia), caso.Proximo);
    // The expected answer is derived, not stored: a day is a business day exactly when
    // ProximoDiaUtil leaves it in place. Carnival Tuesday 17/02/2026 stays, so true; Friday
    // 25/12/2026 goes to 28/12, so false.
    EXPECT_EQ(DiaUtil(caso.Dia), caso.Proximo == caso.Dia);
}

INSTANTIATE_TEST_SUITE_P(Casos, DiaUtilCaso, testing::ValuesIn(kDiasUteis), NomeDoCaso());

} // namespace
