// The Carnê command as a user drives it: the button in the window, the print
// command's checks before the dialog, and the dialog itself, offscreen.
#include "app/config/uConfigCarne.h"
#include "app/principal/uDialogoCarne.h"
#include "platform/core/uArquivoIni.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "tests/app/uJanelaTeste.h"
#include "tests/comum/uNomeCaso.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Runs passo on the Carnê dialog once it is up (the window's exec() waits for
// it), with every choice of printer writing a PDF file and every confirmation
// answered by responder.
class CarneTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
    }

    // Fills the window with a valid note due on vencimento, then clicks Carnê and
    // hands the dialog to passo; answers whether a dialog came up.
    bool AbrirDialogo(const std::function<void(TDialogoCarne&)>& passo) {
        // Polled, as the dialog comes up only once the click has gone through the
        // window's checks; the dialog is closed after passo whatever it did.
        bool abriu = false;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* dialogo = qobject_cast<TDialogoCarne*>(QApplication::activeModalWidget());
            if (dialogo == nullptr || abriu) {
                return;
            }
            abriu = true;
            espera.stop();
            // Keys go to the focused control: wait until the dialog has the focus,
            // which a loaded machine may hand over a little after showing it.
            dialogo->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialogo));
            EXPECT_TRUE(QTest::qWaitFor(
                [dialogo] { return dialogo->isAncestorOf(QApplication::focusWidget()); }));
            passo(*dialogo);
            if (dialogo->isVisible()) {
                dialogo->reject();
            }
        });
        espera.start(10);
        QTest::mouseClick(controles->btnCarne, Qt::LeftButton);
        return abriu;
    }

    TControlesJanela& Preencher(const QString& valor, std::optional<QDate> vencimento) {
        TControlesJanela& ui = Abrir();
        ui.edtNumero->setText(QStringLiteral("77"));
        ui.dtpData_Emissao->DefinirData(QDate(2026, 12, 14));
        ui.dtpData_Vencimento->DefinirData(vencimento);
        ui.edtValor->setText(valor);
        return ui;
    }

    template <typename T> static T* Campo(QWidget& dialogo, const char* nome) {
        T* campo = dialogo.findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(campo, nullptr) << nome;
        return campo;
    }

    int Pdfs() const {
        return static_cast<int>(QDir(pasta.path()).entryList({QStringLiteral("*.pdf")}).size());
    }

    QTemporaryDir pasta;
    int escolhas = 0;
    bool cancelar = false; // the user cancels the choice of printer
    std::vector<std::string> perguntas;
    bool resposta = true;
    const TTroca<TEscolhaImpressora> escolha{
        DefinirEscolhaImpressora, [this](QPrinter& impressora) {
            ++escolhas;
            return !cancelar &&
                   ImpressoraPdf(impressora,
                                 pasta.filePath(QStringLiteral("carne%1.pdf").arg(escolhas)));
        }};
    const TTroca<TConfirmador> confirmador{DefinirConfirmador, [this](const std::string& texto) {
                                               perguntas.push_back(texto);
                                               return resposta;
                                           }};
};

TEST_F(CarneTeste, BotaoNoPainelDepoisDoSairSemTomarOPadrao) {
    TControlesJanela& ui = Abrir();
    // In the panel, whole, on the row of Imprimir and Sair and of their size, at
    // the panel's other end.
    QWidget* painel = ui.btnCarne->parentWidget();
    EXPECT_EQ(painel->objectName(), QStringLiteral("Panel1"));
    EXPECT_EQ(ui.btnImprimir->parentWidget(), painel);
    EXPECT_EQ(ui.btnSair->parentWidget(), painel);
    const QRect carne = ui.btnCarne->geometry();
    EXPECT_TRUE(painel->rect().contains(carne));
    EXPECT_EQ(carne.top(), ui.btnImprimir->geometry().top());
    EXPECT_EQ(carne.size(), ui.btnImprimir->size());
    EXPECT_EQ(carne.size(), ui.btnSair->size());
    EXPECT_LT(carne.right(), ui.btnImprimir->geometry().left());
    EXPECT_LT(ui.btnImprimir->geometry().right(), ui.btnSair->geometry().left());
    EXPECT_TRUE(ui.btnCarne->isVisible());
    EXPECT_EQ(ui.btnCarne->text(), QStringLiteral("&Carnê…"));
    EXPECT_TRUE(ui.btnImprimir->isDefault());
    EXPECT_FALSE(ui.btnCarne->isDefault());
    Focar(ui.btnSair);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), ui.btnCarne);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), ui.btnNotas);
}

// The print command's checks before the dialog: a refused field is said, takes
// the focus, and the dialog does not open. The checks themselves, field by
// field and in their order, are nota's table (uConferenciaTest).
struct TCasoConferencia {
    std::string Nome;
    const char* CredorDocumento;
    const char* Valor;
    bool ComVencimento;
    std::string Mensagem;
    const char* Foco;
};

class ConferenciaCarne : public CarneTeste, public testing::WithParamInterface<TCasoConferencia> {};

TEST_P(ConferenciaCarne, MensagemEFocoSemAbrirODialogo) {
    const TCasoConferencia& c = GetParam();
    TControlesJanela& ui =
        Preencher(QString::fromUtf8(c.Valor),
                  c.ComVencimento ? std::optional(QDate(2027, 1, 14)) : std::nullopt);
    ui.edtCredor_CPF_CNPJ->setText(QString::fromUtf8(c.CredorDocumento));
    EXPECT_FALSE(AbrirDialogo([](TDialogoCarne&) {}));
    EXPECT_EQ(mensagens, std::vector<std::string>{c.Mensagem});
    EXPECT_EQ(Foco()->objectName().toStdString(), c.Foco);
    EXPECT_EQ(escolhas, 0);
}

const TCasoConferencia casosConferencia[] = {
    {"Sem_vencimento", "", "100", false, "Informe o vencimento da primeira parcela.",
     "dtpData_Vencimento"},
};
INSTANTIATE_TEST_SUITE_P(Casos, ConferenciaCarne, testing::ValuesIn(casosConferencia),
                         NomeDoCaso());

TEST_F(CarneTeste, DialogoComPadroesResumoEEnterImprime) {
    Preencher(QStringLiteral("100"), QDate(2027, 1, 14));
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Carnê de notas promissórias"));
        EXPECT_EQ(d.parentWidget(), form.get());
        auto* parcelas = Campo<QSpinBox>(d, "spnParcelas");
        EXPECT_EQ(QApplication::focusWidget(), parcelas);
        EXPECT_EQ(parcelas->text(), QStringLiteral("2"));
        EXPECT_EQ(Campo<QComboBox>(d, "cbxIntervalo")->currentText(), QStringLiteral("Mensal"));
        EXPECT_TRUE(Campo<QRadioButton>(d, "rbTotal")->isChecked());
        EXPECT_EQ(Campo<QComboBox>(d, "cbxNotasPorPagina")->currentText(), QStringLiteral("2"));
        auto* resumo = Campo<QLabel>(d, "lblResumo");
        EXPECT_EQ(
            resumo->text(),
            QStringLiteral("2 parcelas de R$\u00A050,00 — de 14/01/2027 a 14/02/2027 — 1 página"));
        EXPECT_FALSE(Campo<QLabel>(d, "lblAviso")->isVisible());

        // Typed over the selected count, the summary follows.
        parcelas->selectAll();
        Digitar(QStringLiteral("3"));
        EXPECT_EQ(resumo->text(),
                  QStringLiteral("3 parcelas: 1ª R$\u00A033,34; 2ª e 3ª R$\u00A033,33 — "
                                 "de 14/01/2027 a 14/03/2027 — 2 páginas"));
        Tecla(Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    EXPECT_TRUE(perguntas.empty());
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(Pdfs(), 1);
}

// Closes every print preview that comes up, and counts them.
class TFechaPrevias {
public:
    TFechaPrevias() {
        QObject::connect(&espera_, &QTimer::timeout, [this] {
            if (auto* previa =
                    qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                ++abertas;
                previa->reject();
            }
        });
        espera_.start(10);
    }
    int abertas = 0;

private:
    QTimer espera_;
};

// A count the run cannot have stays as typed; the summary says so at once, and
// Enter, Imprimir and Visualizar refuse it with the focus back on the field.
// Which texts the field keeps is its own table (uCampoContagemTest), which
// counts the run refuses, nota's (uCarneTest).
struct TCasoParcelasForaDaFaixa {
    std::string Nome;
    const char* Digitado;
};

class ParcelasForaDaFaixa : public CarneTeste,
                            public testing::WithParamInterface<TCasoParcelasForaDaFaixa> {};

TEST_P(ParcelasForaDaFaixa, FicamComoDigitadasSaoDitasERecusadas) {
    SalvarOpcoesCarne(CaminhoConfig(), {12, TIntervalo::Mensal, true, 2}); // the last run's
    Preencher(QStringLiteral("100"), QDate(2027, 1, 14));
    const QString digitado = QString::fromUtf8(GetParam().Digitado);
    const QString faixa = QStringLiteral("O número de parcelas deve ser de 2 a 120.");
    TFechaPrevias previas;
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        auto* parcelas = Campo<QSpinBox>(d, "spnParcelas");
        auto* resumo = Campo<QLabel>(d, "lblResumo");
        auto* aviso = Campo<QLabel>(d, "lblAviso");
        EXPECT_EQ(parcelas->text(), QStringLiteral("12"));
        parcelas->selectAll();
        Tecla(Qt::Key_Backspace);
        Digitar(digitado);
        EXPECT_EQ(parcelas->text(), digitado);
        EXPECT_EQ(resumo->text(), QString()) << "no run is described";
        EXPECT_EQ(aviso->text(), faixa);
        EXPECT_TRUE(aviso->isVisible());

        auto refusada = [&](const char* como) {
            EXPECT_TRUE(d.isVisible()) << como;
            EXPECT_EQ(mensagens, std::vector<std::string>{faixa.toStdString()}) << como;
            EXPECT_EQ(Foco(), parcelas) << como;
            EXPECT_EQ(parcelas->text(), digitado) << como;
            EXPECT_EQ(aviso->text(), faixa) << como;
            mensagens.clear();
        };
        Tecla(Qt::Key_Return);
        refusada("Enter");
        QTest::mouseClick(Campo<QPushButton>(d, "btnImprimir"), Qt::LeftButton);
        refusada("Imprimir");
        QTest::mouseClick(Campo<QPushButton>(d, "btnVisualizar"), Qt::LeftButton);
        refusada("Visualizar");
        // Leaving the field keeps it too.
        Focar(Campo<QComboBox>(d, "cbxIntervalo"));
        EXPECT_EQ(parcelas->text(), digitado);
        EXPECT_EQ(aviso->text(), faixa);
    }));
    EXPECT_EQ(escolhas, 0);
    EXPECT_EQ(previas.abertas, 0);
    EXPECT_EQ(CarregarOpcoesCarne(CaminhoConfig()).Parcelas, 12) << "not kept";
}

const TCasoParcelasForaDaFaixa casosParcelasForaDaFaixa[] = {
    {"CentoEVinteEUma", "121"},
};
INSTANTIATE_TEST_SUITE_P(Casos, ParcelasForaDaFaixa, testing::ValuesIn(casosParcelasForaDaFaixa),
                         NomeDoCaso());

TEST_F(CarneTeste, ResumoAcompanhaCadaTeclaESetasFicamNaFaixa) {
    Preencher(QStringLiteral("100"), QDate(2027, 1, 14));
    const QString faixa = QStringLiteral("O número de parcelas deve ser de 2 a 120.");
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        auto* parcelas = Campo<QSpinBox>(d, "spnParcelas");
        auto* resumo = Campo<QLabel>(d, "lblResumo");
        auto* aviso = Campo<QLabel>(d, "lblAviso");
        parcelas->selectAll();
        Digitar(QStringLiteral("1"));
        EXPECT_EQ(resumo->text(), QString());
        EXPECT_EQ(aviso->text(), faixa);
        Digitar(QStringLiteral("5"));
        EXPECT_TRUE(resumo->text().startsWith(QStringLiteral("15 parcelas")))
            << resumo->text().toStdString();
        EXPECT_FALSE(aviso->isVisible());
        Digitar(QStringLiteral("0"));
        EXPECT_EQ(parcelas->text(), QStringLiteral("150"));
        EXPECT_EQ(resumo->text(), QString());
        // The arrows bring a count back into the range, and stop at its ends.
        Tecla(Qt::Key_Down);
        EXPECT_EQ(parcelas->text(), QStringLiteral("120"));
        EXPECT_TRUE(resumo->text().startsWith(QStringLiteral("120 parcelas")))
            << resumo->text().toStdString();
        Tecla(Qt::Key_Up);
        EXPECT_EQ(parcelas->text(), QStringLiteral("120"));
        parcelas->selectAll();
        Digitar(QStringLiteral("1"));
        Tecla(Qt::Key_Up);
        EXPECT_EQ(parcelas->text(), QStringLiteral("2"));
        Tecla(Qt::Key_Down);
        EXPECT_EQ(parcelas->text(), QStringLiteral("2"));
        EXPECT_EQ(
            resumo->text(),
            QStringLiteral("2 parcelas de R$\u00A050,00 — de 14/01/2027 a 14/02/2027 — 1 página"));
    }));
}

// A run whose last due date would pass 31/12/9999 is refused, however far
// the first one is.
TEST_F(CarneTeste, VencimentoDepoisDe9999Recusado) {
    Preencher(QStringLiteral("100"), QDate(9999, 12, 31));
    const std::string recusa = "O vencimento da 2ª parcela passaria de 31/12/9999.";
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        EXPECT_EQ(Campo<QLabel>(d, "lblAviso")->text().toStdString(), recusa);
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
    }));
    EXPECT_EQ(mensagens, std::vector<std::string>{recusa});
    EXPECT_EQ(escolhas, 0);
}

// A cancel in the choice of printer goes back to the dialog, silently, with
// nothing printed; Escape then closes it. (What a cancelled job prints and
// says is the print layer's.)
TEST_F(CarneTeste, CancelarVoltaAoDialogoEEscapeFechaSemImprimir) {
    Preencher(QStringLiteral("100"), QDate(2027, 1, 14));
    cancelar = true;
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        Tecla(Qt::Key_Return);
        EXPECT_EQ(escolhas, 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Foco(), Campo<QSpinBox>(d, "spnParcelas"));
        Tecla(Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(Pdfs(), 0);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    EXPECT_TRUE(form->isVisible());
}

// A run whose first due date is not after the issue date prints only once the
// user confirms it: the dialog warns in red, and every Imprimir asks once. No
// goes back to the dialog with nothing printed; Yes, at the next Imprimir, prints.
TEST_F(CarneTeste, VencimentoNaEmissaoAvisaEPerguntaACadaImprimir) {
    Preencher(QStringLiteral("100"), QDate(2026, 12, 14)); // issued the same day
    const std::string pergunta = sConfirmarVencimento.Texto();
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        auto* aviso = Campo<QLabel>(d, "lblAviso");
        EXPECT_TRUE(aviso->isVisible());
        EXPECT_EQ(aviso->text(), sAvisoVencimento.TextoQt());
        EXPECT_EQ(aviso->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_TRUE(perguntas.empty()) << "the warning alone asks nothing";
        resposta = false;
        Tecla(Qt::Key_Return);
        EXPECT_EQ(perguntas, std::vector<std::string>{pergunta});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(escolhas, 0);
        resposta = true;
        Tecla(Qt::Key_Return);
        EXPECT_EQ(perguntas, (std::vector<std::string>{pergunta, pergunta}));
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(Pdfs(), 1);
}

TEST_F(CarneTeste, ParcelaAbaixoDeUmCentavoERecusada) {
    Preencher(QStringLiteral("0,05"), QDate(2027, 1, 14));
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        auto* parcelas = Campo<QSpinBox>(d, "spnParcelas");
        parcelas->selectAll();
        Digitar(QStringLiteral("10"));
        const QString recusa = QStringLiteral(
            "O total de R$\u00A00,05 não dá R$\u00A00,01 a cada uma das 10 parcelas.");
        EXPECT_EQ(Campo<QLabel>(d, "lblAviso")->text(), recusa);
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(mensagens, std::vector<std::string>{recusa.toStdString()});
    }));
    EXPECT_EQ(escolhas, 0);
}

// The installments' numbers grow by "-k/N": ten of the widest letters fit the
// number's box for 12 installments but not for 120, which Imprimir and
// Visualizar refuse, naming the field, with the dialog left open.
TEST_F(CarneTeste, NumeroDaParcelaQueNaoCabeRecusado) {
    TControlesJanela& ui = Preencher(QStringLiteral("1.200,00"), QDate(2027, 1, 14));
    ui.edtNumero->setText(QStringLiteral("WWWWWWWWWW"));
    const std::string recusa = "O texto do campo \"Número\" não cabe na nota, nem em letra de 5 "
                               "pontos. Abrevie-o e imprima de novo.";
    TFechaPrevias previas;
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        auto* parcelas = Campo<QSpinBox>(d, "spnParcelas");
        parcelas->selectAll();
        Digitar(QStringLiteral("120"));
        for (const char* botao : {"btnImprimir", "btnVisualizar"}) {
            QTest::mouseClick(Campo<QPushButton>(d, botao), Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << botao;
            EXPECT_EQ(mensagens, std::vector<std::string>{recusa}) << botao;
            mensagens.clear();
        }
        EXPECT_EQ(escolhas, 0);
        EXPECT_EQ(previas.abertas, 0);
        Focar(parcelas);
        parcelas->selectAll();
        Digitar(QStringLiteral("12"));
        QTest::mouseClick(Campo<QPushButton>(d, "btnImprimir"), Qt::LeftButton);
    }));
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    EXPECT_EQ(Pdfs(), 1);
}

TEST_F(CarneTeste, EscolhasLembradasSoDepoisDeUsarODialogo) {
    Preencher(QStringLiteral("100"), QDate(2027, 1, 14));
    // Opened and cancelled: the settings file is not created.
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne&) { Tecla(Qt::Key_Escape); }));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(CaminhoConfig())));

    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        auto* parcelas = Campo<QSpinBox>(d, "spnParcelas");
        parcelas->selectAll();
        Digitar(QStringLiteral("12"));
        Campo<QComboBox>(d, "cbxIntervalo")->setCurrentIndex(1);
        auto* cada = Campo<QRadioButton>(d, "rbCadaParcela");
        QTest::mouseClick(cada, Qt::LeftButton, {}, QPoint(5, cada->height() / 2)); // the circle
        Campo<QComboBox>(d, "cbxNotasPorPagina")->setCurrentIndex(0);
        Focar(parcelas);
        Tecla(Qt::Key_Return);
    }));
    EXPECT_EQ(escolhas, 1);
    const TArquivoIni ini(CaminhoConfig());
    EXPECT_EQ(ini.Secoes(), std::vector<std::string>{"Carne"}); // "Config" left alone
    EXPECT_EQ(ini.Chaves("Carne"),
              (std::vector<std::string>{"Parcelas", "Intervalo", "Valor", "NotasPorPagina"}));
    EXPECT_EQ(ini.LerTexto("Carne", "Parcelas"), "12");
    EXPECT_EQ(ini.LerTexto("Carne", "Intervalo"), "Quinzenal");
    EXPECT_EQ(ini.LerTexto("Carne", "Valor"), "Parcela");
    EXPECT_EQ(ini.LerTexto("Carne", "NotasPorPagina"), "1");

    // The next time the dialog opens with them.
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        EXPECT_EQ(Campo<QSpinBox>(d, "spnParcelas")->value(), 12);
        EXPECT_EQ(Campo<QComboBox>(d, "cbxIntervalo")->currentIndex(), 1);
        EXPECT_TRUE(Campo<QRadioButton>(d, "rbCadaParcela")->isChecked());
        EXPECT_EQ(Campo<QComboBox>(d, "cbxNotasPorPagina")->currentIndex(), 0);
    }));
}

// Values that are not the dialog's own read as that choice's default.
TEST_F(CarneTeste, EscolhasForaDaFaixaVoltamAoPadrao) {
    {
        TArquivoIni ini(CaminhoConfig());
        ini.Interpretar("[Carne]\nParcelas=121\nIntervalo=Anual\nValor=x\nNotasPorPagina=3\n");
        QFile arquivo(QString::fromStdString(CaminhoConfig()));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(QByteArray::fromStdString(ini.Texto()));
    }
    const TOpcoesCarne opcoes = CarregarOpcoesCarne(CaminhoConfig());
    EXPECT_EQ(opcoes.Parcelas, 2);
    EXPECT_EQ(opcoes.Intervalo, TIntervalo::Mensal);
    EXPECT_TRUE(opcoes.ValorTotal);
    EXPECT_EQ(opcoes.NotasPorPagina, 2);
}

TEST_F(CarneTeste, VisualizarMostraTodasAsPaginas) {
    Preencher(QStringLiteral("100"), QDate(2027, 1, 14));
    int paginas = 0;
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        auto* parcelas = Campo<QSpinBox>(d, "spnParcelas");
        parcelas->selectAll();
        Digitar(QStringLiteral("5"));
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* previa = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (previa == nullptr) {
                return;
            }
            espera.stop();
            auto* widget = previa->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(widget, nullptr);
            widget->updatePreview(); // draws the pages now, not at the next paint
            paginas = widget->pageCount();
            previa->reject();
        });
        espera.start(10);
        QTest::mouseClick(Campo<QPushButton>(d, "btnVisualizar"), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()); // back to the dialog
    }));
    EXPECT_EQ(paginas, 3);
    EXPECT_EQ(escolhas, 0);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
}

// The preview's zoom box speaks the regional settings: a comma in what it
// shows and lists, and a zoom typed with a comma (or a point) or chosen works.
TEST_F(CarneTeste, ZoomDaVisualizacaoComVirgula) {
    Preencher(QStringLiteral("100"), QDate(2027, 1, 14));
    EXPECT_TRUE(AbrirDialogo([&](TDialogoCarne& d) {
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* previa = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (previa == nullptr) {
                return;
            }
            espera.stop();
            auto* quadro = previa->findChild<QPrintPreviewWidget*>();
            auto* zoom = previa->findChild<QComboBox*>();
            auto* ajusteLargura = previa->findChild<QAction*>(QStringLiteral("fitWidthAction"));
            ASSERT_TRUE(quadro != nullptr && zoom != nullptr && ajusteLargura != nullptr);
            QLineEdit* edicao = zoom->lineEdit();
            quadro->updatePreview();
            // Qt's own figure, with the regional separator.
            auto comoQt = [&] {
                return QString::asprintf("%.1f%%", quadro->zoomFactor() * 100).replace(u'.', u',');
            };
            EXPECT_EQ(edicao->text(), comoQt());
            QStringList itens;
            for (int i = 0; i < zoom->count(); ++i) {
                itens << zoom->itemText(i);
            }
            const QStringList esperados{
                QStringLiteral("12,5%"), QStringLiteral("25%"),  QStringLiteral("50%"),
                QStringLiteral("100%"),  QStringLiteral("125%"), QStringLiteral("150%"),
                QStringLiteral("200%"),  QStringLiteral("400%"), QStringLiteral("800%")};
            EXPECT_EQ(itens, esperados);

            struct TZoom {
                const char* Digitado;
                const char* Mostrado;
                double Fator;
            };
            for (const TZoom& z : {TZoom{"75", "75%", 0.75}, TZoom{"40,7", "40,7%", 0.407},
                                   TZoom{"40.7%", "40,7%", 0.407}, TZoom{"3,25", "3,2%", 0.032}}) {
                Focar(edicao);
                edicao->selectAll();
                Digitar(QString::fromLatin1(z.Digitado));
                Tecla(Qt::Key_Return);
                EXPECT_EQ(edicao->text(), QString::fromLatin1(z.Mostrado)) << z.Digitado;
                EXPECT_NEAR(quadro->zoomFactor(), z.Fator, 1e-9) << z.Digitado;
                EXPECT_FALSE(ajusteLargura->isChecked()) << z.Digitado;
            }
            // Typed and left.
            edicao->selectAll();
            Digitar(QStringLiteral("62,5"));
            Focar(quadro);
            EXPECT_NEAR(quadro->zoomFactor(), 0.625, 1e-9);
            EXPECT_EQ(edicao->text(), QStringLiteral("62,5%"));
            // Chosen in the list, the one already current among them.
            for (const int i : {1, 0, 0}) {
                zoom->showPopup();
                QAbstractItemView* lista = zoom->view();
                lista->setCurrentIndex(lista->model()->index(i, 0));
                QTest::keyClick(lista, Qt::Key_Return);
                EXPECT_NEAR(quadro->zoomFactor(), i == 0 ? 0.125 : 0.25, 1e-9) << i;
                EXPECT_EQ(edicao->text(), zoom->itemText(i));
                previa->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(previa));
                Focar(edicao);
                edicao->selectAll();
                Digitar(QStringLiteral("99"));
                Tecla(Qt::Key_Return);
            }
            // Fitted by Qt.
            ajusteLargura->trigger();
            EXPECT_TRUE(ajusteLargura->isChecked());
            EXPECT_EQ(edicao->text(), comoQt());
            EXPECT_NE(quadro->zoomFactor(), 0.125);
            previa->reject();
        });
        espera.start(10);
        QTest::mouseClick(Campo<QPushButton>(d, "btnVisualizar"), Qt::LeftButton);
    }));
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
}

} // namespace
