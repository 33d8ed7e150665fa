// The receipt on paper: its texts where they belong, read back from the PDF
// the print job wrote, for a payment in full, in part and of an installment;
// two receipts to a page with the cut line between them; long texts kept
// whole inside their places; and jobs the print server does not take.
#include "printing/uReciboImpressao.h"

#include "nota/exemplo/uReciboExemplo.h"
#include "platform/core/uErros.h"
#include "platform/gui/uCanvas.h"
#include "platform/gui/uTratadorErros.h"
#include "printing/uMeiaFolha.h"
#include "printing/uServidorImpressao.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uServidorCupsTeste.h"
#include "tests/comum/uTroca.h"
#include "tests/printing/uAuxiliarDesenho.h"
#include "tests/printing/uLeituraPdf.h"
#include "tests/printing/uTrabalhoTeste.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Where a text is expected: the edge or centre across (mm) and the centre
// down (mm) of its words' boxes as pdftotext reads them.
enum class TBorda { Esquerda, Direita, Centro };
struct TLugar {
    std::string Frase;
    TBorda Borda;
    double X;
    double Y;
};

// What every receipt of the sample note prints, besides its own texts.
std::vector<TLugar> LugaresComuns() {
    return {
        {"RECIBO", TBorda::Esquerda, 13, 11},
        {"Nº", TBorda::Direita, 70, 11},
        {"Valor", TBorda::Direita, 134, 11},
        {"Recebi(emos) de", TBorda::Esquerda, 13, 22.5},
        {"ÂNGELA MÜLLER", TBorda::Esquerda, 13, 30},
        {"CPF/CNPJ 11.222.333/0001-81", TBorda::Esquerda, 13, 39},
        {"a quantia de", TBorda::Esquerda, 13, 46.5},
        {"JOSÉ DA CONCEIÇÃO", TBorda::Centro, 148, 111.5},
        {"CPF/CNPJ 529.982.247-25", TBorda::Centro, 148, 119.5},
    };
}

struct TCasoRecibo {
    std::string Nome;
    TDadosRecibo Dados;
    std::vector<TLugar> Lugares;  // besides LugaresComuns()
    std::vector<std::string> Nao; // texts it must not print
};

// The receipt printed again on 05/01/2027, with the note's balance that day
// when a payment of it has been reversed since.
TDadosRecibo SegundaVia(TDadosRecibo recibo, std::optional<int64_t> saldoAtual) {
    recibo.Reimpressao = TReimpressaoRecibo{QDate(2027, 1, 5), saldoAtual};
    return recibo;
}

const TCasoRecibo CasosRecibo[] = {
    {"Total",
     ReciboExemplo(),
     {{"1", TBorda::Direita, 112, 11},
      {"R$ 1.500,00", TBorda::Direita, 195, 11},
      {"UM MIL E QUINHENTOS REAIS***", TBorda::Centro, 104.5, 56},
      {"referente ao pagamento total da nota promissória nº 123, vencimento 14/12/2026.",
       TBorda::Esquerda, 13, 71},
      {"SÃO PAULO - SP, 14 de dezembro de 2026", TBorda::Esquerda, 13, 91.5}},
     {"Saldo", "parcial", "parcela"}},
    {"Parcial",
     ReciboParcialExemplo(),
     {{"2", TBorda::Direita, 112, 11},
      {"R$ 500,00", TBorda::Direita, 195, 11},
      {"QUINHENTOS REAIS***", TBorda::Centro, 104.5, 56},
      {"referente ao pagamento parcial da nota promissória nº 123, vencimento 14/12/2026.",
       TBorda::Esquerda, 13, 71},
      {"Saldo em aberto após este pagamento: R$ 1.000,00", TBorda::Esquerda, 13, 80},
      {"SÃO PAULO - SP, 10 de dezembro de 2026", TBorda::Esquerda, 13, 91.5}},
     {"total", "parcela"}},
    {"Quitacao",
     ReciboQuitacaoExemplo(),
     {{"4", TBorda::Direita, 112, 11},
      {"R$ 1.000,00", TBorda::Direita, 195, 11},
      {"UM MIL REAIS***", TBorda::Centro, 104.5, 56},
      {"referente ao pagamento do saldo e à quitação da nota promissória nº 123, vencimento "
       "14/12/2026.",
       TBorda::Esquerda, 13, 71},
      {"Saldo em aberto após este pagamento: R$ 0,00", TBorda::Esquerda, 13, 80},
      {"SÃO PAULO - SP, 14 de dezembro de 2026", TBorda::Esquerda, 13, 91.5}},
     {"total", "parcial", "VIA"}},
    // Printed again: the mark and the day, the receipt otherwise the same.
    {"SegundaVia",
     SegundaVia(ReciboParcialExemplo(), std::nullopt),
     {{"R$ 500,00", TBorda::Direita, 195, 11},
      {"referente ao pagamento parcial da nota promissória nº 123, vencimento 14/12/2026.",
       TBorda::Esquerda, 13, 71},
      {"Saldo em aberto após este pagamento: R$ 1.000,00", TBorda::Esquerda, 13, 80},
      {"2ª VIA", TBorda::Centro, 28, 102.5},
      {"Reimpresso em 05/01/2027", TBorda::Esquerda, 46, 102.5}},
     {"estornado", "Saldo em aberto em"}},
    // Printed again after another payment was reversed: the balance it
    // stated, and what is open that day.
    {"SegundaViaDepoisDeEstorno",
     SegundaVia(ReciboQuitacaoExemplo(), 4999),
     {{"Saldo em aberto após este pagamento: R$ 0,00", TBorda::Esquerda, 13, 80},
      {"2ª VIA", TBorda::Centro, 28, 102.5},
      {"Reimpresso em 05/01/2027", TBorda::Esquerda, 46, 102.5},
      {"Saldo em aberto em 05/01/2027: R$ 49,99", TBorda::Esquerda, 13, 119.5}},
     {}},
    // A late payment itemised: its parts side by side, the total, and the
    // principal left open under them.
    {"ComEncargos",
     ReciboComEncargosExemplo(),
     {{"R$ 1.000,00", TBorda::Direita, 195, 11},
      {"UM MIL REAIS***", TBorda::Centro, 104.5, 56},
      {"referente ao pagamento parcial da nota promissória nº 123, vencimento 14/12/2026.",
       TBorda::Esquerda, 13, 71},
      {"Principal: R$ 965,00", TBorda::Esquerda, 13, 79},
      {"Multa: R$ 30,00", TBorda::Esquerda, 58.75, 79},
      {"Juros: R$ 5,00", TBorda::Esquerda, 104.5, 79},
      {"Total pago: R$ 1.000,00", TBorda::Esquerda, 150.25, 79},
      {"Principal em aberto após este pagamento: R$ 535,00", TBorda::Esquerda, 13, 84},
      {"SÃO PAULO - SP, 24 de dezembro de 2026", TBorda::Esquerda, 13, 91.5}},
     {"Saldo", "Dispensado"}},
    // The charges waived, the note paid in full.
    {"ComDispensa",
     ReciboComDispensaExemplo(),
     {{"R$ 1.500,00", TBorda::Direita, 195, 11},
      {"referente ao pagamento total da nota promissória nº 123, vencimento 14/12/2026.",
       TBorda::Esquerda, 13, 71},
      {"Principal: R$ 1.500,00", TBorda::Esquerda, 13, 79},
      {"Multa: R$ 0,00", TBorda::Esquerda, 49.6, 79},
      {"Juros: R$ 0,00", TBorda::Esquerda, 86.2, 79},
      {"Dispensado: R$ 35,00", TBorda::Esquerda, 122.8, 79},
      {"Total pago: R$ 1.500,00", TBorda::Esquerda, 159.4, 79},
      {"Principal em aberto após este pagamento: R$ 0,00", TBorda::Esquerda, 13, 84}},
     {"Saldo"}},
    {"Parcela",
     ReciboParcelaExemplo(),
     {{"3", TBorda::Direita, 112, 11},
      {"R$ 300,00", TBorda::Direita, 195, 11},
      {"TREZENTOS REAIS***", TBorda::Centro, 104.5, 56},
      {"referente ao pagamento total da nota promissória nº 123-2/5, vencimento 14/01/2027, "
       "parcela 2/5.",
       TBorda::Esquerda, 13, 71},
      {"SÃO PAULO - SP, 14 de janeiro de 2027", TBorda::Esquerda, 13, 91.5}},
     {"Saldo", "parcial"}},
};

// Positions read back as the note's tests read them, with their tolerance.
constexpr double Tolerancia = 0.15;

void ConferirLugar(const std::vector<TPalavra>& palavras, const TLugar& lugar, double abaixo) {
    SCOPED_TRACE(lugar.Frase);
    const double y = lugar.Y + abaixo;
    const auto achada = lugar.Borda == TBorda::Direita
                            ? ProcurarPerto(palavras, lugar.Frase, lugar.X, y, true)
                            : ProcurarPerto(palavras, lugar.Frase, lugar.X, y);
    ASSERT_TRUE(achada);
    switch (lugar.Borda) {
    case TBorda::Esquerda:
        EXPECT_NEAR(achada->x0, lugar.X, Tolerancia);
        break;
    case TBorda::Direita:
        EXPECT_NEAR(achada->x1, lugar.X, Tolerancia);
        break;
    case TBorda::Centro:
        EXPECT_NEAR((achada->x0 + achada->x1) / 2, lugar.X, Tolerancia);
        break;
    }
    EXPECT_NEAR((achada->y0 + achada->y1) / 2, y, Tolerancia);
}

class ReciboEmPdf : public TrabalhoPdfTeste, public testing::WithParamInterface<TCasoRecibo> {
protected:
    ReciboEmPdf() : TrabalhoPdfTeste("recibo") {}
};

TEST_P(ReciboEmPdf, TextosNosSeusLugares) {
    const TImpressaoFeita feita = ImprimirRecibos({GetParam().Dados}, OpcoesComAvisos());
    EXPECT_EQ(feita.Destino, Arquivo(1));
    EXPECT_TRUE(mensagens.empty());
    ASSERT_EQ(Paginas(Arquivo(1)), 1);
    EXPECT_EQ(Titulo(Arquivo(1)), QStringLiteral("Velmorant Quiravel"));
    const auto palavras = Palavras(Arquivo(1));
    for (const TLugar& lugar : LugaresComuns()) {
        ConferirLugar(palavras, lugar, 0);
    }
    for (const TLugar& lugar : GetParam().Lugares) {
        ConferirLugar(palavras, lugar, 0);
    }
    for (const std::string& nao : GetParam().Nao) {
        EXPECT_FALSE(Procurar(palavras, nao)) << nao;
    }
    // The maker's line under the frame, as under the note's.
    const auto rodape = ProcurarPerto(palavras, "www.velmorant.com.br", 198, 125, true);
    ASSERT_TRUE(rodape);
    EXPECT_NEAR(rodape->x1, 198, Tolerancia);
    EXPECT_NEAR(rodape->y0, 125, Tolerancia);
    // Nothing below it: the lower half of the sheet is the next receipt's.
    for (const TPalavra& p : palavras) {
        EXPECT_LT(p.y1, 129) << p.texto.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ReciboEmPdf, testing::ValuesIn(CasosRecibo), NomeDoCaso());

class ReciboImpressaoTeste : public TrabalhoPdfTeste {
protected:
    ReciboImpressaoTeste() : TrabalhoPdfTeste("recibos") {}
};

TEST_F(ReciboImpressaoTeste, DoisPorFolhaComALinhaDeCorteEntreEles) {
    ImprimirRecibos({ReciboParcialExemplo(), ReciboParcelaExemplo(), ReciboExemplo()},
                    OpcoesComAvisos());
    ASSERT_EQ(escolhas, 1);
    EXPECT_TRUE(mensagens.empty());
    ASSERT_EQ(Paginas(Arquivo(1)), 2);

    // The second receipt of a page is the first one's layout, half a sheet lower.
    const auto primeira = Palavras(Arquivo(1), 1);
    for (const TLugar& lugar : LugaresComuns()) {
        ConferirLugar(primeira, lugar, 0);
        ConferirLugar(primeira, lugar, DistanciaMeiaFolhaMm);
    }
    ConferirLugar(primeira, {"R$ 500,00", TBorda::Direita, 195, 11}, 0);
    ConferirLugar(primeira, {"R$ 300,00", TBorda::Direita, 195, 11}, DistanciaMeiaFolhaMm);
    const TCasoRecibo& parcela =
        *std::find_if(std::begin(CasosRecibo), std::end(CasosRecibo),
                      [](const TCasoRecibo& c) { return c.Nome == "Parcela"; });
    ConferirLugar(primeira, parcela.Lugares[3], DistanciaMeiaFolhaMm); // what was paid
    const auto segunda = Palavras(Arquivo(1), 2);
    ConferirLugar(segunda, {"R$ 1.500,00", TBorda::Direita, 195, 11}, 0);
    EXPECT_EQ(Ocorrencias(segunda, "RECIBO").size(), 1u);

    // On the raster: the dashed cut line between the two receipts and nothing
    // else between them; none on the page with one receipt.
    const QString prefixo = pasta.filePath(QStringLiteral("pagina"));
    Executar(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
              QStringLiteral("-png"), Arquivo(1), prefixo});
    constexpr int dpi = 150;
    const QImage pagina1(prefixo + QStringLiteral("-1.png"));
    const QImage pagina2(prefixo + QStringLiteral("-2.png"));
    ASSERT_FALSE(pagina1.isNull());
    ASSERT_FALSE(pagina2.isNull());
    const int corte = Px(dpi, Margem + DistanciaMeiaFolhaMm);
    const TLinhaDeTinta linha = LinhaMaisEscura(pagina1, corte, Px(dpi, 0.5));
    EXPECT_GT(linha.Tracos, 40);
    EXPECT_NEAR(double(linha.Tinta) / Px(dpi, 200), 0.75, 0.05);
    EXPECT_TRUE(
        TintaMm(pagina1, dpi, 0, Margem + 129, 210, Margem + DistanciaMeiaFolhaMm - 0.5).isNull());
    EXPECT_TRUE(TintaMm(pagina1, dpi, 0, Margem + DistanciaMeiaFolhaMm + 0.5, 210,
                        Margem + DistanciaMeiaFolhaMm + 2.5)
                    .isNull());
    EXPECT_EQ(LinhaMaisEscura(pagina2, corte, Px(dpi, 0.5)).Tinta, 0);
    EXPECT_TRUE(TintaMm(pagina2, dpi, 0, Margem + 129, 210, 297).isNull());
}

TEST_F(ReciboImpressaoTeste, CancelarNaoImprimeNada) {
    cancelar = true;
    Protegido([&] { ImprimirRecibos({ReciboExemplo()}, OpcoesComAvisos()); });
    EXPECT_EQ(escolhas, 1);
    EXPECT_TRUE(mensagens.empty());
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

TEST_F(ReciboImpressaoTeste, SemReciboNaoHaTrabalho) {
    EXPECT_THROW(ImprimirRecibos({}), std::logic_error);
    EXPECT_EQ(escolhas, 0);
}

// --- Long texts ----------------------------------------------------------------

// The places of the receipt's data, in millimetres from its origin: whatever
// a field holds is drawn inside its own place, and the places do not overlap.
struct TLugarMm {
    const char* Nome;
    double x0, y0, x1, y1;
};
constexpr TLugarMm LugaresDosDados[] = {
    {"numero", 72, 8, 112, 14},
    {"valor", 136, 8, 195, 14},
    {"pagador", 13, 25, 196, 35},
    {"cpfpagador", 13, 36.5, 196, 41.5},
    {"extenso", 14, 50, 195, 62},
    {"referente", 13, 66, 196, 76},
    {"saldo", 13, 77, 196, 83},
    {"localdata", 13, 87, 196, 96},
    {"credor", 100, 107, 196, 116},
    {"cpfcredor", 100, 117, 196, 122},
    {"segundavia", 12.5, 97.5, 96.5, 123.5},
};

QImage ReciboEmImagem(int dpi, const TDadosRecibo& dados) {
    QImage imagem = ImagemEmBranco(dpi, 210, 135);
    QPainter pintor(&imagem);
    TCanvas canvas(pintor);
    DesenharRecibo(canvas, dados);
    pintor.end();
    return imagem;
}

const std::string NomeLongo = "MARIA APARECIDA DE FÁTIMA CONCEIÇÃO DOS SANTOS OLIVEIRA "
                              "FERNANDES DE ALBUQUERQUE CAVALCANTI E SILVA PEREIRA DA COSTA "
                              "RODRIGUES DE ANDRADE MONTEIRO BRAGANÇA E ORLEANS";

TDadosRecibo ReciboLongo(bool semEspacos) {
    TDadosRecibo r = ReciboParcelaExemplo();
    r.Numero = "RC-2026-000000123456789";
    r.Centavos = 77'777'777'777'777; // the amount in words at its longest
    r.Tipo = TTipoPagamento::Parcial;
    r.SaldoCentavos = 22'222'222'222'222;
    r.NumeroNota = "WWWWWWWWWW-120/120";
    r.Parcela = 120;
    r.Parcelas = 120;
    r.PagadorNome = semEspacos ? std::string(90, 'W') : NomeLongo;
    r.PagadorCpfCnpj = "NÃO INFORMADO NO BALCÃO, CONFERIR COM O CADASTRO DA LOJA MATRIZ E FILIAIS";
    r.PracaPagamento = "SÃO JOSÉ DOS CAMPOS DO NORTE DE MINAS GERAIS, DISTRITO DE SANTA "
                       "RITA DO PASSA QUATRO E ADJACÊNCIAS DA SERRA DA MANTIQUEIRA";
    r.CredorNome = semEspacos ? std::string(60, 'W') : NomeLongo;
    r.CredorCpfCnpj = r.PagadorCpfCnpj;
    r.Reimpressao = TReimpressaoRecibo{QDate(2027, 1, 5), 99'999'999'999'999};
    return r;
}

TDadosRecibo ReciboVazio() {
    TDadosRecibo r;
    r.Centavos = 0; // no words
    r.Tipo = TTipoPagamento::Parcial;
    r.DataPagamento = QDate(2026, 12, 14);
    return r;
}

class ReciboLongoEmImagem : public testing::TestWithParam<int> {};

TEST_P(ReciboLongoEmImagem, CadaTextoInteiroNoSeuLugar) {
    const int dpi = GetParam();
    for (const bool semEspacos : {false, true}) {
        SCOPED_TRACE(semEspacos ? "sem espaços" : "com espaços");
        // The first drawing of a text at a size may differ from the next ones
        // by a grey level at the edges of some glyphs (Qt's glyph caches
        // warming up): as in the note's tests, both are compared after one
        // drawing of each.
        ReciboEmImagem(dpi, ReciboVazio());
        ReciboEmImagem(dpi, ReciboLongo(semEspacos));
        const QImage vazio = ReciboEmImagem(dpi, ReciboVazio());
        const QImage longo = ReciboEmImagem(dpi, ReciboLongo(semEspacos));
        std::vector<QRect> lugares;
        for (const TLugarMm& l : LugaresDosDados) {
            lugares.emplace_back(QPoint(Px(dpi, l.x0), Px(dpi, l.y0)),
                                 QPoint(Px(dpi, l.x1) - 1, Px(dpi, l.y1) - 1));
        }
        // Every pixel the data changed is in a place of the data.
        int fora = 0;
        QRect onde; // where they are, to tell
        for (int y = 0; y < longo.height(); ++y) {
            const uchar* a = vazio.constScanLine(y);
            const uchar* b = longo.constScanLine(y);
            for (int x = 0; x < longo.width(); ++x) {
                if (a[x] != b[x] &&
                    std::none_of(lugares.begin(), lugares.end(),
                                 [&](const QRect& r) { return r.contains(x, y); })) {
                    ++fora;
                    onde |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_EQ(fora, 0) << "from (" << onde.left() * 25.4 / dpi << ", "
                           << onde.top() * 25.4 / dpi << ") to (" << onde.right() * 25.4 / dpi
                           << ", " << onde.bottom() * 25.4 / dpi << ") mm";
        // And whole inside it: no ink on its right, top or bottom edge, where
        // a text running over would have been cut.
        for (size_t i = 0; i < lugares.size(); ++i) {
            SCOPED_TRACE(LugaresDosDados[i].Nome);
            const QRect& lugar = lugares[i];
            const QRect tinta = Tinta(longo, lugar);
            ASSERT_FALSE(tinta.isNull());
            EXPECT_LT(tinta.right(), lugar.right());
            EXPECT_GT(tinta.top(), lugar.top());
            EXPECT_LT(tinta.bottom(), lugar.bottom());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, ReciboLongoEmImagem, testing::Values(300, 600),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Dpi" + std::to_string(info.param);
                         });

// The long texts printed: every word there and in order, the name twice (the
// payer's and the creditor's, each broken in lines), none past the frame.
TEST_F(ReciboImpressaoTeste, TextosLongosInteirosNoPdf) {
    ImprimirRecibos({ReciboLongo(false)}, OpcoesComAvisos());
    const auto palavras = Palavras(Arquivo(1));
    EXPECT_EQ(Ocorrencias(palavras, NomeLongo).size(), 2u);
    QStringList todas;
    for (const TPalavra& p : palavras) {
        todas << p.texto;
        EXPECT_GE(p.x0, 8) << p.texto.toStdString();
        EXPECT_LE(p.x1, 198 + Tolerancia) << p.texto.toStdString();
    }
    const QString texto = todas.join(u' ');
    for (const char* pedaco :
         {"SETECENTOS E SETENTA E SETE BILHÕES", "R$ 777.777.777.777,77", "R$ 222.222.222.222,22",
          "nº WWWWWWWWWW-120/120", "parcela 120/120.",
          "SERRA DA MANTIQUEIRA, 14 de janeiro de 2027", "RC-2026-000000123456789",
          "LOJA MATRIZ E FILIAIS", "2ª VIA Reimpresso em 05/01/2027",
          "Saldo em aberto em 05/01/2027: R$ 999.999.999.999,99"}) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(pedaco))) << pedaco;
    }
}

// --- The print server ------------------------------------------------------------

using namespace std::chrono_literals;

// A job that does not go out ends in the print command's message, in the
// words for receipts: the payment stays recorded. The server keeps nothing.
struct TCasoServidor {
    std::string Nome;
    size_t Recibos;
    std::function<void(TServidorCups&)> AntesDeEscolher;
    std::function<std::string(size_t recibos)> Mensagem;
};

std::string Recusa(size_t recibos) {
    return (recibos > 1 ? sTrabalhoRecusadoRecibos : sTrabalhoRecusadoRecibo)
        .TextoQt()
        .arg(QString::fromLatin1(TServidorCups::Fila), sFilaNaoAceita.TextoQt())
        .toStdString();
}

std::string Parou(size_t recibos) {
    return (recibos > 1 ? sServidorParouAoImprimirRecibos : sServidorParouAoImprimirRecibo).Texto();
}

class ReciboNoServidorTeste : public testing::TestWithParam<TCasoServidor> {
protected:
    void SetUp() override { ASSERT_EQ(servidor.Erro(), ""); }

    TServidorCups servidor;
    const TTroca<std::chrono::milliseconds> limite{DefinirLimiteServidor, 2000ms};
    const TTroca<TEscolhaImpressora> escolha{
        DefinirEscolhaImpressora, [this](QPrinter& impressora) {
            GetParam().AntesDeEscolher(servidor);
            impressora.setPrinterName(QString::fromLatin1(TServidorCups::Fila));
            return true;
        }};
};

TEST_P(ReciboNoServidorTeste, NaoSaiEDizQueOPagamentoFica) {
    const std::vector<TDadosRecibo> recibos(GetParam().Recibos, ReciboExemplo());
    std::string erro;
    try {
        ImprimirRecibos(recibos);
    } catch (const EErro& e) {
        erro = e.what();
    }
    EXPECT_EQ(erro, GetParam().Mensagem(recibos.size()));
    servidor.Descongelar();
    EXPECT_TRUE(servidor.Todos().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReciboNoServidorTeste,
    testing::Values(
        TCasoServidor{"FilaQueRecusaUm", 1, [](TServidorCups& s) { s.RecusarTrabalhos(); }, Recusa},
        TCasoServidor{"FilaQueRecusaTres", 3, [](TServidorCups& s) { s.RecusarTrabalhos(); },
                      Recusa},
        TCasoServidor{"ServidorCongelaUm", 1, [](TServidorCups& s) { s.Congelar(); }, Parou},
        TCasoServidor{"ServidorCongelaDois", 2, [](TServidorCups& s) { s.Congelar(); }, Parou}),
    NomeDoCaso());

// Once the queue takes jobs again, the same receipts print: the server gets
// one job with them.
TEST(ReciboNoServidor, FilaQueVoltaAAceitarImprime) {
    TServidorCups servidor;
    ASSERT_EQ(servidor.Erro(), "");
    const TTroca<TEscolhaImpressora> escolha{DefinirEscolhaImpressora, [](QPrinter& impressora) {
                                                 impressora.setPrinterName(
                                                     QString::fromLatin1(TServidorCups::Fila));
                                                 return true;
                                             }};
    const std::vector<TDadosRecibo> recibos{ReciboExemplo(), ReciboParcialExemplo()};
    servidor.RecusarTrabalhos();
    EXPECT_THROW(ImprimirRecibos(recibos), EErro);
    servidor.AceitarTrabalhos();
    const TImpressaoFeita feita = ImprimirRecibos(recibos);
    EXPECT_EQ(feita.Destino, QString::fromLatin1(TServidorCups::Fila));
    const std::vector<TTrabalhoCups> concluidos = servidor.EsperarConcluidos(1);
    ASSERT_EQ(concluidos.size(), 1u) << servidor.Registro();
    EXPECT_EQ(concluidos.front().Titulo, TituloTrabalho);
    const auto palavras = Palavras(servidor.Documento(concluidos.front().Id));
    EXPECT_EQ(Ocorrencias(palavras, "RECIBO").size(), 2u);
    EXPECT_TRUE(Procurar(palavras, "R$ 1.500,00"));
    EXPECT_TRUE(Procurar(palavras, "R$ 500,00"));
}

} // namespace
