/*
 * Turns a recorded payment and its note into the data of a receipt, then words the receipt's lines
 * from that data. ReciboDoPagamento settles the kind of payment once; the text functions only read
 * the structure, so they may be called in any order. Two tests steer them: whether there are late
 * charges, which itemises the amount and changes the balance's caption, and whether the receipt is
 * a reprint.
 */
#include "nota/uRecibo.h"

#include "nota/uDadosNota.h"
#include "nota/uMoeda.h"
#include "platform/core/uRegional.h"
#include "textutil/uTexto.h"
#include "textutil/uValor.h"

#include <QString>

TTabelaRecursos& RecursosRecibo() {
    static TTabelaRecursos tabela(
        "urecibo",
        {
            {"stitulorecibo", "RECEIPT"},
            {"snumerorecibo", "No."},
            {"svalorrecibo", "Amount"},
            {"srecebemosde", "Received from"},
            {"scpfcnpjrecibo", "Taxpayer no."},
            {"squantiade", "the sum of"},
            {"spagamentototal", "in full payment of the promissory note"},
            {"spagamentoparcial", "in part payment of the promissory note"},
            {"spagamentoquitacao",
             "in payment of the balance and settlement of the promissory note"},
            {"snumerodanota", " no. %1"},
            {"svencimentodanota", ", due %1"},
            {"svencimentoavista", ", payable on demand"},
            {"sparceladanota", ", installment %1/%2"},
            {"ssaldoemaberto", "Balance left open by this payment:"},
            {"sdataporextenso", "mmmm d, yyyy"},
            {"sreimpresso", "Printed again on %1"},
            {"sestornodepois", "After this payment, another payment of this note was reversed."},
            {"ssaldoatual", "Open balance on %1:"},
            {"sprincipalrecibo", "Principal paid:"},
            {"smultarecibo", "Fine:"},
            {"sjurosrecibo", "Interest:"},
            {"sdispensadorecibo", "Waived:"},
            {"stotalrecibo", "Total paid:"},
            {"sprincipalemaberto", "Principal left open by this payment:"},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosRecibo);

// A single arg call fills the text, so a "%1" typed inside a note's number is printed as it is; a
// second call would take it for a marker.
std::string Preencher(const TRecursoTexto& recurso, const QString& a) {
    return recurso.TextoQt().arg(a).toStdString();
}

} // namespace

std::string TextoValorRecibo(int64_t centavos) {
    return "R$ " + TextoCentavos(centavos);
}

std::string TextoExtensoRecibo(const TDadosRecibo& dados) {
    return TextoValorExtenso(dados.Centavos, dados.MoedaSingular, dados.MoedaPlural);
}

// Each fragment brings its own leading space or comma, so a part left out leaves no stray
// separator. With the default texts, a Parcial payment of note 123-2/5 without a due date gives
// "in part payment of the promissory note no. 123-2/5, payable on demand, installment 2/5."
std::string TextoReferente(const TDadosRecibo& dados) {
    const TRecursoTexto* pagamento = &sPagamentoTotal;
    switch (dados.Tipo) {
    case TTipoPagamento::Total:
        break;
    case TTipoPagamento::Parcial:
        pagamento = &sPagamentoParcial;
        break;
    case TTipoPagamento::Quitacao:
        pagamento = &sPagamentoQuitacao;
        break;
    }
    std::string texto = pagamento->Texto();
    if (!dados.NumeroNota.empty()) {
        texto += Preencher(sNumeroDaNota, QString::fromStdString(dados.NumeroNota));
    }
    texto +=
        dados.VencimentoNota
            ? Preencher(sVencimentoDaNota, QString::fromStdString(DataCurta(*dados.VencimentoNota)))
            : sVencimentoAVista.Texto();
    if (dados.Parcela > 0 && dados.Parcelas > 0) {
        texto += sParcelaDaNota.TextoQt()
                     .arg(QString::number(dados.Parcela), QString::number(dados.Parcelas))
                     .toStdString();
    }
    return texto + ".";
}

std::string TextoLocalData(const TDadosRecibo& dados) {
    const std::string data = FormatarData(dados.DataPagamento, sDataPorExtenso.Texto());
    // Trimmed before the test below, so a place of only spaces counts as none and no lone comma
    // precedes the date.
    const std::string praca =
        MaiusculasTexto(QString::fromStdString(dados.PracaPagamento).trimmed().toStdString());
    return praca.empty() ? data : praca + ", " + data;
}

bool MostraSaldo(const TDadosRecibo& dados) {
    return dados.Tipo != TTipoPagamento::Total || DiscriminaEncargos(dados);
}

// Waived charges alone are enough: 0 of fine and 0 of interest with 500 centavos waived is still
// itemised.
bool DiscriminaEncargos(const TDadosRecibo& dados) {
    return dados.MultaCentavos != 0 || dados.JurosCentavos != 0 || dados.DispensadoCentavos != 0;
}

std::string TextoRotuloSaldo(const TDadosRecibo& dados) {
    return (DiscriminaEncargos(dados) ? sPrincipalEmAberto : sSaldoEmAberto).Texto();
}

std::vector<TParteRecibo> PartesRecibo(const TDadosRecibo& dados) {
    if (!DiscriminaEncargos(dados)) {
        return {};
    }
    // Fine and interest are inside Centavos, waived charges are not: 105000 paid with 2000 of
    // fine, 3000 of interest and 1000 waived lists a principal of 1.000,00 and a total of
    // 1.050,00.
    std::vector<TParteRecibo> partes{
        {sPrincipalRecibo.Texto(),
         TextoValorRecibo(dados.Centavos - dados.MultaCentavos - dados.JurosCentavos)},
        {sMultaRecibo.Texto(), TextoValorRecibo(dados.MultaCentavos)},
        {sJurosRecibo.Texto(), TextoValorRecibo(dados.JurosCentavos)},
    };
    if (dados.DispensadoCentavos != 0) {
        partes.push_back({sDispensadoRecibo.Texto(), TextoValorRecibo(dados.DispensadoCentavos)});
    }
    partes.push_back({sTotalRecibo.Texto(), TextoValorRecibo(dados.Centavos)});
    return partes;
}

std::string TextoReimpresso(const TDadosRecibo& dados) {
    return dados.Reimpressao
               ? Preencher(sReimpresso, QString::fromStdString(DataCurta(dados.Reimpressao->Data)))
               : std::string();
}

// The test is that SaldoAtual is present, not its value: a balance of 0 still brings the notice.
// TextoSaldoAtual tests the same, so notice and caption appear together.
std::string TextoEstornoDepois(const TDadosRecibo& dados) {
    return dados.Reimpressao && dados.Reimpressao->SaldoAtual ? sEstornoDepois.Texto()
                                                              : std::string();
}

std::string TextoSaldoAtual(const TDadosRecibo& dados) {
    return dados.Reimpressao && dados.Reimpressao->SaldoAtual
               ? Preencher(sSaldoAtual, QString::fromStdString(DataCurta(dados.Reimpressao->Data)))
               : std::string();
}

// Reimpressao stays unset here, so a copy needs it filled in before its texts are asked for.
TDadosRecibo ReciboDoPagamento(const TPagamentoRecibo& pagamento, const TDadosNota& nota,
                               int parcela, int parcelas) {
    TDadosRecibo recibo;
    recibo.Numero = std::to_string(pagamento.Numero);
    recibo.Centavos = pagamento.Centavos;
    recibo.PagadorNome = nota.EmitenteNome;
    recibo.PagadorCpfCnpj = nota.EmitenteCpfCnpj;
    // Part of the note's amount: partial while it leaves a balance, else the
    // payment of the balance that settles the note.
    const int64_t principal = pagamento.Centavos - pagamento.MultaPaga - pagamento.JurosPagos;
    // The balance is tested first because a partial payment's principal is also below the note's
    // amount. Charges stay out of the second comparison: on a note of 100000, a last payment of
    // 100000 with 2000 of fine has a principal of 98000 and is Quitacao, while 102000 with that
    // fine has 100000 and stays Total.
    if (pagamento.SaldoApos > 0) {
        recibo.Tipo = TTipoPagamento::Parcial;
    } else if (principal < nota.Centavos) {
        recibo.Tipo = TTipoPagamento::Quitacao;
    }
    recibo.SaldoCentavos = pagamento.SaldoApos;
    recibo.MultaCentavos = pagamento.MultaPaga;
    recibo.JurosCentavos = pagamento.JurosPagos;
    recibo.DispensadoCentavos = pagamento.Dispensado;
    recibo.NumeroNota = nota.Numero;
    recibo.VencimentoNota = nota.DataVencimento;
    recibo.Parcela = parcela;
    recibo.Parcelas = parcelas;
    recibo.PracaPagamento = nota.PracaPagamento;
    recibo.DataPagamento = pagamento.Data;
    recibo.CredorNome = nota.CredorNome;
    recibo.CredorCpfCnpj = nota.CredorCpfCnpj;
    recibo.MoedaSingular = sMoedaSingular.Texto();
    recibo.MoedaPlural = sMoedaPlural.Texto();
    return recibo;
}
