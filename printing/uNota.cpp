#include "printing/uNota.h"

#include "platform/core/uRegional.h"
#include "platform/gui/uCanvas.h"
#include "printing/uDesenhoMm.h"
#include "textutil/uDocumentos.h"
#include "textutil/uTexto.h"

namespace {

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

} // namespace

std::string TextoRodape() {
    return std::string("Programa GRÁTIS para controle de estoque - ") + SitioFabricante;
}

void DesenharNota(TCanvas& canvas, const TDadosNota& dados) {
    TDesenhoMm d(canvas);
    canvas.DefinirEstiloPincel(TEstiloPincel::Transparente);
    canvas.DefinirEstiloCaneta(TEstiloCaneta::Solido);

    d.Caixa(1, 8, 3, 190, 100);
    d.TextoNaCaixa(TextoRodape(), R, 8, 103, 190, 0, Regular);

    // The note's face at 10 points.
    canvas.DefinirNomeFonte("Arial Narrow");
    canvas.DefinirTamanhoFonte(10);

    // Top row: number, dates and amount in figures, each right-aligned in its box.
    d.TextoNaCaixa("Nº", L, 37, 5, 0, 0, Regular);
    d.CaixaComTexto(dados.Numero, R, 42, 5, 20, 5, Negrito);
    d.TextoNaCaixa("Emissão", L, 75, 5, 0, 0, Regular);
    d.CaixaComTexto(DataOuBranco(dados.DataEmissao), R, 87, 5, 20, 5, Negrito);
    d.TextoNaCaixa("Vencimento", L, 120, 5, 0, 0, Regular);
    d.CaixaComTexto(DataOuBranco(dados.DataVencimento), R, 136, 5, 20, 5, Negrito);
    d.TextoNaCaixa("Valor", L, 168, 5, 0, 0, Regular);
    d.CaixaComTexto(TextoValor(dados), R, 177, 5, 20, 5, Negrito);

    // The promise, the creditor and the amount in words; the first text on a
    // rule sets 8-point type, which stays for the rest of the note.
    // The promise (a copy's, longer, in two lines) has from the top row's
    // boxes to its rule, left of the mark's box.
    d.TextoSobreLinhaAjustado(TextoPromessa(dados), L, 37, 18, 100, 120, 10.5, Negrito);
    d.TextoSobreLinha(MaiusculasTexto(dados.CredorNome), L, 37, 28, 100, 0, Negrito);
    d.TextoNaCaixa("CPF/CNPJ", L, 143, 24, 0, 0, Regular);
    d.TextoSobreLinha(FormatarCpfCnpj(dados.CredorCpfCnpj), L, 157, 28, 40, 0, Negrito);
    d.TextoNaCaixa("ou à sua ordem a quantia de", L, 37, 33, 0, 0, Regular);
    d.CaixaTextoCentralizado(TextoValorExtenso(dados), Negrito, 37, 38, 160, 12);
    d.TextoNaCaixa("em moeda corrente deste país.", R, 37, 51, 160, 0, Regular);

    // Place of payment and issuer.
    d.TextoSobreLinha(MaiusculasTexto(dados.PracaPagamento), L, 37, 59, 100, 0, Negrito);
    d.TextoNaCaixa("Praça de pagamento", L, 37, 60, 0, 0, Regular);
    d.TextoSobreLinha(MaiusculasTexto(dados.EmitenteNome), L, 37, 70, 100, 0, Negrito);
    d.LinhaHorizontal(142, 70, 55);
    d.TextoNaCaixa("Emitente", L, 37, 71, 0, 0, Regular);
    d.TextoSobreLinha(FormatarCpfCnpj(dados.EmitenteCpfCnpj), L, 37, 81, 100, 0, Negrito);
    d.LinhaHorizontal(142, 81, 55);
    d.TextoNaCaixa("CPF/CNPJ", L, 37, 82, 0, 0, Regular);
    d.TextoSobreLinha(MaiusculasTexto(dados.EmitenteEndereco), L, 37, 94, 160, 0, Negrito);
    d.TextoNaCaixa("Endereço", L, 37, 95, 0, 0, Regular);

    // The guarantor's strip on the left, written sideways between dotted rules.
    d.TextoVertical("AVALISTA", 9, 4, 20, 98);
    d.LinhaVertical(15, 4, 98);
    d.TextoVertical("CPF/CNPJ", 16, 4, 20, 98);
    d.LinhaVertical(22, 4, 98);
    d.TextoVertical("CPF/CNPJ", 23, 4, 20, 98);
    d.LinhaVertical(29, 4, 98);

    if (!dados.Marca.empty()) {
        DesenharMarca(d, dados.Marca);
    }
}
