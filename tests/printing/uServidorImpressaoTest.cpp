// The print command against a real print server of the test's own: jobs that
// arrive, a queue that refuses them, a daemon that stops or freezes.
#include "printing/uServidorImpressao.h"
#include "platform/core/uErros.h"
#include "platform/gui/uMensagem.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uServidorCupsTeste.h"
#include "tests/comum/uTroca.h"
#include "tests/printing/uLeituraPdf.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct TCasoMotivo {
    const char* Nome;
    int Status;
    const TRecursoTexto* Motivo; // nullptr: the server's own text, quoted
};

class MotivoDaRecusaTest : public testing::TestWithParam<TCasoMotivo> {};

TEST_P(MotivoDaRecusaTest, DizOQueOUsuarioPodeFazer) {
    const TCasoMotivo& caso = GetParam();
    const QString motivo = MotivoDaRecusa(caso.Status, QStringLiteral("Printer on fire"));
    if (caso.Motivo != nullptr) {
        EXPECT_EQ(motivo, caso.Motivo->TextoQt());
    } else {
        EXPECT_EQ(motivo, sOutroMotivo.TextoQt().arg(QStringLiteral("Printer on fire")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Status, MotivoDaRecusaTest,
    testing::Values(TCasoMotivo{"FilaRecusando", 0x0506, &sFilaNaoAceita},
                    TCasoMotivo{"ServidorParado", 0x0502, &sServidorParado},
                    TCasoMotivo{"ImpressoraSumiu", 0x0406, &sImpressoraInexistente},
                    TCasoMotivo{"ImpressoraRemovida", 0x0407, &sImpressoraInexistente},
                    TCasoMotivo{"Proibido", 0x0401, &sSemPermissao},
                    TCasoMotivo{"NaoAutorizado", 0x0403, &sSemPermissao},
                    TCasoMotivo{"OutroErroDoServidor", 0x0500, nullptr},
                    TCasoMotivo{"DocumentoInvalido", 0x040A, nullptr}),
    NomeDoCaso());

// The print command with the test's server: the chooser picks its queue (or
// does what a test needs first), messages are recorded.
class ServidorImpressaoTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(servidor.Erro(), ""); }

    // Prints the sample note; the text of the error it ends with, if any.
    std::string Imprimir() {
        try {
            ImprimirNota(NotaExemplo());
        } catch (const EErro& e) {
            return e.what();
        }
        return {};
    }

    TServidorCups servidor;
    std::vector<std::string> mensagens;
    std::function<void(QPrinter&)> antesDeEscolher = [](QPrinter&) {
    };
    const TTroca<TExibidorMensagem> exibidor{DefinirExibidorMensagem, [this](const std::string& m) {
                                                 mensagens.push_back(m);
                                             }};
    const TTroca<TEscolhaImpressora> escolha{
        DefinirEscolhaImpressora, [this](QPrinter& impressora) {
            antesDeEscolher(impressora);
            impressora.setPrinterName(QString::fromLatin1(TServidorCups::Fila));
            return true;
        }};
};

TEST_F(ServidorImpressaoTest, CadaComandoEUmTrabalhoConcluidoComANota) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Imprimir(), "");
    }
    EXPECT_TRUE(mensagens.empty());
    const std::vector<TTrabalhoCups> concluidos = servidor.EsperarConcluidos(3);
    ASSERT_EQ(concluidos.size(), 3u) << servidor.Registro();
    for (const TTrabalhoCups& trabalho : concluidos) {
        EXPECT_EQ(trabalho.Titulo, TituloTrabalho);
        EXPECT_EQ(trabalho.Fila, TServidorCups::Fila);
        const QString documento = servidor.Documento(trabalho.Id);
        ASSERT_TRUE(QFile::exists(documento)) << documento.toStdString();
        const std::vector<TPalavra> palavras = Palavras(documento);
        EXPECT_TRUE(Procurar(palavras, "PROMISSÓRIA"));
        EXPECT_TRUE(Procurar(palavras, "1.500,00"));
        EXPECT_TRUE(Procurar(palavras, "QUINHENTOS"));
    }
}

TEST_F(ServidorImpressaoTest, FilaQueRecusaDizPorQueENaoGuardaTrabalho) {
    servidor.RecusarTrabalhos();
    EXPECT_EQ(Imprimir(),
              sTrabalhoRecusado.TextoQt()
                  .arg(QString::fromLatin1(TServidorCups::Fila), sFilaNaoAceita.TextoQt())
                  .toStdString());
    EXPECT_TRUE(servidor.Todos().empty());
}

TEST_F(ServidorImpressaoTest, ServidorQueParaDuranteADecisaoEDito) {
    antesDeEscolher = [this](QPrinter&) {
        servidor.Parar();
    };
    EXPECT_EQ(Imprimir(),
              sTrabalhoRecusado.TextoQt()
                  .arg(QString::fromLatin1(TServidorCups::Fila), sServidorParado.TextoQt())
                  .toStdString());
}

TEST_F(ServidorImpressaoTest, ServidorQueCongelaDuranteADecisaoNaoRecebeANota) {
    antesDeEscolher = [this](QPrinter&) {
        servidor.Congelar();
    };
    EXPECT_EQ(Imprimir(), sServidorParouAoImprimir.Texto());
    servidor.Descongelar();
    EXPECT_TRUE(servidor.Todos().empty());
}

TEST_F(ServidorImpressaoTest, ServidorCongeladoAvisaMantemAJanelaVivaEAindaSalvaPdf) {
    servidor.Congelar();
    // The window keeps painting while the server is asked: a timer set now
    // fires before the answer comes.
    bool eventosAndaram = false;
    QTimer::singleShot(0, [&] { eventosAndaram = true; });
    bool eventosAntesDoAviso = false;
    const TTroca<TExibidorMensagem> aviso(DefinirExibidorMensagem, [&](const std::string& m) {
        eventosAntesDoAviso = eventosAndaram;
        mensagens.push_back(m);
    });
    // What the dialog offers now: no printer, and a PDF file still works.
    QTemporaryDir pasta;
    QStringList impressoras{QStringLiteral("?")};
    const TTroca<TEscolhaImpressora> pdf(DefinirEscolhaImpressora, [&](QPrinter& impressora) {
        impressoras = QPrinterInfo::availablePrinterNames();
        return ImpressoraPdf(impressora, pasta.filePath(QStringLiteral("nota.pdf")));
    });

    EXPECT_EQ(Imprimir(), "");
    EXPECT_EQ(mensagens, std::vector<std::string>{sServidorNaoResponde.Texto()});
    EXPECT_TRUE(eventosAntesDoAviso);
    EXPECT_TRUE(impressoras.isEmpty()) << impressoras.join(u',').toStdString();
    EXPECT_TRUE(Procurar(Palavras(pasta.filePath(QStringLiteral("nota.pdf"))), "PROMISSÓRIA"));

    // Once the server answers again, its printers are back.
    servidor.Descongelar();
    mensagens.clear();
    impressoras = {QStringLiteral("?")};
    EXPECT_EQ(Imprimir(), "");
    EXPECT_TRUE(mensagens.empty());
    EXPECT_TRUE(impressoras.contains(QString::fromLatin1(TServidorCups::Fila)));
}

} // namespace
