/*
 * Runs CarregarConfig and SalvarConfig on real files in temporary folders and compares the bytes
 * left on disk, so that line ends, key order and encoding count as much as the values.
 * SalvarConfig gets the fields to keep and the fields as they were loaded, and the difference
 * between the two decides whether and what it writes. Failures are compared as whole messages,
 * through ErroDe and MensagemArquivoIni, and the folder or file is checked again afterwards.
 * Single cases come first, then a table of failing saves that share one test body.
 */
#include "app/config/uConfig.h"

#include "platform/core/uAplicacao.h"
#include "platform/core/uArquivoIni.h"
#include "platform/core/uErros.h"
#include "tests/comum/uArquivosTeste.h"
#include "tests/comum/uNomeCaso.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// The address has an equals sign inside it, so reading it back whole shows that a line is split at
// its first one only. One field is empty on purpose: its key must be written all the same.
const TCamposLembrados kCampos{"JOÃO SILVA", "123.456.789-09", "SÃO PAULO", "MARIA & FILHOS",
                               "",           "RUA A=B, 10"};

// The exact bytes a first save of kCampos leaves, so the two constants must change together.
// Several tests also use it as the file they start from.
const std::string kArquivoDosCampos = "[Config]\r\n"
                                      "Credor_Nome=JOÃO SILVA\r\n"
                                      "Credor_CPF_CNPJ=123.456.789-09\r\n"
                                      "Praca=SÃO PAULO\r\n"
                                      "Emitente_Nome=MARIA & FILHOS\r\n"
                                      "Emitente_CPF_CNPJ=\r\n"
                                      "Emitente_Endereco=RUA A=B, 10\r\n";

TEST(Config, FicaAoLadoDoExecutavelQualquerQueSejaAPastaAtual) {
    const auto atual = std::filesystem::current_path();
    // A path built from the current folder would now come out as /quiravel.ini and fail the
    // comparison below.
    std::filesystem::current_path("/");
    const std::string caminho = CaminhoConfig();
    // The current folder belongs to the whole process, so it is put back for the tests that run
    // after this one.
    std::filesystem::current_path(atual);
    EXPECT_EQ(caminho, std::filesystem::read_symlink("/proc/self/exe").parent_path().string() +
                           "/quiravel.ini");
}

TEST(Config, SemArquivoOsCamposVemVaziosENadaECriado) {
    TPastaTemporaria pasta;
    EXPECT_EQ(CarregarConfig(pasta.Caminho("quiravel.ini")), TCamposLembrados{});
    // The folder is still empty: a load does not leave a file behind.
    EXPECT_TRUE(pasta.Nomes().empty());
}

TEST(Config, PrimeiroSalvarCriaASecaoEAsSeisChavesEmOrdem) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    // Against an empty loaded state each filled field counts as changed. The empty
    // Emitente_CPF_CNPJ does not differ, yet its key is written with the rest.
    SalvarConfig(caminho, kCampos, {});
    EXPECT_EQ(LerBytes(caminho), kArquivoDosCampos);
    EXPECT_EQ(CarregarConfig(caminho), kCampos);
}

TEST(Config, CamposVaziosGravamSeisChavesVazias) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    // The file and the loaded state have to hold values first: saving empty fields against an
    // empty state is no change and would write nothing.
    GravarBytes(caminho, kArquivoDosCampos);
    SalvarConfig(caminho, {}, kCampos);
    EXPECT_EQ(LerBytes(caminho), "[Config]\r\nCredor_Nome=\r\nCredor_CPF_CNPJ=\r\nPraca=\r\n"
                                 "Emitente_Nome=\r\nEmitente_CPF_CNPJ=\r\nEmitente_Endereco=\r\n");
    EXPECT_EQ(CarregarConfig(caminho), TCamposLembrados{});
}

TEST(Config, ChaveEditadaAMaoELidaEGravadaNoSeuLugarENaSuaCaixa) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    // Lower-case names and blanks around the equals sign, unlike what the program writes itself,
    // so both the reading and the rewriting of such a line are tried.
    GravarBytes(caminho, "[config]\r\ncredor_nome = joão silva\r\n");

    const TCamposLembrados carregados = CarregarConfig(caminho);
    EXPECT_EQ(carregados.CredorNome, "joão silva"); // the window upper-cases it
    EXPECT_EQ(carregados.Praca, "");

    TCamposLembrados campos = carregados;
    campos.CredorNome = "JOÃO SILVA";
    campos.Praca = "SANTOS";
    // The fields loaded above serve as the loaded state, so only the name and the place count as
    // changed.
    SalvarConfig(caminho, campos, carregados);
    // The edited line stays where it was and keeps its key's letter case, but loses the blanks
    // around the equals sign. The five missing keys follow in their fixed order.
    EXPECT_EQ(LerBytes(caminho), "[config]\r\ncredor_nome=JOÃO SILVA\r\nCredor_CPF_CNPJ=\r\n"
                                 "Praca=SANTOS\r\nEmitente_Nome=\r\nEmitente_CPF_CNPJ=\r\n"
                                 "Emitente_Endereco=\r\n");
}

// Two copies of the program open on the same file: each keeps only the fields
// it changed, so the one that closes last does not undo the other.
TEST(Config, DuasCopiasGuardamCadaUmaSoOQueMudou) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    GravarBytes(caminho, kArquivoDosCampos);
    // Both copies must load before either saves; a second load after the first save would already
    // see the other's changes and the test would prove nothing.
    const TCamposLembrados carregadosA = CarregarConfig(caminho);
    const TCamposLembrados carregadosB = CarregarConfig(caminho);

    TCamposLembrados camposA = carregadosA;
    camposA.CredorNome = "ANA PAULA";
    camposA.EmitenteCpfCnpj = "111.444.777-35";
    TCamposLembrados camposB = carregadosB;
    camposB.Praca = "SANTOS";
    // Emptying a field is a change too, so the address must be gone from the file at the end.
    camposB.EmitenteEndereco = "";

    SalvarConfig(caminho, camposA, carregadosA);
    // camposB still carries JOÃO SILVA, the name from before the first save. It equals what B
    // loaded, so it is not written and ANA PAULA stays.
    SalvarConfig(caminho, camposB, carregadosB);
    EXPECT_EQ(LerBytes(caminho), "[Config]\r\n"
                                 "Credor_Nome=ANA PAULA\r\n"
                                 "Credor_CPF_CNPJ=123.456.789-09\r\n"
                                 "Praca=SANTOS\r\n"
                                 "Emitente_Nome=MARIA & FILHOS\r\n"
                                 "Emitente_CPF_CNPJ=111.444.777-35\r\n"
                                 "Emitente_Endereco=\r\n");
}

// Nothing changed: nothing is written, not even a file that is not there.
TEST(Config, SemMudancaNadaEGravado) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    SalvarConfig(caminho, {}, {});
    EXPECT_TRUE(pasta.Nomes().empty());

    // A hand-edited file keeps its letter case, its blanks and its encoding.
    const std::string editado = "[config]\r\ncredor_nome = jo\xE3o\r\n";
    // The byte E3 is ã in Windows-1252, and followed by a plain letter it is not valid UTF-8, so a
    // rewrite in another encoding would show in the bytes.
    GravarBytes(caminho, editado);
    const std::vector<std::string> retrato = Retrato(pasta);
    const TCamposLembrados carregados = CarregarConfig(caminho);
    // Five of the six keys are missing from this file, but with no field changed they are not
    // added either.
    SalvarConfig(caminho, carregados, carregados);
    EXPECT_EQ(Retrato(pasta), retrato);
}

// Files saved by Notepad: in Windows-1252 ("ANSI") and in UTF-16 with its
// byte-order mark ("Unicode"). The fields read right; a save changes only the
// line of the field changed, in the file's own encoding.
TEST(Config, ArquivoDoBlocoDeNotasLeCertoESoMudaOCampoAlterado) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    // E3 and E9 are ã and é in Windows-1252, one byte each.
    GravarBytes(caminho, "[Config]\r\nPraca=S\xE3o Paulo\r\nCredor_Nome=Jos\xE9\r\n");
    TCamposLembrados carregados = CarregarConfig(caminho);
    EXPECT_EQ(carregados.Praca, "São Paulo");
    EXPECT_EQ(carregados.CredorNome, "José");
    // The upper-case text goes into the loaded state itself, before campos is copied from it. The
    // same value then stands on both sides and is no change, which is why the file keeps São Paulo
    // in its own letter case.
    carregados.Praca = "SÃO PAULO"; // as the window shows it
    carregados.CredorNome = "JOSÉ";
    TCamposLembrados campos = carregados;
    campos.EmitenteNome = "CONCEIÇÃO";
    SalvarConfig(caminho, campos, carregados);
    // Ç and Ã are one byte each here, C7 and C3, where UTF-8 would take two bytes for each.
    EXPECT_EQ(LerBytes(caminho), "[Config]\r\nPraca=S\xE3o Paulo\r\nCredor_Nome=Jos\xE9\r\n"
                                 "Credor_CPF_CNPJ=\r\nEmitente_Nome=CONCEI\xC7\xC3O\r\n"
                                 "Emitente_CPF_CNPJ=\r\nEmitente_Endereco=\r\n");

    const QString texto = QStringLiteral("[Config]\r\nPraca=São Paulo\r\n");
    // FF FE is the mark of little-endian UTF-16, so the loop puts the low byte of each unit first:
    // ã, U+00E3, becomes E3 00.
    std::string utf16 = "\xFF\xFE";
    for (const QChar c : texto) {
        utf16 += static_cast<char>(c.unicode() & 0xFF);
        utf16 += static_cast<char>(c.unicode() >> 8);
    }
    GravarBytes(caminho, utf16);
    carregados = CarregarConfig(caminho);
    EXPECT_EQ(carregados.Praca, "São Paulo");
    campos = carregados;
    campos.CredorNome = "JOÃO";
    SalvarConfig(caminho, campos, carregados);
    const std::string gravado = LerBytes(caminho);
    // The old file must be a whole prefix of the new one, so the added keys can only come after
    // it. Those are checked below by reading them back, not byte by byte.
    ASSERT_TRUE(gravado.starts_with(utf16)) << "the UTF-16 file keeps its mark and its lines";
    EXPECT_EQ(CarregarConfig(caminho), campos);
}

TEST(Config, ValoresEntreAspasVemSemElas) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    // Three cases: a pair of double quotes, a pair of single quotes whose inner blanks are part of
    // the value, and a lone quote, which has no partner and stays in the value.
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
    // This file has a UTF-8 byte-order mark, bare LF line ends and spare blank lines, which a save
    // treats differently from the comments and the other section.
    GravarBytes(caminho,
                "\xEF\xBB\xBF; preenchido pelo escritório\n\n[Config]\n; o credor de sempre\n"
                "Praca=RIO\n\n\n[Outro]\nx=1\n");
    // The loaded state comes from the file itself: RIO in Praca and nothing in the other fields.
    SalvarConfig(caminho, kCampos, CarregarConfig(caminho));
    // Once something changes, the whole file gets CRLF line ends. The blank line before [Config]
    // goes and the two before [Outro] become one, while the mark and the comments stay. Praca is
    // changed in its place; the missing keys go to the end of their section, not of the file.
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

// What is not a regular file, or is larger than any settings file, is not
// read: the load answers at once with the reading step's message, naming the
// file, and leaves it as it is.
TEST(Config, SoUmArquivoComumDeTamanhoRazoavelELido) {
    struct TCaso {
        const char* nome;
        // A plain function pointer, so the lambdas below capture nothing and get the path as their
        // argument.
        void (*preparar)(const std::string& caminho);
        const TRecursoTexto* motivo;
    };
    // Opening a pipe for reading can wait for a writer, and /dev/zero has no end, so a load that
    // went ahead with either could hang instead of failing. The last size, 100 << 20, is 104857600
    // bytes.
    const TCaso casos[] = {
        {"pasta", [](const std::string& c) { std::filesystem::create_directory(c); },
         &sMotivoNaoComum},
        {"pipe", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); },
         &sMotivoNaoComum},
        {"link para /dev/zero",
         [](const std::string& c) { std::filesystem::create_symlink("/dev/zero", c); },
         &sMotivoNaoComum},
        {"100 MB", [](const std::string& c) { GravarEsparso(c, 100 << 20); }, &sMotivoGrande},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new folder for each case, as they all put something different under the same file
        // name.
        TPastaTemporaria pasta;
        const std::string caminho = pasta.Caminho("quiravel.ini");
        caso.preparar(caminho);
        // Taken after preparar, so the comparison at the end sees only what the load did.
        const std::vector<std::string> retrato = Retrato(pasta);
        EXPECT_EQ(ErroDe([&] { CarregarConfig(caminho); }),
                  MensagemArquivoIni(sErroLerArquivo, caminho, caso.motivo));
        EXPECT_EQ(Retrato(pasta), retrato);
    }
}

TEST(Config, PastaSomenteLeituraCarregaMasSalvarDaErro) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    GravarBytes(caminho, kArquivoDosCampos);
    // Without write permission on the folder no file can be created or replaced in it, though the
    // file inside stays readable.
    ASSERT_EQ(::chmod(pasta.Caminho().c_str(), 0555), 0);
    TSemPrivilegioArquivos semPrivilegio; // permission bits bind for root too
    // A trial write, for systems where the mode does not stop this process. There the save would
    // succeed and the checks below would fail for a reason outside SalvarConfig, so the test is
    // skipped once the trial file is removed.
    if (PodeAbrir(pasta.Caminho("teste"), O_WRONLY | O_CREAT)) {
        ::unlink(pasta.Caminho("teste").c_str());
        GTEST_SKIP() << "este sistema grava em pastas somente leitura";
    }
    EXPECT_EQ(CarregarConfig(caminho), kCampos);
    // Empty fields against kCampos, so that there is a change to write. The file itself is not the
    // obstacle, and the message must give the folder's permission as the reason.
    EXPECT_EQ(ErroDe([&] { SalvarConfig(caminho, TCamposLembrados{}, kCampos); }),
              MensagemArquivoIni(sErroSubstituirArquivo, caminho, &sMotivoPastaSemPermissao));
    EXPECT_EQ(LerBytes(caminho), kArquivoDosCampos);
}

TEST(Config, SalvarPorUmLinkDoDonoDoArquivoGravaOArquivoEMantemOLink) {
    // The user keeps the file elsewhere and links it beside the program.
    TPastaTemporaria pasta;
    const std::string real = pasta.Caminho("dados/quiravel.ini");
    std::filesystem::create_directory(pasta.Caminho("dados"));
    GravarBytes(real, "[Outro]\r\nx=1\r\n");
    const std::string caminho = pasta.Caminho("quiravel.ini");
    // The target is relative to the link's own folder, and the same text must be read back from
    // the link after the save.
    std::filesystem::create_symlink("dados/quiravel.ini", caminho);
    // lchown changes the link itself and not what it leads to, so link and file are each given to
    // user 1000. An ordinary user may not give files away, hence the skip.
    if (::lchown(real.c_str(), 1000, 1000) != 0 || ::lchown(caminho.c_str(), 1000, 1000) != 0) {
        GTEST_SKIP() << "só root dá um arquivo a outro dono";
    }
    SalvarConfig(caminho, kCampos, {});
    EXPECT_EQ(std::filesystem::read_symlink(caminho), "dados/quiravel.ini");
    // The new section goes after the existing one, with one blank line between them.
    EXPECT_EQ(LerBytes(real), "[Outro]\r\nx=1\r\n\r\n" + kArquivoDosCampos);
    EXPECT_EQ(CarregarConfig(caminho), kCampos);
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The test runs as root by now, so a file put in the old one's place without its owner being
    // restored would belong to user 0.
    EXPECT_EQ(info.st_uid, 1000U);
    EXPECT_EQ(pasta.Nomes(), (std::vector<std::string>{"dados", "quiravel.ini"}));
    const auto dados = std::filesystem::directory_iterator(pasta.Caminho("dados"));
    EXPECT_EQ(std::distance(begin(dados), end(dados)), 1); // no temporary file left
}

// A save that fails says which step failed: reading the file as it stands
// now, making its folder, creating it, writing it or replacing it, and why
// when that is known. The folder and everything in it stay as they were.

struct TCasoFalha {
    const char* Nome;
    const char* arquivo;                       // under the folder
    void (*preparar)(const TPastaTemporaria&); // what stands in the way
    bool semPrivilegio;                        // permission bits bind root too
    const TRecursoTexto* passo;
    const TRecursoTexto* motivo;
    const char* alvo = nullptr; // what the message names, when not the file
};

class SalvarQueFalha : public testing::TestWithParam<TCasoFalha> {};

TEST_P(SalvarQueFalha, NomeiaOQueFalhou) {
    const TCasoFalha& caso = GetParam();
    TPastaTemporaria pasta;
    caso.preparar(pasta);
    // A skip inside preparar returns only from the function that asked for it, so without this
    // check the body would go on with a link of the wrong owner.
    if (IsSkipped()) {
        return;
    }
    const std::string caminho = pasta.Caminho(caso.arquivo);
    // Taken after preparar and before the save, and compared at the end: a failed save leaves no
    // partial file and no temporary one.
    const std::vector<std::string> retrato = Retrato(pasta);
    std::string mensagem;
    {
        // Built only for the cases that ask for it and destroyed at the end of this block, so the
        // save runs under it but the comparison of the folder below does not.
        std::optional<TSemPrivilegioArquivos> semPrivilegio;
        if (caso.semPrivilegio) {
            semPrivilegio.emplace();
            // Asked while the object above is in force; where the permission bits still do not
            // bind, the save would not fail as the case expects.
            if (!PermissoesValem()) {
                GTEST_SKIP() << "as permissões não valem para este processo";
            }
        }
        // The empty loaded state makes the filled fields of kCampos count as changes, so the save
        // cannot end early with nothing to do.
        mensagem = ErroDe([&] { SalvarConfig(caminho, kCampos, {}); });
    }
    // With no alvo the message must name the file. In the last case it names "arquivo", the part
    // of the path that is in the way, and not "arquivo/quiravel.ini".
    const std::string alvo = caso.alvo == nullptr ? caminho : pasta.Caminho(caso.alvo);
    EXPECT_EQ(mensagem, MensagemArquivoIni(*caso.passo, alvo, caso.motivo));
    EXPECT_EQ(Retrato(pasta), retrato);
}

// Gives the path to another user without following a link. The skip marks the whole test but
// leaves only this function, so the caller has to look at IsSkipped.
void DarDono(const std::string& caminho, uid_t dono) {
    if (::lchown(caminho.c_str(), dono, dono) != 0) {
        GTEST_SKIP() << "só root dá um arquivo a outro dono";
    }
}

// The content goes in before the mode is set, as an ordinary user could not fill a file that is
// already 0444.
void ArquivoComModo(const TPastaTemporaria& p, mode_t modo) {
    GravarBytes(p.Caminho("quiravel.ini"), kArquivoDosCampos);
    ::chmod(p.Caminho("quiravel.ini").c_str(), modo);
}

// Each row holds a name, the file, what is put in its way, whether permissions must bind, and the
// step and reason of the message. A row without a reason passes nullptr, and only the last one
// names another path.
INSTANTIATE_TEST_SUITE_P(
    Config, SalvarQueFalha,
    testing::Values(
        TCasoFalha{"pasta_no_lugar_do_arquivo", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       std::filesystem::create_directory(p.Caminho("quiravel.ini"));
                   },
                   false, &sErroLerArquivo, &sMotivoNaoComum},
        TCasoFalha{"link_para_uma_pasta", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       std::filesystem::create_directory(p.Caminho("sub"));
                       // The link itself is followed, so the answer is that of the folder it leads
                       // to: the same step and reason as in the row before.
                       std::filesystem::create_directory_symlink("sub", p.Caminho("quiravel.ini"));
                   },
                   false, &sErroLerArquivo, &sMotivoNaoComum},
        TCasoFalha{"pipe", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       ASSERT_EQ(::mkfifo(p.Caminho("quiravel.ini").c_str(), 0644), 0);
                   },
                   false, &sErroLerArquivo, &sMotivoNaoComum},
        TCasoFalha{
            "cem_megabytes", "quiravel.ini",
            [](const TPastaTemporaria& p) { GravarEsparso(p.Caminho("quiravel.ini"), 100 << 20); },
            false, &sErroLerArquivo, &sMotivoGrande},
        TCasoFalha{"arquivo_sem_permissao_de_leitura", "quiravel.ini",
                   [](const TPastaTemporaria& p) { ArquivoComModo(p, 0200); }, true,
                   &sErroAbrirArquivo, &sMotivoSemPermissao},
        TCasoFalha{"arquivo_somente_leitura", "quiravel.ini",
                   [](const TPastaTemporaria& p) { ArquivoComModo(p, 0444); }, true,
                   &sErroGravarArquivo, &sMotivoSomenteLeitura},
        // Root is told the same, and the file stays as it is.
        TCasoFalha{"arquivo_somente_leitura_com_privilegio", "quiravel.ini",
                   [](const TPastaTemporaria& p) { ArquivoComModo(p, 0444); }, false,
                   &sErroGravarArquivo, &sMotivoSomenteLeitura},
        TCasoFalha{"pasta_somente_leitura", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       // With a file in place the save gets as far as replacing it. The next row
                       // has the same folder mode but no file, and there the step named is
                       // creating it.
                       GravarBytes(p.Caminho("quiravel.ini"), kArquivoDosCampos);
                       ::chmod(p.Caminho().c_str(), 0555);
                   },
                   true, &sErroSubstituirArquivo, &sMotivoPastaSemPermissao},
        TCasoFalha{"pasta_somente_leitura_sem_arquivo", "quiravel.ini",
                   [](const TPastaTemporaria& p) { ::chmod(p.Caminho().c_str(), 0555); }, true,
                   &sErroCriarArquivo, &sMotivoPastaSemPermissao},
        TCasoFalha{"link_de_outro_usuario_para_arquivo_do_root", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       // The file stays with the user who runs the test. Its text does not matter
                       // to the save, but it must be unchanged when the folder is compared.
                       GravarBytes(p.Caminho("senhas"), "root:x:0:0:root:/root:/bin/bash\n");
                       std::filesystem::create_symlink("senhas", p.Caminho("quiravel.ini"));
                       // Only the link changes hands, so link and target now have different owners
                       // and the save refuses to write through it.
                       DarDono(p.Caminho("quiravel.ini"), 4321);
                   },
                   false, &sErroGravarArquivo, &sMotivoLink},
        TCasoFalha{"link_que_nao_leva_a_nada", "quiravel.ini",
                   [](const TPastaTemporaria& p) {
                       // The target does not exist. The save must not create nada.ini through the
                       // link, which the comparison of the folder confirms.
                       std::filesystem::create_symlink("nada.ini", p.Caminho("quiravel.ini"));
                   },
                   false, &sErroGravarArquivo, &sMotivoLink},
        TCasoFalha{"arquivo_no_caminho_da_pasta", "arquivo/quiravel.ini",
                   [](const TPastaTemporaria& p) { GravarBytes(p.Caminho("arquivo"), "x"); }, false,
                   &sErroCriarPasta, nullptr, "arquivo"}),
    NomeDoCaso());

} // namespace
