/*
 * Turns one note plus installment options into a run of notes, each with its own number, due date
 * and amount, and words the summary of that run. Amounts are handled as whole cents: NotasCarne
 * reads the note's text with CentavosDoValor, splits or repeats it, and writes each share back
 * with TextoCentavos. ResumoCarne takes the finished run and reads those texts back into cents to
 * group equal amounts. No state is kept between calls, but the separators come from Regional().
 */
#include "printing/uCarne.h"

#include "platform/core/uErros.h"
#include "platform/core/uRegional.h"
#include "textutil/uValor.h"

#include <limits>

namespace {

std::string Reais(int64_t centavos) {
    return "R$ " + TextoCentavos(centavos);
}

std::string Ordinal(int k) {
    return std::to_string(k) + "ª";
}

// "1ª", "2ª e 3ª" or "4ª a 10ª".
std::string Faixa(int primeira, int ultima) {
    if (primeira == ultima) {
        return Ordinal(primeira);
    }
    return Ordinal(primeira) + (ultima == primeira + 1 ? " e " : " a ") + Ordinal(ultima);
}

// An amount too large for CentavosDoValor counts as 0 here; the summary has no error path of its
// own.
int64_t CentavosDaNota(const TDadosNota& nota) {
    return CentavosDoValor(nota.Valor).value_or(0);
}

} // namespace

std::optional<int64_t> CentavosDoValor(const std::string& texto) {
    // The digits of the amount as the note prints it, so that the run adds up
    // to exactly what a single note would show.
    int64_t centavos = 0;
    // Everything that is not a digit is skipped, so a formatted "1.234,56" is read as 123456.
    for (const char c : FormatarValor(TextoParaValor(texto))) {
        if (c < '0' || c > '9') {
            continue;
        }
        const int digito = c - '0';
        // Tested before multiplying, because signed overflow is undefined. With 922337203685477580
        // so far, a next digit 7 still fits in int64_t and an 8 gives nullopt.
        if (centavos > (std::numeric_limits<int64_t>::max() - digito) / 10) {
            return std::nullopt;
        }
        centavos = centavos * 10 + digito;
    }
    return centavos;
}

// With "." and "," as separators, 123456 becomes "1.234,56" and 5 becomes "0,05".
std::string TextoCentavos(int64_t centavos) {
    const bool negativo = centavos < 0;
    // Digits from the unsigned magnitude, so that the most negative count has one too.
    uint64_t resto =
        negativo ? uint64_t{0} - static_cast<uint64_t>(centavos) : static_cast<uint64_t>(centavos);
    std::string centimos;
    // Always two passes, so that 5 cents gives "05" and not "5".
    for (int i = 0; i < 2; ++i) {
        centimos.insert(centimos.begin(), static_cast<char>('0' + resto % 10));
        resto /= 10;
    }
    std::string inteiro;
    int digitos = 0;
    // The body runs at least once, so an amount under one real still gets its "0" before the
    // decimal separator.
    do {
        // Digits are added from right to left, and the separator goes in only when another digit
        // follows a full group of three: 999 has none, 1000 becomes "1.000".
        if (digitos > 0 && digitos % 3 == 0) {
            inteiro.insert(0, Regional().SeparadorMilhar);
        }
        inteiro.insert(inteiro.begin(), static_cast<char>('0' + resto % 10));
        resto /= 10;
        ++digitos;
    } while (resto > 0);
    return (negativo ? "-" : "") + inteiro + Regional().SeparadorDecimal + centimos;
}

// Shares differ by at most one cent and add up to total exactly: 10000 in 3 gives 3334, 3333,
// 3333. The first shares take the remainder, so for a total of zero or more the last one is the
// smallest, which NotasCarne relies on. parcelas must be above zero.
std::vector<int64_t> DividirCentavos(int64_t total, int parcelas) {
    const int64_t cada = total / parcelas;
    const int64_t sobra = total % parcelas;
    std::vector<int64_t> valores(static_cast<size_t>(parcelas), cada);
    for (int64_t i = 0; i < sobra; ++i) {
        ++valores[static_cast<size_t>(i)];
    }
    return valores;
}

// k counts from 1, so the first installment falls on primeiro itself. Quinzenal is a fixed 15
// days: from 01/03, the third is due on 31/03.
QDate VencimentoParcela(const QDate& primeiro, TIntervalo intervalo, int k) {
    switch (intervalo) {
    case TIntervalo::Quinzenal:
        return primeiro.addDays(15LL * (k - 1));
    case TIntervalo::Semanal:
        return primeiro.addDays(7LL * (k - 1));
    case TIntervalo::Mensal:
        break;
    }
    // QDate::addMonths keeps the day, or takes the month's last day when the
    // month is shorter; always from the first date, so 31/01 gives 31/03 and
    // not the 28th carried over from February.
    return primeiro.addMonths(k - 1);
}

QDate UltimoVencimento() {
    return {9999, 12, 31};
}

std::string TextoFaixaParcelas() {
    return "O número de parcelas deve ser de " + std::to_string(MinimoParcelas) + " a " +
           std::to_string(MaximoParcelas) + ".";
}

// Number "123" with k 2 of 12 gives "123-2/12"; without a number it is just "2/12".
std::string NumeroParcela(const std::string& numero, int k, int parcelas) {
    const std::string fracao = std::to_string(k) + "/" + std::to_string(parcelas);
    return numero.empty() ? fracao : numero + "-" + fracao;
}

// Returns the whole run or throws EErro. The count is checked first, because the split and the
// vector sizes below depend on it.
std::vector<TDadosNota> NotasCarne(const TDadosNota& nota, const TOpcoesCarne& opcoes) {
    if (opcoes.Parcelas < MinimoParcelas || opcoes.Parcelas > MaximoParcelas) {
        throw EErro(TextoFaixaParcelas());
    }
    if (!nota.DataVencimento) {
        throw EErro("Informe o vencimento da primeira parcela.");
    }
    const std::optional<int64_t> valor = CentavosDoValor(nota.Valor);
    if (!valor) {
        throw EErro("Valor grande demais para um carnê: " + nota.Valor);
    }
    const std::vector<int64_t> valores =
        opcoes.ValorTotal ? DividirCentavos(*valor, opcoes.Parcelas)
                          : std::vector<int64_t>(static_cast<size_t>(opcoes.Parcelas), *valor);
    // Testing the last share covers them all, since no other is smaller. A total of 5 cents in 10
    // parts gives five shares of 1 and five of 0, and is refused.
    if (valores.back() < 1) {
        throw EErro(opcoes.ValorTotal
                        ? "O total de " + Reais(*valor) + " não dá R$ " + TextoCentavos(1) +
                              " a cada uma das " + std::to_string(opcoes.Parcelas) + " parcelas."
                        : "Valor inválido: " + nota.Valor);
    }

    std::vector<TDadosNota> notas;
    notas.reserve(valores.size());
    for (int k = 1; k <= opcoes.Parcelas; ++k) {
        // Starts from a full copy, so every field other than the number, due date and amount is
        // the same on each installment.
        TDadosNota parcela = nota;
        parcela.Numero = NumeroParcela(nota.Numero, k, opcoes.Parcelas);
        parcela.DataVencimento = VencimentoParcela(*nota.DataVencimento, opcoes.Intervalo, k);
        // QDate goes on past the year 9999, which no picker shows and the
        // note's date would print with five digits.
        if (!parcela.DataVencimento->isValid() || *parcela.DataVencimento > UltimoVencimento()) {
            throw EErro("O vencimento da " + Ordinal(k) + " parcela passaria de " +
                        DataCurta(UltimoVencimento()) + ".");
        }
        parcela.Valor = TextoCentavos(valores[static_cast<size_t>(k - 1)]);
        notas.push_back(std::move(parcela));
    }
    return notas;
}

// Division rounded up: 5 notes at 2 per page give (5 + 1) / 2 = 3 pages, and 4 notes give 2.
// notasPorPagina must not be zero.
int PaginasCarne(int parcelas, int notasPorPagina) {
    return (parcelas + notasPorPagina - 1) / notasPorPagina;
}

// The first and last notes must have a due date, as NotasCarne ensures; both are dereferenced
// unchecked. A total of R$ 100,00 in 3 reads "3 parcelas: 1ª R$ 33,34; 2ª e 3ª R$ 33,33", then the
// dates and pages.
std::string ResumoCarne(const std::vector<TDadosNota>& notas, int notasPorPagina) {
    if (notas.empty()) {
        return {};
    }
    const int n = static_cast<int>(notas.size());
    std::string resumo = std::to_string(n) + " parcelas";

    // Runs of installments of the same amount, in order.
    std::string faixas;
    int grupos = 0;
    for (int inicio = 0; inicio < n;) {
        const int64_t valor = CentavosDaNota(notas[static_cast<size_t>(inicio)]);
        int fim = inicio;
        while (fim + 1 < n && CentavosDaNota(notas[static_cast<size_t>(fim + 1)]) == valor) {
            ++fim;
        }
        faixas += (grupos > 0 ? "; " : "") + Faixa(inicio + 1, fim + 1) + " " + Reais(valor);
        ++grupos;
        // The loop header has no step of its own; this moves on to the first note with a different
        // amount.
        inicio = fim + 1;
    }
    resumo += grupos == 1 ? " de " + Reais(CentavosDaNota(notas.front())) : ": " + faixas;

    resumo += " — de " + DataCurta(*notas.front().DataVencimento) + " a " +
              DataCurta(*notas.back().DataVencimento);
    const int paginas = PaginasCarne(n, notasPorPagina);
    resumo += " — " + std::to_string(paginas) + (paginas == 1 ? " página" : " páginas");
    return resumo;
}

// A due date equal to the issue date counts too. Notes lacking either date are passed over.
bool VencimentoNaoPosterior(const std::vector<TDadosNota>& notas) {
    for (const TDadosNota& nota : notas) {
        if (nota.DataEmissao && nota.DataVencimento && *nota.DataVencimento <= *nota.DataEmissao) {
            return true;
        }
    }
    return false;
}
