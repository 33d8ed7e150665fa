/*
 * Checks the words ExtensoMoeda writes for an amount of money, comparing whole phrases exactly.
 * Amounts are integers in ten-thousandths of the currency unit; most tables give them as figures
 * such as "1.234,56", which DezMilesimos converts, and Extenso supplies the names Real and Reais.
 * The tests go from ordinary amounts to the limits and rounding, then to unusual currency names,
 * and end with the words of a single group of three digits.
 */
#include "textutil/uExtenso.h"

#include "textutil/uTexto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace std::string_literals;

namespace {

// "1.234,56" (always two decimals) in ten-thousandths, read digit by digit.
int64_t DezMilesimos(const std::string& figura) {
    int64_t centavos = 0;
    // Points and the comma are skipped, so the value rests on the two decimals being there:
    // "1.234,56" gives 123456 centavos and returns 12'345'600, but a bare "1" would be read as one
    // centavo. A minus sign would be skipped too, which is why amounts below zero are given as
    // plain numbers.
    for (const char c : figura) {
        if (c >= '0' && c <= '9') {
            centavos = centavos * 10 + (c - '0');
        }
    }
    return centavos * 100;
}

std::string Extenso(int64_t dezMilesimos) {
    return ExtensoMoeda("Real", "Reais", dezMilesimos);
}

TEST(ExtensoMoeda, ResultadosResolvidos) {
    struct Caso {
        std::string figura;
        std::string palavras;
    };
    // Groups of three digits are joined by commas and the last comma becomes " e": 1.001,00 is "Um
    // mil e um Reais", while 1.234.567,89 keeps its earlier commas and takes the " e" before the
    // centavos. One thousand is "Um mil", never a bare "mil". The last row is one centavo past the
    // largest amount that is written out.
    const Caso casos[] = {
        {"0,01", "Um centavo"},
        {"0,10", "Dez centavos"},
        {"0,50", "Cinquenta centavos"},
        {"1,00", "Um Real"},
        {"1,01", "Um Real e um centavo"},
        {"1,99", "Um Real e noventa e nove centavos"},
        {"2,00", "Dois Reais"},
        {"3,00", "Três Reais"},
        {"12,30", "Doze Reais e trinta centavos"},
        {"21,00", "Vinte e um Reais"},
        {"100,00", "Cem Reais"},
        {"101,00", "Cento e um Reais"},
        {"1.000,00", "Um mil Reais"},
        {"1.001,00", "Um mil e um Reais"},
        {"1.100,00", "Um mil e Cem Reais"},
        {"100.100,00", "Cem mil e Cem Reais"},
        {"1.000.000,00", "Um milhão de Reais"},
        {"1.000.000,01", "Um milhão de Reais e um centavo"},
        {"1.000.001,00", "Um milhão e um Reais"},
        {"1.001.000,00", "Um milhão e um mil Reais"},
        {"2.500.000,50", "Dois milhões, quinhentos mil Reais e cinquenta centavos"},
        {"1.234.567,89", "Um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete "
                         "Reais e oitenta e nove centavos"},
        {"1.000.000.000,00", "Um bilhão de Reais"},
        {"5.000.000.000,00", "Cinco bilhões de Reais"},
        {"2.000.000.001,00", "Dois bilhões e um Reais"},
        {"999.999.999.999,99",
         "Novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, novecentos e "
         "noventa e nove mil, novecentos e noventa e nove Reais e noventa e nove centavos"},
        {"1.000.000.000.000,00", "Valor muito extenso"},
    };
    // Printing the figure on failure tells which row broke, and the loop still goes through the
    // others.
    for (const auto& c : casos) {
        EXPECT_EQ(Extenso(DezMilesimos(c.figura)), c.palavras) << c.figura;
    }
}

TEST(ExtensoMoeda, BordasDasRegras) {
    struct Caso {
        // Given directly in ten-thousandths, since a figure with two decimals cannot express
        // amounts between two centavos.
        int64_t dezMilesimos;
        std::string palavras;
    };
    // 19'999 is 1,9999: it rounds to 2,00 and reads "Dois", but the name is picked while the
    // amount is still below 20'000, hence "Real". 9'950 is 0,995, which rounds to 100 centavos and
    // carries into "Um Real". The limit is tested before rounding: 9'999'999'999'999'901 is
    // refused although it would round to the same centavo as the amount just below it.
    const Caso casos[] = {
        // The limit is exact on the 64-bit value.
        {9'999'999'999'999'900, Extenso(DezMilesimos("999.999.999.999,99"))},
        {9'999'999'999'999'901, "Valor muito extenso"},
        {std::numeric_limits<int64_t>::max(), "Valor muito extenso"},
        // Singular and plural follow the unrounded amount.
        {19'999, "Dois Real"},
        {20'000, "Dois Reais"},
        // Below half a centavo nothing is written; half a centavo goes up.
        {0, ""},
        {10, ""},
        {49, ""},
        {50, "Um centavo"},
        {9'950, "Um Real"},
        // " de" only after a bare million or billion; only the last comma becomes " e".
        {DezMilesimos("2.500.000,00"), "Dois milhões e quinhentos mil Reais"},
        {DezMilesimos("2.000.000,00"), "Dois milhões de Reais"},
        {DezMilesimos("1.000.000.000,01"), "Um bilhão de Reais e um centavo"},
        {DezMilesimos("1.001.001.001,01"), "Um bilhão, um milhão, um mil, um Reais e um centavo"},
        {DezMilesimos("3,03"), "Três Reais e três centavos"},
        {DezMilesimos("0,03"), "Três centavos"},
        {DezMilesimos("1.000,00"), "Um mil Reais"},
        {DezMilesimos("115,15"), "Cento e quinze Reais e quinze centavos"},
        // Nothing is written for an amount below zero.
        {-10'000, ""},
        {std::numeric_limits<int64_t>::min(), ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Extenso(c.dezMilesimos), c.palavras) << c.dezMilesimos;
    }
}

TEST(ExtensoMoeda, SaiEmUtf8ValidoComQualquerNomeDeMoeda) {
    const std::string tres = Extenso(30'000);
    // ParaUTF8 returns valid UTF-8 unchanged and converts anything else, so equality here means
    // the phrase was already valid.
    EXPECT_EQ(ParaUTF8(tres), tres);
    EXPECT_EQ(ExtensoMoeda("Real", "Reais", 15'000), "Um Real e cinquenta centavos");
    // Names beyond ASCII, in UTF-8 or in a single-byte code page, come out in UTF-8.
    EXPECT_EQ(ExtensoMoeda("Real", "Réis", 30'000), "Três Réis");
    // The name has to be converted apart from the words around it. One stray byte makes ParaUTF8
    // read a whole text as single-byte, so converting the joined phrase would spoil the õ of
    // "milhões".
    EXPECT_EQ(ExtensoMoeda("Real", "R\xE9is", DezMilesimos("2.000.000,00")),
              "Dois milhões de Réis");
    // Empty names leave no blank at the end of the phrase.
    EXPECT_EQ(ExtensoMoeda("", "", 30'000), "Três");
    // The s suffix keeps the NUL and the x after it in the string; a plain literal would end at
    // "reais". The name must come through whole, NUL included.
    EXPECT_EQ(ExtensoMoeda("real", "reais\0x"s, 20'000), "Dois reais\0x"s);
}

// The currency names join the words as they are: only the ends of the whole
// text are trimmed, and the last comma is looked for in all of it.
TEST(ExtensoMoeda, NomesDeMoedaNoTextoInteiro) {
    struct Caso {
        std::string Nome;
        std::string singular;
        std::string plural;
        std::string figura;
        std::string palavras;
    };
    // In "Reais," with 1.001,00 the comma of the name is the last one, so it turns into " e" and
    // the comma after "mil" stays. With "Re,ais" and one centavo the last comma is the one before
    // the centavos, so the name keeps its own. The blank in "Real " adds to the joining blank and
    // leaves two before the "e".
    const Caso casos[] = {
        {"BrancosNoFimSaem", "Real", "Reais \t\n", "3,00", "Três Reais"},
        {"BrancosNoMeioFicam", "Real ", "Reais ", "1,30", "Um Real  e trinta centavos"},
        {"SemNomeSaiOBrancoDoDe", "", "", "1.000.000,00", "Um milhão de"},
        {"VirgulaDoNomeEAUltima", "Real", "Reais,", "1.001,00", "Um mil, um Reais e"},
        {"VirgulaAntesDosCentavosEAUltima", "Real", "Re,ais", "1.001,01",
         "Um mil, um Re,ais e um centavo"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ExtensoMoeda(c.singular, c.plural, DezMilesimos(c.figura)), c.palavras) << c.Nome;
    }
}

// Every word of a group of three digits, in the reais and in the centavos.
TEST(ExtensoMoeda, CadaPalavraDeUmGrupo) {
    struct Caso {
        std::string figura;
        std::string palavras;
    };
    // The rows take each way a group is built: single words up to 19, tens joined to units by " e
    // ", "Cem" for exactly 100 and "Cento" from 101 on, and hundreds followed by a teen, as in
    // 219. The centavos use the same words, so 0,19 and 19,00 both read "Dezenove".
    const Caso casos[] = {
        {"1,00", "Um Real"},
        {"3,00", "Três Reais"},
        {"9,00", "Nove Reais"},
        {"10,00", "Dez Reais"},
        {"15,00", "Quinze Reais"},
        {"19,00", "Dezenove Reais"},
        {"20,00", "Vinte Reais"},
        {"21,00", "Vinte e um Reais"},
        {"90,00", "Noventa Reais"},
        {"100,00", "Cem Reais"},
        {"101,00", "Cento e um Reais"},
        {"110,00", "Cento e dez Reais"},
        {"111,00", "Cento e onze Reais"},
        {"115,00", "Cento e quinze Reais"},
        {"200,00", "Duzentos Reais"},
        {"219,00", "Duzentos e dezenove Reais"},
        {"509,00", "Quinhentos e nove Reais"},
        {"990,00", "Novecentos e noventa Reais"},
        {"999,00", "Novecentos e noventa e nove Reais"},
        {"0,11", "Onze centavos"},
        {"0,19", "Dezenove centavos"},
        {"0,90", "Noventa centavos"},
        {"0,99", "Noventa e nove centavos"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Extenso(DezMilesimos(c.figura)), c.palavras) << c.figura;
    }
}

} // namespace
