#include "app/uConfig.h"
#include "platform/core/uAplicacao.h"
#include "platform/core/uArquivoIni.h"
#include "tests/comum/uArquivosTeste.h"
#include "platform/core/uErros.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const TCamposLembrados kCampos{"JOÃO SILVA", "123.456.789-09", "SÃO PAULO", "MARIA & FILHOS",
                               "",           "RUA A=B, 10"};

const std::string kArquivoDosCampos = "[Config]\r\n"
                                      "Credor_Nome=JOÃO SILVA\r\n"
                                      "Credor_CPF_CNPJ=123.456.789-09\r\n"
                                      "Praca=SÃO PAULO\r\n"
                                      "Emitente_Nome=MARIA & FILHOS\r\n"
                                      "Emitente_CPF_CNPJ=\r\n"
                                      "Emitente_Endereco=RUA A=B, 10\r\n";

TEST(Config, FicaAoLadoDoExecutavelQualquerQueSejaAPastaAtual) {
    const auto atual = std::filesystem::current_path();
    std::filesystem::current_path("/");
    const std::string caminho = CaminhoConfig();
    std::filesystem::current_path(atual);
    EXPECT_EQ(caminho, std::filesystem::read_symlink("/proc/self/exe").parent_path().string() +
                           "/quiravel.ini");
}

TEST(Config, SemArquivoOsCamposVemVaziosENadaECriado) {
    TPastaTemporaria pasta;
    EXPECT_EQ(CarregarConfig(pasta.Caminho("quiravel.ini")), TCamposLembrados{});
    EXPECT_TRUE(pasta.Nomes().empty());
}

TEST(Config, PrimeiroSalvarCriaASecaoEAsSeisChavesEmOrdem) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    SalvarConfig(caminho, kCampos);
    EXPECT_EQ(LerBytes(caminho), kArquivoDosCampos);
    EXPECT_EQ(CarregarConfig(caminho), kCampos);
}

TEST(Config, CamposVaziosGravamSeisChavesVazias) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    GravarBytes(caminho, kArquivoDosCampos);
    SalvarConfig(caminho, {});
    EXPECT_EQ(LerBytes(caminho), "[Config]\r\nCredor_Nome=\r\nCredor_CPF_CNPJ=\r\nPraca=\r\n"
                                 "Emitente_Nome=\r\nEmitente_CPF_CNPJ=\r\nEmitente_Endereco=\r\n");
    EXPECT_EQ(CarregarConfig(caminho), TCamposLembrados{});
}

TEST(Config, ChaveEditadaAMaoELidaEGravadaNoSeuLugarENaSuaCaixa) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    GravarBytes(caminho, "[config]\r\ncredor_nome = joão silva\r\n");

    TCamposLembrados campos = CarregarConfig(caminho);
    EXPECT_EQ(campos.CredorNome, "joão silva"); // the window upper-cases it
    EXPECT_EQ(campos.Praca, "");

    campos.CredorNome = "JOÃO SILVA";
    campos.Praca = "SANTOS";
    SalvarConfig(caminho, campos);
    EXPECT_EQ(LerBytes(caminho), "[config]\r\ncredor_nome=JOÃO SILVA\r\nCredor_CPF_CNPJ=\r\n"
                                 "Praca=SANTOS\r\nEmitente_Nome=\r\nEmitente_CPF_CNPJ=\r\n"
                                 "Emitente_Endereco=\r\n");
}

TEST(Config, ValoresEntreAspasVemSemElas) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    GravarBytes(caminho,
                "[Config]\r\nCredor_Nome=\"ANA\"\r\nPraca=' RIO '\r\nEmitente_Nome=\"\r\n");
    const TCamposLembrados campos = CarregarConfig(caminho);
    EXPECT_EQ(campos.CredorNome, "ANA");
    EXPECT_EQ(campos.Praca, " RIO ");
    EXPECT_EQ(campos.EmitenteNome, "\"");
}

TEST(Config, OutraSecaoMarcaBomEComentariosSaoMantidos) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    GravarBytes(caminho,
                "\xEF\xBB\xBF; preenchido pelo escritório\n\n[Config]\n; o credor de sempre\n"
                "Praca=RIO\n\n\n[Outro]\nx=1\n");
    SalvarConfig(caminho, kCampos);
    EXPECT_EQ(LerBytes(caminho), "\xEF\xBB\xBF; preenchido pelo escritório\r\n"
                                 "[Config]\r\n"
                                 "; o credor de sempre\r\n"
                                 "Praca=SÃO PAULO\r\n"
                                 "Credor_Nome=JOÃO SILVA\r\n"
                                 "Credor_CPF_CNPJ=123.456.789-09\r\n"
                                 "Emitente_Nome=MARIA & FILHOS\r\n"
                                 "Emitente_CPF_CNPJ=\r\n"
                                 "Emitente_Endereco=RUA A=B, 10\r\n"
                                 "\r\n"
                                 "[Outro]\r\n"
                                 "x=1\r\n");
}

TEST(Config, ArquivoIlegivelDaErroQueNomeiaOArquivo) {
    TPastaTemporaria pasta;
    // A folder named like the file: it exists and cannot be read as a file.
    const std::string caminho = pasta.Caminho("quiravel.ini");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(caminho)));
    EXPECT_EQ(ErroDe([&] { CarregarConfig(caminho); }),
              sErroAbrirArquivo.TextoQt().arg(QString::fromStdString(caminho)).toStdString());
}

TEST(Config, PastaSomenteLeituraCarregaMasSalvarDaErro) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    GravarBytes(caminho, kArquivoDosCampos);
    ASSERT_EQ(::chmod(pasta.Caminho().c_str(), 0555), 0);
    TSemPrivilegioArquivos semPrivilegio; // permission bits bind for root too
    if (PodeAbrir(pasta.Caminho("teste"), O_WRONLY | O_CREAT)) {
        ::unlink(pasta.Caminho("teste").c_str());
        GTEST_SKIP() << "este sistema grava em pastas somente leitura";
    }
    EXPECT_EQ(CarregarConfig(caminho), kCampos);
    EXPECT_EQ(ErroDe([&] { SalvarConfig(caminho, TCamposLembrados{}); }),
              sErroCriarArquivo.TextoQt().arg(QString::fromStdString(caminho)).toStdString());
    EXPECT_EQ(LerBytes(caminho), kArquivoDosCampos);
}

} // namespace
