/*
 * Reads and prints the terms of a note, and works out what it owes by replaying its payments on an
 * account, TConta. Each calculation starts a fresh account and, payment by payment in order of
 * day, calls Avancar up to that day and then Pagar; the other way round, the day's interest would
 * be counted on a principal already lowered. Inside the account the charges are 128-bit counts of
 * parts of a centavo, rounded when Devido shows them or Pagar settles them. No account outlives
 * its call, so the results depend on the arguments and the holiday rules alone.
 */
#include "registro/uEncargos.h"

#include "registro/uFeriados.h"

#include <QString>

#include <algorithm>
#include <limits>

TTabelaRecursos& RecursosEncargos() {
    // Built on the first call, so static objects of other sources can use the table at start-up
    // whatever the order they are built in.
    static TTabelaRecursos tabela(
        "uencargos",
        {
            {"snaopercentual",
             "\"%1\" is not a percentage: write it with a decimal comma, as in 2,00"},
            {"smultaacimadolimite",
             "The fine may be at most 2,00% of the amount open: above it is forbidden by the "
             "Consumer Defence Code (art. 52, § 1)"},
            {"sjurosacimadolimite", "The interest may be at most 100,00% a month"},
            {"sclausula", "After the due date: %1."},
            {"sclausulamulta", "a fine of %1"},
            {"sclausulajuros", "late interest of %1 a month"},
            {"sclausulamultaejuros", "%1 and %2"},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosEncargos);

// Exact charges, in parts of a centavo: a day of interest on one centavo at
// 0,01% a month (1/30 of 1/10,000 of it).
__extension__ using TExato = __int128;
constexpr int64_t kPartes = 300'000;
// The parts of a fine of one centavo at 0,01%.
constexpr int64_t kPartesMulta = kPartes / 10'000;

constexpr int64_t kMaior = std::numeric_limits<int64_t>::max();

int64_t Somar(int64_t a, int64_t b) {
    // Compared by subtraction, since a + b could itself overflow; this holds for a `b` of zero or
    // more.
    return a > kMaior - b ? kMaior : a + b;
}

// Within 64 bits (the largest or the smallest count beyond them).
int64_t Limitado(TExato exato) {
    return exato > kMaior                                ? kMaior
           : exato < std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::min()
                                                         : static_cast<int64_t>(exato);
}

// Rounded to the centavo, halves up (the largest 64-bit count beyond it).
int64_t Arredondado(TExato exato) {
    // The division drops the fraction, so half a centavo goes in first: 450,000 parts (1.5
    // centavos) + 150,000 = 600,000, which gives 2.
    const TExato centavos = (exato + kPartes / 2) / kPartes;
    return centavos > kMaior ? kMaior : static_cast<int64_t>(centavos);
}

bool Digito(char c) {
    return c >= '0' && c <= '9';
}

// Gathers the digits into one integer as if there were no comma, then scales it to hundredths. A
// blank text leaves Valor 0 and Erro empty, so it reads as no charge rather than as a mistake.
TLeituraEncargo LerPercentual(std::string_view texto, int maior, const TRecursoTexto& acima) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) {
        texto.remove_suffix(1);
    }
    TLeituraEncargo leitura;
    if (texto.empty()) {
        return leitura;
    }
    std::size_t i = 0;
    int inteiros = 0;
    int valor = 0;
    // Goes one digit past the three allowed: enough to refuse the text below, and few enough that
    // `valor` cannot overflow however long the text is.
    while (i < texto.size() && Digito(texto[i]) && inteiros < 4) {
        valor = valor * 10 + (texto[i] - '0');
        ++inteiros;
        ++i;
    }
    int decimais = 0;
    if (inteiros > 0 && inteiros <= 3 && i < texto.size() && (texto[i] == ',' || texto[i] == '.')) {
        ++i;
        while (i < texto.size() && Digito(texto[i]) && decimais < 3) {
            valor = valor * 10 + (texto[i] - '0');
            ++decimais;
            ++i;
        }
        if (decimais == 0) {
            // A count above the two allowed, so that "2," falls into the refusal below.
            decimais = 3; // a comma without its decimals
        }
    }
    // Text left over, as in "2%", is refused here too. The form is judged before the limit: "1000"
    // is answered as not a percentage, while "100,01" reads as 10001 and meets the limit.
    if (inteiros == 0 || inteiros > 3 || decimais > 2 || i != texto.size()) {
        leitura.Erro =
            sEncargoNaoPercentual.TextoQt()
                .arg(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())))
                .toStdString();
        return leitura;
    }
    // Pads to two decimals: "2" goes from 2 to 200, "2,5" from 25 to 250, and "2,50" is 250
    // already.
    for (; decimais < 2; ++decimais) {
        valor *= 10;
    }
    if (valor > maior) {
        leitura.Erro = acima.Texto();
        return leitura;
    }
    leitura.Valor = valor;
    return leitura;
}

// Takes zero or more, which its callers ensure: a negative remainder would not give digits.
// `inteiros` asks for both decimals even when they are zeros.
std::string Decimais(int centesimos, bool inteiros) {
    std::string texto = std::to_string(centesimos / 100);
    const int resto = centesimos % 100;
    if (!inteiros && resto == 0) {
        return texto;
    }
    texto += ',';
    // The tenths are written even when zero: without them 5 would come out as "0,5" instead of
    // "0,05".
    texto += static_cast<char>('0' + resto / 10);
    if (inteiros || resto % 10 != 0) {
        texto += static_cast<char>('0' + resto % 10);
    }
    return texto;
}

// A note's account as its payments go: the principal open and the charges
// exact, with the days of interest counted so far.
class TConta {
public:
    explicit TConta(const TNotaEncargos& nota)
        : principal_(std::max<int64_t>(nota.Centavos, 0)), encargos_(nota.Encargos) {
        // Without a valid due date `efetivo_` stays invalid, which Avancar and Crescimento take as
        // a note that is never late.
        if (nota.Vencimento && nota.Vencimento->isValid()) {
            vencimento_ = *nota.Vencimento;
            efetivo_ = ProximoDiaUtil(vencimento_);
        }
    }

    // Counts the charges up to the start of the day, its own interest with
    // them (on the principal before the day's payments).
    void Avancar(const QDate& dia) {
        // Up to the effective due date both charges are still zero, so a payment made by then goes
        // whole to the principal.
        if (!efetivo_.isValid() || !dia.isValid() || dia <= efetivo_) {
            return;
        }
        // Done once, on the first day past the effective due date, with the principal left by the
        // payments made in time. Take 10,000 centavos due on a Saturday and effective on Monday,
        // at 2% and 1% a month: the fine is 10,000 x 200 x 30 = 60,000,000 parts, 200 centavos,
        // and the two days up to Monday add 10,000 x 100 x 2 = 2,000,000 parts of interest.
        if (!atrasada_) {
            atrasada_ = true;
            contado_ = efetivo_;
            if (principal_ > 0) {
                multa_ = TExato(principal_) * encargos_.Multa * kPartesMulta;
                juros_ = TExato(principal_) * encargos_.JurosAoMes * vencimento_.daysTo(efetivo_);
            }
        }
        const int64_t dias = contado_.daysTo(dia);
        // Zero for a second payment on the same day, whose interest the first has already counted.
        if (dias > 0) {
            juros_ += TExato(principal_) * encargos_.JurosAoMes * dias;
            contado_ = dia;
        }
    }

    TDevido Devido() const { return {principal_, Arredondado(multa_), Arredondado(juros_)}; }

    // How the charges grow from here on (TCrescimentoEncargos).
    TCrescimentoEncargos Crescimento() const {
        TCrescimentoEncargos crescimento;
        // Pagar reaches the principal only after settling both charges whole, so a principal paid
        // off leaves no charges behind to report.
        if (!efetivo_.isValid() || principal_ == 0) {
            return crescimento;
        }
        crescimento.Efetivo = efetivo_;
        const TExato taxa = TExato(principal_) * encargos_.JurosAoMes;
        TExato fixos = multa_ + juros_;
        crescimento.Desde = contado_;
        if (!atrasada_) {
            // Late from the day after the effective due date: its fine, and
            // the interest of the days from the due date itself to it.
            fixos = TExato(principal_) * encargos_.Multa * kPartesMulta +
                    taxa * vencimento_.daysTo(efetivo_);
            crescimento.Desde = efetivo_;
        }
        crescimento.Fixos = Limitado(fixos);
        crescimento.Taxa = Limitado(taxa);
        // Runs the line back from Desde at today's rate. With Fixos 5,000,000, Taxa 1,000,000 and
        // Desde ten days after the effective due date, it is -5,000,000. Before the note is late
        // Desde is that date, and this equals Fixos.
        crescimento.NoEfetivo = Limitado(fixos - taxa * efetivo_.daysTo(crescimento.Desde));
        return crescimento;
    }

    // Expects Avancar to have been called for the payment's day. `resto` carries first the waiver,
    // then the amount. With principal 10,000, fine 200 and interest 50, paying 1,000 with 60
    // waived forgives the 50 of interest and 10 of the fine, pays the other 190 of the fine, and
    // takes 810 off the principal, leaving 9,190.
    TDivisaoPagamento Pagar(int64_t valor, int64_t dispensa) {
        TDivisaoPagamento divisao;
        divisao.Antes = Devido();
        int64_t resto = std::max<int64_t>(dispensa, 0);
        divisao.JurosDispensados = Quitar(juros_, divisao.Antes.Juros, resto);
        divisao.MultaDispensada = Quitar(multa_, divisao.Antes.Multa, resto);
        divisao.DispensaExcedente = resto;
        resto = std::max<int64_t>(valor, 0);
        // What is due comes from Antes less what was waived, so the waived and the paid together
        // cannot pass the figure shown.
        divisao.Multa = Quitar(multa_, divisao.Antes.Multa - divisao.MultaDispensada, resto);
        divisao.Juros = Quitar(juros_, divisao.Antes.Juros - divisao.JurosDispensados, resto);
        divisao.Principal = std::min(resto, principal_);
        principal_ -= divisao.Principal;
        divisao.Excedente = resto - divisao.Principal;
        divisao.Depois = Devido();
        return divisao;
    }

private:
    // Takes off `exato`, shown as `devido` centavos, what `resto` covers of
    // it, and answers how much. Covered whole, with something left of `resto`
    // or a centavo paid, the charge is settled whole, its fraction of a
    // centavo with it; else it keeps its fraction.
    static int64_t Quitar(TExato& exato, int64_t devido, int64_t& resto) {
        const int64_t pago = std::min(resto, devido);
        resto -= pago;
        // A charge of 100,000 parts shows as 0 centavos: with nothing left in `resto` it is kept
        // and goes on growing, and with something left it is cleared. One of 400,000 shows as 1,
        // and paying that 1 clears the extra 100,000 too.
        if (pago == devido && (pago > 0 || resto > 0)) {
            exato = 0;
        } else {
            // A part paid is short of the rounded figure by a centavo or more, so at least half a
            // centavo remains and the charge stays above zero.
            exato -= TExato(pago) * kPartes;
        }
        return pago;
    }

    int64_t principal_;
    TEncargos encargos_;
    QDate vencimento_;
    QDate efetivo_;
    // Once set it stays set, which keeps the fine from being charged again on later days.
    bool atrasada_ = false;
    QDate contado_; // the last day whose interest is counted
    TExato multa_ = 0;
    TExato juros_ = 0;
};

bool EmOrdem(std::span<const TPagamentoEncargos> pagamentos) {
    return std::is_sorted(pagamentos.begin(), pagamentos.end(),
                          [](const auto& a, const auto& b) { return a.Data < b.Data; });
}

// Calls `pagar(pagamento)` on each payment up to the day, in order of day.
template <typename F>
void Percorrer(std::span<const TPagamentoEncargos> pagamentos, const QDate& dia, F&& pagar) {
    // Declared out here because `pagamentos` may be pointed at it below, and the loop still reads
    // it then.
    std::vector<TPagamentoEncargos> ordenados;
    if (!EmOrdem(pagamentos)) {
        ordenados.assign(pagamentos.begin(), pagamentos.end());
        // Stable, so payments of the same day keep the order given: how each one is split depends
        // on those before it.
        std::stable_sort(ordenados.begin(), ordenados.end(),
                         [](const auto& a, const auto& b) { return a.Data < b.Data; });
        pagamentos = ordenados;
    }
    for (const TPagamentoEncargos& pagamento : pagamentos) {
        // An invalid `dia` means no limit: every payment is visited. The break relies on the order
        // ensured above.
        if (dia.isValid() && pagamento.Data > dia) {
            break;
        }
        pagar(pagamento);
    }
}

} // namespace

TLeituraEncargo LerMulta(std::string_view texto) {
    return LerPercentual(texto, MaiorMulta, sMultaAcimaDoLimite);
}

TLeituraEncargo LerJurosAoMes(std::string_view texto) {
    return LerPercentual(texto, MaioresJurosAoMes, sJurosAcimaDoLimite);
}

std::string TextoEncargo(int centesimos) {
    return Decimais(std::max(centesimos, 0), true);
}

std::string TextoPercentual(int centesimos) {
    return Decimais(std::max(centesimos, 0), false) + '%';
}

std::string ClausulaEncargos(const TEncargos& encargos) {
    QString termos;
    const QString multa =
        sClausulaMulta.TextoQt().arg(QString::fromStdString(TextoPercentual(encargos.Multa)));
    const QString juros =
        sClausulaJuros.TextoQt().arg(QString::fromStdString(TextoPercentual(encargos.JurosAoMes)));
    if (encargos.Multa > 0 && encargos.JurosAoMes > 0) {
        // Both go in one arg call, which does not look for markers in the text it inserts; that
        // text has percent signs of its own.
        termos = sClausulaMultaEJuros.TextoQt().arg(multa, juros);
    } else if (encargos.Multa > 0) {
        termos = multa;
    } else if (encargos.JurosAoMes > 0) {
        termos = juros;
    } else {
        return {};
    }
    return sClausulaEncargos.TextoQt().arg(termos).toStdString();
}

int64_t TDevido::Encargos() const {
    return Somar(Multa, Juros);
}

int64_t TDevido::Total() const {
    return Somar(Principal, Encargos());
}

int64_t TDivisaoPagamento::Pago() const {
    return Somar(Somar(Multa, Juros), Principal);
}

int64_t TDivisaoPagamento::Dispensado() const {
    return Somar(MultaDispensada, JurosDispensados);
}

bool EmAtraso(const std::optional<QDate>& vencimento, const QDate& dia) {
    const std::optional<QDate> primeiro = PrimeiroDiaEmAtraso(vencimento);
    return primeiro && dia.isValid() && dia >= *primeiro;
}

// Due on a Saturday with Monday a business day, the note is first late on Tuesday.
std::optional<QDate> PrimeiroDiaEmAtraso(const std::optional<QDate>& vencimento) {
    if (!vencimento || !vencimento->isValid()) {
        return std::nullopt;
    }
    return ProximoDiaUtil(*vencimento).addDays(1);
}

TDevido DevidoEm(const TNotaEncargos& nota, std::span<const TPagamentoEncargos> pagamentos,
                 const QDate& dia) {
    TConta conta(nota);
    Percorrer(pagamentos, dia, [&](const TPagamentoEncargos& pagamento) {
        conta.Avancar(pagamento.Data);
        conta.Pagar(pagamento.Valor, pagamento.Dispensado);
    });
    // Adds the days since the last payment, `dia` itself included. An invalid day is ignored,
    // which leaves the account as the last payment left it.
    conta.Avancar(dia);
    return conta.Devido();
}

TDivisaoPagamento DividirPagamento(const TNotaEncargos& nota,
                                   std::span<const TPagamentoEncargos> pagamentos, const QDate& dia,
                                   int64_t valor, int64_t dispensa) {
    TConta conta(nota);
    Percorrer(pagamentos, dia, [&](const TPagamentoEncargos& pagamento) {
        conta.Avancar(pagamento.Data);
        conta.Pagar(pagamento.Valor, pagamento.Dispensado);
    });
    conta.Avancar(dia);
    // Comes after any payment already made on the same day. An excess is reported in the answer,
    // not refused here.
    return conta.Pagar(valor, dispensa);
}

TCrescimentoEncargos CrescimentoEncargos(const TNotaEncargos& nota,
                                         std::span<const TPagamentoEncargos> pagamentos) {
    TConta conta(nota);
    // No limit of day: the growth holds after the last payment, so all of them must be in it.
    Percorrer(pagamentos, QDate(), [&](const TPagamentoEncargos& pagamento) {
        conta.Avancar(pagamento.Data);
        conta.Pagar(pagamento.Valor, pagamento.Dispensado);
    });
    return conta.Crescimento();
}

int64_t CentavosDasPartes(TPartesEncargos partes) {
    return Arredondado(partes);
}

// The answers follow the order of day, so they match `pagamentos` index by index when it is given
// in that order.
std::vector<TDivisaoPagamento> DivisoesPagamentos(const TNotaEncargos& nota,
                                                  std::span<const TPagamentoEncargos> pagamentos) {
    std::vector<TDivisaoPagamento> divisoes;
    divisoes.reserve(pagamentos.size());
    TConta conta(nota);
    Percorrer(pagamentos, QDate(), [&](const TPagamentoEncargos& pagamento) {
        conta.Avancar(pagamento.Data);
        divisoes.push_back(conta.Pagar(pagamento.Valor, pagamento.Dispensado));
    });
    return divisoes;
}
