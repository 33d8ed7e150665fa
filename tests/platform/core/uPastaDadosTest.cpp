// Where the program keeps its files: beside a portable copy, in the user's
// own folder for an installed one, told apart by the marker beside the
// executable (here, beside this test program, in a folder of its own).
#include "platform/core/uAplicacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// An environment variable set (or unset) for the lifetime of the guard.
class TVariavel {
public:
    TVariavel(const char* nome, const std::optional<QString>& valor) : nome_(nome) {
        if (const char* antes = std::getenv(nome)) {
            anterior_ = QString::fromLocal8Bit(antes);
        }
        Definir(valor);
    }
    ~TVariavel() { Definir(anterior_); }

private:
    void Definir(const std::optional<QString>& valor) {
        if (valor) {
            qputenv(nome_, valor->toLocal8Bit());
        } else {
            qunsetenv(nome_);
        }
    }
    const char* nome_;
    std::optional<QString> anterior_;
};

class PastaDadosTeste : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }
    void TearDown() override { QFile::remove(marca); }

    void Instalar() {
        QFile arquivo(marca);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    }

    QTemporaryDir pasta;
    const QString marca =
        QString::fromStdString(PastaExecutavel()) + QStringLiteral("/quiravel.instalado");
    const TVariavel casa{"HOME", pasta.filePath(QStringLiteral("casa"))};
};

TEST_F(PastaDadosTeste, CopiaPortatilGuardaAoLadoDoExecutavel) {
    const TVariavel xdg("XDG_CONFIG_HOME", pasta.filePath(QStringLiteral("config")));
    EXPECT_FALSE(CopiaInstalada());
    EXPECT_EQ(PastaDados(), PastaExecutavel());
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("config"))));
}

// The user's folder, made for the user alone (its missing parents too),
// whether XDG_CONFIG_HOME names it or it falls back to ~/.config; a relative
// XDG_CONFIG_HOME does not count.
TEST_F(PastaDadosTeste, CopiaInstaladaGuardaNaPastaDoUsuario) {
    Instalar();
    EXPECT_TRUE(CopiaInstalada());
    {
        const TVariavel xdg("XDG_CONFIG_HOME", pasta.filePath(QStringLiteral("a/config")));
        const QString esperada = pasta.filePath(QStringLiteral("a/config/quiravel"));
        EXPECT_EQ(QString::fromStdString(PastaDados()), esperada);
        const QFileInfo info(esperada);
        EXPECT_TRUE(info.isDir());
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
        // Found again as it is.
        EXPECT_EQ(QString::fromStdString(PastaDados()), esperada);
    }
    for (const std::optional<QString>& xdg :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("relativa")),
          std::optional<QString>(QString())}) {
        const TVariavel variavel("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(QString::fromStdString(PastaDados()),
                  pasta.filePath(QStringLiteral("casa/.config/quiravel")));
    }
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("relativa"))));
}

} // namespace
