// The dialog "Configurações" as a user drives it, over a settings file in a
// temporary folder: the late charges it shows, the clause they make, a term
// the rule refuses said in the dialog, and what Enter and Escape leave in
// the file.
#include "app/notas/uDialogoConfiguracoes.h"

#include "app/config/uConfigEncargos.h"
#include "platform/gui/uMensagem.h"
#include "tests/comum/uArquivosTeste.h"
#include "tests/comum/uTroca.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class DialogoConfiguracoesTeste : public testing::Test {
protected:
    // Opens the dialog over the file, runs passo once it has the keyboard,
    // and answers whether the dialog was accepted.
    bool Abrir(const std::function<void(TDialogoConfiguracoes&)>& passo) {
        TDialogoConfiguracoes dialogo(caminho, nullptr);
        QTimer::singleShot(0, &dialogo, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogo));
            passo(dialogo);
            if (dialogo.isVisible()) {
                aberto = true;
                dialogo.reject();
            }
        });
        return dialogo.exec() == QDialog::Accepted;
    }

    template <typename T> static T* Campo(QWidget& dialogo, const char* nome) {
        T* campo = dialogo.findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(campo, nullptr) << nome;
        return campo;
    }
    static QWidget* Foco() { return QApplication::focusWidget(); }
    static void Digitar(const QString& texto) { QTest::keyClicks(Foco(), texto); }
    static void Tecla(Qt::Key tecla) { QTest::keyClick(Foco(), tecla); }
    // The text of the field's caption (the label whose buddy it is).
    static QString Rotulo(QWidget& dialogo, QWidget* campo) {
        for (QLabel* rotulo : dialogo.findChildren<QLabel*>()) {
            if (rotulo->buddy() == campo) {
                return rotulo->text();
            }
        }
        return {};
    }
    static std::string Texto(QWidget& dialogo, const char* nome) {
        return Campo<QLabel>(dialogo, nome)->text().toStdString();
    }

    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("quiravel.ini");
    bool aberto = false; // still open after passo
    std::vector<std::string> mensagens;
    const TTroca<TExibidorMensagem> exibidor{DefinirExibidorMensagem,
                                             [this](const std::string& texto) {
                                                 mensagens.push_back(texto);
                                             }};
};

// The terms of the file in its comma form, the fine's field chosen; the
// clause follows what is typed; Enter saves both keys beside the rest.
TEST_F(DialogoConfiguracoesTeste, MostraOsEncargosDoArquivoEEnterSalva) {
    GravarBytes(caminho, "[Config]\r\nPraca=RIO\r\n\r\n[Encargos]\r\nMulta=2\r\nJurosAoMes=\r\n");
    EXPECT_TRUE(Abrir([&](TDialogoConfiguracoes& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Configurações"));
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(Campo<QGroupBox>(d, "grpEncargos")->title(),
                  QStringLiteral("Encargos por atraso"));
        auto* multa = Campo<QLineEdit>(d, "edtMulta");
        auto* juros = Campo<QLineEdit>(d, "edtJuros");
        EXPECT_EQ(Rotulo(d, multa), QStringLiteral("&Multa após o vencimento (%):"));
        EXPECT_EQ(Rotulo(d, juros), QStringLiteral("&Juros de mora ao mês (%):"));
        EXPECT_EQ(Campo<QPushButton>(d, "btnSalvar")->text(), QStringLiteral("&Salvar"));
        EXPECT_EQ(Campo<QPushButton>(d, "btnCancelar")->text(), QStringLiteral("Cancelar"));
        EXPECT_EQ(multa->text(), QStringLiteral("2,00"));
        EXPECT_EQ(juros->text(), QString());
        EXPECT_EQ(Foco(), multa);
        EXPECT_EQ(multa->selectedText(), QStringLiteral("2,00"));
        EXPECT_EQ(Texto(d, "lblClausula"), "As notas sairão com: Após o vencimento: multa de 2%.");
        EXPECT_FALSE(Campo<QLabel>(d, "lblErro")->isVisible());

        Digitar(QStringLiteral("1,5"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Foco(), juros);
        Digitar(QStringLiteral("1"));
        EXPECT_EQ(Texto(d, "lblClausula"),
                  "As notas sairão com: Após o vencimento: multa de 1,5% e juros de mora de 1% "
                  "ao mês.");
        Tecla(Qt::Key_Return);
    }));
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(LerBytes(caminho), "[Config]\r\nPraca=RIO\r\n\r\n[Encargos]\r\nMulta=1,50\r\n"
                                 "JurosAoMes=1,00\r\n");
}

// A fine above the cap is refused in the dialog, with the consumer code's
// reason, as it is typed; Enter then saves nothing and puts the keyboard back
// in the fine, chosen; put right, Enter saves it.
TEST_F(DialogoConfiguracoesTeste, MultaAcimaDoLimiteRecusadaNaJanela) {
    EXPECT_TRUE(Abrir([&](TDialogoConfiguracoes& d) {
        auto* multa = Campo<QLineEdit>(d, "edtMulta");
        auto* erro = Campo<QLabel>(d, "lblErro");
        EXPECT_EQ(Texto(d, "lblClausula"), "As notas sairão sem cláusula de encargos.");
        Digitar(QStringLiteral("2,01"));
        EXPECT_TRUE(erro->isVisible());
        EXPECT_EQ(erro->text().toStdString(), sMultaAcimaDoLimite.Texto() + ".");
        EXPECT_EQ(erro->text(),
                  QStringLiteral("A multa pode ser de no máximo 2,00% do valor em aberto: acima "
                                 "disso é proibida pelo Código de Defesa do Consumidor (art. 52, "
                                 "§ 1º)."));
        EXPECT_FALSE(Campo<QLabel>(d, "lblClausula")->isVisible());
        Tecla(Qt::Key_Tab);
        Digitar(QStringLiteral("1"));
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Foco(), multa);
        EXPECT_EQ(multa->selectedText(), QStringLiteral("2,01"));
        EXPECT_FALSE(Existe(caminho));

        Digitar(QStringLiteral("2"));
        EXPECT_FALSE(erro->isVisible());
        Tecla(Qt::Key_Return);
    }));
    EXPECT_TRUE(mensagens.empty()) << "said in the dialog, not in a message box";
    EXPECT_EQ(LerBytes(caminho), "[Encargos]\r\nMulta=2,00\r\nJurosAoMes=1,00\r\n");
}

// A text that is no percentage, in either field, is said with the text
// itself; Enter goes back to that field. A file edited by hand with such a
// text shows it as it is, to be put right.
TEST_F(DialogoConfiguracoesTeste, TextoQueNaoEPorcentagem) {
    GravarBytes(caminho, "[Encargos]\r\nMulta=abc\r\nJurosAoMes=1,00\r\n");
    EXPECT_FALSE(Abrir([&](TDialogoConfiguracoes& d) {
        auto* multa = Campo<QLineEdit>(d, "edtMulta");
        auto* juros = Campo<QLineEdit>(d, "edtJuros");
        EXPECT_EQ(multa->text(), QStringLiteral("abc"));
        EXPECT_EQ(Texto(d, "lblErro"),
                  "\"abc\" não é uma porcentagem: escreva-a com vírgula decimal, como em 2,00.");
        Digitar(QStringLiteral("0,5"));
        Tecla(Qt::Key_Tab);
        Digitar(QStringLiteral("1%"));
        EXPECT_EQ(Texto(d, "lblErro"),
                  "\"1%\" não é uma porcentagem: escreva-a com vírgula decimal, como em 2,00.");
        Tecla(Qt::Key_Tab); // to Salvar
        Tecla(Qt::Key_Return);
        EXPECT_EQ(Foco(), juros);
        EXPECT_EQ(juros->selectedText(), QStringLiteral("1%"));
    }));
    EXPECT_TRUE(aberto);
    EXPECT_EQ(LerBytes(caminho), "[Encargos]\r\nMulta=abc\r\nJurosAoMes=1,00\r\n");
}

// Escape closes without writing; so does Salvar with nothing changed.
TEST_F(DialogoConfiguracoesTeste, EscapeENadaMudadoNaoGravam) {
    EXPECT_FALSE(Abrir([](TDialogoConfiguracoes&) {
        Digitar(QStringLiteral("2"));
        Tecla(Qt::Key_Escape);
    }));
    EXPECT_FALSE(aberto);
    EXPECT_FALSE(Existe(caminho));
    EXPECT_TRUE(Abrir([](TDialogoConfiguracoes&) { Tecla(Qt::Key_Return); }));
    EXPECT_FALSE(Existe(caminho)) << "no terms, none to write";
}

// A settings file that cannot be written is said, and the dialog stays open
// with what was typed.
TEST_F(DialogoConfiguracoesTeste, ArquivoQueNaoSeGravaDizPorQue) {
    std::filesystem::create_directory(caminho);
    EXPECT_FALSE(Abrir([&](TDialogoConfiguracoes& d) {
        EXPECT_NE(Texto(d, "lblErro").find("quiravel.ini"), std::string::npos);
        Digitar(QStringLiteral("2"));
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Campo<QLineEdit>(d, "edtMulta")->text(), QStringLiteral("2"));
    }));
    ASSERT_EQ(mensagens.size(), 1U);
    EXPECT_NE(mensagens[0].find("quiravel.ini"), std::string::npos);
}

} // namespace
