// The amount in words and in figures, and the carnê's number, whole on paper.
//
// The widest amounts are found by searching the amount in words as printed
// (capitals, bold Arial Narrow, measured on the print job's own device), for
// every count of integer digits from 1 to 12. Their layout is held to a
// legible minimum size, and the notes are printed to PDF and read back: every
// word in order inside its box (pdftotext), and no ink cut at the box's edges
// (pdftoppm).
#include "nota/uCarne.h"
#include "platform/gui/uCanvas.h"
#include "printing/uCarneImpressao.h"
#include "printing/uDesenhoMm.h"
#include "tests/printing/uAuxiliarDesenho.h"
#include "tests/printing/uLeituraPdf.h"
#include "tests/printing/uTrabalhoTeste.h"
#include "textutil/uExtenso.h"
#include "textutil/uTexto.h"
#include "textutil/uValor.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The smallest size the note's values print at. Bold Arial Narrow at 6 points
// has capitals and digits 1.5 mm high with strokes of about 0.2 mm: on a 300
// or 600 dpi printer they read without a lens, as the small print of a bank
// slip does. Below that the digits start to run together.
constexpr int TamanhoMinimoLegivel = 6;

// The note's boxes, in millimetres: the words box 1 mm inside its frame, and
// the inner boxes of the amount in figures and of the number.
struct TCaixaMm {
    double x0, y0, x1, y1;
};
constexpr TCaixaMm CaixaExtenso{38, 39, 196, 49};
constexpr TCaixaMm CaixaValor{178, 6, 196, 9};
constexpr TCaixaMm CaixaNumero{43, 6, 61, 9};

std::vector<std::string> PalavrasDe(const std::string& texto) {
    std::vector<std::string> palavras;
    for (const QString& p : QString::fromStdString(texto).split(u' ', Qt::SkipEmptyParts)) {
        palavras.push_back(p.toStdString());
    }
    return palavras;
}

// A canvas on the print job's device (a PDF printer at high resolution), where
// text measures as it will print.
class TMedidaImpressa {
public:
    TMedidaImpressa() {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pasta.filePath(QStringLiteral("medida.pdf")));
        pintor.begin(&impressora);
        canvas.emplace(pintor);
        desenho.emplace(*canvas);
        canvas->DefinirNomeFonte("Arial Narrow");
        canvas->DefinirEstiloFonte(TEstiloFonte::Negrito);
    }

    // The size the words box prints the text at.
    int TamanhoExtenso(const std::string& texto) {
        canvas->DefinirTamanhoFonte(8);
        const TRetangulo r = Dentro(CaixaExtenso);
        const int32_t folga = 2 * PixelMaisProximo(desenho->PixelsPorMmX, FolgaAjusteMm);
        return desenho->EmLinhas(texto, r.Right - r.Left, r.Bottom - r.Top, folga).Tamanho;
    }
    // The size a value box of the top row prints the text at.
    int TamanhoValor(const std::string& texto) {
        canvas->DefinirTamanhoFonte(10);
        const TRetangulo r = Dentro(CaixaValor);
        const int32_t largura = r.Right - r.Left;
        if (canvas->LarguraTexto(texto) <= largura) {
            return 10;
        }
        return desenho->TamanhoParaLinha(
            texto, largura - PixelMaisProximo(desenho->PixelsPorMmX, FolgaAjusteMm));
    }
    int32_t LarguraExtenso(const std::string& texto) {
        canvas->DefinirTamanhoFonte(8);
        return canvas->LarguraTexto(texto);
    }

private:
    TRetangulo Dentro(const TCaixaMm& c) const {
        return desenho->RetanguloMm(c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0);
    }

    QTemporaryDir pasta;
    QPrinter impressora{QPrinter::HighResolution};
    QPainter pintor;
    std::optional<TCanvas> canvas;
    std::optional<TDesenhoMm> desenho;
};

std::string Extenso(int64_t centavos) {
    TDadosNota nota;
    nota.Centavos = centavos;
    return TextoValorExtenso(nota);
}

// The amount with `digitos` integer digits whose words print widest. The words
// of the groups of three digits, of the currency and of the centavos follow one
// another, so each group takes its widest words: the top group among the numbers
// with its count of digits, every other group among 1 to 999 (a zero group
// would drop its words), the centavos among 1 to 99.
int64_t ValorMaisLargo(TMedidaImpressa& medida, int digitos) {
    auto maisLargo = [&](int de, int ate) {
        int melhor = de;
        int32_t largura = -1;
        for (int g = de; g <= ate; ++g) {
            // g whole units with no currency name: the group's words alone.
            const int32_t l =
                medida.LarguraExtenso(MaiusculasTexto(ExtensoMoeda("", "", g * 10000)));
            if (l > largura) {
                melhor = g;
                largura = l;
            }
        }
        return melhor;
    };
    const int topo = (digitos - 1) % 3 + 1; // digits of the top group
    const int de[] = {1, 10, 100};
    int64_t inteiro = maisLargo(de[topo - 1], de[topo - 1] * 10 - 1);
    const int grupo = maisLargo(1, 999);
    for (int i = topo; i < digitos; i += 3) {
        inteiro = inteiro * 1000 + grupo;
    }
    return inteiro * 100 + maisLargo(1, 99);
}

int Digitos(int64_t inteiro) {
    return static_cast<int>(std::to_string(inteiro).size());
}

class ValorNoPapelTeste : public TrabalhoPdfTeste {
protected:
    ValorNoPapelTeste() : TrabalhoPdfTeste("valor") {}

    // The words whose boxes' centres lie in the region, moved down by deslocamento.
    static std::vector<TPalavra> Na(const std::vector<TPalavra>& palavras, const TCaixaMm& c,
                                    double deslocamento = 0) {
        std::vector<TPalavra> achadas;
        for (const TPalavra& p : palavras) {
            const double x = (p.x0 + p.x1) / 2;
            const double y = (p.y0 + p.y1) / 2 - deslocamento;
            if (x > c.x0 - 1 && x < c.x1 + 1 && y > c.y0 - 1 && y < c.y1 + 1) {
                achadas.push_back(p);
            }
        }
        // In reading order: by line, then along it.
        std::sort(achadas.begin(), achadas.end(), [](const TPalavra& a, const TPalavra& b) {
            if (std::abs(a.y0 - b.y0) > 0.5) {
                return a.y0 < b.y0;
            }
            return a.x0 < b.x0;
        });
        return achadas;
    }

    // Every word of texto, in order, inside the box (across it, and down it
    // when emAltura: the top row's values stand taller than their boxes, as
    // they always have); the tolerance is the read-back's (see the print job's test).
    static void VerificarTexto(const std::vector<TPalavra>& palavras, const TCaixaMm& c,
                               const std::string& texto, double deslocamento, bool emAltura) {
        SCOPED_TRACE(texto);
        const std::vector<TPalavra> achadas = Na(palavras, c, deslocamento);
        std::vector<std::string> lidas;
        for (const TPalavra& p : achadas) {
            lidas.push_back(p.texto.toStdString());
        }
        EXPECT_EQ(lidas, PalavrasDe(texto));
        constexpr double tolerancia = 0.15;
        for (const TPalavra& p : achadas) {
            SCOPED_TRACE(p.texto.toStdString());
            EXPECT_GE(p.x0, c.x0 - tolerancia);
            EXPECT_LE(p.x1, c.x1 + tolerancia);
            if (emAltura) {
                EXPECT_GE(p.y0 - deslocamento, c.y0 - tolerancia);
                EXPECT_LE(p.y1 - deslocamento, c.y1 + tolerancia);
            }
        }
    }

    // The page as an image: no ink on the edges of the words box and of the
    // value boxes' inner boxes, where a cut text would end.
    void VerificarSemCorte(int pagina, double deslocamento = 0) {
        constexpr int dpi = 300;
        const QString prefixo = pasta.filePath(QStringLiteral("pagina"));
        // Down to just under the words box, as a plain grey map (quick to write).
        Executar(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                  QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                  QString::number(pagina), QStringLiteral("-x"), QStringLiteral("0"),
                  QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
                  QString::number(Px(dpi, 215)), QStringLiteral("-H"),
                  QString::number(Px(dpi, Margem + deslocamento + 52)),
                  QStringLiteral("-singlefile"), Arquivo(1), prefixo});
        const QImage imagem =
            QImage(prefixo + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(imagem.isNull());
        const double y = Margem + deslocamento;
        // Words: a strip 0.15 mm wide inside each edge of the box 1 mm in.
        const TCaixaMm& e = CaixaExtenso;
        EXPECT_TRUE(
            TintaMm(imagem, dpi, Margem + e.x0, y + e.y0, Margem + e.x0 + 0.15, y + e.y1).isNull());
        EXPECT_TRUE(
            TintaMm(imagem, dpi, Margem + e.x1 - 0.15, y + e.y0, Margem + e.x1, y + e.y1).isNull());
        EXPECT_TRUE(
            TintaMm(imagem, dpi, Margem + e.x0, y + e.y0, Margem + e.x1, y + e.y0 + 0.15).isNull());
        EXPECT_TRUE(
            TintaMm(imagem, dpi, Margem + e.x0, y + e.y1 - 0.15, Margem + e.x1, y + e.y1).isNull());
        // Figures and number: right-aligned, so a cut would be at the left edge.
        for (const TCaixaMm& c : {CaixaValor, CaixaNumero}) {
            EXPECT_TRUE(TintaMm(imagem, dpi, Margem + c.x0, y + c.y0, Margem + c.x0 + 0.1, y + c.y1)
                            .isNull());
            EXPECT_FALSE(
                TintaMm(imagem, dpi, Margem + c.x0, y + c.y0, Margem + c.x1, y + c.y1).isNull());
        }
    }
};

} // namespace

// The search finds the widest words: no amount of the same count of digits
// prints wider. A random sample of each count, and each group one step away.
TEST(ValorMaisLargo, NenhumValorDoMesmoTamanhoSaiMaisLargo) {
    TMedidaImpressa medida;
    QRandomGenerator aleatorio(20261214);
    for (int digitos = 1; digitos <= 12; ++digitos) {
        SCOPED_TRACE(digitos);
        const int64_t largo = ValorMaisLargo(medida, digitos);
        ASSERT_EQ(Digitos(largo / 100), digitos);
        const int32_t largura = medida.LarguraExtenso(Extenso(largo));
        int64_t menor = 1;
        for (int i = 1; i < digitos; ++i) {
            menor *= 10;
        }
        for (int i = 0; i < 300; ++i) {
            const int64_t inteiro =
                menor + static_cast<int64_t>(aleatorio.bounded(static_cast<quint64>(menor * 9)));
            const int64_t valor = inteiro * 100 + aleatorio.bounded(100);
            EXPECT_LE(medida.LarguraExtenso(Extenso(valor)), largura) << TextoCentavos(valor);
        }
        for (const int64_t passo : {int64_t{1}, int64_t{100}, int64_t{100'000},
                                    int64_t{100'000'000}, int64_t{100'000'000'000}}) {
            for (const int64_t vizinho : {largo - passo, largo + passo}) {
                if (Digitos(vizinho / 100) == digitos) {
                    EXPECT_LE(medida.LarguraExtenso(Extenso(vizinho)), largura)
                        << TextoCentavos(vizinho);
                }
            }
        }
    }
}

// The widest words of every length, and the widest figures, keep a legible size.
TEST(ValorMaisLargo, CabeEmTamanhoLegivel) {
    TMedidaImpressa medida;
    for (int digitos = 1; digitos <= 12; ++digitos) {
        const int64_t valor = ValorMaisLargo(medida, digitos);
        SCOPED_TRACE(TextoCentavos(valor));
        EXPECT_GE(medida.TamanhoExtenso(Extenso(valor)), TamanhoMinimoLegivel);
        EXPECT_GE(medida.TamanhoValor(TextoCentavos(valor)), TamanhoMinimoLegivel);
    }
    EXPECT_GE(medida.TamanhoValor("999.999.999.999,99"), TamanhoMinimoLegivel);
    EXPECT_GE(medida.TamanhoExtenso(Extenso(99999999999999)), TamanhoMinimoLegivel);
    // A carnê's number of ten characters, at the most installments.
    for (const char* numero : {"NP-2026/01-119/120", "0123456789-120/120"}) {
        EXPECT_GE(medida.TamanhoValor(numero), TamanhoMinimoLegivel) << numero;
    }
}

// One note per page, each amount whole on paper: the widest of each length
// and the ones seen cut before.
TEST_F(ValorNoPapelTeste, ExtensoEValorInteirosNoPdf) {
    TMedidaImpressa medida;
    std::vector<int64_t> valores;
    for (int digitos = 1; digitos <= 12; ++digitos) {
        valores.push_back(ValorMaisLargo(medida, digitos));
    }
    for (int64_t v : {int64_t{145445454}, int64_t{445445454}, int64_t{12345678901},
                      int64_t{77777777777777}, int64_t{99999999999999}, int64_t{150000}}) {
        valores.push_back(v);
    }
    std::vector<TDadosNota> notas;
    for (int64_t v : valores) {
        TDadosNota nota = NotaExemplo();
        nota.Centavos = v;
        nota.Numero = "NP-2026/01"; // ten characters, the field's limit
        notas.push_back(nota);
    }
    ImprimirCarne(notas, 1, OpcoesComAvisos());
    ASSERT_EQ(Paginas(Arquivo(1)), static_cast<int>(notas.size()));
    for (size_t i = 0; i < notas.size(); ++i) {
        SCOPED_TRACE(TextoCentavos(notas[i].Centavos));
        const int pagina = static_cast<int>(i) + 1;
        const std::vector<TPalavra> palavras = Palavras(Arquivo(1), pagina);
        VerificarTexto(palavras, CaixaExtenso, Extenso(valores[i]), 0, true);
        VerificarTexto(palavras, CaixaValor, TextoCentavos(notas[i].Centavos), 0, false);
        VerificarTexto(palavras, CaixaNumero, notas[i].Numero, 0, false);
        // The rest of the sentence around the amount is where it was.
        EXPECT_TRUE(ProcurarPerto(palavras, "ou à sua ordem a quantia de", 37, 33));
        EXPECT_TRUE(ProcurarPerto(palavras, "em moeda corrente deste país.", 197, 51, true));
        VerificarSemCorte(pagina);
    }
}

// The run of 999.999.999.999,99 in 120 installments: 8.333.333.333,34 for the
// first ones, each note numbered "<number>-k/120", all whole.
TEST_F(ValorNoPapelTeste, CarneDeValorMaximoEmCentoEVinteParcelas) {
    TDadosNota nota = NotaExemplo();
    nota.Centavos = MaiorValorCentavos;
    nota.Numero = "NP-2026/01";
    TOpcoesCarne opcoes;
    opcoes.Parcelas = MaximoParcelas;
    const std::vector<TDadosNota> notas = NotasCarne(nota, opcoes);
    ASSERT_EQ(notas.front().Centavos, 833333333334);
    ASSERT_EQ(notas.back().Centavos, 833333333333);
    ImprimirCarne(notas, 2, OpcoesComAvisos());
    ASSERT_EQ(Paginas(Arquivo(1)), 60);
    for (const int pagina : {1, 60}) {
        const std::vector<TPalavra> palavras = Palavras(Arquivo(1), pagina);
        for (int lado = 0; lado < 2; ++lado) {
            const TDadosNota& n = notas[static_cast<size_t>((pagina - 1) * 2 + lado)];
            SCOPED_TRACE(n.Numero);
            const double y = lado * DistanciaNotasMm;
            VerificarTexto(palavras, CaixaExtenso, TextoValorExtenso(n), y, true);
            VerificarTexto(palavras, CaixaValor, TextoCentavos(n.Centavos), y, false);
            VerificarTexto(palavras, CaixaNumero, n.Numero, y, false);
            VerificarSemCorte(pagina, y);
        }
    }
}
