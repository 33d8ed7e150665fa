// The installment run on paper: two notes to a page, each the single note's
// drawing moved down whole pixels, a dashed cut line between them, one job.
#include "printing/uCarneImpressao.h"

#include "nota/uCarne.h"
#include "platform/core/uErros.h"
#include "platform/gui/uMensagem.h"
#include "platform/gui/uTratadorErros.h"
#include "printing/uDesenhoMm.h"
#include "printing/uImpressao.h"
#include "tests/comum/uTroca.h"
#include "tests/printing/uAuxiliarDesenho.h"
#include "tests/printing/uLeituraPdf.h"
#include "tests/printing/uTrabalhoTeste.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::vector<TDadosNota> Carne(int parcelas) {
    TDadosNota nota = NotaExemplo(); // number 123, issued 01/12/2026, due 14/12/2026
    nota.Centavos = 100000;
    TOpcoesCarne opcoes;
    opcoes.Parcelas = parcelas;
    return NotasCarne(nota, opcoes);
}

// The page drawn on an image is the single notes' images, the second one
// DistanciaNotasMm lower, pixel for pixel.
class PaginaEmImagem : public testing::TestWithParam<int> {};

TEST_P(PaginaEmImagem, CadaNotaComoANotaAvulsa) {
    const int dpi = GetParam();
    const std::vector<TDadosNota> notas = Carne(2);
    QImage pagina = ImagemEmBranco(dpi, 210, 260);
    {
        QPainter pintor(&pagina);
        DesenharPaginaCarne(pintor, notas, 0, 2);
    }
    const QImage primeira = NotaEmImagem(dpi, notas[0]);
    const QImage segunda = NotaEmImagem(dpi, notas[1]);
    const int deslocamento = Px(dpi, DistanciaNotasMm);
    EXPECT_EQ(pagina.copy(0, 0, primeira.width(), primeira.height()), primeira);
    // Below the cut line, which runs through the second note's empty top margin.
    const int corte = Px(dpi, 2);
    EXPECT_EQ(pagina.copy(0, deslocamento + corte, segunda.width(), segunda.height() - corte),
              segunda.copy(0, corte, segunda.width(), segunda.height() - corte));
    // Nothing else between the notes but the cut line.
    EXPECT_TRUE(TintaMm(pagina, dpi, 0, 110, 210, 147).isNull());
    const QRect linha = TintaMm(pagina, dpi, 0, 147, 210, 149);
    EXPECT_EQ(linha.left(), 0);
    EXPECT_GT(linha.right(), pagina.width() - Px(dpi, 5)); // it may end in a gap
}

INSTANTIATE_TEST_SUITE_P(Dpi, PaginaEmImagem, testing::Values(300, 600),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Dpi" + std::to_string(info.param);
                         });

TEST(PaginaEmImagem, UmaNotaPorPaginaSemCorte) {
    const int dpi = 300;
    const std::vector<TDadosNota> notas = Carne(2);
    QImage pagina = ImagemEmBranco(dpi, 210, 260);
    {
        QPainter pintor(&pagina);
        DesenharPaginaCarne(pintor, notas, 1, 1);
    }
    const QImage segunda = NotaEmImagem(dpi, notas[1]);
    EXPECT_EQ(pagina.copy(0, 0, segunda.width(), segunda.height()), segunda);
    EXPECT_TRUE(TintaMm(pagina, dpi, 0, 110, 210, 260).isNull());
}

class CarneImpressaoTeste : public TrabalhoPdfTeste {
protected:
    CarneImpressaoTeste() : TrabalhoPdfTeste("carne") {}
};

// Positions as the single note's test reads them, moved down by the note's place
// on its page; same tolerance.
TEST_F(CarneImpressaoTeste, CincoParcelasEmTresPaginasDeUmTrabalho) {
    const std::vector<TDadosNota> notas = Carne(5);
    ImprimirCarne(notas, 2, OpcoesComAvisos());
    ASSERT_EQ(escolhas, 1);
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(Paginas(Arquivo(1)), 3);
    EXPECT_EQ(Titulo(Arquivo(1)), QStringLiteral("Velmorant Quiravel"));
    constexpr double tolerancia = 0.15;

    const char* vencimentos[] = {"14/12/2026", "14/01/2027", "14/02/2027", "14/03/2027",
                                 "14/04/2027"};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const int pagina = (k + 1) / 2;
        const double y = (k % 2 == 1) ? 0 : DistanciaNotasMm;
        const auto palavras = Palavras(Arquivo(1), pagina);
        for (const auto& [valor, direita] : {std::pair{"123-" + std::to_string(k) + "/5", 61.0},
                                             {std::string("01/12/2026"), 106.0},
                                             {std::string(vencimentos[k - 1]), 155.0},
                                             {std::string("200,00"), 196.0}}) {
            SCOPED_TRACE(valor);
            const auto p = ProcurarPerto(palavras, valor, direita, y + 5, true);
            ASSERT_TRUE(p);
            EXPECT_NEAR(p->x1, direita, tolerancia);
            EXPECT_NEAR((p->y0 + p->y1) / 2, y + 7.5, tolerancia);
        }
        const auto extenso = ProcurarPerto(palavras, "DUZENTOS REAIS***", 117, y + 42);
        ASSERT_TRUE(extenso);
        EXPECT_NEAR((extenso->x0 + extenso->x1) / 2, 117, tolerancia);
        EXPECT_NEAR((extenso->y0 + extenso->y1) / 2, y + 44, tolerancia);
        const auto rodape = ProcurarPerto(palavras, "www.velmorant.com.br", 198, y + 103, true);
        ASSERT_TRUE(rodape);
        EXPECT_NEAR(rodape->y0, y + 103, tolerancia);
    }
    // The last page holds the fifth note alone.
    EXPECT_EQ(Ocorrencias(Palavras(Arquivo(1), 3), "Vencimento").size(), 1u);
}

// Each installment carries the clause of late charges of its run, in its own
// place on its half of the page; a run without one prints none.
TEST_F(CarneImpressaoTeste, ClausulaDeEncargosEmCadaParcela) {
    const std::string clausula = "Após o vencimento: multa de 2% e juros de mora de 0,5% ao mês.";
    TDadosNota nota = NotaExemplo();
    nota.Centavos = 100000;
    nota.Clausula = clausula;
    TOpcoesCarne opcoes;
    opcoes.Parcelas = 3;
    ImprimirCarne(NotasCarne(nota, opcoes), 2, OpcoesComAvisos());
    ImprimirCarne(Carne(3), 2, OpcoesComAvisos());
    ASSERT_EQ(escolhas, 2);
    EXPECT_TRUE(mensagens.empty());
    constexpr double tolerancia = 0.15;
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const int pagina = (k + 1) / 2;
        const double y = (k % 2 == 1) ? 0 : DistanciaNotasMm;
        const auto palavras = Palavras(Arquivo(1), pagina);
        EXPECT_EQ(Ocorrencias(palavras, clausula).size(), k == 3 ? 1u : 2u);
        const auto p = ProcurarPerto(palavras, clausula, 197, y + 95, true);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x1, 197, tolerancia);
        EXPECT_NEAR(p->y0, y + 95, tolerancia);
        EXPECT_FALSE(Procurar(Palavras(Arquivo(2), pagina), "mora"));
    }
}

TEST_F(CarneImpressaoTeste, LinhaDeCorteTracejadaEntreAsNotas) {
    ImprimirCarne(Carne(3), 2, OpcoesComAvisos());
    const QString prefixo = pasta.filePath(QStringLiteral("pagina"));
    Executar(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
              QStringLiteral("-png"), Arquivo(1), prefixo});
    constexpr int dpi = 150;
    for (int pagina : {1, 2}) {
        SCOPED_TRACE(pagina);
        const QImage imagem(prefixo + QStringLiteral("-%1.png").arg(pagina));
        ASSERT_FALSE(imagem.isNull());
        // The row of the most ink within half a millimetre of the line's place.
        const auto [tinta, tracos] =
            LinhaMaisEscura(imagem, Px(dpi, Margem + DistanciaNotasMm), Px(dpi, 0.5));
        if (pagina == 1) {
            // Dashes three times as long as the gaps, from margin to margin.
            EXPECT_GT(tracos, 40);
            EXPECT_NEAR(double(tinta) / Px(dpi, 200), 0.75, 0.05);
        } else {
            EXPECT_EQ(tinta, 0); // one note: nothing to cut
        }
    }
}

TEST_F(CarneImpressaoTeste, CancelarNaoImprimeNada) {
    cancelar = true;
    Protegido([&] { ImprimirCarne(Carne(4), 2, OpcoesComAvisos()); });
    EXPECT_EQ(escolhas, 1);
    EXPECT_TRUE(mensagens.empty());
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

TEST_F(CarneImpressaoTeste, UmaNotaPorPaginaUmaPaginaPorParcela) {
    ImprimirCarne(Carne(3), 1, OpcoesComAvisos());
    EXPECT_EQ(Paginas(Arquivo(1)), 3);
    EXPECT_TRUE(Procurar(Palavras(Arquivo(1), 2), "123-2/3"));
}

} // namespace
