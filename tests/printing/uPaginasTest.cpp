// The pages of a print job: the print dialog offers the job's own pages, and
// only the pages chosen are printed. Which notes reached the PDF is read back
// from their numbers, "123-k/N".
#include "printing/uPaginas.h"

#include "nota/uCarne.h"
#include "platform/gui/uMensagem.h"
#include "platform/gui/uTratadorErros.h"
#include "printing/uCarneImpressao.h"
#include "printing/uImpressao.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uServidorCupsTeste.h"
#include "tests/comum/uTroca.h"
#include "tests/printing/uLeituraPdf.h"
#include "tests/printing/uTrabalhoTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <cups/cups.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The run of the sample note in `parcelas` installments.
std::vector<TDadosNota> Carne(int parcelas) {
    TDadosNota nota = NotaExemplo(); // number 123
    TOpcoesCarne opcoes;
    opcoes.Parcelas = parcelas;
    return NotasCarne(nota, opcoes);
}

// The installments printed in a PDF, in order: k of each "123-k/N".
std::vector<int> NotasImpressas(const QString& pdf) {
    static const QRegularExpression numero(QStringLiteral(R"(^123-(\d+)/\d+$)"));
    std::vector<int> notas;
    for (const TPalavra& p : Palavras(pdf)) {
        if (const auto m = numero.match(p.texto); m.hasMatch()) {
            notas.push_back(m.captured(1).toInt());
        }
    }
    return notas;
}

std::vector<int> DeAte(int de, int ate) {
    std::vector<int> v;
    for (int k = de; k <= ate; ++k) {
        v.push_back(k);
    }
    return v;
}

struct TCasoFaixa {
    const char* Nome;
    const char* Faixa; // as typed in the dialog; empty: all pages
    std::vector<int> Notas;
    int Paginas;
};

// A carnê of 12 notes, two to a page: 6 pages.
class FaixaDePaginasTeste : public TrabalhoPdfTeste,
                            public testing::WithParamInterface<TCasoFaixa> {
protected:
    FaixaDePaginasTeste() : TrabalhoPdfTeste("faixa") {}
};

TEST_P(FaixaDePaginasTeste, SoAsPaginasEscolhidasSaem) {
    const TCasoFaixa& caso = GetParam();
    const TTroca faixa(DefinirEscolhaImpressora, [&](QPrinter& impressora) {
        ImpressoraPdf(impressora, Arquivo(1), Margem);
        if (*caso.Faixa != '\0') {
            impressora.setPrintRange(QPrinter::PageRange);
            impressora.setPageRanges(QPageRanges::fromString(QString::fromLatin1(caso.Faixa)));
        }
        return true;
    });
    ImprimirCarne(Carne(12), 2, OpcoesComAvisos());
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(Paginas(Arquivo(1)), caso.Paginas);
    EXPECT_EQ(NotasImpressas(Arquivo(1)), caso.Notas);
}

INSTANTIATE_TEST_SUITE_P(Carne12, FaixaDePaginasTeste,
                         testing::Values(TCasoFaixa{"Todas", "", DeAte(1, 12), 6},
                                         TCasoFaixa{"SoASegunda", "2", {3, 4}, 1},
                                         TCasoFaixa{"DaSegundaATerceira", "2-3", DeAte(3, 6), 2},
                                         TCasoFaixa{"AsDuasUltimas", "5-6", DeAte(9, 12), 2},
                                         TCasoFaixa{"PrimeiraETerceira", "1,3", {1, 2, 5, 6}, 2},
                                         TCasoFaixa{"AlemDaUltima", "6-9", {11, 12}, 1}),
                         NomeDoCaso());

class PaginasForaTeste : public TrabalhoPdfTeste {
protected:
    PaginasForaTeste() : TrabalhoPdfTeste("fora") {}
};

// A range that holds none of the job's pages prints nothing and says why.
TEST_F(PaginasForaTeste, NenhumaPaginaDoTrabalhoEDitaENadaSai) {
    const TTroca faixa(DefinirEscolhaImpressora, [&](QPrinter& impressora) {
        ImpressoraPdf(impressora, Arquivo(1), Margem);
        impressora.setPrintRange(QPrinter::PageRange);
        impressora.setPageRanges(QPageRanges::fromString(QStringLiteral("7-8")));
        return true;
    });
    Protegido([] { ImprimirCarne(Carne(12), 2, OpcoesComAvisos()); });
    Protegido([] { ImprimirNota(NotaExemplo(), OpcoesComAvisos()); });
    EXPECT_EQ(mensagens, (std::vector<std::string>{
                             sPaginasForaDoTrabalho.TextoQt().arg(u"7-8", u"6").toStdString(),
                             sPaginaUnicaForaDoTrabalho.TextoQt().arg(u"7-8").toStdString()}));
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

TEST_F(PaginasForaTeste, NotaAvulsaTemUmaPagina) {
    const TTroca faixa(DefinirEscolhaImpressora, [&](QPrinter& impressora) {
        ImpressoraPdf(impressora, Arquivo(1), Margem);
        impressora.setPrintRange(QPrinter::PageRange);
        impressora.setFromTo(1, 1);
        return true;
    });
    ImprimirNota(NotaExemplo(), OpcoesComAvisos());
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(Paginas(Arquivo(1)), 1);
    EXPECT_TRUE(Procurar(Palavras(Arquivo(1)), "PROMISSÓRIA"));
}

// An attribute of a job of the test's print server, as text; empty when the
// job does not have it.
std::string AtributoDoTrabalho(int id, const char* nome) {
    ipp_t* pedido = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(id);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ipp_t* resposta = cupsDoRequest(CUPS_HTTP_DEFAULT, pedido, "/");
    EXPECT_NE(resposta, nullptr) << cupsLastErrorString();
    std::string texto;
    if (ipp_attribute_t* atributo = ippFindAttribute(resposta, nome, IPP_TAG_ZERO)) {
        char valor[256];
        ippAttributeString(atributo, valor, sizeof valor);
        texto = valor;
    }
    EXPECT_TRUE(ippFindAttribute(resposta, "job-id", IPP_TAG_INTEGER)); // the job was found
    ippDelete(resposta);
    return texto;
}

// The real print dialog, driven as a user would: it offers pages 1 to the
// job's count, and the range chosen in it is what prints.
class DialogoDePaginasTeste : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    // Runs imprimir while the dialog, once shown, is handed to noDialogo.
    void ComODialogo(const std::function<void()>& imprimir,
                     const std::function<void(QPrintDialog&)>& noDialogo) {
        int dialogos = 0;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            if (auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                ++dialogos;
                noDialogo(*dialogo);
            }
        });
        espera.start(20);
        Protegido(imprimir);
        espera.stop();
        EXPECT_EQ(dialogos, 1);
    }

    template <typename T> static T& Filho(QPrintDialog& dialogo, const char* nome) {
        T* filho = dialogo.findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(filho, nullptr) << nome;
        return *filho;
    }

    // The dialog's own widgets for the range: "from" and "to".
    static void VerificarOferta(QPrintDialog& dialogo, int paginas) {
        EXPECT_TRUE(dialogo.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_EQ(dialogo.minPage(), 1);
        EXPECT_EQ(dialogo.maxPage(), paginas);
        EXPECT_EQ(dialogo.printRange(), QAbstractPrintDialog::AllPages);
        const auto& de = Filho<QSpinBox>(dialogo, "from");
        const auto& ate = Filho<QSpinBox>(dialogo, "to");
        EXPECT_EQ(de.minimum(), 1);
        EXPECT_EQ(de.maximum(), paginas);
        EXPECT_EQ(ate.maximum(), paginas);
        EXPECT_EQ(de.value(), 1);
        EXPECT_EQ(ate.value(), paginas);
        EXPECT_TRUE(Filho<QRadioButton>(dialogo, "printRange").isEnabled());
    }

    QTemporaryDir pasta;
    std::vector<std::string> mensagens;
    const TTroca<TExibidorMensagem> exibidor{DefinirExibidorMensagem, [this](const std::string& m) {
                                                 mensagens.push_back(m);
                                             }};
};

TEST_F(DialogoDePaginasTeste, OfereceAsPaginasDoTrabalho) {
    // A printer to offer: with none, the command says why before the dialog.
    TServidorCups servidor;
    ASSERT_EQ(servidor.Erro(), "");
    const struct {
        std::function<void()> Imprimir;
        int Paginas;
    } casos[] = {
        {[] { ImprimirNota(NotaExemplo(), OpcoesComAvisos()); }, 1},
        {[] { ImprimirCarne(Carne(12), 2, OpcoesComAvisos()); }, 6},
        {[] { ImprimirCarne(Carne(5), 1, OpcoesComAvisos()); }, 5},
        {[] { ImprimirCarne(Carne(5), 2, OpcoesComAvisos()); }, 3},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Paginas);
        ComODialogo(caso.Imprimir, [&](QPrintDialog& dialogo) {
            VerificarOferta(dialogo, caso.Paginas);
            dialogo.reject();
        });
    }
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(DialogoDePaginasTeste, FaixaEscolhidaNoDialogoESoOQueSai) {
    TServidorCups servidor;
    ASSERT_EQ(servidor.Erro(), "");
    const QString arquivo = pasta.filePath(QStringLiteral("dialogo.pdf"));
    TImpressaoFeita impresso;
    ComODialogo([&] { impresso = ImprimirCarne(Carne(12), 2, OpcoesComAvisos()); },
                [&](QPrintDialog& dialogo) {
                    auto& impressoras = Filho<QComboBox>(dialogo, "printers");
                    impressoras.setCurrentIndex(impressoras.count() - 1); // to a PDF file
                    Filho<QLineEdit>(dialogo, "filename").setText(arquivo);
                    Filho<QRadioButton>(dialogo, "printRange").setChecked(true);
                    Filho<QSpinBox>(dialogo, "from").setValue(4);
                    Filho<QSpinBox>(dialogo, "to").setValue(5);
                    dialogo.accept();
                });
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(Paginas(arquivo), 2);
    EXPECT_EQ(NotasImpressas(arquivo), DeAte(7, 10));
    // The command answers where the job went and which pages it held.
    EXPECT_EQ(impresso.Destino, arquivo);
    ASSERT_EQ(impresso.Paginas.toRangeList().size(), 1);
    EXPECT_EQ(impresso.Paginas.firstPage(), 4);
    EXPECT_EQ(impresso.Paginas.lastPage(), 5);
}

// On a printer of the print server, a list of pages typed in the dialog
// ("Páginas") is also an option for the server, which would pick those pages
// again out of the pages already picked. The job carries the chosen pages alone.
TEST_F(DialogoDePaginasTeste, ListaDePaginasNaImpressoraDoServidorEscolheUmaVezSo) {
    TServidorCups servidor;
    ASSERT_EQ(servidor.Erro(), "");
    TImpressaoFeita impresso;
    ComODialogo([&] { impresso = ImprimirCarne(Carne(12), 2, OpcoesComAvisos()); },
                [&](QPrintDialog& dialogo) {
                    auto& impressoras = Filho<QComboBox>(dialogo, "printers");
                    impressoras.setCurrentIndex(
                        impressoras.findText(QString::fromLatin1(TServidorCups::Fila)));
                    Filho<QRadioButton>(dialogo, "pagesRadioButton").setChecked(true);
                    Filho<QLineEdit>(dialogo, "pagesLineEdit").setText(QStringLiteral("2-3"));
                    dialogo.accept();
                });
    EXPECT_TRUE(mensagens.empty());
    const std::vector<TTrabalhoCups> concluidos = servidor.EsperarConcluidos(1);
    ASSERT_EQ(concluidos.size(), 1u) << servidor.Registro();
    const QString documento = servidor.Documento(concluidos.front().Id);
    EXPECT_EQ(Paginas(documento), 2);
    EXPECT_EQ(NotasImpressas(documento), DeAte(3, 6));
    EXPECT_EQ(impresso.Destino, QString::fromLatin1(TServidorCups::Fila));
    EXPECT_EQ(AtributoDoTrabalho(concluidos.front().Id, "page-ranges"), "");
}

} // namespace
