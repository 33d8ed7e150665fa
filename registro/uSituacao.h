#pragma once
// A note's situation and age on a day: the one rule, told twice from here,
// side by side: to C++ (SituacaoNota, DiasAtraso, FaixaAtraso) and to SQL
// (the conditions a list filters by, its sort by situation, the balance, the
// age bands), so that a register's engine asks the same question of its rows
// that the window asks of a note. tests/registro/uSituacaoTest.cpp has SQLite
// answer each SQL piece on a table of cases and checks it against the C++
// answer.
//
// The SQL is plain SQL a second engine shares: it compares ISO date texts
// ("2026-12-14") and binds the day as :hoje (and the bands' first days as
// ValoresFaixas says); no function of one engine's own.
//
// The triggers of the register's shipped schema versions keep the rule's
// "paid off" as they were written (a shipped version is never changed); a
// rule that changes is a new schema version, whose triggers take their text
// from here.

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A note's situation on a day.
enum class TSituacao {
    EmAberto,    // with nothing paid, not yet due or payable on demand (no due date)
    Vencida,     // with a balance, the day after its due date and later
    PagaEmParte, // with a balance and something paid, not overdue
    Paga,        // nothing left to pay
};

// The notes a list shows by their situation today. The first ones answer
// each to its TSituacao; AReceber is every note with a balance (in the
// situations EmAberto, Vencida and PagaEmParte).
enum class TFiltroSituacao { Todas, EmAberto, Vencidas, PagasEmParte, Pagas, AReceber };

// Whether a list of that situation shows a note in this one; the list of
// the notes in that situation alone.
bool FiltroMostra(TFiltroSituacao filtro, TSituacao situacao);
TFiltroSituacao FiltroDaSituacao(TSituacao situacao);

// The overdue notes by how late they are today: 1 to 30 days, 31 to 60, 61 to
// 90, over 90.
inline constexpr int FaixasAtraso = 4;
inline constexpr int DiasPorFaixa = 30;

// A note with a balance is overdue from the day after its due date (paid on
// the due date it is paid on time); one without a due date is payable on
// demand and never overdue. `centavos` the amount, `pago` what was paid.
TSituacao Situacao(int64_t centavos, int64_t pago, const std::optional<QDate>& vencimento,
                   const QDate& hoje);
// How many days late an overdue note is on that day (1 the day after its due
// date); 0 when it is not overdue.
int DiasAtraso(int64_t centavos, int64_t pago, const std::optional<QDate>& vencimento,
               const QDate& hoje);
// The faixa of a note `dias` days late (from 1): 0 to FaixasAtraso - 1.
int FaixaAtraso(int dias);
// The first due date of faixa `faixa` (0 to FaixasAtraso - 2) on that day:
// the notes of the faixa fell due on it or later, and before that of the
// faixa before it (before `hoje` for the first). The last faixa has none.
QDate InicioFaixa(int faixa, const QDate& hoje);
// Where a situation comes in a list sorted by situation, ascending: paid,
// partly paid, outstanding, overdue.
int OrdemSituacao(TSituacao situacao);

// The columns of a note the SQL below reads, as a statement names them.
struct TColunasSituacao {
    QString Centavos;
    QString Pago;
    QString Vencimento;
};
// Those of the table under `prefixo` ("n." for notas n, "NEW.", or none).
TColunasSituacao ColunasSituacao(const QString& prefixo);

// The SQL pieces, each a condition or a value on the columns `c`; :hoje is
// today's date. Each answers as its name in C++ does.
namespace SqlSituacao {
// Nothing left to pay (TSituacao::Paga).
QString Quitada(const TColunasSituacao& c);
// A balance left (every situation but Paga).
QString ComSaldo(const TColunasSituacao& c);
// Not overdue today whatever paid: no due date, or one today or later; as
// two conditions that exclude each other, each read along an index of its own.
std::pair<QString, QString> PartesAVencer(const TColunasSituacao& c);
QString AVencer(const TColunasSituacao& c);
// Nothing paid and a balance left (EmAberto, when not overdue).
QString SemPagamento(const TColunasSituacao& c);
// The notes of a list's situation.
QString DoFiltro(TFiltroSituacao filtro, const TColunasSituacao& c);
// The open balance.
QString Saldo(const TColunasSituacao& c);
// OrdemSituacao of the note's situation today.
QString Ordem(const TColunasSituacao& c);
// The note's situation today, as the integer of TSituacao.
QString Codigo(const TColunasSituacao& c);
// FaixaAtraso of an overdue note's days late, read from its due date
// against ValoresFaixas's days (a note not overdue has no faixa).
QString Faixa(const TColunasSituacao& c);
// The values Faixa binds: :faixa0... with InicioFaixa's ISO dates.
std::vector<std::pair<QString, QString>> ValoresFaixas(const QDate& hoje);
} // namespace SqlSituacao
