// Millimetre drawing: scale factors, rounding of boxes and rules, and what the
// primitives draw and leave behind on a real image.
#include "printing/uDesenhoMm.h"
#include "tests/printing/uAuxiliarDesenho.h"
#include "platform/gui/uCanvas.h"

#include <QPainter>
#include <gtest/gtest.h>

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

constexpr TEstilosFonte Regular{};
constexpr TEstilosFonte Negrito{TEstiloFonte::Negrito};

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
    QImage imagens[3];
    for (int alinhamento = 0; alinhamento < 3; ++alinhamento) {
        TQuadro q(254, 40, 20);
        q.desenho.TextoNaCaixa("Hg Nº", alinhamento, 10, 5, 0, 0, Regular);
        imagens[alinhamento] = q.Fim();
    }
    const QRect tinta = Tinta(imagens[0], imagens[0].rect());
    ASSERT_FALSE(tinta.isNull());
    EXPECT_GE(tinta.left(), 100);
    EXPECT_LE(tinta.left(), 102);
    EXPECT_GE(tinta.top(), 50);
    EXPECT_LE(tinta.top(), 50 + 10); // the cell's top is at the point, the capitals a little lower
    EXPECT_EQ(imagens[1], imagens[0]);
    EXPECT_EQ(imagens[2], imagens[0]);
}

TEST(DesenhoMm, TextoMaisLargoQueACaixaECortadoNaBorda) {
    const std::string largo = "WWWWWWWWWWWWWWWW";
    // Right-aligned: starts left of the box, cut at its left edge.
    TQuadro direita(254, 60, 20);
    direita.desenho.TextoNaCaixa(largo, AlinhadoDireita, 20, 5, 10, 5, Negrito);
    const QImage& a = direita.Fim();
    EXPECT_EQ(Tinta(a, a.rect()).left(), 200);
    EXPECT_LE(Tinta(a, a.rect()).right(), 299);
    EXPECT_GE(Tinta(a, a.rect()).right(), 296);
    // Left-aligned: starts at the box, cut at its right edge.
    TQuadro esquerda(254, 60, 20);
    esquerda.desenho.TextoNaCaixa(largo, AlinhadoEsquerda, 20, 5, 10, 5, Negrito);
    const QImage& b = esquerda.Fim();
    EXPECT_LE(Tinta(b, b.rect()).left(), 202);
    EXPECT_EQ(Tinta(b, b.rect()).right(), 299);
}

TEST(DesenhoMm, TextoMaisAltoQueACaixaComecaAcimaEECortado) {
    TQuadro q(254, 60, 30);
    q.canvas.DefinirNomeFonte("Arial Narrow");
    q.canvas.DefinirTamanhoFonte(10);
    q.desenho.TextoNaCaixa("ÁgÇ", AlinhadoEsquerda, 10, 10, 30, 3, Regular);
    const QImage& img = q.Fim();
    const QRect tinta = Tinta(img, img.rect());
    EXPECT_EQ(tinta.top(), 100);    // the accent is cut at the box top
    EXPECT_EQ(tinta.bottom(), 129); // the descenders at the box bottom
}

TEST(DesenhoMm, EstadoDoCanvasDeixadoPelosPrimitivos) {
    TQuadro q(300);
    q.desenho.Caixa(3, 1, 1, 10, 10);
    EXPECT_EQ(q.canvas.LarguraCaneta(), 3);
    q.desenho.CaixaComTexto("A", AlinhadoDireita, 1, 1, 10, 10, Negrito);
    EXPECT_EQ(q.canvas.LarguraCaneta(), 1);
    EXPECT_EQ(q.canvas.EstiloFonte(), Negrito);
    q.canvas.DefinirTamanhoFonte(10);
    q.desenho.TextoSobreLinha("B", AlinhadoEsquerda, 1, 20, 30, 0, Regular);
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
    // A text wider than the box is confined to the box 1 mm inside the frame.
    TQuadro largo(254);
    largo.desenho.CaixaTextoCentralizado(std::string(60, 'W'), Negrito, 10, 10, 50, 12);
    const QImage& img2 = largo.Fim();
    EXPECT_EQ(Tinta(img2, dentro), QRect(QPoint(110, Tinta(img2, dentro).top()),
                                         QPoint(589, Tinta(img2, dentro).bottom())));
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
