/*
 * Decides whether the window's fields may become a note, then builds that note. Both public checks
 * go through Conferir, which tests the fields in a fixed order and returns the first refusal,
 * naming the field and the message; std::nullopt means they passed. A run of installments differs
 * only in the wording of one refusal and in needing a first due date. DadosDaNota refuses nothing
 * itself, so it has to come after a check.
 */
#include "nota/uConferencia.h"

#include "nota/uCarne.h"
#include "textutil/uDocumentos.h"
#include "textutil/uValor.h"

TTabelaRecursos& RecursosConferencia() {
    static TTabelaRecursos tabela(
        "uconferencia",
        {
            {"scpfcnpjinvalido", "Invalid CPF/CNPJ."},
            {"svalorinvalido", "Invalid amount: %1"},
            {"svalorgrandedemais", "The amount %1 is above %2, the largest a note can write in "
                                   "words."},
            {"sdatainvalida", "Invalid date: %1"},
            {"svencimentoantesdaemissao",
             "The due date, %1, is before the issue date, %2: a note cannot fall due before "
             "it is issued. Correct the due date or the issue date."},
            {"sprimeirovencimentoantesdaemissao",
             "The due date of the first installment, %1, is before the issue date, %2: a "
             "note cannot fall due before it is issued. Correct the due date or the issue "
             "date."},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosConferencia);

std::string Preenchido(const TRecursoTexto& texto, const std::string& valor) {
    return texto.TextoQt().arg(QString::fromStdString(valor)).toStdString();
}

// The caller picks the message for a due date before the issue date; either one must take the due
// date as %1 and the issue date as %2.
std::optional<TRecusaNota> Conferir(const TCamposNota& campos,
                                    const TRecursoTexto& vencimentoAntesDaEmissao) {
    // The order of the pairs is the order of refusal: with both documents wrong, the creditor's is
    // the one reported.
    for (const auto& [campo, texto] :
         {std::pair{TCampoNota::CredorCpfCnpj, &campos.CredorCpfCnpj},
          std::pair{TCampoNota::EmitenteCpfCnpj, &campos.EmitenteCpfCnpj}}) {
        if (!texto->empty() && !CpfCnpjValido(*texto)) {
            return TRecusaNota{campo, sCpfCnpjInvalido.Texto()};
        }
    }
    // The amount as the field shows it once left.
    const std::string valor = FormatarValor(TextoParaValor(campos.Valor));
    const std::optional<int64_t> centavos = CentavosDoValor(valor);
    // Only an amount that was read can be refused as zero or less. An empty result goes on to the
    // next test, which refuses it as too large and checks for empty before dereferencing.
    if (centavos && *centavos <= 0) {
        return TRecusaNota{TCampoNota::Valor, Preenchido(sValorInvalido, valor)};
    }
    if (!centavos || *centavos > MaiorValorCentavos) {
        const QString texto = sValorGrandeDemais.TextoQt().arg(
            QString::fromStdString(valor),
            QString::fromStdString(TextoCentavos(MaiorValorCentavos)));
        return TRecusaNota{TCampoNota::Valor, texto.toStdString()};
    }
    for (const auto& [campo, data] : {std::pair{TCampoNota::Emissao, &campos.Emissao},
                                      std::pair{TCampoNota::Vencimento, &campos.Vencimento}}) {
        // An impossible date leaves Data empty, just as a blank one does. Without this test
        // 15/13/2026 would pass as a date left to fill in by hand.
        if (data->Invalida) {
            return TRecusaNota{campo, Preenchido(sDataInvalida, data->Texto)};
        }
    }
    const std::optional<QDate>& emissao = campos.Emissao.Data;
    const std::optional<QDate>& vencimento = campos.Vencimento.Data;
    // Compared only when both dates are there. Issued on 14/12, a note due on 14/12 passes and one
    // due on 13/12 is refused.
    if (emissao && vencimento && *vencimento < *emissao) {
        const QString texto =
            vencimentoAntesDaEmissao.TextoQt().arg(QString::fromStdString(campos.Vencimento.Texto),
                                                   QString::fromStdString(campos.Emissao.Texto));
        return TRecusaNota{TCampoNota::Vencimento, texto.toStdString()};
    }
    return std::nullopt;
}

} // namespace

std::optional<TRecusaNota> ConferirNota(const TCamposNota& campos) {
    return Conferir(campos, sVencimentoAntesDaEmissao);
}

std::optional<TRecusaNota> ConferirCarne(const TCamposNota& campos) {
    if (std::optional<TRecusaNota> recusa = Conferir(campos, sPrimeiroVencimentoAntesDaEmissao)) {
        return recusa;
    }
    // A date that cannot exist was refused above, so only a blank one gets here. NotasCarne throws
    // this same message when the date is missing.
    if (!campos.Vencimento.Data) {
        return TRecusaNota{TCampoNota::Vencimento, sInformeVencimento.Texto()};
    }
    return std::nullopt;
}

bool RecusaDeDocumento(const TRecusaNota& recusa) {
    return recusa.Campo == TCampoNota::CredorCpfCnpj || recusa.Campo == TCampoNota::EmitenteCpfCnpj;
}

TDadosNota DadosDaNota(const TCamposNota& campos, const std::string& moedaSingular,
                       const std::string& moedaPlural) {
    // Marca and Clausula are not set here and stay empty, so the note prints as an original, not
    // as a copy.
    TDadosNota dados;
    dados.Numero = campos.Numero;
    dados.DataEmissao = campos.Emissao.Data;
    dados.DataVencimento = campos.Vencimento.Data;
    dados.Centavos = CentavosDoValor(campos.Valor).value_or(0);
    dados.CredorNome = campos.CredorNome;
    dados.CredorCpfCnpj = campos.CredorCpfCnpj;
    dados.PracaPagamento = campos.PracaPagamento;
    dados.EmitenteNome = campos.EmitenteNome;
    dados.EmitenteCpfCnpj = campos.EmitenteCpfCnpj;
    dados.EmitenteEndereco = campos.EmitenteEndereco;
    dados.MoedaSingular = moedaSingular;
    dados.MoedaPlural = moedaPlural;
    return dados;
}
