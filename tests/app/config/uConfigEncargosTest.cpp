// The shop's late charges in quiravel.ini, section Encargos: read as the
// user or the window wrote them, refused with the rule's reason, and written
// with a decimal comma beside every other setting, which stays as it was.
#include "app/config/uConfigEncargos.h"

#include "app/config/uConfig.h"
#include "app/config/uConfigCarne.h"
#include "platform/core/uArquivoIni.h"
#include "platform/core/uErros.h"
#include "tests/comum/uArquivosTeste.h"
#include "tests/comum/uNomeCaso.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TCasoTexto {
    std::string Nome;
    std::string Multa;      // the file's line "Multa=…"; none when "-"
    std::string JurosAoMes; // and "JurosAoMes=…"
    TEncargos Lidos;        // when read
    std::string Recusada;   // the refused key; empty when read
    // The reason: the limit it passes, or none for a text that is no
    // percentage (the reason quotes it).
    const TRecursoTexto* Limite;
};

const std::vector<TCasoTexto> kTextos = {
    {"DoisDecimais", "2,00", "1,00", {200, 100}, "", nullptr},
    {"Inteiros", "2", "1", {200, 100}, "", nullptr},
    {"UmDecimal", "1,5", "0,5", {150, 50}, "", nullptr},
    {"BrancosEmVolta", " 2,00 ", "\t1,00 ", {200, 100}, "", nullptr},
    {"EntreAspas", "\"1,50\"", "' 0,33 '", {150, 33}, "", nullptr},
    {"Vazios", "", "", {0, 0}, "", nullptr},
    {"Ausentes", "-", "-", {0, 0}, "", nullptr},
    {"SoJuros", "-", "1,25", {0, 125}, "", nullptr},
    {"Zeros", "0,00", "0", {0, 0}, "", nullptr},
    {"PontoComoVirgula", "1.5", "0.75", {150, 75}, "", nullptr},
    {"MultaNoLimite", "2,00", "100,00", {200, 10000}, "", nullptr},
    {"MultaAcimaDoLimite", "2,01", "1,00", {}, "Multa", &sMultaAcimaDoLimite},
    {"MultaDeCinco", "5", "", {}, "Multa", &sMultaAcimaDoLimite},
    {"MultaQueNaoENumero", "abc", "1,00", {}, "Multa", nullptr},
    {"MultaComTresDecimais", "1,999", "", {}, "Multa", nullptr},
    {"MultaNegativa", "-1", "", {}, "Multa", nullptr},
    {"MultaComPorcento", "2%", "", {}, "Multa", nullptr},
    {"JurosQueNaoSaoNumero", "2,00", "abc", {}, "JurosAoMes", nullptr},
    {"JurosAcimaDoLimite", "", "100,01", {}, "JurosAoMes", &sJurosAcimaDoLimite},
};

class TextoDosEncargos : public testing::TestWithParam<TCasoTexto> {};

TEST_P(TextoDosEncargos, LidoOuRecusadoComOMotivoDaRegra) {
    const TCasoTexto& caso = GetParam();
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    std::string arquivo = "[Config]\r\nPraca=RIO\r\n\r\n[Encargos]\r\n";
    if (caso.Multa != "-") {
        arquivo += "Multa=" + caso.Multa + "\r\n";
    }
    if (caso.JurosAoMes != "-") {
        arquivo += "JurosAoMes=" + caso.JurosAoMes + "\r\n";
    }
    GravarBytes(caminho, arquivo);
    if (caso.Recusada.empty()) {
        EXPECT_EQ(CarregarEncargos(caminho), caso.Lidos);
    } else {
        // The whole message: the file, the key and the rule's own reason.
        const TTextosEncargos textos = LerTextosEncargos(caminho);
        const TLeituraEncargo leitura =
            caso.Recusada == "Multa" ? LerMulta(textos.Multa) : LerJurosAoMes(textos.JurosAoMes);
        const std::string texto = caso.Recusada == "Multa" ? caso.Multa : caso.JurosAoMes;
        EXPECT_EQ(leitura.Erro, caso.Limite != nullptr
                                    ? caso.Limite->Texto()
                                    : sEncargoNaoPercentual.TextoQt()
                                          .arg(QString::fromStdString(texto).trimmed())
                                          .toStdString());
        EXPECT_EQ(ErroDe([&] { CarregarEncargos(caminho); }),
                  sEncargoRecusado.TextoQt()
                      .arg(QString::fromStdString(caminho), QString::fromStdString(caso.Recusada),
                           QString::fromStdString(leitura.Erro))
                      .toStdString());
    }
    EXPECT_EQ(LerBytes(caminho), arquivo); // reading writes nothing
}

INSTANTIATE_TEST_SUITE_P(Casos, TextoDosEncargos, testing::ValuesIn(kTextos), NomeDoCaso());

TEST(ConfigEncargos, SemArquivoNemSecaoSaoZeroENadaECriado) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    EXPECT_EQ(CarregarEncargos(caminho), TEncargos{});
    EXPECT_EQ(LerTextosEncargos(caminho), TTextosEncargos{});
    EXPECT_TRUE(pasta.Nomes().empty());
    GravarBytes(caminho, "[Config]\r\nPraca=RIO\r\n");
    EXPECT_EQ(CarregarEncargos(caminho), TEncargos{});
}

// The section goes to the end of the file with both keys in the comma form;
// the remembered fields and the carnê's choices stay byte for byte.
TEST(ConfigEncargos, SalvarGravaASecaoEMantemOResto) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    const std::string antes = "; da loja\r\n[Config]\r\nPraca=S\xC3\x83O PAULO\r\n\r\n"
                              "[Carne]\r\nParcelas=10\r\nIntervalo=Mensal\r\n";
    GravarBytes(caminho, antes);
    SalvarEncargos(caminho, {200, 100});
    EXPECT_EQ(LerBytes(caminho), antes + "\r\n[Encargos]\r\nMulta=2,00\r\nJurosAoMes=1,00\r\n");
    EXPECT_EQ(CarregarEncargos(caminho), (TEncargos{200, 100}));
    EXPECT_EQ(CarregarConfig(caminho).Praca, "SÃO PAULO");
    EXPECT_EQ(CarregarOpcoesCarne(caminho).Parcelas, 10);

    SalvarEncargos(caminho, {0, 50});
    EXPECT_EQ(LerBytes(caminho), antes + "\r\n[Encargos]\r\nMulta=0,00\r\nJurosAoMes=0,50\r\n");
    EXPECT_EQ(CarregarEncargos(caminho), (TEncargos{0, 50}));
}

// Keys edited by hand keep their place and letter case; their texts take
// the comma form once the terms are saved.
TEST(ConfigEncargos, ChavesEditadasAMaoGravadasNoSeuLugar) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    GravarBytes(caminho, "[encargos]\r\njurosaomes = 1\r\n; ate 2%\r\nmulta=2\r\n");
    EXPECT_EQ(CarregarEncargos(caminho), (TEncargos{200, 100}));
    SalvarEncargos(caminho, {150, 100});
    EXPECT_EQ(LerBytes(caminho), "[encargos]\r\njurosaomes=1,00\r\n; ate 2%\r\nmulta=1,50\r\n");
}

// Nothing to change: nothing written, not even a file that is not there.
TEST(ConfigEncargos, SemMudancaNadaEGravado) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    SalvarEncargos(caminho, {});
    EXPECT_TRUE(pasta.Nomes().empty());

    GravarBytes(caminho, "[Config]\r\nPraca=RIO\r\n");
    std::vector<std::string> retrato = Retrato(pasta);
    SalvarEncargos(caminho, {});
    EXPECT_EQ(Retrato(pasta), retrato);

    GravarBytes(caminho, "[Encargos]\nMulta=2,00\nJurosAoMes=1,00\n"); // LF alone, as edited
    retrato = Retrato(pasta);
    SalvarEncargos(caminho, {200, 100});
    EXPECT_EQ(Retrato(pasta), retrato);
}

TEST(ConfigEncargos, ArquivoQueNaoSeLeDizOArquivo) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    std::filesystem::create_directory(caminho);
    EXPECT_EQ(ErroDe([&] { CarregarEncargos(caminho); }),
              MensagemArquivoIni(sErroLerArquivo, caminho, &sMotivoNaoComum));
    EXPECT_EQ(ErroDe([&] {
                  SalvarEncargos(caminho, {200, 100});
              }),
              MensagemArquivoIni(sErroLerArquivo, caminho, &sMotivoNaoComum));
}

} // namespace
