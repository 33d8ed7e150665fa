/*
 * Turns one note into a run of installments and sums a finished run up in one line. NotasCarne
 * checks the options, settles every amount, then copies the note once per installment with its own
 * number, due date and amount. It throws EErro at the first thing that cannot hold, so a caller
 * gets the whole run or none of it. ResumoCarne and VencimentoNaoPosterior work from the notes
 * alone and rely on their order or dates, not on the options that made them.
 */
#include "nota/uCarne.h"

#include "platform/core/uErros.h"
#include "platform/core/uRegional.h"
#include "textutil/uValor.h"

#include <QStringList>

TTabelaRecursos& RecursosCarne() {
    // Built on the first call, so the table exists even when a static initialiser of another
    // source file asks for it first.
    static TTabelaRecursos tabela(
        "ucarne",
        {
            {"sfaixaparcelas", "The number of installments must be from %1 to %2."},
            {"sinformevencimento", "Enter the due date of the first installment."},
            {"stotalnaodivide", "The total of %1 does not give %2 to each of the %3 installments."},
            {"svalorinvalidoparcela", "Invalid amount: %1"},
            {"svencimentopassaria", "The due date of installment %1 would be after %2."},
            {"sordinal", "#%1"},
            {"sresumoiguais", "%1 installments of %2"},
            {"sresumofaixas", "%1 installments: %2"},
            {"sresumoduas", "%1 and %2"},
            {"sresumodeate", "%1 to %2"},
            {"sresumodatas", "from %1 to %2"},
            {"sresumopagina", "%1 page"},
            {"sresumopaginas", "%1 pages"},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosCarne);

QString DeUtf8(const std::string& texto) {
    return QString::fromStdString(texto);
}

QString Reais(int64_t centavos) {
    // A no-break space: the symbol never wraps away from its amount.
    return DeUtf8("R$\u00A0" + TextoCentavos(centavos));
}

QString Ordinal(int k) {
    return sOrdinal.TextoQt().arg(k);
}

// "1ª", "2ª e 3ª" or "4ª a 10ª".
QString Faixa(int primeira, int ultima) {
    if (primeira == ultima) {
        return Ordinal(primeira);
    }
    const TRecursoTexto& juncao = ultima == primeira + 1 ? sResumoDuas : sResumoDeAte;
    return juncao.TextoQt().arg(Ordinal(primeira), Ordinal(ultima));
}

} // namespace

// 10000 centavos in 3 give 3333 each and 1 left over, so 3334, 3333, 3333. With a total of zero or
// more the amounts never rise along the run, and NotasCarne relies on that to test only the last
// one.
std::vector<int64_t> DividirCentavos(int64_t total, int parcelas) {
    const int64_t cada = total / parcelas;
    const int64_t sobra = total % parcelas;
    std::vector<int64_t> valores(static_cast<size_t>(parcelas), cada);
    for (int64_t i = 0; i < sobra; ++i) {
        ++valores[static_cast<size_t>(i)];
    }
    return valores;
}

QDate VencimentoParcela(const QDate& primeiro, TIntervalo intervalo, int k) {
    switch (intervalo) {
    case TIntervalo::Quinzenal:
        return primeiro.addDays(15LL * (k - 1));
    case TIntervalo::Semanal:
        return primeiro.addDays(7LL * (k - 1));
    // Leaves the switch instead of returning, so the function still returns a date for a value
    // outside the enum.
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
    return sFaixaParcelas.TextoQt().arg(MinimoParcelas).arg(MaximoParcelas).toStdString();
}

std::string NumeroParcela(const std::string& numero, int k, int parcelas) {
    const std::string fracao = std::to_string(k) + "/" + std::to_string(parcelas);
    return numero.empty() ? fracao : numero + "-" + fracao;
}

std::vector<TDadosNota> NotasCarne(const TDadosNota& nota, const TOpcoesCarne& opcoes) {
    // Must come first: the count is a divisor and a vector size below, and a count of at least 2
    // is what makes valores.back() valid.
    if (opcoes.Parcelas < MinimoParcelas || opcoes.Parcelas > MaximoParcelas) {
        throw EErro(TextoFaixaParcelas());
    }
    if (!nota.DataVencimento) {
        throw EErro(sInformeVencimento.Texto());
    }
    const std::vector<int64_t> valores =
        opcoes.ValorTotal
            ? DividirCentavos(nota.Centavos, opcoes.Parcelas)
            : std::vector<int64_t>(static_cast<size_t>(opcoes.Parcelas), nota.Centavos);
    // The last amount is the smallest, or equal to the rest. A total of 3 centavos in 5 gives 1,
    // 1, 1, 0, 0, and the 0 at the end refuses the run.
    if (valores.back() < 1) {
        const QString texto =
            opcoes.ValorTotal
                ? sTotalNaoDivide.TextoQt().arg(Reais(nota.Centavos), Reais(1)).arg(opcoes.Parcelas)
                : sValorInvalidoParcela.TextoQt().arg(DeUtf8(TextoCentavos(nota.Centavos)));
        throw EErro(texto.toStdString());
    }

    std::vector<TDadosNota> notas;
    notas.reserve(valores.size());
    for (int k = 1; k <= opcoes.Parcelas; ++k) {
        // A full copy, so the names, documents, issue date, mark and clause are the same on every
        // installment.
        TDadosNota parcela = nota;
        parcela.Numero = NumeroParcela(nota.Numero, k, opcoes.Parcelas);
        parcela.DataVencimento = VencimentoParcela(*nota.DataVencimento, opcoes.Intervalo, k);
        // QDate goes on past the year 9999, which no picker shows and the
        // note's date would print with five digits.
        if (!parcela.DataVencimento->isValid() || *parcela.DataVencimento > UltimoVencimento()) {
            // Due dates grow with k, so this names the first installment that is too late. Monthly
            // from 31/10/9999, the third falls on 31/12/9999 and passes; the fourth is refused.
            throw EErro(sVencimentoPassaria.TextoQt()
                            .arg(Ordinal(k), DeUtf8(DataCurta(UltimoVencimento())))
                            .toStdString());
        }
        parcela.Centavos = valores[static_cast<size_t>(k - 1)];
        notas.push_back(std::move(parcela));
    }
    return notas;
}

int PaginasCarne(int parcelas, int notasPorPagina) {
    // Adding notasPorPagina - 1 makes the integer division round up: 5 notes at 2 a page give 6 /
    // 2 = 3. notasPorPagina must be above zero.
    return (parcelas + notasPorPagina - 1) / notasPorPagina;
}

std::string ResumoCarne(const std::vector<TDadosNota>& notas, int notasPorPagina) {
    if (notas.empty()) {
        return {};
    }
    const int n = static_cast<int>(notas.size());

    // Runs of installments of the same amount, in order.
    QStringList faixas;
    // No step in the loop header: the body moves inicio past the run it found. Amounts 3334, 3333,
    // 3333 give the runs 0..0 and 1..2, written as installments 1 and 2 to 3.
    for (int inicio = 0; inicio < n;) {
        const int64_t valor = notas[static_cast<size_t>(inicio)].Centavos;
        int fim = inicio;
        while (fim + 1 < n && notas[static_cast<size_t>(fim + 1)].Centavos == valor) {
            ++fim;
        }
        faixas << Faixa(inicio + 1, fim + 1) + u' ' + Reais(valor);
        inicio = fim + 1;
    }
    // A single run means all the amounts are equal, so the first note's stands for each.
    const QString valores = faixas.size() == 1
                                ? sResumoIguais.TextoQt().arg(n).arg(Reais(notas.front().Centavos))
                                : sResumoFaixas.TextoQt().arg(n).arg(faixas.join(u"; "));
    const QString datas =
        sResumoDatas.TextoQt().arg(DeUtf8(DataCurta(*notas.front().DataVencimento)),
                                   DeUtf8(DataCurta(*notas.back().DataVencimento)));
    const int paginas = PaginasCarne(n, notasPorPagina);
    const QString folhas = (paginas == 1 ? sResumoPagina : sResumoPaginas).TextoQt().arg(paginas);
    return QStringList{valores, datas, folhas}.join(QStringLiteral(" — ")).toStdString();
}

bool VencimentoNaoPosterior(const std::vector<TDadosNota>& notas) {
    for (const TDadosNota& nota : notas) {
        // The same day counts here, though ConferirCarne lets it pass. A note lacking either date
        // is skipped.
        if (nota.DataEmissao && nota.DataVencimento && *nota.DataVencimento <= *nota.DataEmissao) {
            return true;
        }
    }
    return false;
}
