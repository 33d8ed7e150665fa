// The whole note drawn on images at 600 and 300 dots per inch, its geometry
// checked against the picture the note must make: frame, value boxes, rules,
// captions, the dotted strip, the sideways texts and the clipping of long texts.
#include "platform/core/uRegional.h"
#include "printing/uDesenhoMm.h"
#include "tests/comum/uTroca.h"
#include "tests/printing/uAuxiliarDesenho.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class NotaEmImagemTeste : public testing::TestWithParam<int> {
protected:
    int dpi = GetParam();
    double Mm(double pixels) const { return pixels * 25.4 / dpi; }
    // Far edge of a box: near edge plus rounded size.
    int Fim(double inicio, double tamanho) const { return Px(dpi, inicio) + Px(dpi, tamanho); }
};

// The outline of a millimetre box: every pixel of its four sides is ink, the
// pixels just outside its corners are not.
void VerificarMoldura(const QImage& img, int esquerda, int topo, int direita, int base) {
    for (int x = esquerda; x < direita; ++x) {
        ASSERT_TRUE(Escuro(img, x, topo)) << x << "," << topo;
        ASSERT_TRUE(Escuro(img, x, base - 1)) << x << "," << base - 1;
    }
    for (int y = topo; y < base; ++y) {
        ASSERT_TRUE(Escuro(img, esquerda, y)) << esquerda << "," << y;
        ASSERT_TRUE(Escuro(img, direita - 1, y)) << direita - 1 << "," << y;
    }
    EXPECT_FALSE(Escuro(img, esquerda - 1, topo));
    EXPECT_FALSE(Escuro(img, direita, topo));
    EXPECT_FALSE(Escuro(img, esquerda, topo - 1));
    EXPECT_FALSE(Escuro(img, esquerda, base));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Resolucoes, NotaEmImagemTeste, testing::Values(600, 300),
                         [](const auto& info) { return std::to_string(info.param) + "dpi"; });

TEST_P(NotaEmImagemTeste, MolduraECaixasDeValor) {
    const QImage img = NotaEmImagem(dpi, NotaExemplo());
    if (dpi == 600) {
        VerificarMoldura(img, 189, 71, 4677, 2433);
    } else {
        VerificarMoldura(img, 94, 35, 2338, 1216);
    }
    for (double x : {42.0, 87.0, 136.0, 177.0}) {
        SCOPED_TRACE(x);
        VerificarMoldura(img, Px(dpi, x), Px(dpi, 5), Fim(x, 20), Fim(5, 5));
    }
}

TEST_P(NotaEmImagemTeste, RegrasContinuas) {
    const QImage img = NotaEmImagem(dpi, NotaExemplo());
    const struct {
        double x, y, comprimento;
    } regras[] = {{37, 18, 100}, {37, 28, 100}, {157, 28, 40}, {37, 59, 100}, {37, 70, 100},
                  {142, 70, 55}, {37, 81, 100}, {142, 81, 55}, {37, 94, 160}};
    for (const auto& r : regras) {
        SCOPED_TRACE(testing::Message() << r.x << ", " << r.y);
        const int y = Px(dpi, r.y);
        const int inicio = Px(dpi, r.x);
        const int fim = Px(dpi, r.x + r.comprimento); // the rounded end, not drawn
        for (int x = inicio; x < fim; ++x) {
            ASSERT_TRUE(Escuro(img, x, y)) << x;
        }
        EXPECT_FALSE(Escuro(img, inicio - 1, y));
        EXPECT_FALSE(Escuro(img, fim, y));
        // One pixel thick.
        EXPECT_FALSE(Escuro(img, fim - 2, y - 1));
        EXPECT_FALSE(Escuro(img, fim - 2, y + 1));
    }
    EXPECT_FALSE(Escuro(img, Px(dpi, 139.5), Px(dpi, 70))); // the issuer's two rules are apart
}

TEST_P(NotaEmImagemTeste, TextosNasSuasPosicoes) {
    const QImage img = NotaEmImagem(dpi, NotaExemplo());
    // Each text alone in its search region; left or right is where its cell
    // starts or ends, top the top of its cell. Ink starts within a glyph's side
    // bearing of the cell edge, and below the cell top by the font's leading
    // above the capitals and accents.
    const struct {
        const char* texto;
        double x0, y0, x1, y1; // search region, mm
        double borda;          // left edge (or right edge when direita), mm
        bool direita;
        double topo; // cell top, mm
    } textos[] = {
        {"Nº", 36.5, 4.5, 41.8, 10, 37, false, 5},
        {"Emissão", 74.5, 4.5, 86.8, 10, 75, false, 5},
        {"Vencimento", 119.5, 4.5, 135.8, 10, 120, false, 5},
        {"Valor", 167.5, 4.5, 176.8, 10, 168, false, 5},
        {"123", 42.2, 5.2, 61.8, 9.8, 61, true, 6},
        {"01/12/2026", 87.2, 5.2, 106.8, 9.8, 106, true, 6},
        {"14/12/2026", 136.2, 5.2, 155.8, 9.8, 155, true, 6},
        {"1.500,00", 177.2, 5.2, 196.8, 9.8, 196, true, 6},
        {"promessa", 36.5, 13.5, 157.5, 17.9, 37, false, 14},
        {"credor", 36.5, 23.5, 142.5, 27.9, 37, false, 24},
        {"CPF/CNPJ", 142.5, 23.5, 156.8, 27.9, 143, false, 24},
        {"529.982.247-25", 156.5, 23.5, 197.8, 27.9, 157, false, 24},
        {"ou à sua ordem a quantia de", 36.5, 32.5, 140, 37.8, 37, false, 33},
        {"em moeda corrente deste país.", 100, 50.3, 197.8, 55, 197, true, 51},
        {"praça", 36.5, 54.5, 157.5, 58.9, 37, false, 55},
        {"Praça de pagamento", 36.5, 59.3, 100, 64, 37, false, 60},
        {"emitente", 36.5, 65.5, 141.5, 69.9, 37, false, 66},
        {"Emitente", 36.5, 70.3, 100, 75, 37, false, 71},
        {"11.222.333/0001-81", 36.5, 76.5, 141.5, 80.9, 37, false, 77},
        {"CPF/CNPJ", 36.5, 81.3, 100, 86, 37, false, 82},
        {"endereço", 36.5, 89.5, 197.8, 93.9, 37, false, 90},
        {"Endereço", 36.5, 94.3, 100, 99, 37, false, 95},
        {"rodapé", 100, 103.2, 209, 109, 198, true, 103},
    };
    for (const auto& t : textos) {
        SCOPED_TRACE(t.texto);
        const QRect tinta = TintaMm(img, dpi, t.x0, t.y0, t.x1, t.y1);
        ASSERT_FALSE(tinta.isNull());
        if (t.direita) {
            EXPECT_GE(Mm(tinta.right() + 1), t.borda - 0.3);
            EXPECT_LE(Mm(tinta.right() + 1), t.borda + 0.05);
        } else {
            EXPECT_GE(Mm(tinta.left()), t.borda - 0.05);
            EXPECT_LE(Mm(tinta.left()), t.borda + 0.3);
        }
        EXPECT_GE(Mm(tinta.top()), t.topo - 0.05);
        EXPECT_LE(Mm(tinta.top()), t.topo + 1.2);
    }
}

TEST_P(NotaEmImagemTeste, ValorPorExtensoCentradoNaSuaCaixa) {
    const QImage img = NotaEmImagem(dpi, NotaExemplo());
    const QRect tinta = TintaMm(img, dpi, 37.1, 38.1, 196.9, 49.9);
    ASSERT_FALSE(tinta.isNull());
    EXPECT_NEAR(Mm((tinta.left() + tinta.right() + 1) / 2.0), 117, 0.3);
    EXPECT_NEAR(Mm((tinta.top() + tinta.bottom() + 1) / 2.0), 44, 0.6);
}

TEST_P(NotaEmImagemTeste, FaixaDoAvalistaDeLado) {
    const QImage img = NotaEmImagem(dpi, NotaExemplo());
    for (double x : {15.0, 22.0, 29.0}) {
        SCOPED_TRACE(x);
        const int coluna = Px(dpi, x);
        const int inicio = Px(dpi, 4);
        const int fim = Px(dpi, 102);
        int escuros = 0;
        for (int y = inicio; y < fim; ++y) {
            escuros += Escuro(img, coluna, y);
        }
        EXPECT_TRUE(Escuro(img, coluna, inicio));
        EXPECT_NEAR(static_cast<double>(escuros) / (fim - inicio), 0.5, 0.01); // dotted
        EXPECT_TRUE(
            Tinta(img, QRect(QPoint(coluna, fim), QPoint(coluna, Fim(3, 100) - 2))).isNull());
        EXPECT_TRUE(
            Tinta(img, QRect(QPoint(coluna - 1, inicio), QPoint(coluna - 1, fim))).isNull());
        EXPECT_TRUE(
            Tinta(img, QRect(QPoint(coluna + 1, inicio), QPoint(coluna + 1, fim))).isNull());
    }
    // "AVALISTA" and twice "CPF/CNPJ", reading upwards from (9, 102), (16, 102) and (23, 102).
    for (double x : {9.0, 16.0, 23.0}) {
        SCOPED_TRACE(x);
        const QRect tinta = TintaMm(img, dpi, x - 0.7, 3.3, x + 5.8, 102.9);
        ASSERT_FALSE(tinta.isNull());
        EXPECT_GE(Mm(tinta.left()), x - 0.05);
        EXPECT_LE(Mm(tinta.right() + 1), x + 3.3); // within the height of an 8-point line
        EXPECT_LE(Mm(tinta.bottom() + 1), 102.05);
        EXPECT_GE(Mm(tinta.bottom() + 1), 101.7);
        EXPECT_GT(tinta.height(), 2 * tinta.width()); // sideways
        EXPECT_GT(Mm(tinta.top()), 85);
    }
}

// A word wider than the creditor's place is made smaller to end, whole, before
// the "CPF/CNPJ" caption at 143 mm, on its rule (it was cut at 157 mm, over
// the caption).
TEST_P(NotaEmImagemTeste, NomeLongoDoCredorInteiroAntesDoCpf) {
    TDadosNota dados = NotaExemplo();
    dados.CredorNome = std::string(80, 'W');
    dados.CredorCpfCnpj.clear();
    const QImage img = NotaEmImagem(dpi, dados);
    const QRect tinta = TintaMm(img, dpi, 36.5, 18.5, 142.9, 27.9);
    ASSERT_FALSE(tinta.isNull());
    EXPECT_GE(Mm(tinta.left()), 37.1);
    EXPECT_LE(tinta.right(), Px(dpi, 142) - 1 - Px(dpi, FolgaAjusteMm) / 2);
    // Made smaller by whole points: a point more would not fit, so the word
    // fills at least the share of the place that one point less takes.
    EXPECT_GE(Mm(tinta.right() + 1), 37 + 105 * 0.75);
    EXPECT_LE(Mm(tinta.bottom() + 1), 27.5);
    // The caption stands alone.
    EXPECT_EQ(TintaMm(img, dpi, 142.5, 23.5, 156.8, 27.9),
              TintaMm(NotaEmImagem(dpi, NotaExemplo()), dpi, 142.5, 23.5, 156.8, 27.9));
}

TEST_P(NotaEmImagemTeste, NumeroLongoInteiroNaCaixaEmLetraMenor) {
    TDadosNota dados = NotaExemplo();
    dados.Numero = "WWWWWWWWWW"; // ten characters, the field's limit
    const QImage img = NotaEmImagem(dpi, dados);
    const QRect tinta = TintaMm(img, dpi, 42.1, 5.1, 61.9, 9.9);
    ASSERT_FALSE(tinta.isNull());
    EXPECT_GT(tinta.left(), Px(dpi, 43)); // whole: not cut at the inner box's left edge
    EXPECT_LE(Mm(tinta.left()), 45);      // and as large as the box allows
    EXPECT_GE(Mm(tinta.right() + 1), 60.7);
    EXPECT_LE(tinta.right(), Fim(43, 18) - 1);
    EXPECT_GT(tinta.top(), Px(dpi, 6));
    EXPECT_LT(tinta.bottom(), Fim(6, 3) - 1);
}

TEST_P(NotaEmImagemTeste, DatasVaziasSaemEmBranco) {
    TDadosNota dados = NotaExemplo();
    dados.DataEmissao.reset();
    dados.DataVencimento.reset();
    const QImage img = NotaEmImagem(dpi, dados);
    EXPECT_TRUE(TintaMm(img, dpi, 87.2, 5.2, 106.8, 9.8).isNull());
    EXPECT_TRUE(TintaMm(img, dpi, 136.2, 5.2, 155.8, 9.8).isNull());
    EXPECT_FALSE(
        TintaMm(img, dpi, 36.5, 13.5, 157.5, 17.9).isNull()); // the sentence is still there
}

TEST_P(NotaEmImagemTeste, CamposVaziosDeixamSoRegrasELegendas) {
    TDadosNota vazia;
    vazia.Centavos = 100;
    const QImage img = NotaEmImagem(dpi, vazia);
    for (const auto& [x0, y0, x1] : {std::tuple{36.5, 23.5, 142.5},
                                     {156.5, 23.5, 197.8},
                                     {36.5, 54.5, 197.8},
                                     {36.5, 65.5, 141.5},
                                     {36.5, 76.5, 141.5},
                                     {36.5, 89.5, 197.8}}) {
        SCOPED_TRACE(y0);
        EXPECT_TRUE(TintaMm(img, dpi, x0, y0, x1, y0 + 4.4).isNull());
    }
    EXPECT_FALSE(TintaMm(img, dpi, 36.5, 94.3, 100, 99).isNull()); // "Endereço"
}

// A marked note is the note as it always is plus its mark, on paper that was
// blank: outside the mark's box, and the promise's place where a copy says
// what it is, every pixel is the unmarked note's, with every field as full
// as it gets (the longest number, creditor, amount in words and place); the
// box and a millimetre around it hold no ink of the note; the mark's text
// stands whole inside its box.
TEST_P(NotaEmImagemTeste, MarcaSoOndeOPapelEstavaEmBranco) {
    TDadosNota cheia = NotaExemplo();
    cheia.Numero = "WWWWWWWWWW";
    cheia.CredorNome = std::string(80, 'W');
    cheia.PracaPagamento = std::string(80, 'W');
    cheia.Centavos = 77'777'777'777'777; // words in two lines
    for (const TDadosNota& dados : {NotaExemplo(), cheia}) {
        SCOPED_TRACE(dados.Numero);
        // The first drawing of a note in the process may differ from the
        // next ones by a grey level at the edges of some glyphs (Qt's glyph
        // caches warming up): both are compared after one drawing of it.
        NotaEmImagem(dpi, dados);
        const QImage sem = NotaEmImagem(dpi, dados);
        TDadosNota marcada = dados;
        marcada.Marca = MarcaSegundaVia;
        const QImage com = NotaEmImagem(dpi, marcada);

        const QRect caixa(QPoint(Px(dpi, CaixaMarca.X), Px(dpi, CaixaMarca.Y)),
                          QPoint(Fim(CaixaMarca.X, CaixaMarca.Largura) - 1,
                                 Fim(CaixaMarca.Y, CaixaMarca.Altura) - 1));
        const int mm = Px(dpi, 1);
        const int meio = Px(dpi, 0.5); // to the frame's inner edge at 198 mm
        EXPECT_TRUE(Tinta(sem, caixa.adjusted(-mm, -mm, meio, mm)).isNull());

        // From the top row's boxes down to the promise's rule, left of 157 mm.
        const QRect promessa(QPoint(Px(dpi, 37), Fim(5, 5)),
                             QPoint(Px(dpi, 157) - 1, Px(dpi, 18) - 1));
        int diferentes = 0;
        for (int y = 0; y < com.height(); ++y) {
            const uchar* a = sem.constScanLine(y);
            const uchar* b = com.constScanLine(y);
            for (int x = 0; x < com.width(); ++x) {
                diferentes += a[x] != b[x] && !caixa.contains(x, y) && !promessa.contains(x, y);
            }
        }
        EXPECT_EQ(diferentes, 0);

        // The box's outline, and the text well inside it, centred.
        EXPECT_TRUE(Escuro(com, caixa.left(), caixa.center().y()));
        EXPECT_TRUE(Escuro(com, caixa.right(), caixa.center().y()));
        EXPECT_TRUE(Escuro(com, caixa.center().x(), caixa.top()));
        EXPECT_TRUE(Escuro(com, caixa.center().x(), caixa.bottom()));
        const QRect texto = Tinta(com, caixa.adjusted(mm, mm, -mm, -mm));
        ASSERT_FALSE(texto.isNull());
        EXPECT_NEAR(Mm(texto.center().x()), CaixaMarca.X + CaixaMarca.Largura / 2, 0.5);
        EXPECT_NEAR(Mm(texto.center().y()), CaixaMarca.Y + CaixaMarca.Altura / 2, 0.8);
        EXPECT_GT(Mm(texto.height()), 3.0); // 14-point capitals, not a shrunken line
    }
}

// A note with the clause of late charges is the note as it always is plus
// that line, on paper that was blank: outside the clause's line every pixel
// is the note's without it, with every field as full as it gets (the longest
// address and issuer, a marked copy); the line and half a millimetre around
// it hold no ink of the note; the clause stands whole inside the frame,
// right-aligned to its inner edge.
TEST_P(NotaEmImagemTeste, ClausulaSoOndeOPapelEstavaEmBranco) {
    TDadosNota cheia = NotaExemplo();
    cheia.EmitenteNome = std::string(80, 'W');
    cheia.EmitenteEndereco = std::string(160, 'W');
    cheia.Marca = MarcaSegundaVia;
    for (const TDadosNota& dados : {NotaExemplo(), cheia}) {
        SCOPED_TRACE(dados.EmitenteNome);
        NotaEmImagem(dpi, dados); // the glyph caches warmed up, as above
        const QImage sem = NotaEmImagem(dpi, dados);
        TDadosNota comClausula = dados;
        comClausula.Clausula = "Após o vencimento: multa de 2% e juros de mora de 1% ao mês.";
        const QImage com = NotaEmImagem(dpi, comClausula);

        // The clause's line: from its box's left edge to the frame's inner
        // edge, as high as the caption "Endereço" beside it.
        const QRect endereco = TintaMm(sem, dpi, 36.5, 94.3, 51, 99.5);
        ASSERT_FALSE(endereco.isNull());
        const QRect linha(QPoint(Px(dpi, CaixaClausula.X), Px(dpi, 94.5)),
                          QPoint(Px(dpi, 197.8) - 1, Px(dpi, 99.5) - 1));
        EXPECT_TRUE(Tinta(sem, linha).isNull());
        EXPECT_LT(endereco.right(), linha.left() - Px(dpi, 2));

        int diferentes = 0;
        for (int y = 0; y < com.height(); ++y) {
            const uchar* a = sem.constScanLine(y);
            const uchar* b = com.constScanLine(y);
            for (int x = 0; x < com.width(); ++x) {
                diferentes += a[x] != b[x] && !linha.contains(x, y);
            }
        }
        EXPECT_EQ(diferentes, 0);

        const QRect texto = Tinta(com, linha);
        ASSERT_FALSE(texto.isNull());
        EXPECT_NEAR(Mm(texto.right()), 197, 0.5); // the period's side bearing
        EXPECT_GT(Mm(texto.left()), 100.0);       // one line of 8-point type, not a shrunken one
        EXPECT_GT(Mm(texto.height()), 2.5);
    }
}

TEST(Nota, TextosDerivados) {
    EXPECT_EQ(TextoPromessa(QDate(2026, 12, 14)),
              "Em 14 de dezembro de 2026 pagarei por esta única via de NOTA PROMISSÓRIA a");
    EXPECT_EQ(TextoPromessa(QDate(2027, 3, 5)),
              "Em 05 de março de 2027 pagarei por esta única via de NOTA PROMISSÓRIA a");
    EXPECT_EQ(TextoPromessa(std::nullopt),
              "Em __ de _________ de ____ pagarei por esta única via de NOTA PROMISSÓRIA a");
    EXPECT_EQ(TextoRodape(), "Programa GRÁTIS para controle de estoque - www.velmorant.com.br");

    // A copy names the note it repeats, by its issue date, and is no "única via".
    const struct {
        std::optional<QDate> vencimento, emissao;
        const char* promessa;
    } copias[] = {
        {QDate(2026, 12, 14), QDate(2026, 12, 1),
         "Em 14 de dezembro de 2026 pagarei pela NOTA PROMISSÓRIA emitida em 01/12/2026, de "
         "que esta é a 2ª via, a"},
        {std::nullopt, QDate(2027, 3, 5),
         "Em __ de _________ de ____ pagarei pela NOTA PROMISSÓRIA emitida em 05/03/2027, de "
         "que esta é a 2ª via, a"},
        {QDate(2027, 3, 5), std::nullopt,
         "Em 05 de março de 2027 pagarei pela NOTA PROMISSÓRIA emitida em __/__/____, de que "
         "esta é a 2ª via, a"},
    };
    for (const auto& c : copias) {
        EXPECT_EQ(TextoPromessaSegundaVia(c.vencimento, c.emissao), c.promessa);
        TDadosNota dados = NotaExemplo();
        dados.DataVencimento = c.vencimento;
        dados.DataEmissao = c.emissao;
        EXPECT_EQ(TextoPromessa(dados), TextoPromessa(c.vencimento)); // the original's
        dados.Marca = MarcaSegundaVia;
        EXPECT_EQ(TextoPromessa(dados), c.promessa);
    }

    // The words of the note's amount, closed by asterisks.
    const struct {
        int64_t centavos;
        const char* extenso;
    } valores[] = {
        {150000, "UM MIL E QUINHENTOS REAIS***"},
        {300, "TRÊS REAIS***"},
        {100000000, "UM MILHÃO DE REAIS***"},
        {200000000000, "DOIS BILHÕES DE REAIS***"},
    };
    for (const auto& v : valores) {
        TDadosNota dados;
        dados.Centavos = v.centavos;
        EXPECT_EQ(TextoValorExtenso(dados), v.extenso) << v.centavos;
    }
}

TEST(Nota, MesPorExtensoDasConfiguracoesRegionais) {
    TConfiguracaoRegional outra = Regional();
    outra.NomesMeses[11] = "Dezembro";
    const TTroca regional(DefinirRegional, outra);
    EXPECT_EQ(TextoPromessa(QDate(2026, 12, 14)).substr(0, 25), "Em 14 de Dezembro de 2026");
}
