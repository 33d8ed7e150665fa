// Every print path of the window against the tests' own print server, as a
// user drives it: Imprimir, Carnê → Imprimir, Carnê → Visualizar and the
// preview's print button, with the server stopped before the click or while
// the printer is being chosen, and with a queue that refuses the run. Each
// ends with its message, no job on the server, nothing recorded but what
// reached a file, and the fields as typed.
#include "app/principal/uDialogoCarne.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "printing/uServidorImpressao.h"
#include "tests/app/uJanelaTeste.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uServidorCupsTeste.h"
#include "tests/printing/uLeituraPdf.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <utility>

namespace {

using namespace std::chrono_literals;

enum class TCaminho { Imprimir, Carne, Visualizar };
enum class TMomento { AntesDoClique, NaEscolha };

class ImpressaoJanelaTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        ASSERT_EQ(servidor.Erro(), "");
        ASSERT_TRUE(pasta.isValid());
        TControlesJanela& ui = Abrir();
        ui.dtpData_Emissao->DefinirData(QDate(2026, 12, 14));
        ui.dtpData_Vencimento->DefinirData(QDate(2027, 1, 14));
        for (const auto& [campo, texto] : campos) {
            (ui.*campo)->setText(texto);
        }
    }

    // The fields keep what was typed (the amount as the print command
    // re-formats it).
    void ConferirCampos() {
        for (const auto& [campo, texto] : campos) {
            EXPECT_EQ(((*controles).*campo)->text(), texto)
                << ((*controles).*campo)->objectName().toStdString();
        }
    }

    // Clicks Carnê and hands the dialog to passo once it is up; closes it
    // after, if passo left it open. Answers whether it was open after passo.
    bool NoDialogoCarne(const std::function<void(TDialogoCarne&)>& passo) {
        bool abertoDepois = false;
        bool feito = false;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* dialogo = qobject_cast<TDialogoCarne*>(QApplication::activeModalWidget());
            if (dialogo == nullptr || feito) {
                return;
            }
            feito = true;
            espera.stop();
            passo(*dialogo);
            abertoDepois = dialogo->isVisible();
            if (abertoDepois) {
                dialogo->reject();
            }
        });
        espera.start(10);
        QTest::mouseClick(controles->btnCarne, Qt::LeftButton);
        EXPECT_TRUE(feito);
        return abertoDepois;
    }

    // Clicks Visualizar in the carnê dialog and, once the preview is up, its
    // own print button. Answers how many pages the preview showed.
    int ImprimirDaPrevia(TDialogoCarne& carne) {
        int paginas = 0;
        bool clicado = false;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Qt's own way, past the print command's checks.
            if (auto* dialogo = qobject_cast<QPrintDialog*>(modal)) {
                ADD_FAILURE() << "a prévia abriu o diálogo de impressão do Qt";
                dialogo->reject();
                return;
            }
            auto* previa = qobject_cast<QPrintPreviewDialog*>(modal);
            if (previa != nullptr && clicado) {
                previa->reject(); // still up after its print button
            }
            if (previa == nullptr || clicado) {
                return;
            }
            clicado = true;
            auto* widget = previa->findChild<QPrintPreviewWidget*>();
            widget->updatePreview();
            paginas = widget->pageCount();
            const QString imprimir = QCoreApplication::translate("QPrintPreviewDialog", "Print");
            for (QAction* acao : previa->findChildren<QAction*>()) {
                if (acao->text() == imprimir) {
                    QWidget* botao = previa->findChild<QToolBar*>()->widgetForAction(acao);
                    ASSERT_NE(qobject_cast<QToolButton*>(botao), nullptr);
                    // From a timer of its own: this one must go on while Qt's
                    // dialog, if any, waits.
                    QTimer::singleShot(0, qobject_cast<QToolButton*>(botao), &QToolButton::click);
                    return;
                }
            }
            ADD_FAILURE() << "a prévia não tem o botão de imprimir";
            previa->reject();
        });
        espera.start(10);
        carne.findChild<QPushButton*>(QStringLiteral("btnVisualizar"))->click();
        EXPECT_TRUE(clicado);
        return paginas;
    }

    TServidorCups servidor;
    QTemporaryDir pasta;
    const QString fila = QString::fromLatin1(TServidorCups::Fila);
    const TTroca<std::chrono::milliseconds> limite{DefinirLimiteServidor, 2000ms};
    const std::vector<std::pair<TEditMaiusculas * TControlesJanela::*, QString>> campos{
        {&TControlesJanela::edtNumero, QStringLiteral("77")},
        {&TControlesJanela::edtValor, QStringLiteral("1.500,00")},
        {&TControlesJanela::edtCredor_Nome, QStringLiteral("JOSÉ DA CONCEIÇÃO")},
        {&TControlesJanela::edtCredor_CPF_CNPJ, QStringLiteral("111.444.777-35")},
        {&TControlesJanela::edtPraca_Pagto, QStringLiteral("SÃO PAULO - SP")},
        {&TControlesJanela::edtEmitente_Nome, QStringLiteral("ÂNGELA MÜLLER")},
        {&TControlesJanela::edtEmitente_CPF_CNPJ, QStringLiteral("11.222.333/0001-81")},
        {&TControlesJanela::edtEmitente_Endereco, QStringLiteral("RUA DAS ACÁCIAS, 45")},
    };
    // What happens when the printer is chosen; by default the queue.
    std::function<bool(QPrinter&)> escolher = [this](QPrinter& impressora) {
        impressora.setPrinterName(fila);
        return true;
    };
    const TTroca<TEscolhaImpressora> escolha{DefinirEscolhaImpressora,
                                             [this](QPrinter& impressora) {
                                                 return escolher(impressora);
                                             }};
};

struct TCasoCaminho {
    const char* Nome;
    TCaminho Caminho;
    TMomento Momento;
    std::vector<const TRecursoTexto*> Mensagens;
    bool Pdf; // a PDF was written (the server was gone before the dialog)
};

class CaminhoComServidorCongelado : public ImpressaoJanelaTeste,
                                    public testing::WithParamInterface<TCasoCaminho> {};

TEST_P(CaminhoComServidorCongelado, MensagemSemTrabalhoECamposIntactos) {
    const TCasoCaminho& caso = GetParam();
    const QString pdf = pasta.filePath(QStringLiteral("notas.pdf"));
    // As a user in the dialog: the queue when it is listed, a PDF file otherwise.
    escolher = [&](QPrinter& impressora) {
        const bool listada = QPrinterInfo::availablePrinterNames().contains(fila);
        if (caso.Momento == TMomento::NaEscolha) {
            servidor.Congelar();
        }
        if (!listada) {
            return ImpressoraPdf(impressora, pdf);
        }
        impressora.setPrinterName(fila);
        return true;
    };
    if (caso.Momento == TMomento::AntesDoClique) {
        servidor.Congelar();
    }
    bool carneAberto = false;
    switch (caso.Caminho) {
    case TCaminho::Imprimir:
        Focar(controles->edtNumero);
        Tecla(Qt::Key_Return);
        break;
    case TCaminho::Carne:
        carneAberto = NoDialogoCarne([](TDialogoCarne& d) {
            d.findChild<QPushButton*>(QStringLiteral("btnImprimir"))->click();
        });
        break;
    case TCaminho::Visualizar:
        carneAberto = NoDialogoCarne([&](TDialogoCarne& d) { EXPECT_EQ(ImprimirDaPrevia(d), 1); });
        break;
    }
    std::vector<std::string> esperadas;
    for (const TRecursoTexto* m : caso.Mensagens) {
        esperadas.push_back(m->Texto());
    }
    EXPECT_EQ(mensagens, esperadas);
    EXPECT_EQ(QFile::exists(pdf), caso.Pdf);
    // Only what went out is recorded: the run in the file.
    EXPECT_EQ(QFile::exists(QString::fromStdString(caminhoRegistro)), caso.Pdf);
    // A run that reached a file is done; one that failed waits to be printed again.
    if (caso.Caminho != TCaminho::Imprimir) {
        EXPECT_EQ(carneAberto, !caso.Pdf);
    }
    ConferirCampos();
    servidor.Descongelar();
    EXPECT_TRUE(servidor.Todos().empty());
}

// One case for each path's wiring; what the print command says for each
// moment, for a note and for a run, is the print layer's (uServidorImpressaoTest).
const TCasoCaminho casosCaminho[] = {
    {"Imprimir_NaEscolha",
     TCaminho::Imprimir,
     TMomento::NaEscolha,
     {&sServidorParouAoImprimir},
     false},
    {"Carne_NaEscolha",
     TCaminho::Carne,
     TMomento::NaEscolha,
     {&sServidorParouAoImprimirNotas},
     false},
    // The preview says it too, and its print asks the server again.
    {"Visualizar_AntesDoClique",
     TCaminho::Visualizar,
     TMomento::AntesDoClique,
     {&sServidorNaoRespondeNotas, &sServidorNaoRespondeNotas},
     true},
};
INSTANTIATE_TEST_SUITE_P(Casos, CaminhoComServidorCongelado, testing::ValuesIn(casosCaminho),
                         NomeDoCaso());

TEST_F(ImpressaoJanelaTeste, ImprimirDaPreviaPassaPelasConferenciasDoImprimir) {
    // A queue that refuses: said in the plural, nothing kept, the dialog open
    // to print again.
    servidor.RecusarTrabalhos();
    EXPECT_TRUE(NoDialogoCarne([&](TDialogoCarne& d) { EXPECT_EQ(ImprimirDaPrevia(d), 1); }));
    EXPECT_EQ(
        mensagens,
        std::vector<std::string>{
            sTrabalhoRecusadoNotas.TextoQt().arg(fila, sFilaNaoAceita.TextoQt()).toStdString()});
    EXPECT_TRUE(servidor.Todos().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(caminhoRegistro))) << "nada registrado";
    ConferirCampos();

    // Accepted: one job with the whole run, and the dialog closes as after
    // Imprimir, so Enter cannot print the run again. The run is recorded on
    // the queue it went to.
    servidor.AceitarTrabalhos();
    mensagens.clear();
    EXPECT_FALSE(NoDialogoCarne([&](TDialogoCarne& d) { EXPECT_EQ(ImprimirDaPrevia(d), 1); }));
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    const std::vector<TTrabalhoCups> concluidos = servidor.EsperarConcluidos(1);
    ASSERT_EQ(concluidos.size(), 1u) << servidor.Registro();
    const std::vector<TPalavra> palavras = Palavras(servidor.Documento(concluidos.front().Id));
    EXPECT_TRUE(Procurar(palavras, "77-1/2"));
    EXPECT_TRUE(Procurar(palavras, "77-2/2"));
    ConferirCampos();
    const std::vector<TNotaRegistrada> registradas =
        TRegistroSqlite(caminhoRegistro).Listar({}, 0, 10);
    ASSERT_EQ(registradas.size(), 2U);
    for (const TNotaRegistrada& nota : registradas) {
        EXPECT_EQ(QString::fromStdString(nota.Impressora), fila);
    }
}

} // namespace
