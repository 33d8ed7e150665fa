// The print paths of the window against the tests' own print server, as a
// user drives them: Imprimir and Carnê → Imprimir, with the server stopped
// before the click or while the printer is being chosen. Each ends with its
// message, no job on the server and the fields as typed.
#include "app/uDialogoCarne.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "printing/uServidorImpressao.h"
#include "tests/app/uJanelaTeste.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uServidorCupsTeste.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

using namespace std::chrono_literals;

enum class TCaminho { Imprimir, Carne };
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
    }
    std::vector<std::string> esperadas;
    for (const TRecursoTexto* m : caso.Mensagens) {
        esperadas.push_back(m->Texto());
    }
    EXPECT_EQ(mensagens, esperadas);
    EXPECT_EQ(QFile::exists(pdf), caso.Pdf);
    // A run that reached a file is done; one that failed waits to be printed again.
    if (caso.Caminho != TCaminho::Imprimir) {
        EXPECT_EQ(carneAberto, !caso.Pdf);
    }
    ConferirCampos();
    servidor.Descongelar();
    EXPECT_TRUE(servidor.Todos().empty());
}

const TCasoCaminho casosCaminho[] = {
    {"Imprimir_AntesDoClique",
     TCaminho::Imprimir,
     TMomento::AntesDoClique,
     {&sServidorNaoResponde},
     true},
    {"Imprimir_NaEscolha",
     TCaminho::Imprimir,
     TMomento::NaEscolha,
     {&sServidorParouAoImprimir},
     false},
    {"Carne_AntesDoClique",
     TCaminho::Carne,
     TMomento::AntesDoClique,
     {&sServidorNaoRespondeNotas},
     true},
    {"Carne_NaEscolha",
     TCaminho::Carne,
     TMomento::NaEscolha,
     {&sServidorParouAoImprimirNotas},
     false},
};
INSTANTIATE_TEST_SUITE_P(Casos, CaminhoComServidorCongelado, testing::ValuesIn(casosCaminho),
                         NomeDoCaso());

} // namespace
