// The remembered fields as the window meets the settings file: what cannot be
// read, files saved in other encodings, and two copies of the program open at
// once. Real files beside the test program.

#include "tests/app/uJanelaTeste.h"
#include "tests/comum/uArquivosTeste.h"
#include "tests/comum/uNomeCaso.h"

#include "platform/core/uArquivoIni.h"

#include <filesystem>

namespace {

const std::string kArquivo = "[Config]\r\n"
                             "Credor_Nome=ANA\r\n"
                             "Credor_CPF_CNPJ=\r\n"
                             "Praca=RIO\r\n"
                             "Emitente_Nome=BETO\r\n"
                             "Emitente_CPF_CNPJ=\r\n"
                             "Emitente_Endereco=RUA A\r\n";

// What stands where the settings file should be and cannot be read: the
// window still opens, with empty fields and the reading step's message, and
// closes without a question when nothing was typed, leaving it as it was.

struct TCasoIlegivel {
    const char* Nome;
    void (*preparar)(const std::string& caminho);
    const TRecursoTexto* motivo;
};

class ConfigIlegivel : public JanelaTeste, public testing::WithParamInterface<TCasoIlegivel> {
protected:
    void TearDown() override {
        JanelaTeste::TearDown();
        std::error_code erro;
        std::filesystem::remove_all(CaminhoConfig(), erro);
    }
};

TEST_P(ConfigIlegivel, JanelaAbreEDizPorque) {
    const TCasoIlegivel& caso = GetParam();
    caso.preparar(CaminhoConfig());
    std::vector<std::string> perguntas;
    const TTroca<TConfirmador> confirmador{DefinirConfirmador, [&](const std::string& texto) {
                                               perguntas.push_back(texto);
                                               return true;
                                           }};
    TControlesJanela& ui = Abrir();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(mensagens, std::vector<std::string>{
                             MensagemArquivoIni(sErroLerArquivo, CaminhoConfig(), caso.motivo)});
    EXPECT_TRUE(ui.edtCredor_Nome->text().isEmpty());
    ui.edtNumero->setText(QStringLiteral("1")); // not a remembered field
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(perguntas.empty());
    EXPECT_EQ(mensagens.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConfigIlegivel,
    testing::Values(
        TCasoIlegivel{"Pipe", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); },
                      &sMotivoNaoComum},
        TCasoIlegivel{"LinkParaDevZero",
                      [](const std::string& c) { std::filesystem::create_symlink("/dev/zero", c); },
                      &sMotivoNaoComum},
        TCasoIlegivel{"CemMegabytes", [](const std::string& c) { GravarEsparso(c, 100 << 20); },
                      &sMotivoGrande}),
    NomeDoCaso());

// A file saved by Notepad in Windows-1252 shows its accents, and comes back
// byte for byte when nothing was changed.
TEST_F(JanelaTeste, ArquivoEmWindows1252MostraOsAcentosENaoEEstragado) {
    const std::string arquivo = "[Config]\r\nPraca=S\xE3o Paulo\r\nCredor_Nome=Jos\xE9 \x96 ME\r\n";
    GravarBytes(CaminhoConfig(), arquivo);
    TControlesJanela& ui = Abrir();
    EXPECT_EQ(ui.edtPraca_Pagto->text(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("JOSÉ – ME"));
    form->close();
    EXPECT_EQ(LerBytes(CaminhoConfig()), arquivo);
}

// Two copies of the program: each window keeps only what it changed, so the
// one closed last does not undo the other.
TEST_F(JanelaTeste, DuasJanelasNaoDesfazemUmaAOutra) {
    GravarBytes(CaminhoConfig(), kArquivo);
    TControlesJanela& primeira = Abrir();
    TformPrincipal outra;
    outra.show();
    TControlesJanela segunda(outra);
    EXPECT_EQ(segunda.edtPraca_Pagto->text(), QStringLiteral("RIO"));

    primeira.edtCredor_Nome->setText(QStringLiteral("carla"));
    segunda.edtPraca_Pagto->setText(QStringLiteral("santos"));
    segunda.edtEmitente_Endereco->clear();
    form->close();
    outra.close();
    EXPECT_EQ(LerBytes(CaminhoConfig()), "[Config]\r\n"
                                         "Credor_Nome=CARLA\r\n"
                                         "Credor_CPF_CNPJ=\r\n"
                                         "Praca=SANTOS\r\n"
                                         "Emitente_Nome=BETO\r\n"
                                         "Emitente_CPF_CNPJ=\r\n"
                                         "Emitente_Endereco=\r\n");
}

} // namespace
