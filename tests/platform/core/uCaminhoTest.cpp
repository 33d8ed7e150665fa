/*
 * Checks the path helpers against the real file system, with accented and spaced names wherever
 * encoding could go wrong. The tests that touch the disk each build their own shop folder through
 * CriarLoja, then compare what a helper says with what Qt, std::filesystem or the raw bytes show.
 * The two table-driven suites work on text alone: each row holds an input and the exact result
 * expected. Renaming is judged by both its returned error code and the files left behind.
 */
#include "platform/core/uCaminho.h"

#include "platform/core/uArquivoIni.h"
#include "platform/core/uDestinoArquivo.h"
#include "tests/comum/uArquivosTeste.h"
#include "tests/comum/uNomeCaso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

// Where a Brazilian shop keeps the program: accents and spaces on the way.
const std::string kLoja = "Área de Trabalho/Notas da Loja";

// Uses EXPECT_TRUE because googletest's ASSERT macros return without a value and so can't be used
// in a function that returns a string. A failed mkpath is therefore reported, but the test goes
// on.
std::string CriarLoja(const TPastaTemporaria& pasta) {
    const std::string loja = pasta.Caminho(kLoja);
    EXPECT_TRUE(QDir().mkpath(QString::fromStdString(loja)));
    return loja;
}

} // namespace

// The system's path names the file that Qt names by the same UTF-8 text,
// and gives back that text.
TEST(Caminho, ComAcentosEEspacosNomeiaOMesmoArquivoQueOQt) {
    TPastaTemporaria pasta;
    const std::string loja = CriarLoja(pasta);
    const std::string ini = loja + "/Configuração — João.ini";
    const std::filesystem::path sistema = CaminhoSistema(ini);
    EXPECT_EQ(CaminhoUtf8(sistema), ini);
    // The first check runs from std::filesystem to Qt; the file below goes the other way, written
    // by Qt and read back through the system path.
    std::filesystem::create_directory(sistema.parent_path() / "Cópias");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(loja + "/Cópias")).isDir());
    QFile arquivo(QString::fromStdString(ini));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[Config]\r\n");
    arquivo.close();
    EXPECT_TRUE(std::filesystem::is_regular_file(sistema));
    // Eight characters of "[Config]" plus CR and LF make 10 bytes; the file is opened without
    // QIODevice::Text, so Qt leaves the line ending as written.
    EXPECT_EQ(std::filesystem::file_size(sistema), 10U);
    EXPECT_EQ(CaminhoUtf8(sistema.filename()), "Configuração — João.ini");
}

struct TCasoAoLado {
    const char* Nome;
    std::string caminho;
    std::string nome;
    std::string esperado;
};

class AoLado : public testing::TestWithParam<TCasoAoLado> {};

TEST_P(AoLado, TrocaSoONomeDoArquivo) {
    const TCasoAoLado& caso = GetParam();
    EXPECT_EQ(CaminhoAoLado(caso.caminho, caso.nome), caso.esperado);
}

// In SemPasta the path has no folder, so the result is the bare new name, with no "./" or "/" put
// before it.
INSTANTIATE_TEST_SUITE_P(
    Caminho, AoLado,
    testing::Values(
        TCasoAoLado{"Simples", "/loja/quiravel.ini", "quiravel.db", "/loja/quiravel.db"},
        TCasoAoLado{"PastaComAcentos", "/home/joão/Área de Trabalho/Notas da Loja/quiravel.ini",
                    "quiravel.db", "/home/joão/Área de Trabalho/Notas da Loja/quiravel.db"},
        TCasoAoLado{"NomeComAcentos", "/loja/quiravel.ini", "Cópia de segurança.db",
                    "/loja/Cópia de segurança.db"},
        TCasoAoLado{"SemPasta", "quiravel.ini", "quiravel.db", "quiravel.db"}),
    NomeDoCaso());

TEST(Caminho, MesmoArquivoPorOutroCaminho) {
    TPastaTemporaria pasta;
    const std::string loja = CriarLoja(pasta);
    const std::string registro = loja + "/quiravel.db";
    GravarBytes(registro, "x");
    // Same bytes as the register but a separate file, so comparing contents would wrongly call
    // them the same.
    GravarBytes(loja + "/cópia.db", "x");
    // A hard link gives one file a second name, so neither the path text nor resolving symbolic
    // links can show that they match.
    ASSERT_EQ(::link(registro.c_str(), (loja + "/ligação.db").c_str()), 0);
    EXPECT_TRUE(MesmoArquivo(registro, registro));
    EXPECT_TRUE(
        MesmoArquivo(registro, pasta.Caminho("Área de Trabalho/./Notas da Loja/quiravel.db")));
    EXPECT_TRUE(MesmoArquivo(registro, loja + "/ligação.db"));
    EXPECT_FALSE(MesmoArquivo(registro, loja + "/cópia.db"));
    EXPECT_FALSE(MesmoArquivo(registro, loja + "/não existe.db"));
}

TEST(Caminho, RenomearSubstituiNumSoPasso) {
    TPastaTemporaria pasta;
    const std::string loja = CriarLoja(pasta);
    GravarBytes(loja + "/Exportação.csv.tmp", "novo");
    GravarBytes(loja + "/Exportação.csv", "antigo");
    EXPECT_EQ(RenomearArquivo(loja + "/Exportação.csv.tmp", loja + "/Exportação.csv"), 0);
    EXPECT_EQ(LerBytes(loja + "/Exportação.csv"), "novo");
    EXPECT_FALSE(Existe(loja + "/Exportação.csv.tmp"));
    // The system's own code, which names no reason the user can act on here.
    const int erro = RenomearArquivo(loja + "/não existe", loja + "/Exportação.csv");
    // The failed rename must also leave the existing target whole, which the last check of this
    // test confirms.
    EXPECT_EQ(erro, ENOENT);
    EXPECT_EQ(MotivoErroSistema(erro), nullptr);
    EXPECT_EQ(LerBytes(loja + "/Exportação.csv"), "novo");
}

TEST(Caminho, RenomearNumaPastaSemEscritaDizPorque) {
    TPastaTemporaria pasta;
    const std::string loja = CriarLoja(pasta);
    GravarBytes(loja + "/Cópia.db.tmp", "x");
    const TSemPrivilegioArquivos semPrivilegio;
    if (!PermissoesValem()) {
        GTEST_SKIP() << "as permissões não valem para este usuário";
    }
    // Mode 0555 takes away write permission on the folder, which is what a rename needs; the
    // file's own mode doesn't matter.
    const TModoTemporario modo(loja, 0555);
    const int erro = RenomearArquivo(loja + "/Cópia.db.tmp", loja + "/Cópia.db");
    // Compares addresses, so the reason must be that very object and not merely equal text.
    EXPECT_EQ(MotivoErroSistema(erro), &sMotivoSemPermissao);
    EXPECT_TRUE(Existe(loja + "/Cópia.db.tmp"));
}

struct TCasoNome {
    const char* Nome;
    QString texto;
    QString esperado;
};

class NomeDeArquivo : public testing::TestWithParam<TCasoNome> {};

TEST_P(NomeDeArquivo, SoOQueTodoSistemaAceita) {
    const TCasoNome& caso = GetParam();
    EXPECT_EQ(NomeArquivo(caso.texto, QStringLiteral(".pdf")).toStdString(),
              caso.esperado.toStdString());
}

// The long cases fix the limit at 76 UTF-16 units before the extension, 80 with ".pdf": "Recibo 2
// - " takes 11, leaving 65 for Ã. An emoji takes two units, so after 74 letters one fits exactly,
// while after 75 it would end at 77 and is dropped whole. In LongoTerminaSemBranco the two blanks
// become one, the cut at 76 falls just after it, and the trailing blank goes too, leaving 75. Tabs
// and newlines count as blanks, other control characters become "-", and a name with nothing left
// becomes "-".
INSTANTIATE_TEST_SUITE_P(
    Caminho, NomeDeArquivo,
    testing::Values(
        TCasoNome{"Nota", u"Nota 150"_qs, u"Nota 150.pdf"_qs},
        TCasoNome{"AcentosFicam", u"Carnê 150 - JOSÉ CONCEIÇÃO"_qs,
                  u"Carnê 150 - JOSÉ CONCEIÇÃO.pdf"_qs},
        TCasoNome{"BarrasEDoisPontos", u"Nota 12/2026 a\\b: c"_qs, u"Nota 12-2026 a-b- c.pdf"_qs},
        TCasoNome{"ProibidosNoWindows", u"Recibo *?\"<>|"_qs, u"Recibo ------.pdf"_qs},
        TCasoNome{"Controles", u"Nota\t1\n2\x01"_qs, u"Nota 1 2-.pdf"_qs},
        TCasoNome{"BrancosJuntos", u"  Recibo   2  -  ANA  "_qs, u"Recibo 2 - ANA.pdf"_qs},
        TCasoNome{"PontosNasPontas", u"..Nota 7..."_qs, u"Nota 7.pdf"_qs},
        TCasoNome{"Vazio", u""_qs, u"-.pdf"_qs}, TCasoNome{"SoPontos", u" . . "_qs, u"-.pdf"_qs},
        TCasoNome{"Longo", u"Recibo 2 - "_qs + QString(200, u'Ã'),
                  u"Recibo 2 - "_qs + QString(65, u'Ã') + u".pdf"_qs},
        TCasoNome{"LongoComLetraDeDuasUnidades",
                  QString(74, u'A') + QString::fromUcs4(U"\U0001F600\U0001F600"),
                  QString(74, u'A') + QString::fromUcs4(U"\U0001F600") + u".pdf"_qs},
        TCasoNome{"LongoSemCortarUmaLetraAoMeio",
                  QString(75, u'A') + QString::fromUcs4(U"\U0001F600\U0001F600"),
                  QString(75, u'A') + u".pdf"_qs},
        TCasoNome{"LongoTerminaSemBranco", QString(75, u'A') + u"  B"_qs,
                  QString(75, u'A') + u".pdf"_qs}),
    NomeDoCaso());
