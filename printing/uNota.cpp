#include "printing/uNota.h"

#include "platform/core/uRegional.h"
#include "platform/gui/uCanvas.h"
#include "printing/uDesenhoMm.h"
#include "textutil/uDocumentos.h"
#include "textutil/uTexto.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstdint>
#include <tuple>

TTabelaRecursos& RecursosNota() {
    static TTabelaRecursos tabela(
        "unota",
        {
            {"stextonaocabe", "The text of the field \"%1\" does not fit on the note, not even "
                              "in type of %2 points. Shorten it and print again."},
            {"scamponumero", "Number on the note"},
            {"scampoemissao", "Date of issue"},
            {"scampovencimento", "Date due"},
            {"scampovalor", "Amount of the note"},
            {"scampocredor", "Creditor's name"},
            {"scampocredorcpfcnpj", "Creditor's CPF/CNPJ"},
            {"scampopraca", "Place where payable"},
            {"scampoemitente", "Issuer's name"},
            {"scampoemitentecpfcnpj", "Issuer's CPF/CNPJ"},
            {"scampoendereco", "Issuer's street address"},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosNota);

constexpr TEstiloFonte Regular = TEstiloFonte::Regular;
constexpr TEstiloFonte Negrito = TEstiloFonte::Negrito;
constexpr TAlinhamento L = TAlinhamento::Esquerda;
constexpr TAlinhamento R = TAlinhamento::Direita;

std::string DataOuBranco(const std::optional<QDate>& data) {
    return data ? DataCurta(*data) : std::string();
}

// The mark in a box of its own under the amount's, right of where the
// promise's text is cut (157 mm) and above the creditor's CPF/CNPJ (24 mm):
// ink on paper that was blank. The canvas is left as the note leaves it.
void DesenharMarca(TDesenhoMm& d, const std::string& marca) {
    TCanvas& canvas = d.Canvas;
    const int tamanho = canvas.TamanhoFonte();
    const TEstiloFonte estilo = canvas.EstiloFonte();
    const TEstiloCaneta caneta = canvas.EstiloCaneta();
    canvas.DefinirEstiloCaneta(TEstiloCaneta::Solido);
    canvas.DefinirTamanhoFonte(TamanhoMarca);
    d.CaixaTextoCentralizado(marca, Negrito, CaixaMarca.X, CaixaMarca.Y, CaixaMarca.Largura,
                             CaixaMarca.Altura);
    canvas.DefinirEstiloCaneta(caneta);
    canvas.DefinirTamanhoFonte(tamanho);
    canvas.DefinirEstiloFonte(estilo);
}

// The clause of late charges on the address caption's line, right-aligned to
// the frame's inner edge: ink on paper that was blank. The canvas is left as
// the note leaves it.
void DesenharClausula(TDesenhoMm& d, const std::string& clausula) {
    TCanvas& canvas = d.Canvas;
    const int tamanho = canvas.TamanhoFonte();
    const TEstiloFonte estilo = canvas.EstiloFonte();
    canvas.DefinirTamanhoFonte(TamanhoClausula);
    canvas.DefinirEstiloFonte(Regular);
    // As high as the caption's box, so that both stand on one baseline.
    const double altura = canvas.AlturaTexto(clausula) / static_cast<double>(d.PixelsPorMmY);
    d.TextoAjustado(clausula, R, CaixaClausula.X, CaixaClausula.Y, CaixaClausula.Largura, altura,
                    Regular);
    canvas.DefinirTamanhoFonte(tamanho);
    canvas.DefinirEstiloFonte(estilo);
}

// A text standing on a rule of Regra millimetres at (X, Y), and the place
// that is its own: Largura across from X, down from Topo to the rule.
struct TLugarTexto {
    double X, Y, Regra, Largura, Topo;
};

// Each place ends clear of what stands beside it: the row, box or captions
// above it, the "CPF/CNPJ" caption at 143 mm, the signature's rules from
// 142 mm, "em moeda corrente deste país." from 165 mm, the mark's box (165 to
// 197 mm across, down to 21 mm) and the frame's inner edge at 198 mm.
constexpr TLugarTexto LugarPromessa{37, 18, 100, 120, 10.5};
constexpr TLugarTexto LugarCredor{37, 28, 100, 105, 18.5};
constexpr TLugarTexto LugarCredorCpfCnpj{157, 28, 40, 40, 22};
constexpr TLugarTexto LugarPraca{37, 59, 100, 126, 50.5};
constexpr TLugarTexto LugarEmitente{37, 70, 100, 104, 63.5};
constexpr TLugarTexto LugarEmitenteCpfCnpj{37, 81, 100, 104, 74.5};
constexpr TLugarTexto LugarEndereco{37, 94, 160, 160, 85.5};

int SobreLinha(TDesenhoMm& d, const std::string& texto, const TLugarTexto& lugar) {
    return d.TextoSobreLinhaAjustado(texto, L, lugar.X, lugar.Y, lugar.Regra, lugar.Largura,
                                     lugar.Topo, Negrito);
}

// Whether the text cannot stand in its place in TamanhoMinimoNota-point type
// whatever its breaks, told from one measure: in that type, as many lines as
// the place's height takes, each no wider than the place, fall short of the
// text's width by more than its spaces and a margin for the kerning. It spares
// a text of thousands of characters the search for its lines at every size.
bool LongoDemais(TDesenhoMm& d, const std::string& texto, const TLugarTexto& lugar) {
    TCanvas& canvas = d.Canvas;
    const int tamanho = canvas.TamanhoFonte();
    canvas.DefinirTamanhoFonte(TamanhoMinimoNota);
    canvas.DefinirEstiloFonte(Negrito);
    const TRetangulo r = d.RetanguloMm(lugar.X, lugar.Topo, lugar.Largura, lugar.Y - lugar.Topo);
    const auto linhas = static_cast<int64_t>((r.Bottom - r.Top) / canvas.AlturaTexto(texto));
    const auto espacos = static_cast<int64_t>(std::count(texto.begin(), texto.end(), ' '));
    const int64_t largura = canvas.LarguraTexto(texto) - espacos * canvas.LarguraTexto(" ");
    canvas.DefinirTamanhoFonte(tamanho);
    return largura * 9 > linhas * (r.Right - r.Left) * 10;
}

} // namespace

std::string NomeCampo(TCampoNota campo) {
    switch (campo) {
    case TCampoNota::Numero:
        return sCampoNumero.Texto();
    case TCampoNota::Emissao:
        return sCampoEmissao.Texto();
    case TCampoNota::Vencimento:
        return sCampoVencimento.Texto();
    case TCampoNota::Valor:
        return sCampoValor.Texto();
    case TCampoNota::CredorNome:
        return sCampoCredor.Texto();
    case TCampoNota::CredorCpfCnpj:
        return sCampoCredorCpfCnpj.Texto();
    case TCampoNota::PracaPagamento:
        return sCampoPraca.Texto();
    case TCampoNota::EmitenteNome:
        return sCampoEmitente.Texto();
    case TCampoNota::EmitenteCpfCnpj:
        return sCampoEmitenteCpfCnpj.Texto();
    case TCampoNota::EmitenteEndereco:
        return sCampoEndereco.Texto();
    }
    return {};
}

std::string TextoRodape() {
    return std::string("Programa GRÁTIS para controle de estoque - ") + SitioFabricante;
}

std::vector<TTamanhoCampo> DesenharNota(TCanvas& canvas, const TDadosNota& dados) {
    TDesenhoMm d(canvas);
    std::vector<TTamanhoCampo> tamanhos;
    const auto anotar = [&tamanhos](TCampoNota campo, const std::string& texto, int tamanho) {
        if (!texto.empty()) {
            tamanhos.push_back({campo, tamanho});
        }
    };
    canvas.DefinirEstiloPincel(TEstiloPincel::Transparente);
    canvas.DefinirEstiloCaneta(TEstiloCaneta::Solido);

    d.Caixa(1, 8, 3, 190, 100);
    d.TextoNaCaixa(TextoRodape(), R, 8, 103, 190, 0, Regular);

    // The note's face at 10 points.
    canvas.DefinirNomeFonte("Arial Narrow");
    canvas.DefinirTamanhoFonte(10);

    // Top row: number, dates and amount in figures, each right-aligned in its box.
    const std::string emissao = DataOuBranco(dados.DataEmissao);
    const std::string vencimento = DataOuBranco(dados.DataVencimento);
    const std::string valor = TextoValor(dados);
    d.TextoNaCaixa("Nº", L, 37, 5, 0, 0, Regular);
    anotar(TCampoNota::Numero, dados.Numero,
           d.CaixaComTexto(dados.Numero, R, 42, 5, 20, 5, Negrito));
    d.TextoNaCaixa("Emissão", L, 75, 5, 0, 0, Regular);
    anotar(TCampoNota::Emissao, emissao, d.CaixaComTexto(emissao, R, 87, 5, 20, 5, Negrito));
    d.TextoNaCaixa("Vencimento", L, 120, 5, 0, 0, Regular);
    anotar(TCampoNota::Vencimento, vencimento,
           d.CaixaComTexto(vencimento, R, 136, 5, 20, 5, Negrito));
    d.TextoNaCaixa("Valor", L, 168, 5, 0, 0, Regular);
    anotar(TCampoNota::Valor, valor, d.CaixaComTexto(valor, R, 177, 5, 20, 5, Negrito));

    // The promise, the creditor and the amount in words; the first text on a
    // rule sets 8-point type, which stays for the rest of the note.
    SobreLinha(d, TextoPromessa(dados), LugarPromessa);
    const std::string credor = MaiusculasTexto(dados.CredorNome);
    anotar(TCampoNota::CredorNome, credor, SobreLinha(d, credor, LugarCredor));
    d.TextoNaCaixa("CPF/CNPJ", L, 143, 24, 0, 0, Regular);
    const std::string credorCpfCnpj = FormatarCpfCnpj(dados.CredorCpfCnpj);
    anotar(TCampoNota::CredorCpfCnpj, credorCpfCnpj,
           SobreLinha(d, credorCpfCnpj, LugarCredorCpfCnpj));
    d.TextoNaCaixa("ou à sua ordem a quantia de", L, 37, 33, 0, 0, Regular);
    const std::string extenso = TextoValorExtenso(dados);
    anotar(TCampoNota::Valor, extenso, d.CaixaTextoCentralizado(extenso, Negrito, 37, 38, 160, 12));
    d.TextoNaCaixa("em moeda corrente deste país.", R, 37, 51, 160, 0, Regular);

    // Place of payment and issuer.
    const std::string praca = MaiusculasTexto(dados.PracaPagamento);
    anotar(TCampoNota::PracaPagamento, praca, SobreLinha(d, praca, LugarPraca));
    d.TextoNaCaixa("Praça de pagamento", L, 37, 60, 0, 0, Regular);
    const std::string emitente = MaiusculasTexto(dados.EmitenteNome);
    anotar(TCampoNota::EmitenteNome, emitente, SobreLinha(d, emitente, LugarEmitente));
    d.LinhaHorizontal(142, 70, 55);
    d.TextoNaCaixa("Emitente", L, 37, 71, 0, 0, Regular);
    const std::string emitenteCpfCnpj = FormatarCpfCnpj(dados.EmitenteCpfCnpj);
    anotar(TCampoNota::EmitenteCpfCnpj, emitenteCpfCnpj,
           SobreLinha(d, emitenteCpfCnpj, LugarEmitenteCpfCnpj));
    d.LinhaHorizontal(142, 81, 55);
    d.TextoNaCaixa("CPF/CNPJ", L, 37, 82, 0, 0, Regular);
    const std::string endereco = MaiusculasTexto(dados.EmitenteEndereco);
    anotar(TCampoNota::EmitenteEndereco, endereco, SobreLinha(d, endereco, LugarEndereco));
    d.TextoNaCaixa("Endereço", L, 37, 95, 0, 0, Regular);

    // The guarantor's strip on the left, written sideways between dotted rules.
    d.TextoVertical("AVALISTA", 9, 4, 20, 98);
    d.LinhaVertical(15, 4, 98);
    d.TextoVertical("CPF/CNPJ", 16, 4, 20, 98);
    d.LinhaVertical(22, 4, 98);
    d.TextoVertical("CPF/CNPJ", 23, 4, 20, 98);
    d.LinhaVertical(29, 4, 98);

    if (!dados.Clausula.empty()) {
        DesenharClausula(d, dados.Clausula);
    }
    if (!dados.Marca.empty()) {
        DesenharMarca(d, dados.Marca);
    }
    return tamanhos;
}

std::optional<TRecusaNota> ConferirTextosNotas(const std::vector<TDadosNota>& notas) {
    QBuffer arquivo;
    arquivo.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&arquivo);
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter pintor;
    if (!pintor.begin(&pdf)) {
        return std::nullopt; // nothing to measure on: the print job measures again
    }
    std::optional<TRecusaNota> recusa;
    const auto recusar = [&recusa](TCampoNota campo) {
        const QString mensagem = sTextoNaoCabe.TextoQt().arg(
            QString::fromStdString(NomeCampo(campo)), QString::number(TamanhoMinimoNota));
        recusa = TRecusaNota{campo, mensagem.toStdString()};
    };
    for (const TDadosNota& dados : notas) {
        // Each note on a canvas of its own, as it is printed; all on one page.
        TCanvas canvas(pintor);
        canvas.DefinirNomeFonte("Arial Narrow");
        TDesenhoMm d(canvas);
        for (const auto& [campo, texto, lugar] :
             {std::tuple{TCampoNota::CredorNome, &dados.CredorNome, &LugarCredor},
              std::tuple{TCampoNota::PracaPagamento, &dados.PracaPagamento, &LugarPraca},
              std::tuple{TCampoNota::EmitenteNome, &dados.EmitenteNome, &LugarEmitente},
              std::tuple{TCampoNota::EmitenteEndereco, &dados.EmitenteEndereco, &LugarEndereco}}) {
            if (!recusa && LongoDemais(d, MaiusculasTexto(*texto), *lugar)) {
                recusar(campo);
            }
        }
        if (recusa) {
            break;
        }
        for (const TTamanhoCampo& campo : DesenharNota(canvas, dados)) {
            if (campo.Tamanho < TamanhoMinimoNota) {
                recusar(campo.Campo);
                break;
            }
        }
        if (recusa) {
            break;
        }
    }
    pintor.end();
    return recusa;
}
