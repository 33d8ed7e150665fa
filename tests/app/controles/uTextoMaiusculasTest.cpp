// The upper-case edit's text rules without a window: the form of a text, the
// character limit, what fits of a paste, and where the caret stays.

#include "app/controles/uTextoMaiusculas.h"

#include "tests/comum/uNomeCaso.h"

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Line breaks, tabs and other control characters pasted into a single-line
// field become blanks; those that end the text go.
struct TCasoQuebra {
    const char* Nome;
    const char* Colado; // UTF-8
    const char* Esperado;
};

class ColarQuebras : public testing::TestWithParam<TCasoQuebra> {};

TEST_P(ColarQuebras, ViramBrancos) {
    const TTextoMaiusculas regras;
    EXPECT_EQ(regras.ParaInserir(QString::fromUtf8(GetParam().Colado), QString(), 0),
              QString::fromUtf8(GetParam().Esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ColarQuebras,
    testing::Values(TCasoQuebra{"QuebraDeLinha", "jose\nsilva", "JOSE SILVA"},
                    // CR LF is one line break, and gives one blank.
                    TCasoQuebra{"QuebraDoWindows", "jose\r\nsilva", "JOSE SILVA"},
                    TCasoQuebra{"RetornoSozinho", "jose\rsilva", "JOSE SILVA"},
                    TCasoQuebra{"Tabulacao", "rua\ta, 12", "RUA A, 12"},
                    TCasoQuebra{"DuasQuebras", "1\n\n2", "1  2"},
                    TCasoQuebra{"SeparadoresUnicode", "são\u2028joão\u2029x", "SÃO JOÃO X"},
                    TCasoQuebra{"OutrosControles",
                                "a\vb\fc\u0085d\x01"
                                "e",
                                "A B C D E"},
                    // A line or a spreadsheet cell is copied with its line end.
                    TCasoQuebra{"QuebraNoFim", "jose silva\n", "JOSE SILVA"},
                    TCasoQuebra{"QuebrasDoWindowsNoFim", "rua a\r\n\r\n", "RUA A"},
                    TCasoQuebra{"QuebraNoMeioENoFim", "x\ty\n", "X Y"},
                    // A tab at the end is a blank, not a line end.
                    TCasoQuebra{"TabulacaoNoFim", "x\t", "X "},
                    // The bidirectional controls go.
                    TCasoQuebra{"ControlesDeDirecao",
                                "\u202Elatot\u202C \u2067x\u2069\u200F\u200E\u202A\u202B\u202D"
                                "\u2066\u2068\u061C",
                                "LATOT X"}),
    NomeDoCaso());

// A paste into a field of ten characters inserts as much as the room left
// takes, counted in characters after upper-casing; the characters that the
// paste replaces make room.
struct TCasoColarNoLimite {
    const char* Nome;
    const char* Atual;
    int Substituidos;
    const char* Colado;
    const char* Inserido;
};

class ColarNoLimite : public testing::TestWithParam<TCasoColarNoLimite> {};

TEST_P(ColarNoLimite, InsereOQueCabe) {
    const TCasoColarNoLimite& c = GetParam();
    TTextoMaiusculas regras;
    regras.DefinirLimite(10);
    EXPECT_EQ(
        regras.ParaInserir(QString::fromUtf8(c.Colado), QString::fromUtf8(c.Atual), c.Substituidos),
        QString::fromUtf8(c.Inserido));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ColarNoLimite,
    testing::Values(TCasoColarNoLimite{"CabeInteiro", "123", 0, "4567", "4567"},
                    TCasoColarNoLimite{"SoOQueCabe", "123", 0, "4567890ab", "4567890"},
                    TCasoColarNoLimite{"NoMeio", "12345678", 0, "abc", "AB"},
                    TCasoColarNoLimite{"CampoCheio", "1234567890", 0, "x", ""},
                    TCasoColarNoLimite{"SobreASelecao", "12345678", 2, "abcdef", "ABCD"},
                    TCasoColarNoLimite{"SelecaoDoCampoCheio", "1234567890", 10, "abcdefghijkl",
                                       "ABCDEFGHIJ"},
                    TCasoColarNoLimite{"AcentosContamUm", "12345678", 0, "ãõé", "ÃÕ"},
                    // Outside the Basic Multilingual Plane: one character, two UTF-16 units.
                    TCasoColarNoLimite{"ForaDoPlanoBasico", "123456789", 0, "😀😀", "😀"},
                    TCasoColarNoLimite{"AtualForaDoPlanoBasico", "😀😀😀😀😀😀😀😀", 0, "abc", "AB"},
                    // Upper case can grow a text: "ß" becomes "SS", two characters.
                    TCasoColarNoLimite{"MaiusculaQueCresce", "1234567", 0, "ßß", "SSS"},
                    TCasoColarNoLimite{"QuebraDeLinhaViraUmBranco", "1234567", 0, "a\r\nbc", "A B"},
                    TCasoColarNoLimite{"SoAQuebraDoFim", "123", 0, "\r\n", ""}),
    NomeDoCaso());

// Every change of the text passes here: refused when it passes the limit,
// else brought into the edit's form with the caret behind the same characters.
struct TCasoAjuste {
    const char* Nome;
    int Limite;
    const char* Texto;
    int Posicao;
    bool Aceito;
    const char* Ajustado;
    int PosicaoAjustada;
};

class AjusteDaEdicao : public testing::TestWithParam<TCasoAjuste> {};

TEST_P(AjusteDaEdicao, FormaELimite) {
    const TCasoAjuste& c = GetParam();
    TTextoMaiusculas regras;
    regras.DefinirLimite(c.Limite);
    QString texto = QString::fromUtf8(c.Texto);
    int posicao = c.Posicao;
    EXPECT_EQ(regras.Ajustar(texto, posicao), c.Aceito);
    EXPECT_EQ(texto, QString::fromUtf8(c.Ajustado));
    EXPECT_EQ(posicao, c.PosicaoAjustada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AjusteDaEdicao,
    testing::Values(TCasoAjuste{"JaNaForma", 0, "SÃO PAULO", 3, true, "SÃO PAULO", 3},
                    TCasoAjuste{"Minusculas", 0, "são paulo", 9, true, "SÃO PAULO", 9},
                    TCasoAjuste{"MaiusculaQueCresceAntesDoCursor", 0, "straße x", 6, true,
                                "STRASSE X", 7},
                    TCasoAjuste{"QuebraDoWindowsAntesDoCursor", 0, "ax\r\nyb", 5, true, "AX YB", 4},
                    TCasoAjuste{"ControleDeDirecaoAntesDoCursor", 0, "\u202Eab", 3, true, "AB", 2},
                    TCasoAjuste{"NoLimite", 3, "abc", 3, true, "ABC", 3},
                    TCasoAjuste{"AlemDoLimite", 3, "abcd", 4, false, "abcd", 4},
                    // the limit counts the text in its form
                    TCasoAjuste{"CresceAlemDoLimite", 3, "abß", 3, false, "abß", 3},
                    TCasoAjuste{"CaracteresForaDoPlanoBasico", 3, "😀😀😀", 6, true, "😀😀😀", 6}),
    NomeDoCaso());

TEST(TextoMaiusculas, NormalizadoCortaEmCaracteres) {
    TTextoMaiusculas regras;
    EXPECT_EQ(regras.Normalizado(QStringLiteral("rua a\t12\n")), QStringLiteral("RUA A 12 "))
        << "a text set by the program keeps its blanks";
    regras.DefinirLimite(3);
    EXPECT_EQ(regras.Normalizado(QStringLiteral("ab\ncd")), QStringLiteral("AB "));
    EXPECT_EQ(regras.Normalizado(QStringLiteral("😀😀😀😀")), QStringLiteral("😀😀😀"));
    EXPECT_EQ(regras.Normalizado(QStringLiteral("ßß")), QStringLiteral("SSS"));
    EXPECT_EQ(TTextoMaiusculas::Caracteres(QStringLiteral("😀ã")), 2);
}

} // namespace
