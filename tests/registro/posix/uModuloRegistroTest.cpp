// The register as the Linux program gets it: its SQLite code in the module
// beside the executable (registro/uFabricaRegistroSqlite.h), loaded by the
// first register made. This test program is built as the program is (it
// exports its symbols, and links neither Qt SQL nor SQLite), with the module
// copied beside it; each case runs in a process of its own.
#include "nota/exemplo/uNotaExemplo.h"
#include "registro/uFabricaRegistroSqlite.h"
#include "registro/uRegistroSqlite.h"
#include "tests/comum/uArquivosTeste.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>

namespace {

bool Mapeada(const QString& nome) {
    QFile mapas(QStringLiteral("/proc/self/maps"));
    return mapas.open(QIODevice::ReadOnly) && QString::fromUtf8(mapas.readAll()).contains(nome);
}

const QString kModulo = QString::fromLatin1(NomeModuloRegistroSqlite);

} // namespace

TEST(ModuloRegistro, CarregadoPeloPrimeiroRegistroGravaELeNotas) {
    ASSERT_FALSE(Mapeada(kModulo));
    ASSERT_FALSE(Mapeada(QStringLiteral("/libQt6Sql.so")));
    ASSERT_FALSE(Mapeada(QStringLiteral("/libsqlite3.so")));
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.db");
    const std::unique_ptr<TRegistro> registro = NovoRegistroSqlite(caminho);
    EXPECT_TRUE(Mapeada(QStringLiteral("/") + kModulo));
    // Made, it opens nothing yet.
    EXPECT_FALSE(Existe(caminho));

    // The program's hook, set here, is the one the module's code calls.
    int linhas = 0;
    const TEntreLinhas anterior = DefinirEntreLinhas([&](int gravadas) { linhas = gravadas; });
    const std::vector<int64_t> ids = registro->Registrar(TrabalhoAvulso(NotaExemplo(), "PDF"));
    DefinirEntreLinhas(anterior);
    EXPECT_EQ(linhas, 1);
    ASSERT_EQ(ids.size(), 1U);
    const std::optional<TNotaRegistrada> nota = registro->Nota(ids.front());
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->Dados.Numero, NotaExemplo().Numero);
    EXPECT_EQ(nota->Dados.EmitenteNome, NotaExemplo().EmitenteNome);
    EXPECT_EQ(nota->Dados.Centavos, NotaExemplo().Centavos);
    EXPECT_TRUE(Mapeada(QStringLiteral("/libsqlite3.so")));
}

TEST(ModuloRegistro, FalhasDoModuloDitasNosTextosDoPrograma) {
    // The catalogue the program loaded (main_registro.cpp) reaches the texts
    // the module's code says: one resource table for both.
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.db");
    GravarBytes(caminho, std::string(4096, 'x'));
    const std::unique_ptr<TRegistro> registro = NovoRegistroSqlite(caminho);
    const std::string erro = ErroDe([&] { registro->Nota(1); });
    EXPECT_NE(erro.find(sMotivoNaoRegistro.Texto()), std::string::npos) << erro;
    EXPECT_NE(erro.find("não é um registro de notas deste programa"), std::string::npos) << erro;
    EXPECT_EQ(LerBytes(caminho), std::string(4096, 'x'));
}
