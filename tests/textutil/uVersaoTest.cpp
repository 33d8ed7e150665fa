// The version record: its dotted text, and reading it back from the real
// executable and from files that do not carry it.

#include "textutil/uVersao.h"

#include "platform/core/uAplicacao.h"
#include "platform/core/uRecursoVersao.h"
#include "resources/versao.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Packs two 16-bit numbers into one 32-bit word: Palavras(10, 20) is 0x000A0014. The low number
// must not exceed 65535, or its upper bits would mix into the high one.
constexpr uint32_t Palavras(uint32_t alto, uint32_t baixo) {
    return (alto << 16) | baixo;
}

struct TCasoTexto {
    TVersaoArquivo Versao;
    const char* SemBuild;
    const char* ComBuild;
};

// The four numbers come from the high and low halves of the two words, in that order. Leaving out
// the build drops the fourth number and nothing else: a zero in third place stays, as in "1.1.0".
TEST(VersaoTexto, NumerosInteirosSemZerosNemPontoSobrando) {
    const TCasoTexto casos[] = {
        {{Palavras(1, 1), Palavras(0, 1)}, "1.1.0", "1.1.0.1"},
        {{Palavras(10, 20), Palavras(30, 40)}, "10.20.30", "10.20.30.40"},
        {{Palavras(65535, 65535), Palavras(65535, 65535)},
         "65535.65535.65535",
         "65535.65535.65535.65535"},
        {{0, 0}, "0.0.0", "0.0.0.0"},
        {{Palavras(0, 7), Palavras(65535, 0)}, "0.7.65535", "0.7.65535.0"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(VersaoTexto(c.Versao, false), c.SemBuild);
        EXPECT_EQ(VersaoTexto(c.Versao, true), c.ComBuild);
    }
}

TEST(VersaoArquivo, LidaDoProprioExecutavel) {
    TVersaoArquivo v{123, 456};
    VersaoArquivo(QUIRAVEL_EXE, v);
    EXPECT_EQ(VersaoTexto(v, true), QUIRAVEL_VERSAO_ARQUIVO_TEXTO);
    TVersaoArquivo arquivo;
    TVersaoArquivo produto;
    // Fatal on failure, because the two records compared next are filled by this call.
    ASSERT_TRUE(LerVersaoFixa(QUIRAVEL_EXE, arquivo, produto));
    EXPECT_EQ(VersaoTexto(arquivo, true), QUIRAVEL_VERSAO_ARQUIVO_TEXTO);
    EXPECT_EQ(VersaoTexto(produto, true), QUIRAVEL_VERSAO_PRODUTO_TEXTO);
}

TEST(VersaoArquivo, SemORegistroDaZeros) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const std::string texto = pasta.filePath(QStringLiteral("texto.txt")).toStdString();
    {
        QFile f(QString::fromStdString(texto));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Starts with the ELF signature, so looking at the first bytes alone does not rule the
        // file out. The literal is split after \x7f because the E that follows would otherwise be
        // read as another hex digit.
        f.write("\x7f"
                "ELF\x02\x01\x01 not really an ELF file");
    }
    const std::string semRegistro = CaminhoExecutavel(); // this test program
    for (const std::string& caminho :
         {semRegistro, texto, pasta.filePath(QStringLiteral("nao-existe")).toStdString(),
          std::string(), pasta.path().toStdString()}) {
        // Set anew for each path, so zeros left by the previous path cannot hide a call that
        // writes nothing.
        TVersaoArquivo v{123, 456};
        VersaoArquivo(caminho, v);
        EXPECT_EQ(v.VersaoMS, 0u) << caminho;
        EXPECT_EQ(v.VersaoLS, 0u) << caminho;
    }
}

TEST(VersaoArquivo, ExecutavelCortadoNaoLeAlemDoFim) {
    QFile original(QStringLiteral(QUIRAVEL_EXE));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray tudo = original.readAll();
    QTemporaryDir pasta;
    const QString cortado = pasta.filePath(QStringLiteral("cortado"));
    // Cut at many places: the headers, the note, the rest. Never a crash or a read
    // past the end; the record is found only when the cut leaves it whole.
    for (qsizetype tamanho : {qsizetype{0}, qsizetype{16}, qsizetype{63}, qsizetype{64},
                              qsizetype{700}, tudo.size() / 100, tudo.size() / 2}) {
        QFile f(cortado);
        // The same path is rewritten for each length, so the previous contents must go first.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tudo.left(tamanho));
        // Closing flushes the buffered bytes; the file has to be complete on disk before it is
        // read by name.
        f.close();
        TVersaoArquivo v;
        VersaoArquivo(cortado.toStdString(), v);
        // Both results are accepted, because where the record lies depends on how the executable
        // was built. Numbers that are neither zeros nor the real version would mean that a damaged
        // record was believed.
        EXPECT_TRUE(VersaoTexto(v, true) == "0.0.0.0" ||
                    VersaoTexto(v, true) == QUIRAVEL_VERSAO_ARQUIVO_TEXTO);
    }
}

} // namespace
