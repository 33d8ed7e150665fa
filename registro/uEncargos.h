#pragma once
// What a late note owes beyond its principal: the fine ("multa") and the
// interest ("juros de mora") of the terms the note was printed with, by the
// rule of the civil and consumer codes (CC art. 132 §1, 354, 397; CDC art. 52).
//
// Terms. A note's terms are a fine, in percent of the principal open when it
// becomes late, charged once, and an interest rate in percent a month, simple,
// counted by the day as 1/30 of it. Both are integer hundredths of a percent
// (2,00% = 200). The fine is at most 2,00% (CDC art. 52 §1); the interest at
// most 100,00% a month. The shop's terms are kept in quiravel.ini, section
// Encargos, keys Multa and JurosAoMes, written with a decimal comma
// ("Multa=2,00"); blank or absent is zero.
//
// Lateness. A note is late from the day after its due date. A due date on a
// Saturday, Sunday or national holiday (uFeriados.h) is met by a payment on
// the next business day, its "effective due date"; once late, the days count
// from the due date itself. A note without a due date is never late.
//
// The charges. The note becomes late on the day after its effective due date,
// with the principal still open that day (after every payment up to the
// effective due date, each of which went to the principal alone):
// - the fine is Multa percent of that principal, once;
// - interest for each day from the day after the due date itself to the
//   effective due date is counted on that principal too (the part paid on
//   time owes nothing), and for each later day on the principal open at the
//   start of that day: the day of a payment counts on the principal before the
//   payment, and the payment settles the interest up to and including its day.
//   No interest is counted on interest or on the fine, nor once the principal
//   is paid off.
// A payment on a day first settles the charges owed on that day, the fine and
// then the interest, then the principal (CC art. 354); what is beyond them is
// not applied (Excedente). Its waiver ("dispensa") forgives charges owed on
// that day, first of the interest and then of the fine, before the payment is
// applied, and never of the principal; a waiver beyond the charges is not
// applied (DispensaExcedente). A payment smaller than the charges pays the
// fine and part of the interest and leaves the principal, and so the interest
// counted on it, as they were.
//
// Exactness. Each charge is kept exact, in 1/300,000 of a centavo (a day of
// interest on one centavo at 0,01% a month is one such part), and shown or
// paid rounded to the centavo, halves up. Settling a charge by its rounded
// amount settles it whole, fraction and all; settling part of it takes off
// exactly the centavos paid. So nothing drifts: what is owed is the exact sum
// of the days counted less what was paid, rounded once.
//
// Size. Amounts go up to MaiorValorCentavos (textutil/uValor.h, below 10^14
// centavos) and the exact sums are kept in 128 bits: a note of that amount at
// 100,00% a month owes, after 100 years, about 1.2 x 10^17 centavos of
// interest, well within 64 bits. Centavo amounts that a span of millennia
// would take beyond 64 bits are given as the largest 64-bit count.
//
// Reversed payments are simply left out: a reversal undoes its payment as if
// it had never been made, and the charges follow.

#include "platform/core/uRecursos.h"

#include <QDate>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

TTabelaRecursos& RecursosEncargos();
inline constexpr TRecursoTexto sEncargoNaoPercentual{RecursosEncargos, "snaopercentual"};
inline constexpr TRecursoTexto sMultaAcimaDoLimite{RecursosEncargos, "smultaacimadolimite"};
inline constexpr TRecursoTexto sJurosAcimaDoLimite{RecursosEncargos, "sjurosacimadolimite"};
inline constexpr TRecursoTexto sClausulaEncargos{RecursosEncargos, "sclausula"};
inline constexpr TRecursoTexto sClausulaMulta{RecursosEncargos, "sclausulamulta"};
inline constexpr TRecursoTexto sClausulaJuros{RecursosEncargos, "sclausulajuros"};
inline constexpr TRecursoTexto sClausulaMultaEJuros{RecursosEncargos, "sclausulamultaejuros"};

// Where the shop's terms are kept in quiravel.ini.
inline constexpr std::string_view SecaoEncargos = "Encargos";
inline constexpr std::string_view ChaveMulta = "Multa";
inline constexpr std::string_view ChaveJurosAoMes = "JurosAoMes";

// The largest terms, in hundredths of a percent.
inline constexpr int MaiorMulta = 200;          // 2,00% (CDC art. 52 §1)
inline constexpr int MaioresJurosAoMes = 10000; // 100,00% a month

// A note's terms, in hundredths of a percent; zero: none.
struct TEncargos {
    int Multa = 0;
    int JurosAoMes = 0;

    bool Nenhum() const { return Multa == 0 && JurosAoMes == 0; }
    bool operator==(const TEncargos&) const = default;
};

// A term as read from its text: the value, or why the text is refused
// (Erro, in the user's language; empty when read).
struct TLeituraEncargo {
    int Valor = 0;
    std::string Erro;
};
// The fine and the interest from their ini texts: up to three whole digits
// and up to two decimals after a comma (a point is taken as the comma too),
// blanks around ignored; blank is zero. "2" "2,5" "2,50" -> 200 250 250.
// A fine above MaiorMulta is refused with the reason of CDC art. 52 §1; an
// interest above MaioresJurosAoMes, with its limit.
TLeituraEncargo LerMulta(std::string_view texto);
TLeituraEncargo LerJurosAoMes(std::string_view texto);
// A term as the ini keeps it: two decimals after a comma, 250 -> "2,50".
std::string TextoEncargo(int centesimos);
// A term as the printed clause says it: the whole figure when it is whole,
// else its decimals without trailing zeros, and "%": 200 -> "2%",
// 250 -> "2,5%", 225 -> "2,25%", 5 -> "0,05%". The decimal comma is the
// Brazilian one whatever the regional settings, as the clause is.
std::string TextoPercentual(int centesimos);
// The line every note printed with those terms carries: "Após o vencimento:
// multa de 2% e juros de mora de 1% ao mês." A zero term is left out; no
// terms: empty (nothing to print).
std::string ClausulaEncargos(const TEncargos& encargos);

// A note as its charges see it.
struct TNotaEncargos {
    int64_t Centavos = 0; // the principal
    std::optional<QDate> Vencimento;
    TEncargos Encargos;
};

// A recorded payment not reversed, as it was made: its day, the amount paid
// and the charges waived with it.
struct TPagamentoEncargos {
    QDate Data;
    int64_t Valor = 0;
    int64_t Dispensado = 0;
};

// What a note owes on a day, in centavos.
struct TDevido {
    int64_t Principal = 0; // the principal open
    int64_t Multa = 0;
    int64_t Juros = 0;

    int64_t Encargos() const; // Multa + Juros
    int64_t Total() const;    // Principal + Multa + Juros ("Valor atualizado")
    bool operator==(const TDevido&) const = default;
};

// How a payment of an amount with a waiver settles a note on its day.
struct TDivisaoPagamento {
    TDevido Antes;     // owed on that day before the payment
    int64_t Multa = 0; // paid of each part
    int64_t Juros = 0;
    int64_t Principal = 0;
    int64_t MultaDispensada = 0; // waived of each charge
    int64_t JurosDispensados = 0;
    int64_t Excedente = 0;         // of the amount, beyond what was owed: not applied
    int64_t DispensaExcedente = 0; // of the waiver, beyond the charges: not applied
    TDevido Depois;                // owed on that day after the payment

    int64_t Pago() const;       // Multa + Juros + Principal
    int64_t Dispensado() const; // MultaDispensada + JurosDispensados
    // Nothing beyond what was owed: a payment the register takes.
    bool Aceitavel() const { return Excedente == 0 && DispensaExcedente == 0; }
    bool operator==(const TDivisaoPagamento&) const = default;
};

// Whether a note with that due date is late on the day (never without one).
bool EmAtraso(const std::optional<QDate>& vencimento, const QDate& dia);
// The first day the note is late: the day after its effective due date.
std::optional<QDate> PrimeiroDiaEmAtraso(const std::optional<QDate>& vencimento);

// `pagamentos` are the note's payments not reversed, in the order they were
// made (by day; the same day's in the order recorded); those after `dia` do
// not count.

// What the note owes on the day.
TDevido DevidoEm(const TNotaEncargos& nota, std::span<const TPagamentoEncargos> pagamentos,
                 const QDate& dia);
// How a new payment of `valor` with `dispensa` waived, on `dia`, after those
// made, settles the note.
TDivisaoPagamento DividirPagamento(const TNotaEncargos& nota,
                                   std::span<const TPagamentoEncargos> pagamentos, const QDate& dia,
                                   int64_t valor, int64_t dispensa = 0);
// How a note's charges grow after its payments, for sums the register keeps
// over many notes: on a day T after its effective due date (and after its
// last payment), the note owes Fixos + Taxa x (T - Desde) of charges, exact,
// in PartesDoCentavo of a centavo; nothing up to its effective due date, and
// nothing without a due date or once its principal is paid off (Taxa and
// Fixos 0). A sum of these, rounded once, is the exact sum of what the notes
// owe (each note shown rounds its fine and its interest apart, so the sum of
// the rounded figures may differ from it by a few centavos).
inline constexpr int64_t PartesDoCentavo = 300'000;
struct TCrescimentoEncargos {
    std::optional<QDate> Efetivo; // the effective due date
    QDate Desde;
    int64_t Fixos = 0;
    int64_t Taxa = 0;
    // The same line taken from the effective due date: on a day T after it
    // (and after the last payment) the note owes NoEfetivo + Taxa x (T -
    // Efetivo); less than Fixos (even below zero) once payments after the
    // due date moved Desde on. What the register keeps with the note.
    int64_t NoEfetivo = 0;
    bool operator==(const TCrescimentoEncargos&) const = default;
};
TCrescimentoEncargos CrescimentoEncargos(const TNotaEncargos& nota,
                                         std::span<const TPagamentoEncargos> pagamentos);
// A sum of exact parts, wide enough for a register's, and it rounded to the
// centavo, halves up.
__extension__ using TPartesEncargos = __int128;
int64_t CentavosDasPartes(TPartesEncargos partes);

// How each of the payments settled the note, in the order they were made
// (receipts and exports of recorded payments).
std::vector<TDivisaoPagamento> DivisoesPagamentos(const TNotaEncargos& nota,
                                                  std::span<const TPagamentoEncargos> pagamentos);
