// The print command against a real print server of the test's own: jobs that
// arrive, a queue that refuses them, a daemon that stops or freezes.
#include "printing/uServidorImpressao.h"

#include "platform/core/uErros.h"
#include "platform/gui/uMensagem.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uCarneImpressao.h"
#include "printing/uImpressao.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uServidorCupsTeste.h"
#include "tests/comum/uTroca.h"
#include "tests/printing/uLeituraPdf.h"
#include "tests/printing/uTrabalhoTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A shorter bound for the tests that stop the server.
constexpr auto LimiteTeste = 2000ms;

struct TCasoMotivo {
    const char* Nome;
    int Status;
    const TRecursoTexto* Motivo; // nullptr: the server's own text, quoted
};

class MotivoDaRecusaTeste : public testing::TestWithParam<TCasoMotivo> {};

TEST_P(MotivoDaRecusaTeste, DizOQueOUsuarioPodeFazer) {
    const TCasoMotivo& caso = GetParam();
    const QString motivo = MotivoDaRecusa(caso.Status, QStringLiteral("Printer on fire"));
    if (caso.Motivo != nullptr) {
        EXPECT_EQ(motivo, caso.Motivo->TextoQt());
    } else {
        EXPECT_EQ(motivo, sOutroMotivo.TextoQt().arg(QStringLiteral("Printer on fire")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Status, MotivoDaRecusaTeste,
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
class ServidorImpressaoTeste : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(servidor.Erro(), ""); }

    // Prints the sample note, or a run of that many notes; the text of the
    // error it ends with, if any.
    std::string Imprimir(size_t notas = 1) {
        try {
            if (notas == 1) {
                ImprimirNota(NotaExemplo(), OpcoesComAvisos());
            } else {
                ImprimirCarne(std::vector<TDadosNota>(notas, NotaExemplo()), 2, OpcoesComAvisos());
            }
        } catch (const EErro& e) {
            return e.what();
        }
        return {};
    }

    // The text of a message about one note or several.
    static std::string Texto(const TRecursoTexto& uma, const TRecursoTexto& varias, size_t notas) {
        return (notas > 1 ? varias : uma).Texto();
    }
    static std::string Recusa(const TRecursoTexto& motivo, size_t notas = 1) {
        return (notas > 1 ? sTrabalhoRecusadoNotas : sTrabalhoRecusado)
            .TextoQt()
            .arg(QString::fromLatin1(TServidorCups::Fila), motivo.TextoQt())
            .toStdString();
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

TEST_F(ServidorImpressaoTeste, CadaComandoEUmTrabalhoConcluidoComANota) {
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

TEST_F(ServidorImpressaoTeste, FilaQueRecusaDizPorQueENaoGuardaTrabalho) {
    servidor.RecusarTrabalhos();
    EXPECT_EQ(Imprimir(),
              sTrabalhoRecusado.TextoQt()
                  .arg(QString::fromLatin1(TServidorCups::Fila), sFilaNaoAceita.TextoQt())
                  .toStdString());
    EXPECT_TRUE(servidor.Todos().empty());
    // Accepting again, the same note prints.
    servidor.AceitarTrabalhos();
    EXPECT_EQ(Imprimir(), "");
    const std::vector<TTrabalhoCups> concluidos = servidor.EsperarConcluidos(1);
    ASSERT_EQ(concluidos.size(), 1u) << servidor.Registro();
    EXPECT_TRUE(Procurar(Palavras(servidor.Documento(concluidos.front().Id)), "ÂNGELA"));
}

TEST_F(ServidorImpressaoTeste, ServidorQueParaDuranteADecisaoEDito) {
    antesDeEscolher = [this](QPrinter&) {
        servidor.Parar();
    };
    EXPECT_EQ(Imprimir(),
              sTrabalhoRecusado.TextoQt()
                  .arg(QString::fromLatin1(TServidorCups::Fila), sServidorParado.TextoQt())
                  .toStdString());
}

TEST_F(ServidorImpressaoTeste, ServidorQueCongelaDuranteADecisaoNaoRecebeANota) {
    antesDeEscolher = [this](QPrinter&) {
        servidor.Congelar();
    };
    EXPECT_EQ(Imprimir(), sServidorParouAoImprimir.Texto());
    servidor.Descongelar();
    EXPECT_TRUE(servidor.Todos().empty());
}

TEST_F(ServidorImpressaoTeste, ServidorCongeladoAvisaMantemAJanelaVivaEAindaSalvaPdf) {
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

// The command itself shows no box and sets no cursor: its warning and its
// waits (the question to the server, the job's thread) go to the relato it was
// given, each wait ended.
TEST_F(ServidorImpressaoTeste, ComandoRelataAvisosEEsperasSemCaixaNemCursor) {
    servidor.Congelar();
    QTemporaryDir pasta;
    const TTroca<TEscolhaImpressora> pdf(DefinirEscolhaImpressora, [&](QPrinter& impressora) {
        return ImpressoraPdf(impressora, pasta.filePath(QStringLiteral("nota.pdf")));
    });
    std::vector<std::string> avisos;
    int esperas = 0;
    int abertas = 0;
    bool cursor = false;
    TOpcoesTrabalho opcoes;
    opcoes.Relato.Avisar = [&](const QString& texto) {
        avisos.push_back(texto.toStdString());
        cursor = cursor || QApplication::overrideCursor() != nullptr;
    };
    opcoes.Relato.Ocupado = [&](bool esperando) {
        esperas += esperando ? 1 : 0;
        abertas += esperando ? 1 : -1;
        cursor = cursor || QApplication::overrideCursor() != nullptr;
    };
    ImprimirNota(NotaExemplo(), opcoes);
    EXPECT_EQ(avisos, std::vector<std::string>{sServidorNaoResponde.Texto()});
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(esperas, 2);
    EXPECT_EQ(abertas, 0);
    EXPECT_FALSE(cursor);
    EXPECT_TRUE(Procurar(Palavras(pasta.filePath(QStringLiteral("nota.pdf"))), "PROMISSÓRIA"));
}

// The carnê's messages speak of the notes.
struct TCasoCarne {
    const char* Nome;
    std::function<void(TServidorCups&)> AntesDeEscolher;
    std::function<std::string()> Mensagem;
};

class CarneNoServidorTeste : public ServidorImpressaoTeste,
                             public testing::WithParamInterface<TCasoCarne> {};

TEST_P(CarneNoServidorTeste, MensagemNoPluralSemTrabalho) {
    const TTroca limite(DefinirLimiteServidor, LimiteTeste);
    antesDeEscolher = [this](QPrinter&) {
        GetParam().AntesDeEscolher(servidor);
    };
    EXPECT_EQ(Imprimir(3), GetParam().Mensagem());
    servidor.Descongelar();
    EXPECT_TRUE(servidor.Todos().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CarneNoServidorTeste,
    testing::Values(TCasoCarne{"FilaQueRecusa", [](TServidorCups& s) { s.RecusarTrabalhos(); },
                               [] {
                                   return sTrabalhoRecusadoNotas.TextoQt()
                                       .arg(QString::fromLatin1(TServidorCups::Fila),
                                            sFilaNaoAceita.TextoQt())
                                       .toStdString();
                               }},
                    TCasoCarne{"ServidorCongela", [](TServidorCups& s) { s.Congelar(); },
                               [] {
                                   return sServidorParouAoImprimirNotas.Texto();
                               }}),
    NomeDoCaso());

TEST_F(ServidorImpressaoTeste, FilaApagadaDuranteADecisaoNaoExisteMais) {
    antesDeEscolher = [this](QPrinter&) {
        servidor.RemoverFila();
    };
    EXPECT_EQ(Imprimir(), Recusa(sImpressoraInexistente));
}

// The real print dialog, driven as a user drives it from a timer. Each step
// acts on what is on the screen and answers whether it is done; the next one
// waits for its turn. A step may open a dialog of its own: the steps after it
// run while that dialog waits.
class TUsuario {
public:
    using TPasso = std::function<bool()>;

    explicit TUsuario(std::vector<TPasso> passos) : passos_(std::move(passos)) {
        // Each step from a timer of its own: Qt holds a timer back while its
        // own slot runs, and a step may wait in a dialog.
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            if (!agendado_) {
                agendado_ = true;
                QTimer::singleShot(0, [this] {
                    agendado_ = false;
                    Agir();
                });
            }
        });
        relogio_.start(20);
    }
    bool Terminou() const { return proximo_ == passos_.size(); }

    static QPrintDialog* Dialogo() {
        return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    }
    static QComboBox* Impressoras(QPrintDialog& d) {
        return d.findChild<QComboBox*>(QStringLiteral("printers"));
    }
    // The dialog's choices, the file entry last.
    static QStringList Opcoes(QPrintDialog& d) {
        QStringList opcoes;
        QComboBox* lista = Impressoras(d);
        for (int i = 0; i < lista->count(); ++i) {
            if (!lista->itemText(i).isEmpty()) {
                opcoes << lista->itemText(i);
            }
        }
        return opcoes;
    }
    // "Imprimir em arquivo (PDF)" to this file, and the print button.
    static void ImprimirEmArquivo(QPrintDialog& d, const QString& arquivo) {
        QComboBox* lista = Impressoras(d);
        lista->setCurrentIndex(lista->count() - 1);
        d.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(arquivo);
        Imprimir(d);
    }
    static void Imprimir(QPrintDialog& d) {
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

private:
    void Agir() {
        if (Terminou()) {
            return;
        }
        const size_t passo = proximo_++;
        if (!passos_[passo]() && proximo_ == passo + 1) {
            proximo_ = passo; // not yet: again at the next tick
        }
    }

    std::vector<TPasso> passos_;
    size_t proximo_ = 0;
    bool agendado_ = false;
    QTimer relogio_;
};

class DialogoRealTeste : public ServidorImpressaoTeste {
protected:
    void SetUp() override {
        ServidorImpressaoTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
    }

    QString Pdf() const { return pasta.filePath(QStringLiteral("nota.pdf")); }

    // The user's step once the dialog is open: it notes the messages shown
    // before it and the printers it offers, and prints to the PDF file.
    std::function<bool()> ImprimirNoPdf(std::vector<std::string>& antesDoDialogo,
                                        QStringList& opcoes) {
        return [this, &antesDoDialogo, &opcoes] {
            QPrintDialog* d = TUsuario::Dialogo();
            if (d == nullptr) {
                return false;
            }
            antesDoDialogo = mensagens;
            opcoes = TUsuario::Opcoes(*d);
            TUsuario::ImprimirEmArquivo(*d, Pdf());
            return true;
        };
    }

    QTemporaryDir pasta;
    const TTroca<std::chrono::milliseconds> limite{DefinirLimiteServidor, LimiteTeste};
    // The production chooser: the print dialog.
    const TTroca<TEscolhaImpressora> dialogo{DefinirEscolhaImpressora, TEscolhaImpressora{}};
};

TEST_F(DialogoRealTeste, ServidorQueCongelaComODialogoAbertoEDitoAliMesmo) {
    bool avisoComODialogoAberto = false;
    const QString fila = QString::fromLatin1(TServidorCups::Fila);
    TUsuario usuario({
        [&] {
            if (TUsuario::Dialogo() == nullptr) {
                return false;
            }
            servidor.Congelar();
            return true;
        },
        // The printer's properties, and back.
        [&] {
            TUsuario::Dialogo()->findChild<QPushButton*>(QStringLiteral("properties"))->click();
            return true;
        },
        [&] {
            QWidget* propriedades = QApplication::activeModalWidget();
            if (propriedades == nullptr || TUsuario::Dialogo() != nullptr) {
                return false;
            }
            qobject_cast<QDialog*>(propriedades)->reject();
            return true;
        },
        // To the file and back to the queue: the dialog asks the server about it.
        [&] {
            QComboBox* lista = TUsuario::Impressoras(*TUsuario::Dialogo());
            lista->setCurrentIndex(lista->count() - 1);
            lista->setCurrentIndex(lista->findText(fila));
            return true;
        },
        [&] {
            if (mensagens.empty()) {
                return false;
            }
            avisoComODialogoAberto = TUsuario::Dialogo() != nullptr;
            return true;
        },
        [&] {
            TUsuario::Imprimir(*TUsuario::Dialogo());
            return true;
        },
    });
    EXPECT_EQ(Imprimir(), sServidorParouAoImprimir.Texto());
    EXPECT_TRUE(usuario.Terminou());
    EXPECT_EQ(mensagens, std::vector<std::string>{sServidorParou.Texto()});
    EXPECT_TRUE(avisoComODialogoAberto);
    servidor.Descongelar();
    EXPECT_TRUE(servidor.Todos().empty());
}

TEST_F(DialogoRealTeste, ServidorQueCongelaAoListarAsImpressorasDeixaOPdf) {
    // The server stops as the dialog is about to ask it for its printers.
    const TTroca<TEscolhaImpressora> congelaAntes(
        DefinirEscolhaImpressora, [this](QPrinter& impressora) {
            servidor.Congelar();
            return EscolherImpressoraNoDialogo(impressora);
        });
    QStringList opcoes;
    std::vector<std::string> antesDoDialogo;
    TUsuario usuario({ImprimirNoPdf(antesDoDialogo, opcoes)});
    EXPECT_EQ(Imprimir(), "");
    EXPECT_EQ(antesDoDialogo, std::vector<std::string>{sServidorParou.Texto()});
    EXPECT_EQ(mensagens, antesDoDialogo);
    EXPECT_EQ(opcoes.size(), 1) << opcoes.join(u',').toStdString();
    EXPECT_TRUE(Procurar(Palavras(Pdf()), "PROMISSÓRIA"));
    servidor.Descongelar();
    EXPECT_TRUE(servidor.Todos().empty());
}

// With nothing to print on, the user is told why before the dialog, which
// still writes a PDF file.
struct TCasoSemImpressora {
    const char* Nome;
    std::function<void(TServidorCups&)> Preparar;
    size_t Notas;
    const TRecursoTexto* Uma;
    const TRecursoTexto* Varias;
};

class SemImpressoraTeste : public DialogoRealTeste,
                           public testing::WithParamInterface<TCasoSemImpressora> {};

TEST_P(SemImpressoraTeste, DitoAntesDoDialogoEOPdfContinua) {
    const TCasoSemImpressora& caso = GetParam();
    caso.Preparar(servidor);
    QStringList opcoes;
    std::vector<std::string> antesDoDialogo{"?"};
    TUsuario usuario({ImprimirNoPdf(antesDoDialogo, opcoes)});
    EXPECT_EQ(Imprimir(caso.Notas), "");
    const std::vector<std::string> aviso{Texto(*caso.Uma, *caso.Varias, caso.Notas)};
    EXPECT_EQ(antesDoDialogo, aviso);
    EXPECT_EQ(mensagens, aviso);
    EXPECT_EQ(opcoes.size(), 1) << opcoes.join(u',').toStdString();
    EXPECT_TRUE(Procurar(Palavras(Pdf()), "PROMISSÓRIA"));
    servidor.Descongelar();
    EXPECT_TRUE(servidor.Todos().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SemImpressoraTeste,
    testing::Values(TCasoSemImpressora{"ServidorParado_Nota", [](TServidorCups& s) { s.Parar(); },
                                       1, &sServidorAusente, &sServidorAusenteNotas},
                    TCasoSemImpressora{"ServidorParado_Carne", [](TServidorCups& s) { s.Parar(); },
                                       2, &sServidorAusente, &sServidorAusenteNotas},
                    TCasoSemImpressora{"SemFila_Nota", [](TServidorCups& s) { s.RemoverFila(); }, 1,
                                       &sSemImpressoras, &sSemImpressorasNotas},
                    TCasoSemImpressora{"SemFila_Carne", [](TServidorCups& s) { s.RemoverFila(); },
                                       2, &sSemImpressoras, &sSemImpressorasNotas},
                    // Frozen before the command: it lists no printer within the bound.
                    TCasoSemImpressora{"ServidorCongelado_Carne",
                                       [](TServidorCups& s) { s.Congelar(); }, 2,
                                       &sServidorNaoResponde, &sServidorNaoRespondeNotas}),
    NomeDoCaso());

} // namespace
