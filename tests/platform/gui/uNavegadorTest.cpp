/*
 * Checks that AbrirEndereco passes the address unchanged to the installed opener and returns its
 * answer, and that it returns false when the test installs none.
 */
#include "platform/gui/uNavegador.h"

#include "tests/comum/uTroca.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AbrirEndereco, EntregaOEnderecoAoAbridorEDevolveSuaResposta) {
    std::vector<std::string> recebidos;
    bool resposta = true;
    {
        // The lambda holds resposta by reference, so changing it below changes the answer to the
        // second call.
        const TTroca abridor(DefinirAbridorEndereco, [&](const std::string& endereco) {
            recebidos.push_back(endereco);
            return resposta;
        });
        EXPECT_TRUE(AbrirEndereco("https://exemplo.com.br/?campanha=quiravel"));
        resposta = false;
        EXPECT_FALSE(AbrirEndereco("https://exemplo.com.br/"));
    }
    EXPECT_EQ(recebidos, (std::vector<std::string>{"https://exemplo.com.br/?campanha=quiravel",
                                                   "https://exemplo.com.br/"}));
}

TEST(AbrirEndereco, SemAplicacaoGraficaNaoAbreNada) {
    EXPECT_FALSE(AbrirEndereco("https://exemplo.com.br/"));
}

} // namespace
