/*
 * Checks how the six remembered fields are loaded from and saved to quiravel.ini, on real files in
 * temporary folders. The single tests put a file or link in place, call CarregarConfig or
 * SalvarConfig, and compare whole bytes as well as loaded fields, so line ends, key order and
 * foreign content count too. SalvarQueFalha then runs one body over a table of obstacles and
 * compares the error message, and a picture of the folder taken before and after the save. Where a
 * refusal rests on permission bits, root's file capabilities are dropped first, and the test is
 * skipped if the bits still do not bind.
 */
#include "app/uConfig.h"
#include "platform/core/uAplicacao.h"
#include "platform/core/uArquivoIni.h"
#include "platform/core/uErros.h"
#include "tests/comum/uArquivosTeste.h"
#include "tests/comum/uNomeCaso.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// Values chosen to strain the format: accented UTF-8 letters, an ampersand, an equals sign and a
// comma inside a value, and one empty field.
const TCamposLembrados kCampos{"JOÃO SILVA", "123.456.789-09", "SÃO PAULO", "MARIA & FILHOS",
                               "",           "RUA A=B, 10"};

// The exact bytes a save of kCampos gives in a new file. It must change together with kCampos; the
// value "RUA A=B, 10" shows that the first equals sign alone ends the key.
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
    // Restored before the check, so the tests that follow run in the folder they started in.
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
    // The file starts with every value but one filled in, so a save that skipped empty fields
    // would leave old text behind and fail here.
    GravarBytes(caminho, kArquivoDosCampos);
    SalvarConfig(caminho, {});
    EXPECT_EQ(LerBytes(caminho), "[Config]\r\nCredor_Nome=\r\nCredor_CPF_CNPJ=\r\nPraca=\r\n"
                                 "Emitente_Nome=\r\nEmitente_CPF_CNPJ=\r\nEmitente_Endereco=\r\n");
    EXPECT_EQ(CarregarConfig(caminho), TCamposLembrados{});
}

TEST(Config, ChaveEditadaAMaoELidaEGravadaNoSeuLugarENaSuaCaixa) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    // Section and key are in lower case, with spaces around the equals sign, as a hand might type
    // them. The lookup must ignore case and trim the value.
    GravarBytes(caminho, "[config]\r\ncredor_nome = joão silva\r\n");

    TCamposLembrados campos = CarregarConfig(caminho);
    EXPECT_EQ(campos.CredorNome, "joão silva"); // the window upper-cases it
    EXPECT_EQ(campos.Praca, "");

    campos.CredorNome = "JOÃO SILVA";
    campos.Praca = "SANTOS";
    SalvarConfig(caminho, campos);
    // The existing line keeps its place and its spelling but loses the spaces around the equals
    // sign; the five missing keys follow in their usual order.
    EXPECT_EQ(LerBytes(caminho), "[config]\r\ncredor_nome=JOÃO SILVA\r\nCredor_CPF_CNPJ=\r\n"
                                 "Praca=SANTOS\r\nEmitente_Nome=\r\nEmitente_CPF_CNPJ=\r\n"
                                 "Emitente_Endereco=\r\n");
}

TEST(Config, ValoresEntreAspasVemSemElas) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    // Three cases: a pair of double quotes is removed, a pair of single quotes is removed but the
    // spaces inside stay, and a lone quote is kept as text because it has no partner.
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
    // Praca already existed, so it stays first and takes the new value, while the other five go to
    // the end of the section, before [Outro]. Line ends become CRLF, and the blank lines are
    // reduced to one before the second section.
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
    // The expected text is built from the program's own message resource, so the test holds when
    // the wording changes and still requires the path in it.
    EXPECT_EQ(ErroDe([&] { CarregarConfig(caminho); }),
              sErroAbrirArquivo.TextoQt().arg(QString::fromStdString(caminho)).toStdString());
}

TEST(Config, PastaSomenteLeituraCarregaMasSalvarDaErro) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    GravarBytes(caminho, kArquivoDosCampos);
    // The folder loses its write permission, not the file. The save is expected to fail at
    // creating a file, even though the old one could itself be written.
    ASSERT_EQ(::chmod(pasta.Caminho().c_str(), 0555), 0);
    TSemPrivilegioArquivos semPrivilegio; // permission bits bind for root too
    // Probes the folder by really creating a file. If that works, the refusal under test does not
    // exist here, so the probe is removed and the test skipped.
    if (PodeAbrir(pasta.Caminho("teste"), O_WRONLY | O_CREAT)) {
        ::unlink(pasta.Caminho("teste").c_str());
        GTEST_SKIP() << "este sistema grava em pastas somente leitura";
    }
    EXPECT_EQ(CarregarConfig(caminho), kCampos);
    // Saves empty fields, which differ from what is on disk, so the byte check below would notice
    // even a partial write.
    EXPECT_EQ(ErroDe([&] { SalvarConfig(caminho, TCamposLembrados{}); }),
              sErroCriarArquivo.TextoQt().arg(QString::fromStdString(caminho)).toStdString());
    EXPECT_EQ(LerBytes(caminho), kArquivoDosCampos);
}

TEST(Config, SalvarPorUmLinkDoDonoDoArquivoGravaOArquivoEMantemOLink) {
    // The user keeps the file elsewhere and links it beside the program.
    TPastaTemporaria pasta;
    const std::string real = pasta.Caminho("dados/quiravel.ini");
    std::filesystem::create_directory(pasta.Caminho("dados"));
    GravarBytes(real, "[Outro]\r\nx=1\r\n");
    const std::string caminho = pasta.Caminho("quiravel.ini");
    // The target is relative, so it resolves from the link's own folder and not from the current
    // one.
    std::filesystem::create_symlink("dados/quiravel.ini", caminho);
    // lchown changes the link itself instead of following it. File and link must end up with the
    // same owner, which is the condition this test is about.
    if (::lchown(real.c_str(), 1000, 1000) != 0 || ::lchown(caminho.c_str(), 1000, 1000) != 0) {
        GTEST_SKIP() << "só root dá um arquivo a outro dono";
    }
    SalvarConfig(caminho, kCampos);
    EXPECT_EQ(std::filesystem::read_symlink(caminho), "dados/quiravel.ini");
    // With no [Config] in the file, the section is appended after one blank line, and the other
    // section stays as it was.
    EXPECT_EQ(LerBytes(real), "[Outro]\r\nx=1\r\n\r\n" + kArquivoDosCampos);
    EXPECT_EQ(CarregarConfig(caminho), kCampos);
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The owner must still be 1000 although the saving process is another user; a plain
    // replacement file would belong to that process.
    EXPECT_EQ(info.st_uid, 1000U);
    EXPECT_EQ(pasta.Nomes(), (std::vector<std::string>{"dados", "quiravel.ini"}));
    const auto dados = std::filesystem::directory_iterator(pasta.Caminho("dados"));
    EXPECT_EQ(std::distance(begin(dados), end(dados)), 1); // no temporary file left
}

// A save that fails says which step failed: reading what is in the file's
// place ("open"), writing the new file ("create") or making its folder. The
// folder and everything in it stay as they were.

enum class TPasso { Abrir, Criar, CriarPasta };

// One obstacle and the failure it should cause. The value of passo selects both the expected
// message and the path named in it.
struct TCasoFalha {
    const char* Nome;
    const char* arquivo;                       // under the folder
    void (*preparar)(const TPastaTemporaria&); // what stands in the way
    bool semPrivilegio = false;                // permission bits bind root too
    TPasso passo = TPasso::Criar;
};

class SalvarQueFalha : public testing::TestWithParam<TCasoFalha> {};

TEST_P(SalvarQueFalha, NomeiaOQueFalhou) {
    const TCasoFalha& caso = GetParam();
    TPastaTemporaria pasta;
    caso.preparar(pasta);
    // A skip inside preparar returns from that helper alone, so the body has to stop here by
    // itself.
    if (IsSkipped()) {
        return;
    }
    const std::string caminho = pasta.Caminho(caso.arquivo);
    // Taken after the obstacle is set up and outside the guard, so root can still read the file
    // with mode 0200.
    const std::vector<std::string> retrato = Retrato(pasta);
    std::string mensagem;
    {
        // Optional, so the guard exists just for the cases that ask for it. The block ends it
        // before the second picture is taken, under the same privileges as the first.
        std::optional<TSemPrivilegioArquivos> semPrivilegio;
        if (caso.semPrivilegio) {
            semPrivilegio.emplace();
            // Must come after emplace, because it tests what this thread may do at that moment.
            if (!PermissoesValem()) {
                GTEST_SKIP() << "as permissões não valem para este processo";
            }
        }
        mensagem = ErroDe([&] { SalvarConfig(caminho, kCampos); });
    }
    // When the folder cannot be made, the message names that folder: for "arquivo/quiravel.ini" it
    // is "arquivo", not the ini path.
    const QString alvo = QString::fromStdString(
        caso.passo == TPasso::CriarPasta ? pasta.Caminho("arquivo") : caminho);
    const TRecursoTexto& texto = caso.passo == TPasso::Abrir   ? sErroAbrirArquivo
                                 : caso.passo == TPasso::Criar ? sErroCriarArquivo
                                                               : sErroCriarPasta;
    EXPECT_EQ(mensagem, texto.TextoQt().arg(alvo).toStdString());
    EXPECT_EQ(Retrato(pasta), retrato);
}

// GTEST_SKIP returns from the function it stands in, so this one must be void, and its caller has
// to look at IsSkipped.
void DarDono(const std::string& caminho, uid_t dono) {
    if (::lchown(caminho.c_str(), dono, dono) != 0) {
        GTEST_SKIP() << "só root dá um arquivo a outro dono";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Config, SalvarQueFalha,
    testing::Values(
        TCasoFalha{"pasta_no_lugar_do_arquivo", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       std::filesystem::create_directory(p.Caminho("quiravel.ini"));
                   },
                   false, TPasso::Abrir},
        TCasoFalha{"link_para_uma_pasta", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       std::filesystem::create_directory(p.Caminho("sub"));
                       std::filesystem::create_directory_symlink("sub", p.Caminho("quiravel.ini"));
                   },
                   false, TPasso::Abrir},
        TCasoFalha{"arquivo_sem_permissao_de_leitura", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       // Writable but not readable: the save must read the old content to keep it,
                       // so it stops at opening.
                       GravarBytes(p.Caminho("quiravel.ini"), kArquivoDosCampos);
                       ::chmod(p.Caminho("quiravel.ini").c_str(), 0200);
                   },
                   true, TPasso::Abrir},
        TCasoFalha{"arquivo_somente_leitura", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       // The folder would accept a new file, yet the save must still respect the
                       // read-only mode of the old one.
                       GravarBytes(p.Caminho("quiravel.ini"), kArquivoDosCampos);
                       ::chmod(p.Caminho("quiravel.ini").c_str(), 0444);
                   },
                   true, TPasso::Criar},
        TCasoFalha{"pasta_somente_leitura", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       GravarBytes(p.Caminho("quiravel.ini"), kArquivoDosCampos);
                       ::chmod(p.Caminho().c_str(), 0555);
                   },
                   true, TPasso::Criar},
        TCasoFalha{"link_de_outro_usuario_para_arquivo_do_root", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       GravarBytes(p.Caminho("senhas"), "root:x:0:0:root:/root:/bin/bash\n");
                       // The link will belong to 4321 and its target to the user running the test.
                       // With differing owners the save is refused; in the link test above they
                       // match and it goes through.
                       std::filesystem::create_symlink("senhas", p.Caminho("quiravel.ini"));
                       DarDono(p.Caminho("quiravel.ini"), 4321);
                   },
                   false, TPasso::Criar},
        TCasoFalha{"link_que_nao_leva_a_nada", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       // The save must fail instead of creating nada.ini through the link; the
                       // second picture would show the extra file.
                       std::filesystem::create_symlink("nada.ini", p.Caminho("quiravel.ini"));
                   },
                   false, TPasso::Criar},
        TCasoFalha{"arquivo_no_caminho_da_pasta", "arquivo/quiravel.ini",
                   [](const TPastaTemporaria& p) { GravarBytes(p.Caminho("arquivo"), "x"); }, false,
                   TPasso::CriarPasta}),
    NomeDoCaso());

} // namespace
