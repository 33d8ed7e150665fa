/*
 * Checks the reading and writing of money amounts as text, where the decimal and thousands
 * separators come from process-wide regional settings. Tests that depend on separators first set
 * them through the fixture, then call the conversions and compare exact results. The cases run
 * from single conversions to whole round trips: typed text to number, number back to formatted
 * text, and the amount in words before and after that. Integer amounts in centavos and
 * ten-thousandths are tested at their limits too, where results saturate, come back empty or turn
 * into a fixed text.
 */
#include "textutil/uValor.h"

#include "platform/core/uRegional.h"
#include "tests/comum/uNomeCaso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace std::string_literals;

namespace {

// Each test sets the separators it needs and gets the process's back afterwards.
class Valor : public ::testing::Test {
protected:
    void SetUp() override { anterior_ = Regional(); }
    // Google Test runs this even after a fatal assertion in the test body, so a failing test does
    // not leave its separators behind for the next one.
    void TearDown() override { DefinirRegional(anterior_); }

    // Starts from the current settings and replaces two fields, so the rest of the configuration
    // stays as it was. The change is global: call this before the conversion under test, and again
    // in the same test to switch conventions.
    static void Separadores(const std::string& decimal, const std::string& milhar) {
        TConfiguracaoRegional c = Regional();
        c.SeparadorDecimal = decimal;
        c.SeparadorMilhar = milhar;
        DefinirRegional(c);
    }

private:
    TConfiguracaoRegional anterior_;
};

struct CasoLeitura {
    std::string texto;
    double valor;
};

// What is neither a digit nor the decimal separator is dropped, the minus sign included: "R$
// 1.500,00" becomes 1500,00 and "-5" reads as 5. A second decimal separator, as in "1,2,3", or a
// text without digits gives 0 rather than an error.
TEST_F(Valor, TextoParaValorComVirgulaDecimal) {
    Separadores(",", ".");
    const CasoLeitura casos[] = {
        {"1.234,56", 1234.56},
        {"R$ 1.500,00", 1500},
        {"-5", 5},
        {",5", 0.5},
        {"5,", 5},
        {"1,2,3", 0},
        {"", 0},
        {"abc", 0},
        {",", 0},
        {"R$ ,", 0},
        {"0,001", 0.001},
        {"1,9999", 1.9999},
        {"1 000 000", 1000000},
        {"12\0"
         "3,4"s,
         123.4},
        {"\xFF"
         "7\xC3,5",
         7.5},
        {"١٢٣", 0}, // digits of other scripts are dropped
        {"0000000000000000000000000042,50", 42.5},
        {std::string(400, '9'), 0}, // too large for a double: no readable amount
        {"0," + std::string(400, '0') + "1", 0},
    };
    for (const auto& c : casos) {
        // Exact comparison of doubles, on purpose: "0,001" has to give the same double as the
        // literal 0.001, so a reader that accumulates rounding errors digit by digit could fail
        // here.
        EXPECT_EQ(TextoParaValor(c.texto), c.valor) << c.texto;
    }
}

TEST_F(Valor, TextoParaValorComPontoDecimal) {
    // With the roles swapped the comma is the character that is dropped, so "1.234,56" reads as
    // 1.23456 and not as 1234.56.
    Separadores(".", ",");
    const CasoLeitura casos[] = {
        {"1.234,56", 1.23456},
        {"1,234.56", 1234.56},
        {"1.2.3", 0},
        {"-5.5", 5.5},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TextoParaValor(c.texto), c.valor) << c.texto;
    }
}

TEST_F(Valor, TextoParaValorComSeparadorDeVariosBytes) {
    // The two separators share their first byte in UTF-8 (D9 AB and D9 AC), so they have to be
    // matched as whole sequences; comparing one byte would confuse them.
    Separadores("٫", "٬"); // U+066B, two bytes in UTF-8
    EXPECT_EQ(TextoParaValor("1٬234٫5"), 1234.5);
    // Here the comma is neither separator, so it is dropped and the digits join into 15.
    EXPECT_EQ(TextoParaValor("1,5"), 15);
    EXPECT_EQ(TextoParaValor("1\xD9"
                             "5"),
              15); // half a separator is no separator
}

// The result counts ten-thousandths, so 1.9999 gives 19999. Exact halves go to the even neighbour:
// 0.00025 is 2.5 and gives 2, while 0.00035 is 3.5 and gives 4. Values beyond 64 bits, infinity
// included, stop at the nearest limit of int64_t, and NaN gives 0. No separators are involved, so
// this test needs no fixture.
TEST(ValorEmDezMilesimos, ArredondaMetadeParaPar) {
    struct Caso {
        double valor;
        int64_t dezMilesimos;
    };
    const Caso casos[] = {
        {0, 0},
        {1.9999, 19'999},
        {0.001, 10},
        {1234.56, 12'345'600},
        {999'999'999'999.99, 9'999'999'999'999'900},
        {0.00005, 0},    // 0.5 -> 0
        {0.00025, 2},    // 2.5 -> 2
        {0.00035, 4},    // 3.5 -> 4
        {0.12345, 1234}, // 1234.5 -> 1234
        {-0.00025, -2},
        {1e300, std::numeric_limits<int64_t>::max()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int64_t>::max()},
        {-1e300, std::numeric_limits<int64_t>::min()},
        {std::nan(""), 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ValorEmDezMilesimos(c.valor), c.dezMilesimos) << c.valor;
    }
}

struct CasoFormato {
    double valor;
    std::string texto;
};

// Rounding has to follow the decimal digits and not the binary value: the double for 1.005 lies
// slightly below it, yet 1,01 is expected. It also has to happen in one step: 0.0049996 taken
// first to four places would be 0.0050 and then wrongly 0,01. A negative amount that rounds to
// zero loses its sign, and 1e20 shows that the result may not pass through a 64-bit integer.
TEST_F(Valor, FormatarValorComSeparadoresBrasileiros) {
    Separadores(",", ".");
    const CasoFormato casos[] = {
        {0, "0,00"},
        {1234.5, "1.234,50"},
        {1234.567, "1.234,57"},
        {1000000, "1.000.000,00"},
        {999'999'999'999.99, "999.999.999.999,99"},
        {0.5, "0,50"},
        {12, "12,00"},
        {123, "123,00"},
        {123456, "123.456,00"},
        // Half a centavo of the typed amount goes away from zero.
        {1.005, "1,01"},
        {2.675, "2,68"},
        {0.125, "0,13"},
        {0.0049996, "0,00"},
        {9.995, "10,00"},
        {999.999, "1.000,00"},
        {-50, "-50,00"},
        {-0.001, "0,00"},
        {1e18, "1.000.000.000.000.000.000,00"},
        {1e20, "100.000.000.000.000.000.000,00"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormatarValor(c.valor), c.texto) << c.valor;
    }
}

TEST_F(Valor, FormatarValorComOutrosSeparadores) {
    Separadores(".", ",");
    EXPECT_EQ(FormatarValor(1234.567), "1,234.57");
    // An empty thousands separator means no grouping at all, and the decimal part is still
    // written.
    Separadores(",", "");
    EXPECT_EQ(FormatarValor(1234567.5), "1234567,50");
    Separadores("٫", "٬");
    EXPECT_EQ(FormatarValor(1234.5), "1٬234٫50");
}

TEST_F(Valor, LidoEReescritoVoltaAoMesmoTexto) {
    Separadores(",", ".");
    // These texts are already in money form, so reading and rewriting must leave them untouched.
    // The texts checked after the loop are not, and settle into that form: "1234,5" gains its
    // grouping and second decimal, and "-50" loses its sign on reading.
    for (const std::string texto : {"0,01", "1.234,57", "999.999.999.999,99", "12.345.678,90"}) {
        EXPECT_EQ(FormatarValor(TextoParaValor(texto)), texto);
    }
    EXPECT_EQ(FormatarValor(TextoParaValor("")), "0,00");
    EXPECT_EQ(FormatarValor(TextoParaValor("abc")), "0,00");
    EXPECT_EQ(FormatarValor(TextoParaValor("1234,5")), "1.234,50");
    EXPECT_EQ(FormatarValor(TextoParaValor("-50")), "50,00");
}

// The amount field as the window uses it: the words under it while it is
// typed, and the money form it takes when it is left, which reads the same.
struct TCasoCampo {
    const char* Nome;
    const char* Digitado;
    // The expected words both for the typed text and for the reformatted one; empty when the
    // amount comes to no centavos.
    const char* Extenso;
    const char* AoSair;
};

// Takes the separator handling from the fixture and its data from the parameter, so settings are
// saved and restored around each case.
class ValorDigitado : public Valor, public testing::WithParamInterface<TCasoCampo> {};

// Goes through the field's life in order: words for the typed text, reformatting, words for the
// new text. For "1.234,567" the typed text already has to give fifty-seven centavos, since the
// field then shows 1.234,57 and the words may not change.
TEST_P(ValorDigitado, ExtensoAoDigitarEFormaAoSair) {
    Separadores(",", ".");
    const TCasoCampo& c = GetParam();
    EXPECT_EQ(ValorPorExtenso(c.Digitado, "Real", "Reais"), c.Extenso);
    const std::string aoSair = FormatarValor(TextoParaValor(c.Digitado));
    EXPECT_EQ(aoSair, c.AoSair);
    EXPECT_EQ(ValorPorExtenso(aoSair, "Real", "Reais"), c.Extenso) << "the same words once left";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValorDigitado,
    testing::Values(
        TCasoCampo{"Zero", "0", "", "0,00"}, TCasoCampo{"ZeroComCentavos", "0,00", "", "0,00"},
        TCasoCampo{"Vazio", "", "", "0,00"}, TCasoCampo{"Letras", "abc", "", "0,00"},
        // Above zero, but below half a centavo: the words are empty.
        TCasoCampo{"MenosDeMeioCentavo", "0,001", "", "0,00"},
        // With centavos the last comma is the one before them, so this one stays.
        TCasoCampo{"TresCasasDecimais", "1.234,567",
                   "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SETE CENTAVOS",
                   "1.234,57"},
        TCasoCampo{"Negativo", "-50", "CINQUENTA REAIS", "50,00"},
        TCasoCampo{"ComSimboloDaMoeda", "r$ 1500", "UM MIL E QUINHENTOS REAIS", "1.500,00"},
        TCasoCampo{"UmMilhao", "1000000", "UM MILHÃO DE REAIS", "1.000.000,00"},
        TCasoCampo{"Tres", "3", "TRÊS REAIS", "3,00"},
        TCasoCampo{"UmTrilhao", "1000000000000", "VALOR MUITO EXTENSO", "1.000.000.000.000,00"}),
    NomeDoCaso());

TEST_F(Valor, FormatarValorDeTodoDouble) {
    Separadores(",", ".");
    EXPECT_EQ(FormatarValor(std::numeric_limits<double>::denorm_min()), "0,00");
    // The largest double is about 1.797e308 and has 309 digits before the decimal separator. Its
    // start and end are enough to show that it is written out in full, grouped, and without an
    // exponent.
    const std::string maximo = FormatarValor(std::numeric_limits<double>::max());
    EXPECT_EQ(maximo.substr(0, 7), "179.769");
    EXPECT_EQ(maximo.substr(maximo.size() - 3), ",00");
    // Asks for some text for NaN, without fixing which.
    EXPECT_FALSE(FormatarValor(std::nan("")).empty());
}

TEST_F(Valor, CentavosComoOCampoMostraOValor) {
    Separadores(",", ".");
    // Rounded to the centavo as the field's money form is, read as typed.
    EXPECT_EQ(CentavosDoValor("1.234,565"), 123457);
    EXPECT_EQ(CentavosDoValor("1234,5"), 123450);
    EXPECT_EQ(CentavosDoValor("0,004"), 0);
    EXPECT_EQ(CentavosDoValor("abc"), 0);
    EXPECT_EQ(CentavosDoValor("999.999.999.999,99"), MaiorValorCentavos);
    // An amount too large gives no value, which keeps it apart from the 0 of an unreadable text
    // such as "abc".
    EXPECT_EQ(CentavosDoValor("99999999999999999999999"), std::nullopt); // beyond 64 bits
    EXPECT_EQ(TextoCentavos(0), "0,00");
    EXPECT_EQ(TextoCentavos(7), "0,07");
    EXPECT_EQ(TextoCentavos(123456789), "1.234.567,89");
    // The lowest int64_t has no positive counterpart in the same type, so negating it before
    // writing the digits would overflow.
    EXPECT_EQ(TextoCentavos(std::numeric_limits<int64_t>::min()), "-92.233.720.368.547.758,08");
    Separadores(".", ",");
    EXPECT_EQ(CentavosDoValor("1,234.56"), 123456);
    EXPECT_EQ(TextoCentavos(123456), "1,234.56");
}

TEST_F(Valor, CentavosPorExtensoComoOTextoDoCampo) {
    Separadores(",", ".");
    // The table sits on both sides of the limit: MaiorValorCentavos still has words, and one
    // centavo more gives the fixed text.
    const struct {
        int64_t centavos;
        const char* extenso;
    } casos[] = {
        {0, ""},
        {1, "UM CENTAVO"},
        {300, "TRÊS REAIS"},
        {150000, "UM MIL E QUINHENTOS REAIS"},
        {100000000, "UM MILHÃO DE REAIS"},
        {200000000000, "DOIS BILHÕES DE REAIS"},
        {MaiorValorCentavos,
         "NOVECENTOS E NOVENTA E NOVE BILHÕES, NOVECENTOS E NOVENTA E NOVE MILHÕES, "
         "NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE "
         "CENTAVOS"},
        {MaiorValorCentavos + 1, "VALOR MUITO EXTENSO"},
        {std::numeric_limits<int64_t>::max(), "VALOR MUITO EXTENSO"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ExtensoCentavos(c.centavos, "Real", "Reais"), c.extenso) << c.centavos;
        // The same words as the field's text in its money form.
        if (c.centavos <= MaiorValorCentavos) {
            // The second path goes through text, written and read with the separators set above.
            // It has to agree with the direct conversion for amounts up to the limit; above it the
            // direct call alone is checked.
            EXPECT_EQ(ValorPorExtenso(TextoCentavos(c.centavos), "Real", "Reais"), c.extenso)
                << c.centavos;
        }
    }
}

} // namespace
