// Millimetre drawing: scale factors, rounding of boxes and rules, and what the
// primitives draw and leave behind on a real image.
#include "printing/uDesenhoMm.h"

#include "platform/gui/uCanvas.h"
#include "tests/printing/uAuxiliarDesenho.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// An image at dpi with a canvas and a millimetre context on it.
struct TQuadro {
    explicit TQuadro(int dpi, double larguraMm = 80, double alturaMm = 60)
        : imagem(ImagemEmBranco(dpi, larguraMm, alturaMm)), pintor(&imagem), canvas(pintor),
          desenho(canvas) {}
    QImage& Fim() {
        pintor.end();
        return imagem;
    }
    QImage imagem;
    QPainter pintor;
    TCanvas canvas;
    TDesenhoMm desenho;
};

constexpr TEstiloFonte Regular = TEstiloFonte::Regular;
constexpr TEstiloFonte Negrito = TEstiloFonte::Negrito;

} // namespace

TEST(DesenhoMm, EscalasEmPrecisaoSimplesAPartirDosPontosPorPolegada) {
    const struct {
        int dpi;
        float esperado;
    } casos[] = {{600, 23.622047424316406f}, {300, 11.811023712158203f}, {254, 10.0f}};
    for (const auto& c : casos) {
        TQuadro q(c.dpi, 5, 5);
        EXPECT_EQ(q.desenho.PixelsPorMmX, c.esperado) << c.dpi;
        EXPECT_EQ(q.desenho.PixelsPorMmY, c.esperado) << c.dpi;
    }
}

TEST(DesenhoMm, RetanguloMmSomaOTamanhoArredondadoALadoProximo) {
    const struct {
        int dpi;
        double x, y, largura, altura;
        TRetangulo esperado;
    } casos[] = {
        {600, 8, 3, 190, 100, {189, 71, 4677, 2433}},
        {600, 42, 5, 20, 5, {992, 118, 1464, 236}},  // nearest(sx × 62) would be 1465
        {300, 8, 3, 190, 100, {94, 35, 2338, 1216}}, // nearest(sx × 198) would be 2339
        {300, 42, 5, 20, 5, {496, 59, 732, 118}},
        // 10 px/mm: halves go to the even neighbour.
        {254, 0.25, 0.75, 0.25, 0.75, {2, 8, 4, 16}},
        {254, 1.25, 1.75, 0.25, 0.75, {12, 18, 14, 26}},
    };
    for (const auto& c : casos) {
        TQuadro q(c.dpi, 5, 5);
        EXPECT_EQ(q.desenho.RetanguloMm(c.x, c.y, c.largura, c.altura), c.esperado)
            << c.dpi << " dpi (" << c.x << ", " << c.y << ", " << c.largura << ", " << c.altura
            << ")";
    }
    EXPECT_EQ(PixelMaisProximo(10.0f, 0.25), 2);
    EXPECT_EQ(PixelMaisProximo(10.0f, 0.75), 8);
    EXPECT_EQ(PixelMaisProximo(10.0f, -0.25), -2);
    // The product is formed in extended precision: 0.45 is a little above 0.45
    // in binary, which a double product (exactly 4.5) would lose.
    EXPECT_EQ(PixelMaisProximo(10.0f, 0.45), 5);
}

TEST(DesenhoMm, CaixaContornaOsPixelsDoRetangulo) {
    TQuadro q(254, 10, 10);
    q.desenho.Caixa(1, 0.25, 0.75, 0.5, 0.5); // pixels 2..7 × 8..12, far edges just outside
    const QImage& img = q.Fim();
    EXPECT_EQ(Tinta(img, img.rect()), QRect(QPoint(2, 8), QPoint(6, 12)));
    EXPECT_TRUE(Escuro(img, 4, 8));
    EXPECT_FALSE(Escuro(img, 4, 10)); // the brush is solid white by default: an outline only
}

TEST(DesenhoMm, LinhaHorizontalTerminaNaSomaArredondada) {
    TQuadro q(254, 10, 10);
    // From nearest(2.5) = 2 to nearest(7.5) = 8, the end pixel not drawn.
    q.desenho.LinhaHorizontal(0.25, 0.5, 0.5);
    const QImage& img = q.Fim();
    EXPECT_EQ(Tinta(img, img.rect()), QRect(QPoint(2, 5), QPoint(7, 5)));
}

TEST(DesenhoMm, LinhaVerticalPontilhadaEPermanecePontilhada) {
    TQuadro q(254, 10, 20);
    q.desenho.LinhaVertical(0.5, 0.2, 15);
    EXPECT_EQ(q.canvas.EstiloCaneta(), TEstiloCaneta::Pontilhado);
    q.desenho.LinhaHorizontal(0.2, 17, 8); // inherits the dotted pen
    const QImage& img = q.Fim();
    int escuros = 0;
    for (int y = 2; y < 152; ++y) {
        escuros += Escuro(img, 5, y);
    }
    EXPECT_TRUE(Escuro(img, 5, 2));
    EXPECT_FALSE(Escuro(img, 5, 152));
    EXPECT_EQ(escuros, 75); // dots and gaps of equal length
    int escurosHorizontal = 0;
    for (int x = 2; x < 82; ++x) {
        escurosHorizontal += Escuro(img, x, 170);
    }
    EXPECT_EQ(escurosHorizontal, 41); // 13 dots and gaps, then 2 pixels of a dot
}

TEST(DesenhoMm, TextoNaCaixaComTamanhoAutomaticoFicaNoPontoEmQualquerAlinhamento) {
    auto desenhar = [](TAlinhamento alinhamento) -> QImage {
        TQuadro q(254, 40, 20);
        q.desenho.TextoNaCaixa("Hg Nº", alinhamento, 10, 5, 0, 0, Regular);
        return q.Fim();
    };
    const QImage esquerda = desenhar(TAlinhamento::Esquerda);
    const QRect tinta = Tinta(esquerda, esquerda.rect());
    ASSERT_FALSE(tinta.isNull());
    EXPECT_GE(tinta.left(), 100);
    EXPECT_LE(tinta.left(), 102);
    EXPECT_GE(tinta.top(), 50);
    EXPECT_LE(tinta.top(), 50 + 10); // the cell's top is at the point, the capitals a little lower
    EXPECT_EQ(desenhar(TAlinhamento::Direita), esquerda);
    EXPECT_EQ(desenhar(TAlinhamento::Centro), esquerda);
}

TEST(DesenhoMm, TextoNaCaixaCentradoNaLargura) {
    TQuadro q(254, 60, 20);
    q.desenho.TextoNaCaixa("WWW", TAlinhamento::Centro, 10, 5, 40, 5, Regular);
    const int largura = q.canvas.LarguraTexto("WWW");
    const QImage& img = q.Fim();
    const QRect tinta = Tinta(img, img.rect());
    ASSERT_FALSE(tinta.isNull());
    // The cell from 100 + (400 − width) / 2; the ink within a side bearing of it.
    const int inicio = 100 + (400 - largura) / 2;
    EXPECT_GE(tinta.left(), inicio);
    EXPECT_LE(tinta.left(), inicio + 2);
    EXPECT_LE(tinta.right(), inicio + largura - 1);
    EXPECT_GE(tinta.right(), inicio + largura - 3);
}

TEST(DesenhoMm, TextoMaisLargoQueACaixaECortadoNaBorda) {
    const std::string largo = "WWWWWWWWWWWWWWWW";
    // Right-aligned: starts left of the box, cut at its left edge.
    TQuadro direita(254, 60, 20);
    direita.desenho.TextoNaCaixa(largo, TAlinhamento::Direita, 20, 5, 10, 5, Negrito);
    const QImage& a = direita.Fim();
    EXPECT_EQ(Tinta(a, a.rect()).left(), 200);
    EXPECT_LE(Tinta(a, a.rect()).right(), 299);
    EXPECT_GE(Tinta(a, a.rect()).right(), 296);
    // Left-aligned: starts at the box, cut at its right edge.
    TQuadro esquerda(254, 60, 20);
    esquerda.desenho.TextoNaCaixa(largo, TAlinhamento::Esquerda, 20, 5, 10, 5, Negrito);
    const QImage& b = esquerda.Fim();
    EXPECT_LE(Tinta(b, b.rect()).left(), 202);
    EXPECT_EQ(Tinta(b, b.rect()).right(), 299);
}

TEST(DesenhoMm, TextoMaisAltoQueACaixaComecaAcimaEECortado) {
    TQuadro q(254, 60, 30);
    q.canvas.DefinirNomeFonte("Arial Narrow");
    q.canvas.DefinirTamanhoFonte(10);
    q.desenho.TextoNaCaixa("ÁgÇ", TAlinhamento::Esquerda, 10, 10, 30, 3, Regular);
    const QImage& img = q.Fim();
    const QRect tinta = Tinta(img, img.rect());
    EXPECT_EQ(tinta.top(), 100);    // the accent is cut at the box top
    EXPECT_EQ(tinta.bottom(), 129); // the descenders at the box bottom
}

TEST(DesenhoMm, EstadoDoCanvasDeixadoPelosPrimitivos) {
    TQuadro q(300);
    q.desenho.Caixa(3, 1, 1, 10, 10);
    EXPECT_EQ(q.canvas.LarguraCaneta(), 3);
    q.desenho.CaixaComTexto("A", TAlinhamento::Direita, 1, 1, 10, 10, Negrito);
    EXPECT_EQ(q.canvas.LarguraCaneta(), 1);
    EXPECT_EQ(q.canvas.EstiloFonte(), Negrito);
    q.canvas.DefinirTamanhoFonte(10);
    q.desenho.TextoSobreLinha("B", TAlinhamento::Esquerda, 1, 20, 30, 0, Regular);
    EXPECT_EQ(q.canvas.TamanhoFonte(), 8);
    EXPECT_EQ(q.canvas.EstiloFonte(), Regular);
    q.desenho.CaixaTextoCentralizado("C", Negrito, 1, 30, 40, 10);
    EXPECT_EQ(q.canvas.EstiloFonte(), Negrito);
    q.desenho.Caixa(2, 1, 1, 10, 10);
    q.desenho.CaixaTextoCentralizado("D", Regular, 1, 30, 40, 10);
    EXPECT_EQ(q.canvas.LarguraCaneta(), 1);
    EXPECT_EQ(q.canvas.EstiloCaneta(), TEstiloCaneta::Solido);
    q.desenho.TextoVertical("E", 50, 1, 10, 40);
    EXPECT_EQ(q.canvas.TamanhoFonte(), 8);
    EXPECT_EQ(q.canvas.EstiloFonte(), Regular);
}

TEST(DesenhoMm, CaixaTextoCentralizadoVaziaDesenhaSoAMoldura) {
    TQuadro q(254);
    q.desenho.CaixaTextoCentralizado("", Negrito, 10, 10, 50, 12);
    const QImage& img = q.Fim();
    EXPECT_EQ(Tinta(img, img.rect()), QRect(QPoint(100, 100), QPoint(599, 219)));
    EXPECT_TRUE(Tinta(img, QRect(QPoint(101, 101), QPoint(598, 218))).isNull());
}

TEST(DesenhoMm, CaixaTextoCentralizadoCentraUmaLinhaUmMilimetroParaDentro) {
    TQuadro q(254);
    q.desenho.CaixaTextoCentralizado("UM MIL E QUINHENTOS REAIS***", Negrito, 10, 10, 50, 12);
    const QImage& img = q.Fim();
    const QRect dentro(QPoint(101, 101), QPoint(598, 218));
    const QRect tinta = Tinta(img, dentro);
    ASSERT_FALSE(tinta.isNull());
    EXPECT_NEAR((tinta.left() + tinta.right()) / 2.0, 350, 3);
    EXPECT_NEAR((tinta.top() + tinta.bottom()) / 2.0, 160,
                6); // capitals sit a little high in the cell
    // A word wider than the box is made smaller until it fits, whole.
    TQuadro largo(254);
    largo.desenho.CaixaTextoCentralizado(std::string(60, 'W'), Negrito, 10, 10, 50, 12);
    EXPECT_EQ(largo.canvas.TamanhoFonte(), 8);
    const QImage& img2 = largo.Fim();
    const QRect tinta2 = Tinta(img2, dentro);
    ASSERT_FALSE(tinta2.isNull());
    EXPECT_GT(tinta2.left(), 110);
    EXPECT_LT(tinta2.right(), 589);
}

TEST(DesenhoMm, TextoVerticalLeDeBaixoParaCimaAPartirDoCantoInferiorEsquerdo) {
    TQuadro q(254);
    q.desenho.TextoVertical("AVALISTA", 10, 5, 20, 50);
    const int altura = q.canvas.AlturaTexto("AVALISTA");
    const int largura = q.canvas.LarguraTexto("AVALISTA");
    const QImage& img = q.Fim();
    const QRect tinta = Tinta(img, img.rect());
    ASSERT_FALSE(tinta.isNull());
    // The strip from x 100 to 100 + the text's height, from y 550 up to 550 − its width.
    EXPECT_GE(tinta.left(), 100);
    EXPECT_LT(tinta.right(), 100 + altura);
    EXPECT_LE(tinta.bottom(), 549);
    EXPECT_GE(tinta.bottom(), 546);
    EXPECT_NEAR(tinta.top(), 550 - largura, 3);
    // The letters' tops face left: the baseline (the flat feet of "AVALISTA") is the right side.
    int escurosNaBase = 0;
    for (int y = tinta.top(); y <= tinta.bottom(); ++y) {
        escurosNaBase += Escuro(img, tinta.right(), y);
    }
    EXPECT_GT(escurosNaBase, 10);
}

TEST(DesenhoMm, TextoRotacionadoFicaNoRetangulo) {
    TQuadro q(254);
    const TRetangulo r{100, 300, 140, 420};
    q.desenho.TextoRotacionado(r, 100, 450, "CPF/CNPJ CPF/CNPJ", 90);
    const QImage& img = q.Fim();
    const QRect tinta = Tinta(img, img.rect());
    ASSERT_FALSE(tinta.isNull());
    EXPECT_TRUE(QRect(QPoint(100, 300), QPoint(139, 419)).contains(tinta));
    EXPECT_EQ(tinta.bottom(), 419);
    EXPECT_EQ(tinta.top(), 300);
}

// Fitting text by stepping the font size down. Where the text fits at the
// current size the box is drawn exactly as it always was; where it does not,
// it is drawn whole inside the box at the largest size that fits.
namespace {

// A canvas set like the note's value boxes: Arial Narrow, bold.
struct TQuadroNota : TQuadro {
    explicit TQuadroNota(int dpi, int pontos) : TQuadro(dpi, 200, 40) {
        canvas.DefinirNomeFonte("Arial Narrow");
        canvas.DefinirTamanhoFonte(pontos);
        canvas.DefinirEstiloFonte(Negrito);
    }
};

// Splits on blanks: the words of a text, in order.
std::vector<std::string> PalavrasDe(const std::string& texto) {
    std::vector<std::string> palavras;
    std::string palavra;
    for (char c : texto + ' ') {
        if (c != ' ') {
            palavra += c;
        } else if (!palavra.empty()) {
            palavras.push_back(std::exchange(palavra, {}));
        }
    }
    return palavras;
}

const std::string Extenso999 =
    "NOVECENTOS E NOVENTA E NOVE BILHÕES, NOVECENTOS E NOVENTA E NOVE MILHÕES, NOVECENTOS E "
    "NOVENTA E NOVE MIL, NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS***";

} // namespace

TEST(DesenhoMmAjuste, TamanhoQueCabeDesceSoOQuePrecisaEDevolveOTamanho) {
    TQuadroNota q(600, 10);
    const std::string texto = "999.999.999.999,99";
    const int32_t largura10 = q.canvas.LarguraTexto(texto);
    for (const int32_t largura :
         {largura10 + 5, largura10, largura10 - 1, largura10 * 7 / 10, largura10 / 3, int32_t{1}}) {
        SCOPED_TRACE(largura);
        const int tamanho = q.desenho.TamanhoParaLinha(texto, largura);
        EXPECT_EQ(q.canvas.TamanhoFonte(), 10); // put back
        ASSERT_GE(tamanho, 1);
        ASSERT_LE(tamanho, 10);
        q.canvas.DefinirTamanhoFonte(tamanho);
        const int32_t cabe = q.canvas.LarguraTexto(texto);
        q.canvas.DefinirTamanhoFonte(tamanho + 1);
        const int32_t umAcima = q.canvas.LarguraTexto(texto);
        q.canvas.DefinirTamanhoFonte(10);
        if (tamanho == 10) {
            EXPECT_LE(cabe, largura);
        } else if (tamanho > 1) {
            EXPECT_LE(cabe, largura);
            EXPECT_GT(umAcima, largura); // one point more would not fit
        } else {
            EXPECT_GT(umAcima, largura);
        }
    }
    EXPECT_EQ(q.desenho.TamanhoParaLinha(texto, largura10), 10);
}

TEST(DesenhoMmAjuste, QuebraSoEntrePalavrasEmPoucasLinhasParelhas) {
    TQuadroNota q(1200, 8);
    const int32_t caixa = PixelMaisProximo(q.desenho.PixelsPorMmX, 158);
    const struct {
        std::string texto;
        int32_t largura;
        size_t linhas;
    } casos[] = {
        {Extenso999, caixa, 2},
        {Extenso999, caixa * 2 / 3, 3},
        // Runs of blanks count as one.
        {"UM  MILHÃO,   QUATROCENTOS E DOIS REAIS***",
         std::max({q.canvas.LarguraTexto("UM MILHÃO,"), q.canvas.LarguraTexto("QUATROCENTOS E"),
                   q.canvas.LarguraTexto("DOIS REAIS***")}),
         3},
        {"CABE NUMA LINHA SÓ", caixa, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto + " em " + std::to_string(c.largura));
        const std::vector<std::string> linhas = q.desenho.QuebrarEmLinhas(c.texto, c.largura);
        ASSERT_EQ(linhas.size(), c.linhas);
        std::vector<std::string> palavras;
        int32_t maisLarga = 0;
        for (const std::string& linha : linhas) {
            EXPECT_NE(linha.front(), ' ');
            EXPECT_NE(linha.back(), ' ');
            const int32_t largura = q.canvas.LarguraTexto(linha);
            EXPECT_LE(largura, c.largura) << linha;
            maisLarga = std::max(maisLarga, largura);
            for (std::string& p : PalavrasDe(linha)) {
                palavras.push_back(std::move(p));
            }
        }
        EXPECT_EQ(palavras, PalavrasDe(c.texto)); // every word, whole and in order
        // As few lines as the width allows, and as even: one pixel narrower than
        // the widest of them takes more lines.
        if (linhas.size() > 1) {
            const auto maisEstreitas = q.desenho.QuebrarEmLinhas(c.texto, maisLarga - 1);
            EXPECT_TRUE(maisEstreitas.empty() || maisEstreitas.size() > linhas.size());
        }
    }
    // A word wider than the box cannot be broken.
    EXPECT_TRUE(
        q.desenho.QuebrarEmLinhas("UM QUATROCENTOS", q.canvas.LarguraTexto("QUATRO")).empty());
}

TEST(DesenhoMmAjuste, EmLinhasMantemOTamanhoEDesceSoQuandoAsLinhasNaoCabemNaAltura) {
    TQuadroNota q(1200, 8);
    const int32_t largura = PixelMaisProximo(q.desenho.PixelsPorMmX, 158);
    const int32_t linha = q.canvas.AlturaTexto("");
    // One line that fits: the text as it is, at the current size.
    TTextoEmLinhas texto = q.desenho.EmLinhas("UM MIL E QUINHENTOS REAIS***", largura, linha);
    EXPECT_EQ(texto.Tamanho, 8);
    EXPECT_EQ(texto.Linhas, std::vector<std::string>{"UM MIL E QUINHENTOS REAIS***"});
    // Two lines fit a box of two lines' height, at the same size.
    texto = q.desenho.EmLinhas(Extenso999, largura, 2 * linha);
    EXPECT_EQ(texto.Tamanho, 8);
    EXPECT_EQ(texto.Linhas.size(), 2u);
    // A box one line high: a smaller size, as large as the lines allow.
    texto = q.desenho.EmLinhas(Extenso999, largura, linha);
    EXPECT_LT(texto.Tamanho, 8);
    q.canvas.DefinirTamanhoFonte(texto.Tamanho);
    EXPECT_LE(static_cast<int32_t>(texto.Linhas.size()) * q.canvas.AlturaTexto(""), linha);
    q.canvas.DefinirTamanhoFonte(texto.Tamanho + 1);
    const auto umAcima = q.desenho.QuebrarEmLinhas(Extenso999, largura);
    EXPECT_TRUE(umAcima.empty() ||
                static_cast<int32_t>(umAcima.size()) * q.canvas.AlturaTexto("") > linha);
    q.canvas.DefinirTamanhoFonte(8);
    EXPECT_EQ(q.desenho.EmLinhas("", largura, linha).Linhas, std::vector<std::string>{""});
}

// What fits is drawn by the very steps the boxes always took.
TEST(DesenhoMmAjuste, TextoQueCabeSaiComoSempre) {
    const int dpi = 600;
    for (const std::string& texto : {std::string("1.500,00"), std::string("123"),
                                     std::string("14/12/2026"), std::string("9.999.999,99")}) {
        SCOPED_TRACE(texto);
        TQuadroNota agora(dpi, 10);
        agora.desenho.CaixaComTexto(texto, TAlinhamento::Direita, 10, 5, 20, 5, Negrito);
        TQuadroNota antes(dpi, 10);
        antes.desenho.Caixa(1, 10, 5, 20, 5);
        antes.desenho.TextoNaCaixa(texto, TAlinhamento::Direita, 11, 6, 18, 3, Negrito);
        EXPECT_EQ(agora.Fim(), antes.Fim());
    }
    for (const std::string& texto :
         {std::string("UM MIL E QUINHENTOS REAIS***"),
          std::string("CENTO E VINTE E TRÊS MILHÕES, QUATROCENTOS E CINQUENTA E SEIS MIL, "
                      "SETECENTOS E OITENTA E NOVE REAIS E UM CENTAVO***")}) {
        SCOPED_TRACE(texto);
        TQuadroNota agora(dpi, 8);
        agora.desenho.CaixaTextoCentralizado(texto, Negrito, 10, 10, 160, 12);
        TQuadroNota antes(dpi, 8);
        TRetangulo r = antes.desenho.RetanguloMm(10, 10, 160, 12);
        antes.desenho.Retangulo(r, 1);
        r = {r.Left + 24, r.Top + 24, r.Right - 24, r.Bottom - 24};
        antes.canvas.TextoCentralizado(r, texto);
        EXPECT_EQ(agora.Fim(), antes.Fim());
    }
}

TEST(DesenhoMmAjuste, ValorLargoInteiroNaCaixaEmLetraMenor) {
    const int dpi = 600;
    TQuadroNota q(dpi, 10);
    q.desenho.CaixaComTexto("999.999.999.999,99", TAlinhamento::Direita, 10, 5, 20, 5, Negrito);
    EXPECT_EQ(q.canvas.TamanhoFonte(), 10);
    const QImage& img = q.Fim();
    const QRect tinta = TintaMm(img, dpi, 10.1, 5.1, 29.9, 9.9);
    ASSERT_FALSE(tinta.isNull());
    EXPECT_GT(tinta.left(), Px(dpi, 11)); // not cut at the inner box's left edge
    EXPECT_LE(tinta.right(), Px(dpi, 29) - 1);
    EXPECT_GE(tinta.right(), Px(dpi, 29) - Px(dpi, 0.3)); // still right-aligned
    EXPECT_GT(tinta.top(), Px(dpi, 6));                   // and whole in height
    EXPECT_LT(tinta.bottom(), Px(dpi, 9) - 1);
}

TEST(DesenhoMmAjuste, ExtensoLongoEmDuasLinhasCentradasNaCaixa) {
    const int dpi = 600;
    TQuadroNota q(dpi, 8);
    q.desenho.CaixaTextoCentralizado(Extenso999, Negrito, 10, 10, 160, 12);
    EXPECT_EQ(q.canvas.TamanhoFonte(), 8);
    const QImage& img = q.Fim();
    const QRect tinta = TintaMm(img, dpi, 10.1, 10.1, 169.9, 21.9);
    ASSERT_FALSE(tinta.isNull());
    // Inside the box 1 mm in, touching none of its edges, centred both ways.
    EXPECT_GT(tinta.left(), Px(dpi, 11));
    EXPECT_LT(tinta.right(), Px(dpi, 169) - 1);
    EXPECT_GT(tinta.top(), Px(dpi, 11));
    EXPECT_LT(tinta.bottom(), Px(dpi, 21) - 1);
    EXPECT_NEAR((tinta.left() + tinta.right() + 1) / 2.0, Px(dpi, 90), Px(dpi, 0.3));
    EXPECT_NEAR((tinta.top() + tinta.bottom() + 1) / 2.0, Px(dpi, 16), Px(dpi, 0.6));
    // Two lines: a blank row of pixels between them.
    int linhasEmBranco = 0;
    for (int y = tinta.top(); y <= tinta.bottom(); ++y) {
        const bool branca =
            Tinta(img, QRect(QPoint(tinta.left(), y), QPoint(tinta.right(), y))).isNull();
        linhasEmBranco += branca;
    }
    EXPECT_GT(linhasEmBranco, 0);
}

// A text fitted to its box: as it always was where it fits on one line; else
// broken between words and made smaller, every line whole inside the box and
// aligned across it; nothing ever outside the box.
TEST(DesenhoMmAjuste, TextoAjustadoQueCabeSaiComoNaCaixa) {
    for (const TAlinhamento alinhamento :
         {TAlinhamento::Esquerda, TAlinhamento::Direita, TAlinhamento::Centro}) {
        SCOPED_TRACE(static_cast<int>(alinhamento));
        TQuadroNota agora(600, 12);
        agora.desenho.TextoAjustado("ÂNGELA MÜLLER & FILHOS", alinhamento, 10, 5, 120, 10, Negrito);
        EXPECT_EQ(agora.canvas.TamanhoFonte(), 12);
        TQuadroNota antes(600, 12);
        antes.desenho.TextoNaCaixa("ÂNGELA MÜLLER & FILHOS", alinhamento, 10, 5, 120, 10, Negrito);
        EXPECT_EQ(agora.Fim(), antes.Fim());
    }
}

TEST(DesenhoMmAjuste, TextoAjustadoLongoEmLinhasInteirasDentroDaCaixa) {
    const int dpi = 600;
    const std::string nome = "MARIA APARECIDA DE FÁTIMA CONCEIÇÃO DOS SANTOS OLIVEIRA "
                             "FERNANDES DE ALBUQUERQUE E CAVALCANTI";
    // The box, 10..90 × 5..15 mm; FolgaAjusteMm in from either side.
    const int esquerda = Px(dpi, 10);
    const int direita = Px(dpi, 90);
    const int folga = Px(dpi, FolgaAjusteMm);
    for (const TAlinhamento alinhamento :
         {TAlinhamento::Esquerda, TAlinhamento::Direita, TAlinhamento::Centro}) {
        SCOPED_TRACE(static_cast<int>(alinhamento));
        TQuadroNota q(dpi, 12);
        q.desenho.TextoAjustado(nome, alinhamento, 10, 5, 80, 10, Negrito);
        EXPECT_EQ(q.canvas.TamanhoFonte(), 12);
        const QImage& img = q.Fim();
        const QRect tinta = Tinta(img, img.rect());
        ASSERT_FALSE(tinta.isNull());
        // Whole: no ink at the box's edges, where it would have been cut.
        EXPECT_GT(tinta.left(), esquerda);
        EXPECT_LT(tinta.right(), direita - 1);
        EXPECT_GT(tinta.top(), Px(dpi, 5));
        EXPECT_LT(tinta.bottom(), Px(dpi, 15) - 1);
        // Two lines or more: blank rows of pixels between them.
        int linhasEmBranco = 0;
        for (int y = tinta.top(); y <= tinta.bottom(); ++y) {
            linhasEmBranco +=
                Tinta(img, QRect(QPoint(tinta.left(), y), QPoint(tinta.right(), y))).isNull();
        }
        EXPECT_GT(linhasEmBranco, 0);
        // Aligned across the box.
        switch (alinhamento) {
        case TAlinhamento::Esquerda:
            EXPECT_LE(tinta.left(), esquerda + folga + Px(dpi, 0.3));
            break;
        case TAlinhamento::Direita:
            EXPECT_GE(tinta.right(), direita - folga - Px(dpi, 0.3));
            break;
        case TAlinhamento::Centro:
            EXPECT_NEAR((tinta.left() + tinta.right() + 1) / 2.0, Px(dpi, 50), Px(dpi, 0.5));
            break;
        }
        EXPECT_NEAR((tinta.top() + tinta.bottom() + 1) / 2.0, Px(dpi, 10), Px(dpi, 0.8));
    }
}

TEST(DesenhoMmAjuste, TextoAjustadoPalavraLongaMenorNumaLinhaSo) {
    const int dpi = 600;
    TQuadroNota q(dpi, 12);
    q.desenho.TextoAjustado(std::string(60, 'W'), TAlinhamento::Esquerda, 10, 5, 80, 10, Negrito);
    const QImage& img = q.Fim();
    const QRect tinta = Tinta(img, img.rect());
    ASSERT_FALSE(tinta.isNull());
    EXPECT_GT(tinta.left(), Px(dpi, 10));
    EXPECT_LT(tinta.right(), Px(dpi, 90) - 1);
    // As large as whole points allow: one more would not fit in 79.6 mm, so
    // at 4 points and more this one is wider than 4/5 of that.
    EXPECT_GT(tinta.right(), Px(dpi, 10 + 79.6 * 4 / 5));
    for (int y = tinta.top(); y <= tinta.bottom(); ++y) {
        EXPECT_FALSE(Tinta(img, QRect(QPoint(tinta.left(), y), QPoint(tinta.right(), y))).isNull())
            << y;
    }
}

TEST(DesenhoMmAjuste, TextoAjustadoNemEmUmPontoFicaSoNaCaixa) {
    const int dpi = 600;
    TQuadroNota q(dpi, 12);
    q.desenho.TextoAjustado(std::string(400, 'W'), TAlinhamento::Esquerda, 10, 5, 20, 3, Negrito);
    EXPECT_EQ(q.canvas.TamanhoFonte(), 12);
    const QImage& img = q.Fim();
    const QRect tinta = Tinta(img, img.rect());
    ASSERT_FALSE(tinta.isNull());
    EXPECT_TRUE(QRect(QPoint(Px(dpi, 10), Px(dpi, 5)), QPoint(Px(dpi, 30) - 1, Px(dpi, 8) - 1))
                    .contains(tinta));
}

// A text on a rule kept in its place: as TextoSobreLinha draws it where the
// one line fits across the place; else in lines inside the place, the last
// one's foot where the one line's is, above the rule; the answer is the size.
TEST(DesenhoMmAjuste, TextoSobreLinhaAjustadoQueCabeSaiComoSobreLinha) {
    for (const std::string& texto : {std::string("ÂNGELA MÜLLER & FILHOS"), std::string()}) {
        SCOPED_TRACE(texto);
        TQuadroNota agora(600, 10);
        EXPECT_EQ(agora.desenho.TextoSobreLinhaAjustado(texto, TAlinhamento::Esquerda, 10, 30, 100,
                                                        105, 20, Negrito),
                  8);
        EXPECT_EQ(agora.canvas.TamanhoFonte(), 8);
        TQuadroNota antes(600, 10);
        antes.desenho.TextoSobreLinha(texto, TAlinhamento::Esquerda, 10, 30, 100, 0, Negrito);
        EXPECT_EQ(agora.Fim(), antes.Fim());
    }
}

TEST(DesenhoMmAjuste, TextoSobreLinhaAjustadoLongoEmLinhasNoLugar) {
    const int dpi = 600;
    const std::string nome = "MARIA APARECIDA DE FÁTIMA CONCEIÇÃO DOS SANTOS OLIVEIRA "
                             "FERNANDES DE ALBUQUERQUE E CAVALCANTI WANDERLEY BRAGANÇA";
    // A lower place takes type no larger, the lowest smaller than 8 points.
    int anterior = 8;
    for (const double topo : {20.0, 23.0, 25.0, 26.5}) {
        SCOPED_TRACE(topo);
        TQuadroNota q(dpi, 10);
        // Place 10..70 mm across, from topo down to the rule at 30 mm.
        const int tamanho = q.desenho.TextoSobreLinhaAjustado(nome, TAlinhamento::Esquerda, 10, 30,
                                                              50, 60, topo, Negrito);
        EXPECT_LE(tamanho, anterior);
        EXPECT_GE(tamanho, 1);
        anterior = tamanho;
        EXPECT_EQ(q.canvas.TamanhoFonte(), 8);
        const QImage& img = q.Fim();
        // The rule, 10..60 mm, as TextoSobreLinha draws it.
        EXPECT_TRUE(Escuro(img, Px(dpi, 10), Px(dpi, 30)));
        EXPECT_TRUE(Escuro(img, Px(dpi, 60) - 1, Px(dpi, 30)));
        EXPECT_FALSE(Escuro(img, Px(dpi, 60), Px(dpi, 30)));
        const QRect texto =
            Tinta(img, QRect(QPoint(0, 0), QPoint(img.width() - 1, Px(dpi, 30) - 1)));
        ASSERT_FALSE(texto.isNull());
        EXPECT_GT(texto.left(), Px(dpi, 10));
        EXPECT_LT(texto.right(), Px(dpi, 70) - 1);
        EXPECT_GT(texto.top(), Px(dpi, topo));
        EXPECT_LT(texto.bottom(), Px(dpi, 30) - 1);
        EXPECT_GT(texto.bottom(), Px(dpi, 28.5)); // standing on the rule
    }
    EXPECT_LT(anterior, 8);
}
