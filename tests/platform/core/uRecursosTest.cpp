/*
 * Checks how text resources are looked up, changed, listed and validated. Two small tables are
 * shared by the tests and live as long as the process, so a test that changes a text has to put
 * the defaults back. The registrations at namespace scope run before the tests and fill the list
 * that TabelasRecursos returns.
 */
#include "platform/core/uRecursos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Built on the first call, so the registrations and references below can name it without depending
// on the order of static initialisation.
TTabelaRecursos& TabelaZeta() {
    static TTabelaRecursos tabela("zzteste", {{"sprimeira", "First"}, {"ssegunda", "Second"}});
    return tabela;
}

TTabelaRecursos& TabelaAlfa() {
    static TTabelaRecursos tabela("aateste", {{"sunica", "Only"}});
    return tabela;
}

// Registered in the opposite of visiting order on purpose.
const TRegistroRecursos registroZeta(TabelaZeta);
const TRegistroRecursos registroAlfa(TabelaAlfa);
// A second registration of the same table, which must still be listed once.
const TRegistroRecursos registroRepetido(TabelaZeta);

constexpr TRecursoTexto sSegunda{TabelaZeta, "ssegunda"};
// A name the table lacks is accepted here; the error comes only when its text is read.
constexpr TRecursoTexto sInexistente{TabelaZeta, "snada"};

} // namespace

TEST(Recursos, IdentificadorEModuloPontoNomeEOAtualComecaNoPadrao) {
    TabelaZeta().RestaurarPadroes();
    EXPECT_EQ(sSegunda.Identificador(), "zzteste.ssegunda");
    EXPECT_EQ(sSegunda.Texto(), "Second");
    EXPECT_EQ(sSegunda.Padrao(), "Second");
    EXPECT_EQ(TabelaZeta().Nome(1), "ssegunda");
}

TEST(Recursos, ReferenciaLeOTextoAtualNaHoraDoUso) {
    TabelaZeta().DefinirAtual(1, "Segunda");
    EXPECT_EQ(sSegunda.Texto(), "Segunda");
    EXPECT_EQ(sSegunda.TextoQt(), QStringLiteral("Segunda"));
    EXPECT_EQ(sSegunda.Padrao(), "Second");
    // The table is shared, so a changed text would otherwise reach later tests.
    TabelaZeta().RestaurarPadroes();
    EXPECT_EQ(sSegunda.Texto(), "Second");
    EXPECT_THROW((void)sInexistente.Texto(), std::logic_error);
}

TEST(Recursos, TabelasVisitadasNaOrdemDosModulosUmaVezCada) {
    const auto tabelas = TabelasRecursos();
    EXPECT_TRUE(std::is_sorted(tabelas.begin(), tabelas.end(),
                               [](auto* a, auto* b) { return a->Modulo() < b->Modulo(); }));
    const auto alfa = std::find(tabelas.begin(), tabelas.end(), &TabelaAlfa());
    const auto zeta = std::find(tabelas.begin(), tabelas.end(), &TabelaZeta());
    ASSERT_NE(alfa, tabelas.end());
    ASSERT_NE(zeta, tabelas.end());
    EXPECT_LT(alfa, zeta);
    EXPECT_EQ(std::count(tabelas.begin(), tabelas.end(), &TabelaZeta()), 1);
}

TEST(Recursos, DeclaracoesErradasSaoRecusadas) {
    using D = std::vector<TDefinicaoRecurso>;
    EXPECT_THROW(TTabelaRecursos("Modulo", D{}), std::logic_error);
    EXPECT_THROW(TTabelaRecursos("", D{}), std::logic_error);
    EXPECT_THROW(TTabelaRecursos("m", D{{"sA", "x"}}), std::logic_error);
    // The dot separates module from name in an identifier, so a name may not contain one.
    EXPECT_THROW(TTabelaRecursos("m", D{{"s.a", "x"}}), std::logic_error);
    EXPECT_THROW(TTabelaRecursos("m", D{{"sa", "x"}, {"sa", "y"}}), std::logic_error);
    // Underscores, digits after a letter and an empty text are all accepted.
    EXPECT_NO_THROW(TTabelaRecursos("m", D{{"s_a1", ""}}));
}
