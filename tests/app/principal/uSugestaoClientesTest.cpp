// The issuer field's suggestions of past customers, as a user meets them:
// the list after three letters, choosing with the arrows, Enter and the
// mouse, Escape, and every key as before while no list shows (Enter prints).
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "tests/app/uJanelaTeste.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

TDadosNota NotaPara(const std::string& emitente, const std::string& documento,
                    const std::string& endereco) {
    TDadosNota nota;
    nota.Numero = "1";
    nota.Centavos = 1000;
    nota.EmitenteNome = emitente;
    nota.EmitenteCpfCnpj = documento;
    nota.EmitenteEndereco = endereco;
    return nota;
}

class SugestaoTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
    }

    // Past customers, each from a note printed to them.
    void Clientes() {
        TRegistroSqlite registro(caminhoRegistro);
        for (const TDadosNota& nota :
             {NotaPara("ANA LIMA", "52998224725", "RUA DAS FLORES, 1"),
              NotaPara("ANABELA COSTA", "", "AV. BRASIL, 200"),
              NotaPara("ÂNGELA MÜLLER", "11222333000181", "RUA DAS ACÁCIAS, 45"),
              NotaPara("BRUNO SOUZA", "11144477735", "RUA B, 2")}) {
            registro.Registrar(TrabalhoAvulso(nota, "PDF"));
        }
    }

    // The window with a note ready to print, the issuer's fields empty and
    // the focus in the issuer's name.
    TControlesJanela& AbrirNoEmitente() {
        TControlesJanela& ui = Abrir();
        ui.edtNumero->setText(QStringLiteral("7"));
        ui.edtValor->setText(QStringLiteral("10,00"));
        ui.dtpData_Emissao->DefinirData(QDate(2026, 12, 1));
        ui.dtpData_Vencimento->DefinirData(QDate(2026, 12, 31));
        Focar(ui.edtEmitente_Nome);
        return ui;
    }

    QCompleter* Completador() const {
        return controles->edtEmitente_Nome->findChild<QCompleter*>(
            QStringLiteral("sugestaoClientes"));
    }
    bool ListaAberta() const {
        return Completador() != nullptr && Completador()->popup()->isVisible();
    }
    std::vector<std::string> Sugeridos() const {
        std::vector<std::string> textos;
        const QAbstractItemModel* m = Completador()->completionModel();
        for (int r = 0; r < m->rowCount(); ++r) {
            textos.push_back(m->index(r, 0).data().toString().toStdString());
        }
        return textos;
    }

    // Keys as the system delivers them: to the open list, when one is open.
    static QWidget* Alvo() {
        QWidget* lista = QApplication::activePopupWidget();
        return lista != nullptr ? lista : Foco();
    }
    static void Teclar(int tecla) { QTest::keyClick(Alvo(), static_cast<Qt::Key>(tecla)); }
    static void Escrever(const QString& texto) {
        for (const QChar c : texto) {
            const int tecla = c.isDigit() || c.isUpper() ? c.unicode() : 0;
            QKeyEvent pressiona(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Alvo(), &pressiona);
            QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Alvo(), &solta);
        }
    }

    QTemporaryDir pasta;
    int escolhas = 0; // print commands that reached the printer's choice
    const TTroca<TEscolhaImpressora> escolha{
        DefinirEscolhaImpressora, [this](QPrinter& impressora) {
            ++escolhas;
            return ImpressoraPdf(impressora,
                                 pasta.filePath(QStringLiteral("nota%1.pdf").arg(escolhas)));
        }};
};

TEST_F(SugestaoTeste, TresLetrasMostramOsClientesEEscolherPreencheOsCampos) {
    Clientes();
    TControlesJanela& ui = AbrirNoEmitente();
    Escrever(QStringLiteral("an"));
    EXPECT_FALSE(ListaAberta()) << "two letters";
    Escrever(QStringLiteral("a"));
    ASSERT_TRUE(ListaAberta());
    EXPECT_EQ(Sugeridos(),
              (std::vector<std::string>{"ANA LIMA — 529.982.247-25", "ANABELA COSTA"}));
    EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("ANA"));
    // The arrows move in the list without touching what was typed.
    Teclar(Qt::Key_Down);
    Teclar(Qt::Key_Down);
    EXPECT_EQ(Completador()->popup()->currentIndex().row(), 1);
    EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("ANA"));
    Teclar(Qt::Key_Return);
    EXPECT_FALSE(ListaAberta());
    EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("ANABELA COSTA"));
    EXPECT_EQ(ui.edtEmitente_CPF_CNPJ->text(), QString());
    EXPECT_EQ(ui.edtEmitente_Endereco->text(), QStringLiteral("AV. BRASIL, 200"));
    EXPECT_EQ(Foco(), ui.edtEmitente_Nome);
    EXPECT_EQ(escolhas, 0) << "the Enter that chose did not print";

    // Accents aside, and a document put in its mask; chosen by a click.
    ui.edtEmitente_Nome->clear();
    Escrever(QStringLiteral("ange"));
    ASSERT_TRUE(ListaAberta());
    EXPECT_EQ(Sugeridos(), std::vector<std::string>{"ÂNGELA MÜLLER — 11.222.333/0001-81"});
    QAbstractItemView* lista = Completador()->popup();
    const QModelIndex primeiro = lista->model()->index(0, 0);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(primeiro).center());
    EXPECT_FALSE(ListaAberta());
    EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("ÂNGELA MÜLLER"));
    EXPECT_EQ(ui.edtEmitente_CPF_CNPJ->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(ui.edtEmitente_Endereco->text(), QStringLiteral("RUA DAS ACÁCIAS, 45"));

    // With no list showing, Enter prints, as always.
    Tecla(Qt::Key_Return);
    EXPECT_EQ(escolhas, 1);
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(SugestaoTeste, EscFechaALista_SemListaTudoComoAntes) {
    Clientes();
    TControlesJanela& ui = AbrirNoEmitente();
    ui.edtEmitente_CPF_CNPJ->setText(QStringLiteral("529.982.247-25"));
    Escrever(QStringLiteral("bru"));
    ASSERT_TRUE(ListaAberta());
    Teclar(Qt::Key_Down);
    // Escape closes the list and leaves the fields as typed.
    Teclar(Qt::Key_Escape);
    EXPECT_FALSE(ListaAberta());
    EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("BRU"));
    EXPECT_EQ(ui.edtEmitente_CPF_CNPJ->text(), QStringLiteral("529.982.247-25"));
    EXPECT_TRUE(form->isVisible()) << "Escape does nothing else";
    // A name no customer starts with: no list; Tab, the arrows and Enter do
    // what they always did.
    Escrever(QStringLiteral("xx"));
    EXPECT_FALSE(ListaAberta());
    Tecla(Qt::Key_Down);
    EXPECT_FALSE(ListaAberta());
    EXPECT_EQ(Foco(), ui.edtEmitente_Nome);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), ui.edtEmitente_CPF_CNPJ);
    Focar(ui.edtEmitente_Nome);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(escolhas, 1);
    // Text the program sets suggests nothing.
    ui.edtEmitente_Nome->setText(QStringLiteral("ANA"));
    EXPECT_FALSE(ListaAberta());
    EXPECT_TRUE(mensagens.empty());
}

// No register yet: typing suggests nothing, creates no file, and Enter prints.
TEST_F(SugestaoTeste, SemRegistroNadaSugereENadaCria) {
    TControlesJanela& ui = AbrirNoEmitente();
    Escrever(QStringLiteral("ana lima"));
    EXPECT_FALSE(ListaAberta());
    EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("ANA LIMA"));
    EXPECT_FALSE(Existe(caminhoRegistro));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(escolhas, 1);
    EXPECT_TRUE(mensagens.empty());
}

// A register that cannot be read suggests nothing and says nothing while the
// user types; the file is left as it was.
TEST_F(SugestaoTeste, RegistroDanificadoNadaSugereSemMensagem) {
    const std::string lixo(8192, '\x42');
    GravarBytes(caminhoRegistro, lixo);
    TControlesJanela& ui = AbrirNoEmitente();
    Escrever(QStringLiteral("angela"));
    EXPECT_FALSE(ListaAberta());
    EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("ANGELA"));
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(LerBytes(caminhoRegistro), lixo);
}

} // namespace
