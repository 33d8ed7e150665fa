#include "printing/uReciboImpressao.h"

#include "platform/gui/uCanvas.h"
#include "printing/uDesenhoMm.h"
#include "printing/uMeiaFolha.h"
#include "printing/uNota.h"
#include "textutil/uDocumentos.h"
#include "textutil/uTexto.h"

#include <QPainter>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr TEstiloFonte Regular = TEstiloFonte::Regular;
constexpr TEstiloFonte Negrito = TEstiloFonte::Negrito;
constexpr TAlinhamento L = TAlinhamento::Esquerda;
constexpr TAlinhamento R = TAlinhamento::Direita;
constexpr TAlinhamento C = TAlinhamento::Centro;

// The frame, and the body's column inside it.
constexpr double MolduraX = 8;
constexpr double MolduraY = 3;
constexpr double MolduraLargura = 190;
constexpr double MolduraAltura = 122;
constexpr double CorpoX = 13;
constexpr double CorpoLargura = 183;
// The signature's rule and what stands under it.
constexpr double AssinaturaX = 100;
constexpr double AssinaturaLargura = 96;
// A copy's marks, left of the signature and under the place and date: the
// mark in its box and the day printed again beside it, then what has changed
// since the payment.
constexpr double CopiaY = 98;
constexpr double CopiaLargura = 83;
constexpr double MarcaLargura = 30;
constexpr double MarcaAltura = 9;
constexpr double AvisoY = 108;
constexpr double AvisoAltura = 8;
constexpr double SaldoAtualY = 117;
constexpr double SaldoAtualAltura = 5;
// A payment with late charges: the line of its parts and, under it, the
// principal it left open, between what was paid and the place and date.
constexpr double PartesY = 76.5;
constexpr double PrincipalAbertoY = 81.5;
constexpr double PartesAltura = 5;

// A caption in regular type and, a space after it, its value in bold, on one
// line aligned across the box and centred down it: at the current size where
// the pair fits across, else both at the size at which they do, FolgaAjusteMm
// from either side. Nothing is drawn outside the box; the canvas keeps its size.
void RotuloEValor(TDesenhoMm& d, const std::string& rotulo, const std::string& valor,
                  TAlinhamento alinhamento, double x, double y, double largura, double altura) {
    TCanvas& canvas = d.Canvas;
    const TRetangulo r = d.RetanguloMm(x, y, largura, altura);
    const std::string antes = valor.empty() ? rotulo : rotulo + ' ';
    const auto larguras = [&] {
        canvas.DefinirEstiloFonte(Regular);
        const int32_t primeira = canvas.LarguraTexto(antes);
        canvas.DefinirEstiloFonte(Negrito);
        return std::pair{primeira, canvas.LarguraTexto(valor)};
    };
    const int32_t folga = PixelMaisProximo(d.PixelsPorMmX, FolgaAjusteMm);
    const int tamanho = canvas.TamanhoFonte();
    int cabe = tamanho;
    if (const auto [a, b] = larguras(); a + b > r.Right - r.Left) {
        cabe = d.TamanhoQueCabe([&] {
            const auto [p, v] = larguras();
            return p + v <= r.Right - r.Left - 2 * folga;
        });
        canvas.DefinirTamanhoFonte(cabe);
    }
    const auto [a, b] = larguras();
    int32_t esquerda = r.Left;
    if (alinhamento == C) {
        esquerda += (r.Right - r.Left - a - b) / 2;
    } else if (alinhamento == R) {
        esquerda = r.Right - a - b;
    }
    canvas.DefinirEstiloFonte(Regular);
    const int32_t topo = r.Top + (r.Bottom - r.Top - canvas.AlturaTexto(antes)) / 2;
    canvas.TextoNoRetangulo(r, esquerda, topo, antes);
    canvas.DefinirEstiloFonte(Negrito);
    canvas.TextoNoRetangulo(r, esquerda + a, topo, valor);
    canvas.DefinirTamanhoFonte(tamanho);
}

// The marks of a copy printed again (none on the original).
void DesenharReimpressao(TDesenhoMm& d, const TDadosRecibo& dados) {
    if (!dados.Reimpressao) {
        return;
    }
    TCanvas& canvas = d.Canvas;
    canvas.DefinirEstiloCaneta(TEstiloCaneta::Solido);
    canvas.DefinirTamanhoFonte(TamanhoMarca);
    d.CaixaTextoCentralizado(MarcaSegundaVia, Negrito, CorpoX, CopiaY, MarcaLargura, MarcaAltura);
    canvas.DefinirTamanhoFonte(10);
    const double depoisMarca = CorpoX + MarcaLargura + 3;
    d.TextoAjustado(TextoReimpresso(dados), L, depoisMarca, CopiaY,
                    CorpoX + CopiaLargura - depoisMarca, MarcaAltura, Regular);
    if (const std::optional<int64_t>& saldo = dados.Reimpressao->SaldoAtual) {
        d.TextoAjustado(TextoEstornoDepois(dados), L, CorpoX, AvisoY, CopiaLargura, AvisoAltura,
                        Negrito);
        RotuloEValor(d, TextoSaldoAtual(dados), TextoValorRecibo(*saldo), L, CorpoX, SaldoAtualY,
                     CopiaLargura, SaldoAtualAltura);
    }
}

} // namespace

void DesenharRecibo(TCanvas& canvas, const TDadosRecibo& dados) {
    TDesenhoMm d(canvas);
    canvas.DefinirEstiloPincel(TEstiloPincel::Transparente);
    canvas.DefinirEstiloCaneta(TEstiloCaneta::Solido);

    // The frame and, under it, the maker's line as on the note.
    d.Caixa(1, MolduraX, MolduraY, MolduraLargura, MolduraAltura);
    d.TextoNaCaixa(TextoRodape(), R, MolduraX, MolduraY + MolduraAltura, MolduraLargura, 0,
                   Regular);
    canvas.DefinirNomeFonte("Arial Narrow");

    // Top row: the title, the receipt's number and the amount in figures.
    canvas.DefinirTamanhoFonte(22);
    d.TextoAjustado(sTituloRecibo.Texto(), L, CorpoX, 6, 44, 10, Negrito);
    canvas.DefinirTamanhoFonte(11);
    d.TextoAjustado(sNumeroRecibo.Texto(), R, 58, 7, 12, 8, Regular);
    d.TextoAjustado(sValorRecibo.Texto(), R, 118, 7, 16, 8, Regular);
    canvas.DefinirTamanhoFonte(12);
    d.CaixaComTexto(dados.Numero, R, 71, 7, 42, 8, Negrito);
    d.CaixaComTexto(TextoValorRecibo(dados.Centavos), R, 135, 7, 61, 8, Negrito);

    // Who paid, on a rule, with the CPF/CNPJ under it.
    canvas.DefinirTamanhoFonte(11);
    d.TextoNaCaixa(sRecebemosDe.Texto(), L, CorpoX, 20, 0, 5, Regular);
    canvas.DefinirTamanhoFonte(13);
    d.TextoAjustado(MaiusculasTexto(dados.PagadorNome), L, CorpoX, 25, CorpoLargura, 10, Negrito);
    d.LinhaHorizontal(CorpoX, 35, CorpoLargura);
    canvas.DefinirTamanhoFonte(11);
    RotuloEValor(d, sCpfCnpjRecibo.Texto(), FormatarCpfCnpj(dados.PagadorCpfCnpj), L, CorpoX, 36.5,
                 CorpoLargura, 5);

    // The amount in words, boxed and centred as on the note.
    d.TextoNaCaixa(sQuantiaDe.Texto(), L, CorpoX, 44, 0, 5, Regular);
    canvas.DefinirTamanhoFonte(12);
    d.CaixaTextoCentralizado(TextoExtensoRecibo(dados), Negrito, CorpoX, 49, CorpoLargura, 14);

    // What was paid, what is left open, where and when.
    canvas.DefinirTamanhoFonte(11);
    d.TextoAjustado(TextoReferente(dados), L, CorpoX, 66, CorpoLargura, 10, Regular);
    if (const std::vector<TParteRecibo> partes = PartesRecibo(dados); !partes.empty()) {
        // The parts paid side by side, each in its share of the line, then
        // the principal left open.
        const double largura = CorpoLargura / static_cast<double>(partes.size());
        for (std::size_t i = 0; i < partes.size(); ++i) {
            RotuloEValor(d, partes[i].Rotulo, partes[i].Valor, L,
                         CorpoX + largura * static_cast<double>(i), PartesY, largura - 1,
                         PartesAltura);
        }
        RotuloEValor(d, TextoRotuloSaldo(dados), TextoValorRecibo(dados.SaldoCentavos), L, CorpoX,
                     PrincipalAbertoY, CorpoLargura, PartesAltura);
    } else if (MostraSaldo(dados)) {
        RotuloEValor(d, sSaldoEmAberto.Texto(), TextoValorRecibo(dados.SaldoCentavos), L, CorpoX,
                     77, CorpoLargura, 6);
    }
    d.TextoAjustado(TextoLocalData(dados), L, CorpoX, 87, CorpoLargura, 9, Regular);

    // The creditor signs on the rule, over the name and CPF/CNPJ.
    d.LinhaHorizontal(AssinaturaX, 106, AssinaturaLargura);
    d.TextoAjustado(MaiusculasTexto(dados.CredorNome), C, AssinaturaX, 107, AssinaturaLargura, 9,
                    Negrito);
    canvas.DefinirTamanhoFonte(10);
    RotuloEValor(d, sCpfCnpjRecibo.Texto(), FormatarCpfCnpj(dados.CredorCpfCnpj), C, AssinaturaX,
                 117, AssinaturaLargura, 5);

    DesenharReimpressao(d, dados);
}

void DesenharRecibos(QPainter& pintor, const std::vector<TDadosRecibo>& recibos,
                     const QPageRanges& paginas) {
    DesenharMeiasFolhas(
        pintor, recibos.size(), RecibosPorPagina, paginas,
        [&recibos](TCanvas& canvas, std::size_t i) { DesenharRecibo(canvas, recibos[i]); });
}

QString NomeDocumentoRecibos(const std::vector<TDadosRecibo>& recibos) {
    if (recibos.empty()) {
        return {};
    }
    const QString pagador = QString::fromStdString(recibos.front().PagadorNome).toUpper();
    const QString primeiro = QString::fromStdString(recibos.front().Numero);
    if (recibos.size() == 1) {
        return sNomeRecibo.TextoQt().arg(primeiro, pagador);
    }
    return sNomeRecibos.TextoQt().arg(primeiro, QString::fromStdString(recibos.back().Numero),
                                      pagador);
}

TImpressaoFeita ImprimirRecibos(const std::vector<TDadosRecibo>& recibos, TOpcoesTrabalho opcoes) {
    if (recibos.empty()) {
        throw std::logic_error("ImprimirRecibos: no receipt to print");
    }
    opcoes.Notas = recibos.size();
    opcoes.Documento = TDocumentoImpresso::Recibo;
    if (opcoes.NomeDocumento.isEmpty()) {
        opcoes.NomeDocumento = NomeDocumentoRecibos(recibos);
    }
    return ImprimirTrabalho(
        PaginasMeiasFolhas(recibos.size(), RecibosPorPagina),
        [&](QPainter& pintor, const QPageRanges& escolhidas) {
            DesenharRecibos(pintor, recibos, escolhidas);
        },
        opcoes);
}
