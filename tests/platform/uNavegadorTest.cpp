/*
 * Checks that AbrirEndereco hands each address to the opener set by DefinirAbridorEndereco and
 * returns its answer, or false with no opener set.
 */
#include "uNavegador.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AbrirEndereco, EntregaOEnderecoAoAbridorEDevolveSuaResposta) {
    std::vector<std::string> recebidos;
    bool resposta = true;
    DefinirAbridorEndereco([&](const std::string& endereco) {
        recebidos.push_back(endereco);
        return resposta;
    });
    EXPECT_TRUE(AbrirEndereco("https://exemplo.com.br/?campanha=quiravel"));
    resposta = false;
    EXPECT_FALSE(AbrirEndereco("https://exemplo.com.br/"));
    // The opener refers to this test's local variables, so it must be replaced before they go.
    DefinirAbridorEndereco({});
    EXPECT_EQ(recebidos, (std::vector<std::string>{"https://exemplo.com.br/?campanha=quiravel",
                                                   "https://exemplo.com.br/"}));
}

TEST(AbrirEndereco, SemAplicacaoGraficaNaoAbreNada) {
    EXPECT_FALSE(AbrirEndereco("https://exemplo.com.br/"));
}

} // namespace
