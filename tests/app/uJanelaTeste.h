#pragma once
// Drives the main window as a user does: keys to the focused control, clicks,
// and a recorder in place of the message box. Each test starts from a clean
// folder state: no quiravel.ini beside the test program, and a register of
// issued notes of its own in a temporary folder, not yet made.

#include "app/config/uConfig.h"
#include "app/controles/uBotaoGlifo.h"
#include "app/controles/uEditMaiusculas.h"
#include "app/controles/uRotuloClicavel.h"
#include "app/controles/uSeletorData.h"
#include "app/principal/uFormPrincipal.h"
#include "app/principal/uRegistroPrograma.h"
#include "platform/gui/uMensagem.h"
#include "registro/uPendentes.h"
#include "registro/uRegistroSqlite.h"
#include "tests/comum/uArquivosTeste.h"
#include "tests/comum/uTroca.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// Failures show texts as texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}
QT_END_NAMESPACE

// The window's controls, found by their object names as a user's tool finds
// them, under the names the form gives them.
struct TControlesJanela {
    explicit TControlesJanela(QWidget& janela)
        : Image1(Controle<TRotuloClicavel>(janela, "Image1")),
          edtNumero(Controle<TEditMaiusculas>(janela, "edtNumero")),
          dtpData_Emissao(Controle<TSeletorData>(janela, "dtpData_Emissao")),
          dtpData_Vencimento(Controle<TSeletorData>(janela, "dtpData_Vencimento")),
          edtValor(Controle<TEditMaiusculas>(janela, "edtValor")),
          edtCredor_Nome(Controle<TEditMaiusculas>(janela, "edtCredor_Nome")),
          edtCredor_CPF_CNPJ(Controle<TEditMaiusculas>(janela, "edtCredor_CPF_CNPJ")),
          edtPraca_Pagto(Controle<TEditMaiusculas>(janela, "edtPraca_Pagto")),
          mmoValorExtenso(Controle<QPlainTextEdit>(janela, "mmoValorExtenso")),
          edtEmitente_Nome(Controle<TEditMaiusculas>(janela, "edtEmitente_Nome")),
          edtEmitente_CPF_CNPJ(Controle<TEditMaiusculas>(janela, "edtEmitente_CPF_CNPJ")),
          edtEmitente_Endereco(Controle<TEditMaiusculas>(janela, "edtEmitente_Endereco")),
          btnImprimir(Controle<TBotaoGlifo>(janela, "btnImprimir")),
          btnSair(Controle<TBotaoGlifo>(janela, "btnSair")),
          btnCarne(Controle<TBotaoGlifo>(janela, "btnCarne")),
          btnNotas(Controle<TBotaoGlifo>(janela, "btnNotas")),
          lblProp(Controle<TRotuloClicavel>(janela, "lblProp")) {}

    TRotuloClicavel* Image1;
    TEditMaiusculas* edtNumero;
    TSeletorData* dtpData_Emissao;
    TSeletorData* dtpData_Vencimento;
    TEditMaiusculas* edtValor;
    TEditMaiusculas* edtCredor_Nome;
    TEditMaiusculas* edtCredor_CPF_CNPJ;
    TEditMaiusculas* edtPraca_Pagto;
    QPlainTextEdit* mmoValorExtenso;
    TEditMaiusculas* edtEmitente_Nome;
    TEditMaiusculas* edtEmitente_CPF_CNPJ;
    TEditMaiusculas* edtEmitente_Endereco;
    TBotaoGlifo* btnImprimir;
    TBotaoGlifo* btnSair;
    TBotaoGlifo* btnCarne;
    TBotaoGlifo* btnNotas;
    TRotuloClicavel* lblProp;

    // The window's single-line edits, in tab order.
    std::vector<TEditMaiusculas*> Edicoes() const {
        return {edtNumero,      edtValor,         edtCredor_Nome,       edtCredor_CPF_CNPJ,
                edtPraca_Pagto, edtEmitente_Nome, edtEmitente_CPF_CNPJ, edtEmitente_Endereco};
    }

private:
    template <typename T> static T* Controle(QWidget& janela, const char* nome) {
        T* controle = janela.findChild<T*>(QString::fromLatin1(nome));
        if (controle == nullptr) {
            throw std::logic_error(std::string("a janela não tem o controle ") + nome);
        }
        return controle;
    }
};

class JanelaTeste : public testing::Test {
protected:
    void SetUp() override { Limpar(); }

    void TearDown() override {
        if (form) {
            form->hide();
            form.reset();
        }
        Limpar();
    }

    // No settings file beside the test program, nor jobs kept aside there.
    static void Limpar() {
        QFile::remove(QString::fromStdString(CaminhoConfig()));
        const QFileInfo pendentes(QString::fromStdString(CaminhoPendentes(CaminhoConfig())));
        QDir pasta = pendentes.dir();
        for (const QString& nome :
             pasta.entryList({pendentes.fileName() + QStringLiteral("*")}, QDir::Files)) {
            pasta.remove(nome);
        }
    }

    // Builds and shows the window, as the program does at start.
    TControlesJanela& Abrir() {
        form = std::make_unique<TformPrincipal>();
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return controles.emplace(*form);
    }

    static QWidget* Foco() { return QApplication::focusWidget(); }

    // Types text into the focused control, one key press per character,
    // accented letters included.
    static void Digitar(const QString& texto) {
        for (const QChar c : texto) {
            QWidget* alvo = Foco();
            ASSERT_NE(alvo, nullptr);
            const int tecla = c.isDigit() || c.isUpper() ? c.unicode() : 0;
            QKeyEvent pressiona(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(alvo, &pressiona);
            QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(alvo, &solta);
        }
    }

    static void Tecla(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Foco(), static_cast<Qt::Key>(tecla), mods);
    }

    // Puts the text on the clipboard and pastes it into the focused control
    // with the platform's paste keys (Ctrl+V).
    static void Colar(const QString& texto) {
        QGuiApplication::clipboard()->setText(texto);
        QTest::keySequence(Foco(), QKeySequence::Paste);
    }

    // Moves the focus as a click in the control would.
    static void Focar(QWidget* w) {
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    // The window's register: quiravel.db in a folder of the test's own.
    TPastaTemporaria pastaRegistro;
    const std::string caminhoRegistro = pastaRegistro.Caminho("quiravel.db");
    int registrosFeitos = 0; // registers the window has made
    const TTroca<TFabricaRegistro> fabricaRegistro{
        DefinirFabricaRegistro, [this] {
            ++registrosFeitos;
            return std::unique_ptr<TRegistro>(std::make_unique<TRegistroSqlite>(caminhoRegistro));
        }};

    std::vector<std::string> mensagens;
    const TTroca<TExibidorMensagem> exibidor{DefinirExibidorMensagem,
                                             [this](const std::string& texto) {
                                                 mensagens.push_back(texto);
                                             }};
    std::unique_ptr<TformPrincipal> form;
    std::optional<TControlesJanela> controles;
};
