// The note's texts as long as the window lets them be typed (its edits have
// no limit but the number's ten characters), printed through the print job
// to a PDF file and read back: every word of each field, in order, inside the
// place that is the field's own, clear of the captions, of the signature's
// rules, of the mark and of the frame; on a raster of the page, no glyph cut
// at a place's edge. A text that would need type smaller than the note's
// least is refused before the print dialog, naming its field.
#include "nota/uCarne.h"
#include "platform/core/uErros.h"
#include "printing/uCarneImpressao.h"
#include "printing/uNota.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/printing/uAuxiliarDesenho.h"
#include "tests/printing/uLeituraPdf.h"
#include "tests/printing/uTrabalhoTeste.h"
#include "textutil/uTexto.h"

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A name of exactly n characters made of the words of long Brazilian names,
// the last word cut where n ends (as typing stops).
std::string Nome(std::size_t n, std::size_t primeira = 0) {
    static const char* const palavras[] = {
        "MARIA", "APARECIDA",   "DOS",        "SANTOS",   "OLIVEIRA", "CAVALCANTI", "WANDERLEY",
        "DE",    "ALBUQUERQUE", "FIGUEIREDO", "BRAGANÇA", "E",        "SOUZA",      "CONCEIÇÃO"};
    constexpr std::size_t total = std::size(palavras);
    QString texto;
    for (std::size_t i = primeira; static_cast<std::size_t>(texto.size()) < n; ++i) {
        if (!texto.isEmpty()) {
            texto += u' ';
        }
        texto += QString::fromUtf8(palavras[i % total]);
    }
    texto.truncate(static_cast<qsizetype>(n));
    return texto.trimmed().toStdString();
}

// A field's place on the note, in millimetres (apart from the layout's code):
// from the rule above or the captions over it down to its own rule, and
// across to what stands beside it.
struct TLugar {
    const char* Nome;
    double X0, Y0, X1, Y1;
};
constexpr TLugar LugarPromessa{"promessa", 37, 10.5, 157, 18};
constexpr TLugar LugarCredor{"credor", 37, 18.5, 142, 28};
constexpr TLugar LugarPraca{"praça", 37, 50.5, 163, 59};
constexpr TLugar LugarEmitente{"emitente", 37, 63.5, 141, 70};
constexpr TLugar LugarEndereco{"endereço", 37, 85.5, 197, 94};
constexpr TLugar LugarExtenso{"extenso", 38, 39, 196, 49};
// The mark's box and a little around it; the signature's rules.
constexpr TLugar LugarMarca{"marca", 164.5, 11.5, 197.5, 21.5};

// The words of the page whose boxes' centres lie in the place (grown by a
// millimetre), in reading order.
std::vector<TPalavra> PalavrasNoLugar(const std::vector<TPalavra>& palavras, const TLugar& l) {
    std::vector<TPalavra> achadas;
    for (const TPalavra& p : palavras) {
        const double cx = (p.x0 + p.x1) / 2;
        const double cy = (p.y0 + p.y1) / 2;
        if (cx > l.X0 - 1 && cx < l.X1 + 1 && cy > l.Y0 - 1 && cy < l.Y1 + 1) {
            achadas.push_back(p);
        }
    }
    return achadas;
}

QString Juntas(const std::vector<TPalavra>& palavras) {
    QStringList textos;
    for (const TPalavra& p : palavras) {
        textos << p.texto;
    }
    return textos.join(u' ');
}

// Every word of texto, and nothing else, in the place, each box inside it.
// pdftotext's boxes run from the font's ascent to its descent, unclipped, a
// little taller than the lines the layout stacks: 0.35 mm of tolerance down.
// Across, they start where the glyph's cell does, up to 0.07 mm before it.
void ConferirNoLugar(const std::vector<TPalavra>& palavras, const TLugar& lugar,
                     const std::string& texto) {
    SCOPED_TRACE(lugar.Nome);
    const std::vector<TPalavra> achadas = PalavrasNoLugar(palavras, lugar);
    EXPECT_EQ(Juntas(achadas), QString::fromStdString(texto).simplified());
    for (const TPalavra& p : achadas) {
        SCOPED_TRACE(p.texto.toStdString());
        EXPECT_GE(p.x0, lugar.X0 - 0.1); // a glyph's side bearing before the cell
        EXPECT_LE(p.x1, lugar.X1 + 0.05);
        EXPECT_GE(p.y0, lugar.Y0 - 0.35);
        EXPECT_LE(p.y1, lugar.Y1 + 0.35);
    }
}

// No two words of the page overlap, and none crosses the frame or the
// signature's rules (142 to 197 mm across, at 70 and 81 mm down).
void ConferirSemSobreposicao(const std::vector<TPalavra>& palavras) {
    const auto cruzam = [](const TPalavra& a, const TPalavra& b) {
        // A hundredth of a millimetre where boxes of one line touch.
        return a.x0 < b.x1 - 0.01 && b.x0 < a.x1 - 0.01 && a.y0 < b.y1 - 0.3 && b.y0 < a.y1 - 0.3;
    };
    for (std::size_t i = 0; i < palavras.size(); ++i) {
        const TPalavra& p = palavras[i];
        SCOPED_TRACE(p.texto.toStdString());
        if (p.y0 < 103) { // the maker's line stands under the frame
            EXPECT_GT(p.x0, 8);
            EXPECT_LT(p.x1, 198);
            EXPECT_GT(p.y0, 3);
        }
        for (double regra : {70.0, 81.0}) {
            EXPECT_FALSE(p.x1 > 142 && p.y0 < regra && p.y1 > regra - 0.3) << regra;
        }
        for (std::size_t j = i + 1; j < palavras.size(); ++j) {
            EXPECT_FALSE(cruzam(p, palavras[j])) << palavras[j].texto.toStdString();
        }
    }
}

// No glyph was cut at the place's right edge or top: the pixels just inside
// them hold no ink (the texts end FolgaAjusteMm before the right edge, and
// the top line's capitals start below its cell's top).
void ConferirSemCorte(const QImage& pagina, int dpi, const TLugar& lugar) {
    SCOPED_TRACE(lugar.Nome);
    const double pixel = 25.4 / dpi;
    const double x0 = lugar.X0 + Margem;
    const double x1 = lugar.X1 + Margem;
    const double y0 = lugar.Y0 + Margem;
    const double y1 = lugar.Y1 + Margem - 0.3; // above the rule
    EXPECT_TRUE(TintaMm(pagina, dpi, x1 - 1.5 * pixel, y0, x1 - 0.5 * pixel, y1).isNull());
    EXPECT_TRUE(TintaMm(pagina, dpi, x0, y0 + 0.5 * pixel, x1, y0 + 1.5 * pixel).isNull());
}

// The page's top, down to below the note's maker's line, at dpi.
QImage Raster(const QString& pdf, int dpi) {
    const QString base = pdf + u"-r";
    Executar(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
              QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"),
              QStringLiteral("-W"), QString::number(Px(dpi, 210)), QStringLiteral("-H"),
              QString::number(Px(dpi, 115)), QStringLiteral("-singlefile"), QStringLiteral("-png"),
              pdf, base});
    return QImage(base + u".png").convertToFormat(QImage::Format_Grayscale8);
}

struct TCasoLongo {
    std::string Nome;
    TDadosNota Dados;
};
void PrintTo(const TCasoLongo& caso, std::ostream* saida) {
    *saida << caso.Nome;
}

TDadosNota Longa(std::size_t credor, std::size_t praca, std::size_t emitente, std::size_t endereco,
                 const char* marca = "") {
    TDadosNota d = NotaExemplo();
    d.Numero = "WWWWWWWWWW";         // the field's ten characters, the widest letter
    d.Centavos = 77'777'777'777'777; // the longest words of an amount the note takes
    d.CredorNome = Nome(credor);
    d.PracaPagamento = Nome(praca, 3);
    d.EmitenteNome = Nome(emitente, 5);
    d.EmitenteEndereco = Nome(endereco, 7);
    d.Marca = marca;
    return d;
}

TDadosNota SoEmitente(std::size_t n) {
    TDadosNota d = NotaExemplo();
    d.EmitenteNome = Nome(n, 5);
    return d;
}

const TCasoLongo CasosLongos[] = {
    // The name the note cut to "…CAVALCANTI WANDE".
    {"Emitente144", SoEmitente(144)},
    // Each text as long as it can be and still print, all at once.
    {"TodosNoLimite", Longa(430, 400, 220, 510)},
    {"SegundaViaTodosNoLimite", Longa(430, 400, 220, 510, MarcaSegundaVia)},
    // A word longer than the place's width: made smaller, whole on one line.
    {"PalavraSemEspaco",
     [] {
         TDadosNota d = NotaExemplo();
         d.EmitenteEndereco = "RUA " + std::string(90, 'W');
         return d;
     }()},
};

class NotaLonga : public TrabalhoPdfTeste, public testing::WithParamInterface<TCasoLongo> {
protected:
    NotaLonga() : TrabalhoPdfTeste("longa") {}
};

} // namespace

TEST_P(NotaLonga, CadaTextoInteiroNoSeuLugar) {
    const TDadosNota& dados = GetParam().Dados;
    ASSERT_FALSE(ConferirTextosNotas({dados}));
    ImprimirNota(dados);
    ASSERT_EQ(escolhas, 1);
    const std::vector<TPalavra> palavras = Palavras(Arquivo(1));
    ConferirNoLugar(palavras, LugarPromessa, TextoPromessa(dados));
    ConferirNoLugar(palavras, LugarCredor, MaiusculasTexto(dados.CredorNome));
    ConferirNoLugar(palavras, LugarPraca, MaiusculasTexto(dados.PracaPagamento));
    ConferirNoLugar(palavras, LugarEmitente, MaiusculasTexto(dados.EmitenteNome));
    ConferirNoLugar(palavras, LugarEndereco, MaiusculasTexto(dados.EmitenteEndereco));
    ConferirNoLugar(palavras, LugarExtenso, TextoValorExtenso(dados));
    ConferirNoLugar(palavras, LugarMarca, dados.Marca);
    ConferirSemSobreposicao(palavras);

    constexpr int dpi = 600;
    const QImage pagina = Raster(Arquivo(1), dpi);
    ASSERT_FALSE(pagina.isNull());
    for (const TLugar& lugar :
         {LugarPromessa, LugarCredor, LugarPraca, LugarEmitente, LugarEndereco}) {
        ConferirSemCorte(pagina, dpi, lugar);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, NotaLonga, testing::ValuesIn(CasosLongos), NomeDoCaso());

namespace {

struct TCasoRecusa {
    std::string Nome;
    TDadosNota Dados;
    TCampoNota Campo;
    std::string NomeCampo;
};
void PrintTo(const TCasoRecusa& caso, std::ostream* saida) {
    *saida << caso.Nome;
}

TDadosNota Com(std::string TDadosNota::*campo, std::string texto) {
    TDadosNota d = NotaExemplo();
    d.*campo = std::move(texto);
    return d;
}

const TCasoRecusa CasosRecusa[] = {
    // The name that ran into the signature's rule.
    {"Emitente335", SoEmitente(335), TCampoNota::EmitenteNome, "Emitente"},
    {"Credor1000", Com(&TDadosNota::CredorNome, Nome(1000)), TCampoNota::CredorNome, "Credor"},
    {"Praca1000", Com(&TDadosNota::PracaPagamento, Nome(1000)), TCampoNota::PracaPagamento,
     "Praça de pagamento"},
    {"Endereco2000", Com(&TDadosNota::EmitenteEndereco, Nome(2000)), TCampoNota::EmitenteEndereco,
     "Endereço"},
    // Every text far too long: the first on the note is named.
    {"TodosDezMil", Longa(10000, 10000, 10000, 10000), TCampoNota::CredorNome, "Credor"},
};

class NotaQueNaoCabe : public TrabalhoPdfTeste, public testing::WithParamInterface<TCasoRecusa> {
protected:
    NotaQueNaoCabe() : TrabalhoPdfTeste("recusada") {}
};

} // namespace

TEST_P(NotaQueNaoCabe, RecusadaAntesDoDialogoNomeandoOCampo) {
    const TCasoRecusa& caso = GetParam();
    const std::optional<TRecusaNota> recusa = ConferirTextosNotas({caso.Dados});
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->Campo, caso.Campo);
    EXPECT_EQ(recusa->Mensagem, "O texto do campo \"" + caso.NomeCampo +
                                    "\" não cabe na nota, nem em letra de 5 pontos. Abrevie-o "
                                    "e imprima de novo.");
    try {
        ImprimirNota(caso.Dados);
        ADD_FAILURE() << "printed";
    } catch (const EErro& erro) {
        EXPECT_EQ(erro.what(), recusa->Mensagem);
    }
    EXPECT_EQ(escolhas, 0); // no print dialog, no file
}

INSTANTIATE_TEST_SUITE_P(Casos, NotaQueNaoCabe, testing::ValuesIn(CasosRecusa), NomeDoCaso());

// A carnê's numbers grow by "-k/N": ten of the widest letters with 120
// installments no longer fit the number's box in 5-point type, and the run is
// refused before the dialog; the same number with 12 installments prints.
namespace {

class CarneLongo : public TrabalhoPdfTeste {
protected:
    CarneLongo() : TrabalhoPdfTeste("carne") {}
};

} // namespace

TEST_F(CarneLongo, NumeroQueNaoCabeRecusadoAntesDoDialogo) {
    TDadosNota base = NotaExemplo();
    base.Numero = "WWWWWWWWWW";
    TOpcoesCarne opcoes;
    opcoes.Intervalo = TIntervalo::Mensal;
    opcoes.NotasPorPagina = 2;
    opcoes.Parcelas = 120;
    const std::vector<TDadosNota> longas = NotasCarne(base, opcoes);
    EXPECT_THROW(ImprimirCarne(longas, 2), EErro);
    EXPECT_EQ(escolhas, 0);
    const std::optional<TRecusaNota> recusa = ConferirTextosNotas(longas);
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->Campo, TCampoNota::Numero);

    opcoes.Parcelas = 12;
    const std::vector<TDadosNota> curtas = NotasCarne(base, opcoes);
    EXPECT_FALSE(ConferirTextosNotas(curtas));
    ImprimirCarne(curtas, 2);
    EXPECT_EQ(Paginas(Arquivo(1)), 6);
}
