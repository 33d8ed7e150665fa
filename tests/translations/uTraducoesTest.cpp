// The translation step over small in-memory catalogues.

#include "translations/uTraducoes.h"

#include "platform/core/uCatalogoPo.h"
#include "tests/translations/uCrLf.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// Catalogue text from LF-separated lines, as in the embedded catalogues.
std::string Po(std::string_view linhas) {
    return ComQuebrasCrLf(linhas);
}

// An entry with an empty msgid and no reference line is a catalogue header. It opens the non-empty
// catalogues below, so that with several catalogues a header also turns up after ordinary entries
// and must not alter them.
const std::string Cabecalho = Po("msgid \"\"\n"
                                 "msgstr \"\"\n"
                                 "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                 "\"Language: pt_BR\\n\"\n"
                                 "\"X-Generator: Poedit 2.0.8\\n\"\n");

// The three texts are pasted in as they stand, so quotes, backslashes and line breaks must already
// be in their escaped catalogue form. The leading line break leaves a blank line between entries
// when results are concatenated.
std::string Entrada(std::string_view id, std::string_view msgid, std::string_view msgstr) {
    return Po("\n#: " + std::string(id) + "\nmsgid \"" + std::string(msgid) + "\"\nmsgstr \"" +
              std::string(msgstr) + "\"\n");
}

// Resources of a fake executable, enumerated in the order given.
struct TRecursosFalsos {
    std::vector<std::pair<std::string, std::string>> recursos;

    // Both callbacks hold a pointer to this object instead of a copy of the resources, so it must
    // outlive their use.
    TFonteCatalogos Fonte() const {
        return {[this] {
                    std::vector<std::string> nomes;
                    for (const auto& [nome, bytes] : recursos) {
                        nomes.push_back(nome);
                    }
                    return nomes;
                },
                [this](const std::string& nome) {
                    // The name must match exactly, case included, and the first match wins. The
                    // bytes are returned as a copy.
                    for (const auto& [n, bytes] : recursos) {
                        if (n == nome) {
                            return bytes;
                        }
                    }
                    // An unknown name is an error here, unlike an existing resource with no bytes,
                    // which returns an empty text.
                    throw std::runtime_error("no resource " + nome);
                }};
    }
};

class Traducoes : public ::testing::Test {
protected:
    // Catalogue references are the table name and an identifier, as in "teste.sprimeira".
    // "scancelar" and "scancelar2" share one English text on purpose: their translations can be
    // told apart by identifier alone.
    TTabelaRecursos teste{"teste",
                          {{"sprimeira", "First"},
                           {"ssegunda", "Second"},
                           {"sultima", "Last"},
                           {"sformato", "Unterminated comment at %s"},
                           {"serro", "System error, (OS Code %d):\n%s\n"},
                           {"smisto", "Mixed"},
                           {"sdoispontos", "Colon"},
                           {"scancelar", "Cancel"},
                           {"scancelar2", "Cancel"},
                           {"sduplicada", "Twice"},
                           {"sdifusa", "Fuzzy"},
                           {"sc", "From C"}}};
    // "smoedasingular" has the same English text as the catalogue entry "outro.sreal", which
    // belongs to no table here. That exposes a lookup by text.
    TTabelaRecursos principal{"uformprincipal",
                              {{"shomepage", "https://example.com/?campanha=quiravel"},
                               {"smoedasingular", "Real"},
                               {"smoedaplural", "Reais"}}};
    std::vector<std::string> diagnostico;

    // Runs the whole step over both tables and gathers its diagnostic lines. Tables keep their
    // translations between calls, so a test that loads more than once has to restore the defaults
    // first.
    void Carregar(const TRecursosFalsos& recursos) {
        CarregarTraducoes(
            recursos.Fonte(),
            [this] {
                return std::vector<TTabelaRecursos*>{&principal, &teste};
            },
            [this](const std::string& linha) { diagnostico.push_back(linha); });
    }

    // The name must be one of the identifiers of teste, because the position is dereferenced
    // without a test.
    std::string Atual(std::string_view nome) const { return teste.Atual(*teste.Posicao(nome)); }
};

TEST_F(Traducoes, SoRecursosChamadosExTranslationAntesDoPrimeiroSublinhadoSaoCatalogos) {
    // The part before the first underscore, or the whole name if there is none, must equal
    // "extranslation" in any case. "EXTRANSLATION__" passes because its first part is complete,
    // while "EX_TRANSLATION" yields just "EX".
    const std::vector<std::pair<std::string, bool>> nomes = {
        {"EXTRANSLATION_TESTE", true},
        {"extranslation_teste", true},
        {"ExTranslation", true},
        {"EXTRANSLATION__", true},
        {"EXTRANSLATIONX_TESTE", false},
        {"XEXTRANSLATION_TESTE", false},
        {"EXTRANSLATIO_TESTE", false},
        {"EX_TRANSLATION", false},
        {"", false},
        {"MAINICON", false},
    };
    for (const auto& [nome, lido] : nomes) {
        SCOPED_TRACE(nome);
        // Without this, "Primeira" from an accepted name would still be there when a rejected name
        // is tried, and the rejected one would seem to have been read.
        teste.RestaurarPadroes();
        TRecursosFalsos recursos;
        recursos.recursos.emplace_back(nome,
                                       Cabecalho + Entrada("teste.sprimeira", "First", "Primeira"));
        Carregar(recursos);
        EXPECT_EQ(Atual("sprimeira"), lido ? "Primeira" : "First");
    }
}

// The final entries of A and C have nothing of their own after them: one is ended by the next
// catalogue, the other by the end of the input. The empty resource in between must neither report
// anything nor join its neighbours.
TEST_F(Traducoes, CatalogoVazioEntreDoisNaoMudaNadaEAsUltimasEntradasFicamComSeuTexto) {
    TRecursosFalsos recursos;
    recursos.recursos = {
        {"EXTRANSLATION_A", Cabecalho + Entrada("teste.sprimeira", "First", "Primeira") +
                                Entrada("teste.sultima", "Last", "Última")},
        {"EXTRANSLATION_B", ""},
        {"EXTRANSLATION_C", Cabecalho + Entrada("teste.ssegunda", "Second", "Segunda") +
                                Entrada("teste.sc", "From C", "De C")},
    };
    Carregar(recursos);
    EXPECT_EQ(Atual("sprimeira"), "Primeira");
    EXPECT_EQ(Atual("sultima"), "Última"); // the next header does not leak into it
    EXPECT_EQ(Atual("ssegunda"), "Segunda");
    EXPECT_EQ(Atual("sc"), "De C"); // end of the last catalogue
    EXPECT_TRUE(diagnostico.empty());
}

// One load covers the rules together: identifiers match in any case and with a colon for the dot,
// a msgctxt line does no harm, a later catalogue overrides an earlier one, and a fuzzy entry
// leaves the English text.
TEST_F(Traducoes, RegrasDasEntradasDoCatalogoJunto) {
    TRecursosFalsos recursos;
    recursos.recursos = {
        {"EXTRANSLATION_A",
         Cabecalho + Entrada("teste.sformato", "Unterminated comment at %s", "Comentário em % s") +
             Po("\n#: teste.serro\n"
                "msgid \"\"\n\"System error, (OS Code %d):\\n\"\n\"%s\\n\"\n"
                "msgstr \"\"\n\"Erro no sistema, (Código SO %d):\\n\"\n\"%s\\n\"\n") +
             Entrada("outro.sreal", "Real", "Dinheiro") +
             Entrada("TESTE.SMisto", "Mixed", "Misto") +
             Entrada("teste:sdoispontos", "Colon", "Dois pontos") +
             Po("\n#: teste.scancelar\nmsgctxt \"teste.scancelar\"\nmsgid \"Cancel\"\n"
                "msgstr \"Cancelar\"\n"
                "\n#: teste.scancelar2\nmsgctxt \"teste.scancelar2\"\nmsgid \"Cancel\"\n"
                "msgstr \"Desistir\"\n") +
             Entrada("teste.sduplicada", "Twice", "Antes") +
             Po("\n#: teste.sdifusa\n#, fuzzy\nmsgid \"Fuzzy\"\nmsgstr \"Difusa\"\n")},
        {"EXTRANSLATION_B", Cabecalho + Entrada("teste.sduplicada", "Twice", "Depois")},
    };
    Carregar(recursos);
    EXPECT_EQ(Atual("sformato"), "Unterminated comment at %s"); // "% s" fails the check
    // The continuation lines are joined, the inner line break comes out as CR LF and the one at
    // the end is dropped.
    EXPECT_EQ(Atual("serro"), "Erro no sistema, (Código SO %d):\r\n%s");
    EXPECT_EQ(principal.Atual(1), "Real"); // found by identifier, never by English text
    EXPECT_EQ(Atual("smisto"), "Misto");
    EXPECT_EQ(Atual("sdoispontos"), "Dois pontos");
    EXPECT_EQ(Atual("scancelar"), "Cancelar");
    EXPECT_EQ(Atual("scancelar2"), "Desistir");
    EXPECT_EQ(Atual("sduplicada"), "Depois");
    EXPECT_EQ(Atual("sdifusa"), "Fuzzy");
}

TEST_F(Traducoes, TextoEstragadoPerdeSoAsSuasEntradas) {
    // These fragments go in raw, without Po, so they carry their own CR LF. The binary one needs
    // an explicit length, since its first byte is zero and would otherwise end the string at once.
    const std::vector<std::pair<std::string, std::string>> danos = {
        {"no line end at all", "#: teste.ssegunda\r\nmsgid \"Second\"\r\nmsgstr \"Seg"},
        {"msgid without msgstr", "#: teste.ssegunda\r\nmsgid \"Second\""},
        {"binary junk", std::string("\x00\xff\xfe\"\\\r#:\n\"", 11)},
        {"stray quoted lines", "\"orphan\"\r\n\"text\\n\"\r\nmsgstr \"x\"\r\n"},
        {"keyword without quotes", "#: teste.ssegunda\r\nmsgid Second\r\nmsgstr Segunda"},
        {"plural forms",
         "#: teste.ssegunda\r\nmsgid \"S\"\r\nmsgid_plural \"P\"\r\nmsgstr[0] \"x\""},
    };
    for (const auto& [caso, dano] : danos) {
        SCOPED_TRACE(caso);
        teste.RestaurarPadroes();
        TRecursosFalsos recursos;
        // The damage sits at the end of B, right before C. In the first case a quoted string is
        // still open there, and C's text must not be swallowed as its continuation.
        recursos.recursos = {
            {"EXTRANSLATION_A", Cabecalho + Entrada("teste.sprimeira", "First", "Primeira")},
            {"EXTRANSLATION_B", Cabecalho + Entrada("teste.sultima", "Last", "Última") + dano},
            {"EXTRANSLATION_C", Cabecalho + Entrada("teste.sc", "From C", "De C")},
        };
        Carregar(recursos);
        // B's own entries may be lost; A's and C's are not.
        EXPECT_EQ(Atual("sprimeira"), "Primeira");
        EXPECT_EQ(Atual("sc"), "De C");
    }
}

TEST_F(Traducoes, SemCatalogoFicaCadaPadraoENadaEDito) {
    Carregar(TRecursosFalsos{});
    for (std::size_t i = 0; i < teste.Quantidade(); ++i) {
        // The comparison goes through TextoCandidato because defaults lose a final line break too:
        // "serro" ends in one, so its current text differs from its default even with no
        // catalogue.
        EXPECT_EQ(teste.Atual(i), TextoCandidato(nullptr, teste.Padrao(i)));
    }
    EXPECT_EQ(Atual("sprimeira"), "First");
    EXPECT_TRUE(diagnostico.empty());
}

TEST_F(Traducoes, FalhaAoAplicarVaiParaORegistroENaoMexeNoResto) {
    TTabelaRecursos depois{"zdepois", {{"sfim", "End"}}};
    TRecursosFalsos recursos;
    recursos.recursos = {{"EXTRANSLATION_A", Cabecalho +
                                                 Entrada("teste.sprimeira", "First", "Primeira") +
                                                 Entrada("zdepois.sfim", "End", "Fim")}};
    // Called directly because Carregar has a fixed list of tables. The null table in the middle
    // causes the failure: teste, before it, keeps its translation, depois, after it, stays in
    // English, and the exception becomes diagnostic lines instead of leaving the call.
    CarregarTraducoes(
        recursos.Fonte(),
        [&] {
            return std::vector<TTabelaRecursos*>{&teste, nullptr, &depois};
        },
        [this](const std::string& linha) { diagnostico.push_back(linha); });
    EXPECT_EQ(Atual("sprimeira"), "Primeira");
    EXPECT_EQ(depois.Atual(0), "End");
    // Has to stop the test on failure, as the next lines index the first two elements.
    ASSERT_GE(diagnostico.size(), 2U);
    EXPECT_EQ(diagnostico[0], "Exception while translating:");
    EXPECT_FALSE(diagnostico[1].empty());
}

TEST(CatalogoPo, DetalhesDoLeitor) {
    TCatalogoPo catalogo;
    // LF and lone CR line ends are mixed in one text, and a second header follows the last entry
    // to check that it closes that entry without changing it.
    catalogo.Ler("msgid \"\"\nmsgstr \"Header: 1\\n\"\n\n"
                 "#: a.b\r#: m.sdois\rmsgid \"x\"\rmsgstr \"y\\t\\\"z\\\"\\\\\"\r"
                 "#: m.svazia\nmsgid \"v\"\nmsgstr \"\"\n"
                 "#: m.slonga\nmsgid \"\"\n\"one \"\n\"two\"\nmsgstr \"\"\n\"um \"\n\"dois\"\n"
                 "#: m.sdesconhecido\nmsgid \"e\"\nmsgstr \"a\\qb\"\n"
                 "msgid \"\"\nmsgstr \"Second header\"\n");
    EXPECT_EQ(catalogo.Procurar(""), nullptr);    // the headers are no messages
    EXPECT_EQ(catalogo.Procurar("a.b"), nullptr); // replaced by the second reference line
    // Lookup ignores case and takes a colon for the dot. The assertion also guards the dereference
    // that follows.
    ASSERT_NE(catalogo.Procurar("M:SDOIS"), nullptr);
    EXPECT_EQ(catalogo.Procurar("m.sdois")->Traducao, "y\t\"z\"\\");
    EXPECT_EQ(catalogo.Procurar("m.svazia"), nullptr); // empty translation: ignored
    EXPECT_EQ(catalogo.Procurar("m.slonga")->Original, "one two");
    EXPECT_EQ(catalogo.Procurar("m.slonga")->Traducao, "um dois");
    EXPECT_EQ(catalogo.Procurar("m.sdesconhecido")->Traducao, "a\\qb");
    // What remains is m.sdois, m.slonga and m.sdesconhecido; headers and the empty translation
    // take no place.
    EXPECT_EQ(catalogo.Entradas().size(), 3U);
}

TEST(CatalogoPo, ConferenciaDosFormatosMarcaEDesmarca) {
    TCatalogoPo catalogo;
    catalogo.Ler("#: m.sboa\n#, badformat\nmsgid \"%d of %s\"\nmsgstr \"%d de %s\"\n"
                 "#: m.sma\n#, c-format\nmsgid \"%d of %s\"\nmsgstr \"%s de %d\"\n"
                 "#: m.sigual\nmsgid \"100% %z\"\nmsgstr \"100% %z\"\n");
    catalogo.VerificarFormatos();
    // Both sides take D then S, so the badformat mark read from the text is removed.
    EXPECT_EQ(catalogo.Procurar("m.sboa")->Marcas, "");
    // The arguments are D, S against S, D: the same set in another order is still a mismatch. The
    // c-format mark is not kept in the list.
    EXPECT_EQ(catalogo.Procurar("m.sma")->Marcas, "fuzzy, badformat");
    EXPECT_EQ(catalogo.Procurar("m.sigual")->Marcas, "");
    // The fuzzy mark set by the check is what makes the default win over the translation.
    EXPECT_EQ(TextoCandidato(catalogo.Procurar("m.sma"), "%d of %s"), "%d of %s");
}

TEST(CatalogoPo, ArgumentosDosFormatos) {
    // Index, flags, width and precision are skipped and the type letter is upper-cased, so
    // "%1:-5.2f" gives F. An index without a colon stands for itself, "%%" gives nothing, and a
    // space after the percent sign counts as the type, which is why "% s" differs from "%s".
    const std::vector<std::pair<std::string, std::vector<std::string>>> casos = {
        {"no argument", {}},
        {"%s and %d", {"S", "D"}},
        {"%0:s %1:-5.2f %x", {"S", "F", "X"}},
        {"100%% sure", {}},
        {"% s", {" "}},
        {"%1 of %2", {"%1", "%2"}},
        {"Page %1.", {"%1"}},
        {"ends with %", {""}},
        {"%-.:z", {"Z"}},
    };
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(ArgumentosFormato(texto), esperado) << texto;
    }
    EXPECT_TRUE(FormatoCompativel("%s", "%S"));
    EXPECT_FALSE(FormatoCompativel("%s", "% s"));
    EXPECT_FALSE(FormatoCompativel("%1 of %2", "%2 de %1"));
    EXPECT_TRUE(FormatoCompativel("% s", "% s"));
}

TEST(CatalogoPo, CandidatoPerdeUmaQuebraDeLinhaNoFim) {
    // CR LF counts as one break, and just one is removed: "a\r\n\r\n" gives "a\r\n". A text that
    // is nothing but a single break stays whole. An empty translation yields an empty text here,
    // not the default.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"a\r\n", "a"}, {"a\n", "a"},     {"a\r", "a"}, {"a\r\n\r\n", "a\r\n"}, {"\r\n", "\r\n"},
        {"\n", "\n"},   {"a\nb", "a\nb"}, {"", ""},     {"ab", "ab"},           {"\n\n", "\n"},
    };
    for (const auto& [traducao, esperado] : casos) {
        TEntradaPo entrada;
        entrada.Traducao = traducao;
        EXPECT_EQ(TextoCandidato(&entrada, "default"), esperado);
    }
    EXPECT_EQ(TextoCandidato(nullptr, "line\n"), "line");
}

} // namespace
