// The live rules of the window's fields, the print command's checks and the
// home-page link, driven as the user does.

#include "platform/core/uRegional.h"
#include "platform/gui/uNavegador.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "printing/uNota.h"
#include "tests/app/uJanelaTeste.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uTroca.h"
#include "tests/printing/uLeituraPdf.h"

#include <QFileInfo>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>

namespace {

QString Memo(TControlesJanela& ui) {
    return ui.mmoValorExtenso->toPlainText();
}

TEST_F(JanelaTeste, MemoAcompanhaCadaTeclaDoValor) {
    TControlesJanela& ui = Abrir();
    Focar(ui.edtValor);
    const char* const esperado[] = {"UM REAL", "DOZE REAIS", "CENTO E VINTE E TRÊS REAIS",
                                    "UM MIL E DUZENTOS E TRINTA E QUATRO REAIS"};
    for (int i = 0; i < 4; ++i) {
        Digitar(QString(QChar(u'1' + i)));
        EXPECT_EQ(Memo(ui), QString::fromUtf8(esperado[i])) << "depois de " << i + 1 << " teclas";
    }
}

// Every line of the memo lies whole inside its box; the message counts them.
testing::AssertionResult LinhasDentroDoMemo(const QPlainTextEdit* memo) {
    const int altura = memo->viewport()->height();
    int linhas = 0;
    for (QTextBlock bloco = memo->document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        for (int i = 0; i < bloco.layout()->lineCount(); ++i) {
            QTextCursor cursor(bloco);
            cursor.setPosition(bloco.position() + bloco.layout()->lineAt(i).textStart());
            const QRect linha = memo->cursorRect(cursor);
            if (linha.top() < 0 || linha.bottom() >= altura) {
                return testing::AssertionFailure()
                       << "line " << linhas + 1 << " at " << linha.top() << ".." << linha.bottom()
                       << ", the box is " << altura << " high";
            }
            ++linhas;
        }
    }
    return testing::AssertionSuccess() << linhas << " lines";
}

TEST_F(JanelaTeste, MemoMostraTodasAsLinhasDosMaioresValores) {
    TControlesJanela& ui = Abrir();
    const int tamanhoDaJanela = ui.mmoValorExtenso->font().pixelSize();
    // The largest amount, and the one whose words are the widest.
    for (const char* valor : {"999999999999,99", "454454454454,54"}) {
        Focar(ui.edtValor);
        ui.edtValor->selectAll();
        Digitar(QString::fromUtf8(valor));
        ASSERT_TRUE(Memo(ui).endsWith(QStringLiteral(" CENTAVOS"))) << Memo(ui).toStdString();
        EXPECT_TRUE(LinhasDentroDoMemo(ui.mmoValorExtenso)) << valor;
        EXPECT_GE(ui.mmoValorExtenso->document()->defaultFont().pixelSize(), 10)
            << valor << ": still read at a glance";
        Tecla(Qt::Key_Tab); // re-written in the money form: the same words
        EXPECT_TRUE(LinhasDentroDoMemo(ui.mmoValorExtenso)) << valor;
    }
    // A short amount gets the window's font back.
    Focar(ui.edtValor);
    ui.edtValor->selectAll();
    Digitar(QStringLiteral("1500"));
    EXPECT_TRUE(LinhasDentroDoMemo(ui.mmoValorExtenso));
    EXPECT_EQ(ui.mmoValorExtenso->document()->defaultFont().pixelSize(), tamanhoDaJanela);
}

struct TCasoValor {
    const char* Nome;
    const char* Digitado;
    const char* MemoAoDigitar;
    const char* CampoAoSair;
    const char* MemoAoSair;
};

class CampoValor : public JanelaTeste, public testing::WithParamInterface<TCasoValor> {};

TEST_P(CampoValor, MemoAoDigitarECampoReescritoAoSair) {
    const TCasoValor& c = GetParam();
    TControlesJanela& ui = Abrir();
    Focar(ui.edtValor);
    Digitar(QString::fromUtf8(c.Digitado));
    EXPECT_EQ(Memo(ui), QString::fromUtf8(c.MemoAoDigitar));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(ui.edtValor->text(), QString::fromUtf8(c.CampoAoSair));
    EXPECT_EQ(Memo(ui), QString::fromUtf8(c.MemoAoSair));
    EXPECT_TRUE(mensagens.empty());
}

// The field's rules, text by text, run in their own table (textutil); here,
// the memo and the field wired to them.
INSTANTIATE_TEST_SUITE_P(
    Casos, CampoValor,
    testing::Values(
        // With centavos the last comma is the one before them, so this one stays.
        TCasoValor{"TresCasasDecimais", "1.234,567",
                   "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SETE CENTAVOS",
                   "1.234,57",
                   "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SETE CENTAVOS"}),
    NomeDoCaso());

TEST_F(JanelaTeste, ValorComPontoComoSeparadorDecimal) {
    TConfiguracaoRegional eua = Regional();
    eua.SeparadorDecimal = ".";
    eua.SeparadorMilhar = ",";
    const TTroca regional(DefinirRegional, eua);
    TControlesJanela& ui = Abrir();
    Focar(ui.edtValor);
    Digitar(QStringLiteral("1.234,56")); // reads 1.23456
    EXPECT_EQ(Memo(ui), QStringLiteral("UM REAL E VINTE E TRÊS CENTAVOS"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(ui.edtValor->text(), QStringLiteral("1.23"));
    ui.edtValor->setText(QStringLiteral("1234567.5"));
    Focar(ui.edtValor);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(ui.edtValor->text(), QStringLiteral("1,234,567.50"));
}

TEST_F(JanelaTeste, CpfECnpjGanhamAMascaraAoSair) {
    TControlesJanela& ui = Abrir();
    Focar(ui.edtCredor_CPF_CNPJ);
    Digitar(QStringLiteral("11144477735"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(ui.edtCredor_CPF_CNPJ->text(), QStringLiteral("111.444.777-35"));
    Focar(ui.edtEmitente_CPF_CNPJ);
    Digitar(QStringLiteral("11222333000181"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(ui.edtEmitente_CPF_CNPJ->text(), QStringLiteral("11.222.333/0001-81"));
    // Not a whole number: unchanged, no message, the focus moves on.
    Focar(ui.edtCredor_CPF_CNPJ);
    ui.edtCredor_CPF_CNPJ->clear();
    Digitar(QStringLiteral("123"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(ui.edtCredor_CPF_CNPJ->text(), QStringLiteral("123"));
    EXPECT_EQ(Foco(), ui.edtPraca_Pagto);
    // A company registered with letters, typed in lower case.
    Focar(ui.edtCredor_CPF_CNPJ);
    ui.edtCredor_CPF_CNPJ->clear();
    Digitar(QStringLiteral("12abc34501de35"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(ui.edtCredor_CPF_CNPJ->text(), QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_TRUE(mensagens.empty());
}

// Line breaks, tabs and other control characters pasted into a single-line
// field become blanks: the field shows blanks there, and the note printed and
// the settings file saved must read what it shows. The rules' own table holds
// the other texts.
struct TCasoQuebra {
    const char* Nome;
    const char* Colado;   // UTF-8
    const char* Esperado; // at most 10 characters, so that edtNumero takes it whole
};

class ColarQuebras : public JanelaTeste, public testing::WithParamInterface<TCasoQuebra> {};

TEST_P(ColarQuebras, ViramBrancosNoCampoNaNotaENoArquivo) {
    const QString esperado = QString::fromUtf8(GetParam().Esperado);
    TControlesJanela& ui = Abrir();
    for (TEditMaiusculas* edicao : ui.Edicoes()) {
        Focar(edicao);
        Colar(QString::fromUtf8(GetParam().Colado));
        EXPECT_EQ(edicao->text(), esperado) << edicao->objectName().toStdString();
        EXPECT_EQ(edicao->displayText(), edicao->text()) << edicao->objectName().toStdString();
    }
    const std::string texto = esperado.toStdString();
    const TDadosNota nota = form->DadosNota();
    EXPECT_EQ(nota.Numero, texto);
    EXPECT_EQ(nota.CredorNome, texto);
    EXPECT_EQ(nota.PracaPagamento, texto);
    EXPECT_EQ(nota.EmitenteNome, texto);
    EXPECT_EQ(nota.EmitenteEndereco, texto);
    form->close();
    const TCamposLembrados salvos = CarregarConfig(CaminhoConfig());
    EXPECT_EQ(salvos.CredorNome, texto);
    EXPECT_EQ(salvos.Praca, texto);
    EXPECT_EQ(salvos.EmitenteEndereco, texto);
}

INSTANTIATE_TEST_SUITE_P(Casos, ColarQuebras,
                         testing::Values(TCasoQuebra{"QuebraNoMeioENoFim", "x\ty\n", "X Y"}),
                         NomeDoCaso());

TEST_F(JanelaTeste, TextoPostoPeloProgramaTambemFicaNumaLinha) {
    TControlesJanela& ui = Abrir();
    // A tab kept in the settings file, for one.
    ui.edtEmitente_Endereco->setText(QStringLiteral("rua a\t12"));
    EXPECT_EQ(ui.edtEmitente_Endereco->text(), QStringLiteral("RUA A 12"));
    Focar(ui.edtCredor_Nome);
    Digitar(QStringLiteral("ab"));
    Tecla(Qt::Key_Left);
    ui.edtCredor_Nome->insert(QStringLiteral("x\r\ny"));
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("AX YB"));
    EXPECT_EQ(ui.edtCredor_Nome->cursorPosition(), 4) << "the caret stays behind the insertion";
}

// The menu that the right button opens on the focused control.
QMenu* MenuDeContexto() {
    QWidget* alvo = QApplication::focusWidget();
    const QPoint ponto = alvo->rect().center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, ponto, alvo->mapToGlobal(ponto));
    QApplication::sendEvent(alvo, &evento);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Picks the menu's entry by its caption, as QLineEdit writes it: "&Undo", "&Paste".
void EscolherNoMenu(QMenu* menu, const QString& legenda) {
    ASSERT_NE(menu, nullptr);
    QAction* escolhida = nullptr;
    for (QAction* acao : menu->actions()) {
        if (acao->text().section(u'\t', 0, 0) == legenda) {
            escolhida = acao;
        }
    }
    ASSERT_NE(escolhida, nullptr) << legenda.toStdString();
    EXPECT_TRUE(escolhida->isEnabled()) << legenda.toStdString();
    menu->setActiveAction(escolhida);
    QTest::keyClick(menu, Qt::Key_Return);
}

// Text dragged from another program enters the control and is dropped at its
// right end.
void Soltar(QWidget* alvo, const QString& texto) {
    QMimeData dados;
    dados.setText(texto);
    const QPoint ponto(alvo->width() - 4, alvo->height() / 2);
    QDragEnterEvent entra(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &entra);
    ASSERT_TRUE(entra.isAccepted());
    QDropEvent solta(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &solta);
}

void Desfazer() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
}

// Every way a user puts text into a field upper-cases it without losing the
// undo history: Ctrl+Z takes back a paste or a drop alone, and a run of typing
// (from the keyboard or an input method) whole.
enum class TEntrada { Teclas, CtrlV, ShiftInsert, MenuColar, MetodoDeEntrada, Soltar };

struct TCasoEntrada {
    const char* Nome;
    TEntrada Entrada;
    const char* DepoisDeDesfazer;
};

class EntradaEmMaiusculas : public JanelaTeste, public testing::WithParamInterface<TCasoEntrada> {
protected:
    static void Entrar(TEntrada entrada, const QString& texto) {
        QWidget* alvo = Foco();
        switch (entrada) {
        case TEntrada::Teclas:
            Digitar(texto);
            break;
        case TEntrada::CtrlV:
            Colar(texto);
            break;
        case TEntrada::ShiftInsert:
            QGuiApplication::clipboard()->setText(texto);
            Tecla(Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case TEntrada::MenuColar:
            QGuiApplication::clipboard()->setText(texto);
            EscolherNoMenu(MenuDeContexto(), QLineEdit::tr("&Paste"));
            break;
        case TEntrada::MetodoDeEntrada: {
            QInputMethodEvent evento;
            evento.setCommitString(texto);
            QApplication::sendEvent(alvo, &evento);
            break;
        }
        case TEntrada::Soltar:
            Soltar(alvo, texto);
            break;
        }
    }
};

TEST_P(EntradaEmMaiusculas, ConverteEDesfazVoltaAoTextoAnterior) {
    TControlesJanela& ui = Abrir();
    Focar(ui.edtEmitente_Endereco);
    Digitar(QStringLiteral("rua a, "));
    Entrar(GetParam().Entrada, QStringLiteral("são joão"));
    EXPECT_EQ(ui.edtEmitente_Endereco->text(), QStringLiteral("RUA A, SÃO JOÃO"));
    EXPECT_EQ(ui.edtEmitente_Endereco->cursorPosition(), 15);
    Desfazer();
    EXPECT_EQ(ui.edtEmitente_Endereco->text(), QString::fromUtf8(GetParam().DepoisDeDesfazer));
    QTest::keySequence(Foco(), QKeySequence::Redo);
    EXPECT_EQ(ui.edtEmitente_Endereco->text(), QStringLiteral("RUA A, SÃO JOÃO"));
}

// The bidirectional controls would draw a name in another order than the one
// stored and printed ("\u202ELATOT" shows "TOTAL"): no way in lets them through.
TEST_P(EntradaEmMaiusculas, ControlesDeDirecaoNaoEntram) {
    TControlesJanela& ui = Abrir();
    Focar(ui.edtEmitente_Endereco);
    Digitar(QStringLiteral("rua a, "));
    Entrar(GetParam().Entrada,
           QStringLiteral(
               "\u202Elatot\u202C \u2067x\u2069\u200F\u200E\u202A\u202B\u202D\u2066\u2068\u061C"));
    EXPECT_EQ(ui.edtEmitente_Endereco->text(), QStringLiteral("RUA A, LATOT X"));
    EXPECT_EQ(ui.edtEmitente_Endereco->cursorPosition(), 14);
}

INSTANTIATE_TEST_SUITE_P(
    Caminhos, EntradaEmMaiusculas,
    testing::Values(TCasoEntrada{"Teclas", TEntrada::Teclas, ""},
                    TCasoEntrada{"CtrlV", TEntrada::CtrlV, "RUA A, "},
                    TCasoEntrada{"ShiftInsert", TEntrada::ShiftInsert, "RUA A, "},
                    TCasoEntrada{"MenuColar", TEntrada::MenuColar, "RUA A, "},
                    TCasoEntrada{"MetodoDeEntrada", TEntrada::MetodoDeEntrada, ""},
                    TCasoEntrada{"Soltar", TEntrada::Soltar, "RUA A, "}),
    NomeDoCaso());

TEST_F(JanelaTeste, DesfazerVoltaPassoAPassoPeloTecladoEPeloMenu) {
    TControlesJanela& ui = Abrir();
    Focar(ui.edtCredor_Nome);
    Digitar(QStringLiteral("joão "));
    Colar(QStringLiteral("da\nsilva"));
    Digitar(QStringLiteral("!"));
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("JOÃO DA SILVA!"));
    // The paste is a step of its own, between the typing before and after it.
    Desfazer();
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("JOÃO DA SILVA"));
    EscolherNoMenu(MenuDeContexto(), QLineEdit::tr("&Undo"));
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("JOÃO "));
    EXPECT_EQ(Foco(), ui.edtCredor_Nome);
    Desfazer();
    EXPECT_TRUE(ui.edtCredor_Nome->text().isEmpty());
    // Over a selection, the paste replaces it, and undo brings it back.
    Digitar(QStringLiteral("maria souza"));
    ui.edtCredor_Nome->setSelection(6, 5);
    Colar(QStringLiteral("lima"));
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("MARIA LIMA"));
    Desfazer();
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("MARIA SOUZA"));
    EXPECT_TRUE(mensagens.empty());
}

// A paste into the number field, which holds ten characters, inserts as much
// as the room left takes, counted in characters after upper-casing; a
// selection that the paste replaces makes room. The rules' own table holds the
// other texts; here the keys make the selection.
struct TCasoColarNoNumero {
    const char* Nome;
    const char* Digitado;
    int InicioSelecao; // -1: no selection, the caret at the end
    int TamanhoSelecao;
    const char* Colado;
    const char* Esperado;
    const char* AntesDoCursor;
};

class ColarNoNumero : public JanelaTeste, public testing::WithParamInterface<TCasoColarNoNumero> {};

TEST_P(ColarNoNumero, InsereOQueCabe) {
    const TCasoColarNoNumero& c = GetParam();
    TControlesJanela& ui = Abrir();
    ASSERT_EQ(Foco(), ui.edtNumero);
    Digitar(QString::fromUtf8(c.Digitado));
    if (c.InicioSelecao >= 0) {
        Tecla(Qt::Key_Home);
        for (int i = 0; i < c.InicioSelecao; ++i) {
            Tecla(Qt::Key_Right);
        }
        for (int i = 0; i < c.TamanhoSelecao; ++i) {
            Tecla(Qt::Key_Right, Qt::ShiftModifier);
        }
    }
    Colar(QString::fromUtf8(c.Colado));
    const QString texto = ui.edtNumero->text();
    EXPECT_EQ(texto, QString::fromUtf8(c.Esperado));
    EXPECT_EQ(texto.left(ui.edtNumero->cursorPosition()), QString::fromUtf8(c.AntesDoCursor));
}

TEST_F(JanelaTeste, TextoSoltoNoNumeroEntraAteOLimite) {
    TControlesJanela& ui = Abrir();
    Digitar(QStringLiteral("123"));
    Soltar(ui.edtNumero, QStringLiteral("4567890ab"));
    EXPECT_EQ(ui.edtNumero->text(), QStringLiteral("1234567890"));
}

INSTANTIATE_TEST_SUITE_P(Casos, ColarNoNumero,
                         testing::Values(TCasoColarNoNumero{"SobreASelecao", "12345678", 3, 2,
                                                            "abcdef", "123ABCD678", "123ABCD"}),
                         NomeDoCaso());

// The print command with a chooser that counts jobs and prints to PDF files.
class ImprimirTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
    }

    int Pdfs() const {
        return static_cast<int>(QDir(pasta.path()).entryList({QStringLiteral("*.pdf")}).size());
    }

    QTemporaryDir pasta;
    int escolhas = 0;
    bool cancelar = false;
    const TTroca<TEscolhaImpressora> escolha{
        DefinirEscolhaImpressora, [this](QPrinter& impressora) {
            ++escolhas;
            if (cancelar) {
                return false;
            }
            return ImpressoraPdf(impressora,
                                 pasta.filePath(QStringLiteral("nota%1.pdf").arg(escolhas)));
        }};
};

TEST_F(ImprimirTeste, SoODocumentoDoCredorEApontadoQuandoOsDoisSaoInvalidos) {
    TControlesJanela& ui = Abrir();
    ui.edtCredor_CPF_CNPJ->setText(QStringLiteral("111.444.777-36"));
    ui.edtEmitente_CPF_CNPJ->setText(QStringLiteral("abc"));
    ui.edtValor->setText(QStringLiteral("1500"));
    Tecla(Qt::Key_Return);
    ASSERT_EQ(mensagens, std::vector<std::string>{"CPF/CNPJ inválido."});
    EXPECT_EQ(Foco(), ui.edtCredor_CPF_CNPJ);
    EXPECT_EQ(ui.edtValor->text(), QStringLiteral("1500")) << "the amount is not re-written";
    EXPECT_EQ(escolhas, 0);

    mensagens.clear();
    ui.edtCredor_CPF_CNPJ->setText(QStringLiteral("11144477735"));
    QTest::mouseClick(ui.btnImprimir, Qt::LeftButton);
    ASSERT_EQ(mensagens, std::vector<std::string>{"CPF/CNPJ inválido."});
    EXPECT_EQ(Foco(), ui.edtEmitente_CPF_CNPJ);

    // A field of blanks is not empty, and is refused.
    mensagens.clear();
    ui.edtEmitente_CPF_CNPJ->setText(QStringLiteral(" "));
    QTest::mouseClick(ui.btnImprimir, Qt::LeftButton);
    EXPECT_EQ(mensagens, std::vector<std::string>{"CPF/CNPJ inválido."});
    EXPECT_EQ(escolhas, 0);
}

TEST_F(ImprimirTeste, DocumentoColadoDeUmaPlanilhaImprime) {
    TControlesJanela& ui = Abrir();
    Focar(ui.edtCredor_CPF_CNPJ);
    Colar(QStringLiteral("111.444.777-35\r\n"));
    Focar(ui.edtValor);
    Colar(QStringLiteral("1500\n"));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    EXPECT_EQ(Pdfs(), 1);
}

TEST_F(ImprimirTeste, ValorSemDigitosEReescritoERecusado) {
    TControlesJanela& ui = Abrir();
    ui.edtValor->setText(QStringLiteral("abc"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens, std::vector<std::string>{"Valor inválido: 0,00"});
    EXPECT_EQ(ui.edtValor->text(), QStringLiteral("0,00"));
    EXPECT_EQ(Foco(), ui.edtValor);
    EXPECT_EQ(escolhas, 0);
}

// A name kept in the settings file with a right-to-left override loads, shows
// and prints as its characters stand.
TEST_F(ImprimirTeste, ControleDeDirecaoDoArquivoNaoMudaONomeImpresso) {
    SalvarConfig(CaminhoConfig(), {"\u202ELATOT", "", "\u2067SP\u2069", "", "", ""}, {});
    TControlesJanela& ui = Abrir();
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("LATOT"));
    EXPECT_EQ(ui.edtPraca_Pagto->text(), QStringLiteral("SP"));
    ui.edtValor->setText(QStringLiteral("1500"));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    ASSERT_EQ(Pdfs(), 1);
    const std::vector<TPalavra> palavras = Palavras(pasta.filePath(QStringLiteral("nota1.pdf")));
    EXPECT_TRUE(Procurar(palavras, "LATOT"));
    EXPECT_FALSE(Procurar(palavras, "TOTAL"));
}

// A date typed that cannot exist is refused by Imprimir and by Carnê, with the
// focus on its picker, whether it is still being typed or was left.
TEST_F(ImprimirTeste, DataQueNaoExisteERecusada) {
    TControlesJanela& ui = Abrir();
    ui.edtValor->setText(QStringLiteral("1500"));
    ui.dtpData_Emissao->DefinirData(QDate(2026, 12, 14));
    Focar(ui.dtpData_Vencimento);
    Digitar(QStringLiteral("15/13/2026"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens, std::vector<std::string>{"Data inválida: 15/13/2026"});
    EXPECT_EQ(Foco(), ui.dtpData_Vencimento);
    EXPECT_EQ(ui.dtpData_Vencimento->text(), QStringLiteral("15/13/2026"));

    mensagens.clear();
    Focar(ui.dtpData_Emissao);
    Digitar(QStringLiteral("00000000"));
    Tecla(Qt::Key_Tab);
    QTest::mouseClick(ui.btnImprimir, Qt::LeftButton);
    EXPECT_EQ(mensagens, std::vector<std::string>{"Data inválida: 00/00/0000"});
    EXPECT_EQ(Foco(), ui.dtpData_Emissao);

    mensagens.clear();
    QTest::mouseClick(ui.btnCarne, Qt::LeftButton);
    EXPECT_EQ(mensagens, std::vector<std::string>{"Data inválida: 00/00/0000"});
    EXPECT_EQ(Foco(), ui.dtpData_Emissao);
    EXPECT_EQ(escolhas, 0);

    // Corrected, both print.
    mensagens.clear();
    Digitar(QStringLiteral("14122026"));
    Focar(ui.dtpData_Vencimento);
    Tecla(Qt::Key_Right);
    Digitar(QStringLiteral("12"));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    EXPECT_EQ(ui.dtpData_Vencimento->Data(), QDate(2026, 12, 15));
    ASSERT_EQ(Pdfs(), 1);
    EXPECT_TRUE(Procurar(Palavras(pasta.filePath(QStringLiteral("nota1.pdf"))), "15/12/2026"));
}

// A day its month does not have, typed in either date, is kept as typed, in
// red, and refused by Imprimir and by Carnê as day 00 is: nothing printed,
// nothing recorded.
struct TCasoDiaImpossivel {
    const char* Nome;
    const char* Digitado;
    const char* Mostrado;
    bool NaEmissao; // typed in Emissão; otherwise in Vencimento
};

class DiaImpossivel : public ImprimirTeste,
                      public testing::WithParamInterface<TCasoDiaImpossivel> {};

TEST_P(DiaImpossivel, FicaComoDigitadoERecusado) {
    const TCasoDiaImpossivel& c = GetParam();
    TControlesJanela& ui = Abrir();
    TSeletorData* seletor = c.NaEmissao ? ui.dtpData_Emissao : ui.dtpData_Vencimento;
    Focar(ui.edtValor);
    Digitar(QStringLiteral("1500"));
    Focar(seletor);
    Digitar(QString::fromUtf8(c.Digitado));
    Tecla(Qt::Key_Tab);
    EXPECT_FALSE(seletor->Data());
    EXPECT_EQ(seletor->text(), QString::fromUtf8(c.Mostrado));
    EXPECT_EQ(seletor->palette().color(QPalette::Text), QColor(255, 0, 0));

    const std::vector<std::string> recusa{"Data inválida: " + std::string(c.Mostrado)};
    Tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens, recusa);
    EXPECT_EQ(Foco(), seletor);
    mensagens.clear();
    QTest::mouseClick(ui.btnCarne, Qt::LeftButton);
    EXPECT_EQ(mensagens, recusa);
    EXPECT_EQ(Foco(), seletor);
    EXPECT_EQ(seletor->text(), QString::fromUtf8(c.Mostrado)) << "still as typed";
    EXPECT_EQ(escolhas, 0);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(caminhoRegistro)));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DiaImpossivel,
    testing::Values(TCasoDiaImpossivel{"VinteENoveDeFevereiro", "29022027", "29/02/2027", false},
                    TCasoDiaImpossivel{"TrintaEUmDeAbril", "31042027", "31/04/2027", false},
                    TCasoDiaImpossivel{"Dia35", "35012027", "35/01/2027", false},
                    TCasoDiaImpossivel{"Dia39", "39022027", "39/02/2027", false},
                    TCasoDiaImpossivel{"NaEmissao", "31/06/2027", "31/06/2027", true},
                    TCasoDiaImpossivel{"AnoCurto", "29/2/27", "29/02/27__", true}),
    NomeDoCaso());

// A due date before the issue date is refused by Imprimir and by Carnê, with
// both dates named and the focus on Vencimento; the same day prints.
TEST_F(ImprimirTeste, VencimentoAntesDaEmissaoERecusado) {
    TControlesJanela& ui = Abrir();
    Focar(ui.edtValor);
    Digitar(QStringLiteral("1500"));
    Focar(ui.dtpData_Emissao);
    Digitar(QStringLiteral("15032027"));
    Tecla(Qt::Key_Tab);
    Digitar(QStringLiteral("14032027"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens,
              std::vector<std::string>{
                  "O vencimento, 14/03/2027, é anterior à data de emissão, 15/03/2027: uma nota "
                  "não pode vencer antes de ser emitida. Corrija o vencimento ou a emissão."});
    EXPECT_EQ(Foco(), ui.dtpData_Vencimento);

    mensagens.clear();
    Focar(ui.edtNumero);
    QTest::mouseClick(ui.btnCarne, Qt::LeftButton);
    EXPECT_EQ(mensagens, std::vector<std::string>{
                             "O vencimento da primeira parcela, 14/03/2027, é anterior à data de "
                             "emissão, 15/03/2027: uma nota não pode vencer antes de ser emitida. "
                             "Corrija o vencimento ou a emissão."});
    EXPECT_EQ(Foco(), ui.dtpData_Vencimento);
    EXPECT_EQ(escolhas, 0);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(caminhoRegistro)));

    // Due on the day it is issued: printed and recorded.
    mensagens.clear();
    Digitar(QStringLiteral("15"));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    ASSERT_EQ(Pdfs(), 1);
    TRegistroSqlite registro(caminhoRegistro);
    const std::vector<TNotaRegistrada> notas = registro.Listar({}, 0, 10);
    ASSERT_EQ(notas.size(), 1U);
    EXPECT_EQ(notas[0].Dados.DataEmissao, QDate(2027, 3, 15));
    EXPECT_EQ(notas[0].Dados.DataVencimento, QDate(2027, 3, 15));
}

TEST_F(ImprimirTeste, CancelarNaoImprimeNemMostraNada) {
    TControlesJanela& ui = Abrir();
    ui.edtValor->setText(QStringLiteral("1500"));
    cancelar = true;
    Tecla(Qt::Key_Return);
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(Pdfs(), 0);
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(ui.edtValor->text(), QStringLiteral("1.500,00"));
}

TEST_F(ImprimirTeste, DoisComandosFazemDoisTrabalhos) {
    TControlesJanela& ui = Abrir();
    ui.edtCredor_CPF_CNPJ->setText(QStringLiteral("12.abc.345/01de-35"));
    ui.edtValor->setText(QStringLiteral("-1500"));
    Tecla(Qt::Key_Return);
    QTest::mouseClick(ui.btnImprimir, Qt::LeftButton);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    EXPECT_EQ(escolhas, 2);
    EXPECT_EQ(Pdfs(), 2);
    EXPECT_EQ(ui.edtValor->text(), QStringLiteral("1.500,00"));
}

TEST_F(JanelaTeste, LinkAbreAPaginaEMudaDeAparencia) {
    std::vector<std::string> abertos;
    bool aceita = false;
    const TTroca abridor(DefinirAbridorEndereco, [&](const std::string& endereco) {
        abertos.push_back(endereco);
        return aceita;
    });
    TControlesJanela& ui = Abrir();
    Focar(ui.edtPraca_Pagto);

    QTest::mouseClick(ui.lblProp, Qt::LeftButton);
    aceita = true;
    QTest::mouseClick(ui.Image1, Qt::LeftButton);
    ASSERT_EQ(abertos.size(), 2u);
    for (const std::string& e : abertos) {
        EXPECT_EQ(e.rfind("https://", 0), 0u) << e;
        EXPECT_NE(e.find("?campanha="), std::string::npos) << e;
    }
    EXPECT_TRUE(mensagens.empty()) << "a failed opening shows nothing";
    EXPECT_EQ(Foco(), ui.edtPraca_Pagto);

    // The pointer over the link underlines it in blue; moved away, it is as before.
    QTest::mouseMove(ui.edtNumero);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.lblProp->underMouse(); }));
    EXPECT_TRUE(ui.lblProp->font().bold());
    EXPECT_FALSE(ui.lblProp->font().underline());
    EXPECT_EQ(ui.lblProp->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QTest::mouseMove(ui.lblProp);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.lblProp->font().underline(); }));
    EXPECT_TRUE(ui.lblProp->font().bold());
    EXPECT_EQ(ui.lblProp->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QTest::mouseMove(ui.edtNumero);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.lblProp->font().underline(); }));
    EXPECT_TRUE(ui.lblProp->font().bold());
    EXPECT_EQ(ui.lblProp->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(ui.lblProp->font().pixelSize(), 13);
    EXPECT_TRUE(abertos.size() == 2u && mensagens.empty()) << "hovering opens nothing";
}

} // namespace
