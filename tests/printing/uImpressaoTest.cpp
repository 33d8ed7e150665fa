// The print job through an injected printer chooser, and the note printed end
// to end to a PDF file that pdftotext reads back with its word boxes.
#include "printing/uImpressao.h"

#include "nota/exemplo/uReciboExemplo.h"
#include "nota/uCarne.h"
#include "platform/gui/uCanvas.h"
#include "platform/gui/uMensagem.h"
#include "platform/gui/uTratadorErros.h"
#include "printing/uCarneImpressao.h"
#include "printing/uDesenhoMm.h"
#include "printing/uReciboImpressao.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uServidorCupsTeste.h"
#include "tests/comum/uTroca.h"
#include "tests/printing/uAuxiliarDesenho.h"
#include "tests/printing/uLeituraPdf.h"
#include "tests/printing/uTrabalhoTeste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class ImpressaoTeste : public TrabalhoPdfTeste {
protected:
    ImpressaoTeste() : TrabalhoPdfTeste("nota") {}
};

} // namespace

TEST_F(ImpressaoTeste, CancelarNaoImprimeNemMostraNada) {
    cancelar = true;
    bool desenhou = false;
    Protegido([&] { ImprimirTrabalho([&](TCanvas&) { desenhou = true; }); });
    EXPECT_EQ(escolhas, 1);
    EXPECT_FALSE(desenhou);
    EXPECT_TRUE(mensagens.empty());
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    EXPECT_THROW(ImprimirNota(NotaExemplo(), OpcoesComAvisos()), EAbortar); // the silent abort
}

TEST_F(ImpressaoTeste, DuasVezesSaoDoisTrabalhosDeUmaPaginaComTitulo) {
    Protegido([&] { ImprimirNota(NotaExemplo(), OpcoesComAvisos()); });
    Protegido([&] { ImprimirNota(NotaExemplo(), OpcoesComAvisos()); });
    EXPECT_TRUE(mensagens.empty());
    ASSERT_EQ(escolhas, 2);
    for (int n : {1, 2}) {
        EXPECT_EQ(Paginas(Arquivo(n)), 1);
        EXPECT_EQ(Titulo(Arquivo(n)), QStringLiteral("Velmorant Quiravel"));
    }
}

TEST_F(ImpressaoTeste, FalhaAoDesenharAindaTerminaOTrabalhoEDepoisEMostrada) {
    Protegido([&] {
        ImprimirTrabalho([](TCanvas& canvas) {
            TDesenhoMm desenho(canvas);
            desenho.TextoNaCaixa("ANTES DA FALHA", TAlinhamento::Esquerda, 10, 10, 0, 0, {});
            throw EErro("Falha ao desenhar.");
        });
    });
    EXPECT_EQ(mensagens, std::vector<std::string>{"Falha ao desenhar."});
    // The job was ended normally: a complete one-page file with what was drawn.
    EXPECT_EQ(Paginas(Arquivo(1)), 1);
    EXPECT_TRUE(Procurar(Palavras(Arquivo(1)), "ANTES DA FALHA"));
}

TEST_F(ImpressaoTeste, ImpressoraQueRecusaOTrabalhoEMostradaSemDesenhar) {
    const TTroca recusa(DefinirEscolhaImpressora, [](QPrinter& impressora) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QStringLiteral("/pasta/que/nao/existe/nota.pdf"));
        return true;
    });
    bool desenhou = false;
    Protegido([&] { ImprimirTrabalho([&](TCanvas&) { desenhou = true; }); });
    EXPECT_FALSE(desenhou);
    EXPECT_EQ(mensagens, std::vector<std::string>{sErroIniciarImpressao.Texto()});
}

TEST_F(ImpressaoTeste, ECommercialLiteralNoTextoEPrefixoNaCaixaCentralizada) {
    ImprimirTrabalho([](TCanvas& canvas) {
        TDesenhoMm desenho(canvas);
        desenho.TextoNaCaixa("P&D", TAlinhamento::Esquerda, 10, 10, 0, 0, {});
        desenho.CaixaTextoCentralizado("P&&D S&A", {}, 10, 20, 60, 10);
        // Broken in two lines, each drawn as it is.
        desenho.TextoAjustado("T&T S&B", TAlinhamento::Centro, 10, 40, 8, 10, {});
    });
    const auto palavras = Palavras(Arquivo(1));
    EXPECT_TRUE(Procurar(palavras, "P&D"));
    const auto primeira = Procurar(palavras, "T&T");
    const auto segunda = Procurar(palavras, "S&B");
    ASSERT_TRUE(primeira && segunda);
    EXPECT_GT(segunda->y0, primeira->y1 - 0.5);
    EXPECT_TRUE(Procurar(palavras, "P&D SA")); // "&&" prints "&", "&A" marks the A
    EXPECT_FALSE(Procurar(palavras, "P&&D"));
}

// Positions read back from the PDF. Tolerance 0.15 mm: the layout rounds each
// position to whole 1200-dpi pixels (0.021 mm) and Qt rounds the font's ascent
// to a whole pixel as well, while pdftotext measures from the font's unrounded
// ascent; right-aligned and centred texts also carry the difference between the
// hinted width the layout measured and the design widths in the file. The
// largest deviation seen is 0.075 mm; twice that still tells a misplaced text
// from a well-placed one, the layout's steps being whole millimetres.
TEST_F(ImpressaoTeste, NotaPreenchidaImpressaEmPdfComTextosEPosicoes) {
    ImprimirNota(NotaExemplo(), OpcoesComAvisos());
    const auto palavras = Palavras(Arquivo(1));
    constexpr double tolerancia = 0.15;

    const struct {
        const char* frase;
        double borda; // left edge, or right edge when direita
        bool direita;
        double topo;
    } textos[] = {
        {"Nº", 37, false, 5},
        {"Emissão", 75, false, 5},
        {"Vencimento", 120, false, 5},
        {"Valor", 168, false, 5},
        {"Em 14 de dezembro de 2026 pagarei por esta única via de NOTA PROMISSÓRIA a", 37, false,
         14},
        {"JOSÉ DA CONCEIÇÃO", 37, false, 24},
        {"CPF/CNPJ", 143, false, 24},
        {"529.982.247-25", 157, false, 24},
        {"ou à sua ordem a quantia de", 37, false, 33},
        {"em moeda corrente deste país.", 197, true, 51},
        {"SÃO PAULO - SP", 37, false, 55},
        {"Praça de pagamento", 37, false, 60},
        {"ÂNGELA MÜLLER", 37, false, 66},
        {"Emitente", 37, false, 71},
        {"11.222.333/0001-81", 37, false, 77},
        {"CPF/CNPJ", 37, false, 82},
        {"RUA DAS ACÁCIAS, 45 - JARDIM PAULISTANO", 37, false, 90},
        {"Endereço", 37, false, 95},
        {"Programa GRÁTIS para controle de estoque - www.velmorant.com.br", 198, true, 103},
    };
    for (const auto& t : textos) {
        SCOPED_TRACE(t.frase);
        const auto p = ProcurarPerto(palavras, t.frase, t.borda, t.topo, t.direita);
        ASSERT_TRUE(p);
        EXPECT_NEAR(t.direita ? p->x1 : p->x0, t.borda, tolerancia);
        EXPECT_NEAR(p->y0, t.topo, tolerancia);
    }

    // The values of the top row, right-aligned 1 mm inside their boxes; in bold
    // 10-point type they are taller than the 3 mm inner box and start above it.
    for (const auto& [valor, direita] : {std::pair{"123", 61.0},
                                         {"01/12/2026", 106.0},
                                         {"14/12/2026", 155.0},
                                         {"1.500,00", 196.0}}) {
        SCOPED_TRACE(valor);
        const auto p = Procurar(palavras, valor);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x1, direita, tolerancia);
        EXPECT_NEAR((p->y0 + p->y1) / 2, 7.5, tolerancia);
    }

    // The amount in words, in capitals with "***", centred in its box.
    const auto extenso = Procurar(palavras, "UM MIL E QUINHENTOS REAIS***");
    ASSERT_TRUE(extenso);
    EXPECT_NEAR((extenso->x0 + extenso->x1) / 2, 117, tolerancia);
    EXPECT_NEAR((extenso->y0 + extenso->y1) / 2, 44, tolerancia);

    // The guarantor's strip, sideways: each word's box stands upright from y 102.
    const struct {
        const char* palavra;
        double x;
    } deLado[] = {{"AVALISTA", 9}, {"CPF/CNPJ", 16}, {"CPF/CNPJ", 23}};
    for (const auto& d : deLado) {
        SCOPED_TRACE(d.x);
        const auto p = ProcurarPerto(palavras, d.palavra, d.x, 92);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x0, d.x, tolerancia);
        EXPECT_NEAR(p->y1, 102, tolerancia);
        EXPECT_GT(p->y1 - p->y0, 2 * (p->x1 - p->x0));
    }
}

// The clause of late charges read back from the PDF: whole, in one line, on
// the address caption's line, right-aligned to the frame's inner edge; a note
// without one prints none of its words.
TEST_F(ImpressaoTeste, ClausulaDeEncargosNaLinhaDoEndereco) {
    const std::string clausula = "Após o vencimento: multa de 2% e juros de mora de 1% ao mês.";
    TDadosNota nota = NotaExemplo();
    nota.Clausula = clausula;
    ImprimirNota(nota, OpcoesComAvisos());
    ImprimirNota(NotaExemplo(), OpcoesComAvisos());
    ASSERT_EQ(escolhas, 2);
    EXPECT_TRUE(mensagens.empty());

    constexpr double tolerancia = 0.15;
    const auto palavras = Palavras(Arquivo(1));
    const auto p = Procurar(palavras, clausula);
    ASSERT_TRUE(p);
    EXPECT_EQ(Ocorrencias(palavras, clausula).size(), 1u);
    EXPECT_NEAR(p->x1, 197, tolerancia);
    EXPECT_NEAR(p->y0, 95, tolerancia);
    const auto endereco = Procurar(palavras, "Endereço");
    ASSERT_TRUE(endereco);
    EXPECT_NEAR(p->y1, endereco->y1, tolerancia);
    EXPECT_GT(p->x0, endereco->x1 + 2);

    const auto sem = Palavras(Arquivo(2));
    EXPECT_FALSE(Procurar(sem, "vencimento:"));
    EXPECT_FALSE(Procurar(sem, "mora"));
    EXPECT_EQ(sem.size() + 14, palavras.size()); // the clause's 14 words, nothing else
}

TEST_F(ImpressaoTeste, ValorPorExtensoComMaiusculasAcentuadas) {
    TDadosNota dados = NotaExemplo();
    dados.Centavos = 300000300;
    ImprimirNota(dados, OpcoesComAvisos());
    const auto palavras = Palavras(Arquivo(1));
    EXPECT_TRUE(Procurar(palavras, "TRÊS MILHÕES E TRÊS REAIS***"));
    EXPECT_TRUE(Procurar(palavras, "3.000.003,00"));
}

// The file a print dialog offers is named for the document printed (the
// printer's document name, which Qt's dialog offers as "<name>.pdf" and the
// file dialog of Windows' "Print to file" takes), with what file names
// cannot hold replaced; the queue still shows the job's title.
struct TCasoNomeOferecido {
    const char* Nome;
    std::function<void()> imprimir;
    QString esperado;
};

TDadosNota NotaComNumero(const std::string& numero) {
    TDadosNota nota = NotaExemplo();
    nota.Numero = numero;
    return nota;
}

std::vector<TDadosNota> CarneDe(const TDadosNota& nota, int parcelas) {
    TOpcoesCarne opcoes;
    opcoes.Parcelas = parcelas;
    return NotasCarne(nota, opcoes);
}

TDadosRecibo ReciboDe(const std::string& numero, const std::string& pagador) {
    TDadosRecibo recibo = ReciboExemplo();
    recibo.Numero = numero;
    recibo.PagadorNome = pagador;
    return recibo;
}

class NomeOferecido : public testing::TestWithParam<TCasoNomeOferecido> {};

TEST_P(NomeOferecido, PeloDocumento) {
    QTemporaryDir pasta;
    QString oferecido;
    const TTroca escolha(DefinirEscolhaImpressora, [&](QPrinter& impressora) {
        oferecido = impressora.docName();
        return ImpressoraPdf(impressora, pasta.filePath(u"saida.pdf"_qs), 0);
    });
    GetParam().imprimir();
    EXPECT_EQ(oferecido.toStdString(), GetParam().esperado.toStdString());
    EXPECT_EQ(Titulo(pasta.filePath(u"saida.pdf"_qs)), QStringLiteral("Velmorant Quiravel"));
}

INSTANTIATE_TEST_SUITE_P(
    Impressao, NomeOferecido,
    testing::Values(
        TCasoNomeOferecido{"Nota", [] { ImprimirNota(NotaComNumero("150")); }, u"Nota 150.pdf"_qs},
        TCasoNomeOferecido{"NotaSemNumero", [] { ImprimirNota(NotaComNumero("")); },
                           u"Nota - ÂNGELA MÜLLER.pdf"_qs},
        TCasoNomeOferecido{"NumeroComBarra", [] { ImprimirNota(NotaComNumero("12/2026")); },
                           u"Nota 12-2026.pdf"_qs},
        TCasoNomeOferecido{"SegundaVia",
                           [] {
                               TDadosNota nota = NotaComNumero("150");
                               nota.Marca = MarcaSegundaVia;
                               ImprimirNota(nota);
                           },
                           u"Nota 150 - 2ª via.pdf"_qs},
        TCasoNomeOferecido{"Carne", [] { ImprimirCarne(CarneDe(NotaComNumero("150"), 12), 2); },
                           u"Carnê 150.pdf"_qs},
        TCasoNomeOferecido{"CarneComHifenNoNumero",
                           [] { ImprimirCarne(CarneDe(NotaComNumero("2026-150"), 3), 2); },
                           u"Carnê 2026-150.pdf"_qs},
        TCasoNomeOferecido{"CarneSemNumero",
                           [] { ImprimirCarne(CarneDe(NotaComNumero(""), 3), 2); },
                           u"Carnê - ÂNGELA MÜLLER.pdf"_qs},
        TCasoNomeOferecido{"Recibo", [] { ImprimirRecibos({ReciboDe("2", "José da Silva")}); },
                           u"Recibo 2 - JOSÉ DA SILVA.pdf"_qs},
        TCasoNomeOferecido{"OutroRecibo", [] { ImprimirRecibos({ReciboDe("3", "José da Silva")}); },
                           u"Recibo 3 - JOSÉ DA SILVA.pdf"_qs},
        TCasoNomeOferecido{
            "RecibosJuntos",
            [] {
                ImprimirRecibos({ReciboDe("2", "Ana"), ReciboDe("3", "Ana"), ReciboDe("5", "Ana")});
            },
            u"Recibos 2 a 5 - ANA.pdf"_qs},
        TCasoNomeOferecido{"NomeQueUmArquivoNaoTem",
                           [] { ImprimirRecibos({ReciboDe("4", "Bar <Zé>: \"Filhos\" | Cia?")}); },
                           u"Recibo 4 - BAR -ZÉ-- -FILHOS- - CIA-.pdf"_qs}),
    NomeDoCaso());

// The production chooser: the standard print dialog, modal and without an owner.
// A cancel there ends the print command silently. (With a printer to offer:
// with none, the command says why first, uServidorImpressaoTest.)
TEST(EscolhaImpressora, DialogoPadraoCanceladoTerminaEmSilencio) {
    TServidorCups servidor;
    ASSERT_EQ(servidor.Erro(), "");
    std::vector<std::string> mensagens;
    const TTroca exibidor(DefinirExibidorMensagem,
                          [&](const std::string& m) { mensagens.push_back(m); });
    int dialogos = 0;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        if (auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            ++dialogos;
            EXPECT_EQ(dialogo->parentWidget(), nullptr);
            dialogo->reject();
        }
    });
    espera.start(20);
    QPrinter impressora(QPrinter::HighResolution);
    EXPECT_FALSE(EscolherImpressoraNoDialogo(impressora));
    bool desenhou = false;
    Protegido([&] { ImprimirTrabalho([&](TCanvas&) { desenhou = true; }); });
    espera.stop();
    EXPECT_EQ(dialogos, 2);
    EXPECT_FALSE(desenhou);
    EXPECT_TRUE(mensagens.empty());
}

// Qt's own print dialog, on an X display (nome_dialogo_xvfb.sh runs it
// there), offers the file named for each document, no longer print.pdf for
// every one: a second receipt saved does not ask to replace the first.
TEST(EscolhaImpressora, DialogoDoQtOfereceOArquivoPeloDocumento) {
    if (QGuiApplication::platformName() != u"xcb"_qs) {
        GTEST_SKIP()
            << "o nome do arquivo só aparece no diálogo do Qt num X (nome_dialogo_xvfb.sh)";
    }
    TServidorCups servidor;
    ASSERT_EQ(servidor.Erro(), "");
    QStringList oferecidos;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        if (auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            const auto* arquivo = dialogo->findChild<QLineEdit*>(u"filename"_qs);
            oferecidos.push_back(arquivo != nullptr ? arquivo->text() : u"?"_qs);
            dialogo->reject();
        }
    });
    espera.start(20);
    Protegido([] { ImprimirNota(NotaComNumero("150")); });
    Protegido([] { ImprimirRecibos({ReciboDe("2", "José da Silva")}); });
    Protegido([] { ImprimirRecibos({ReciboDe("3", "José da Silva")}); });
    espera.stop();
    ASSERT_EQ(oferecidos.size(), 3);
    const QString pasta = QDir::homePath();
    for (const QString& oferecido : oferecidos) {
        EXPECT_TRUE(oferecido.startsWith(pasta)) << oferecido.toStdString();
    }
    EXPECT_TRUE(oferecidos[0].endsWith(u"/Nota 150.pdf"_qs)) << oferecidos[0].toStdString();
    EXPECT_TRUE(oferecidos[1].endsWith(u"/Recibo 2 - JOSÉ DA SILVA.pdf"_qs))
        << oferecidos[1].toStdString();
    EXPECT_TRUE(oferecidos[2].endsWith(u"/Recibo 3 - JOSÉ DA SILVA.pdf"_qs))
        << oferecidos[2].toStdString();
}

// The guarantor's three rules, seen on the PDF at 600 dpi: dotted, each dot and
// gap about 0.3 mm, in their places at x 15, 22 and 29 from y 4 to 102.
TEST_F(ImpressaoTeste, RegrasDoAvalistaPontilhadasNoPdf) {
    ImprimirNota(NotaExemplo(), OpcoesComAvisos());
    constexpr int dpi = 600;
    const QString prefixo = pasta.filePath(QStringLiteral("faixa"));
    Executar(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
              QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"),
              QStringLiteral("-W"), QString::number(Px(dpi, Margem + 31)), QStringLiteral("-H"),
              QString::number(Px(dpi, Margem + 104)), QStringLiteral("-singlefile"), Arquivo(1),
              prefixo});
    const QImage imagem = QImage(prefixo + QStringLiteral(".pgm"));
    ASSERT_FALSE(imagem.isNull());
    for (const double x : {15.0, 22.0, 29.0}) {
        SCOPED_TRACE(x);
        // The column with the most ink near the rule's place.
        int coluna = -1;
        int tinta = 0;
        for (int c = Px(dpi, Margem + x - 0.2); c <= Px(dpi, Margem + x + 0.2); ++c) {
            int t = 0;
            for (int y = Px(dpi, Margem + 4); y < Px(dpi, Margem + 102); ++y) {
                t += Escuro(imagem, c, y);
            }
            if (t > tinta) {
                coluna = c;
                tinta = t;
            }
        }
        ASSERT_GE(coluna, 0);
        EXPECT_NEAR(coluna * 25.4 / dpi, Margem + x, 0.1);
        // Runs of ink and of paper down that column, between the rule's ends.
        std::vector<int> pontos;
        std::vector<int> vaos;
        int corrida = 0;
        bool escuro = true;
        const int inicio = Px(dpi, Margem + 4);
        const int fim = Px(dpi, Margem + 102);
        EXPECT_TRUE(Escuro(imagem, coluna, inicio));
        for (int y = inicio; y <= fim; ++y) {
            const bool e = y < fim && Escuro(imagem, coluna, y);
            if (e != escuro || y == fim) {
                (escuro ? pontos : vaos).push_back(corrida);
                corrida = 0;
                escuro = e;
            }
            ++corrida;
        }
        EXPECT_NEAR(pontos.size(), 98 / 0.6, 4);
        // Each dot and gap 0.3 mm; the last of each may be cut short where the rule ends.
        for (const auto* corridas : {&pontos, &vaos}) {
            int fora = 0;
            for (size_t i = 0; i + 1 < corridas->size(); ++i) {
                fora += std::abs((*corridas)[i] * 25.4 / dpi - 0.3) > 0.1;
            }
            EXPECT_EQ(fora, 0) << (corridas == &pontos ? "dots" : "gaps");
        }
        EXPECT_TRUE(TintaMm(imagem.convertToFormat(QImage::Format_Grayscale8), dpi,
                            Margem + x - 0.5, Margem + 102.2, Margem + x + 0.5, Margem + 102.9)
                        .isNull()); // ends at y 102
    }
}
