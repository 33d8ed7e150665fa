#pragma once
// A run of installment notes ("carnê"): one note per installment, numbered k/N,
// the due dates each computed from the first one, and the amount split in whole
// centavos. Rules over TDadosNota; the drawing and the print job are in
// printing/uCarneImpressao.

#include "nota/uDadosNota.h"
#include "platform/core/uRecursos.h"

#include <QDate>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The run's messages (module "ucarne").
TTabelaRecursos& RecursosCarne();
inline constexpr TRecursoTexto sFaixaParcelas{RecursosCarne, "sfaixaparcelas"};
inline constexpr TRecursoTexto sInformeVencimento{RecursosCarne, "sinformevencimento"};
inline constexpr TRecursoTexto sTotalNaoDivide{RecursosCarne, "stotalnaodivide"};
inline constexpr TRecursoTexto sValorInvalidoParcela{RecursosCarne, "svalorinvalidoparcela"};
inline constexpr TRecursoTexto sVencimentoPassaria{RecursosCarne, "svencimentopassaria"};
// The summary's parts; an installment's place in the run: "2ª".
inline constexpr TRecursoTexto sOrdinal{RecursosCarne, "sordinal"};
inline constexpr TRecursoTexto sResumoIguais{RecursosCarne, "sresumoiguais"};
inline constexpr TRecursoTexto sResumoFaixas{RecursosCarne, "sresumofaixas"};
inline constexpr TRecursoTexto sResumoDuas{RecursosCarne, "sresumoduas"};
inline constexpr TRecursoTexto sResumoDeAte{RecursosCarne, "sresumodeate"};
inline constexpr TRecursoTexto sResumoDatas{RecursosCarne, "sresumodatas"};
inline constexpr TRecursoTexto sResumoPagina{RecursosCarne, "sresumopagina"};
inline constexpr TRecursoTexto sResumoPaginas{RecursosCarne, "sresumopaginas"};

inline constexpr int MinimoParcelas = 2;
inline constexpr int MaximoParcelas = 120;

enum class TIntervalo : uint8_t {
    Mensal,    // same day of the month, or the month's last day when it has fewer
    Quinzenal, // every 15 days
    Semanal,   // every 7 days
};

struct TOpcoesCarne {
    int Parcelas = MinimoParcelas;
    TIntervalo Intervalo = TIntervalo::Mensal;
    bool ValorTotal = true; // the window's amount is the total to split, else each installment's
    int NotasPorPagina = 2; // 1 or 2
};

// total ÷ parcelas to each installment and the centavos left over one each to
// the first ones: the sum is always the total. parcelas > 0.
std::vector<int64_t> DividirCentavos(int64_t total, int parcelas);

// Due date of installment k (1 for the first), counted from the first one's:
// months are calendar months, clamped to the month's last day without drifting.
QDate VencimentoParcela(const QDate& primeiro, TIntervalo intervalo, int k);
// The last date a note can fall due on: the last one the date pickers hold
// and the short date format writes with four digits, 31/12/9999.
QDate UltimoVencimento();

// What is said of a count of installments outside MinimoParcelas..MaximoParcelas.
std::string TextoFaixaParcelas();

// "<numero>-k/N", or "k/N" when the note has no number.
std::string NumeroParcela(const std::string& numero, int k, int parcelas);

// The notes of the run made from the window's note, whose due date is the
// first installment's. An EErro when the count is out of range, the note has
// no due date, an installment would fall due after UltimoVencimento() or would
// be under 0,01. The amount is the note's own.
std::vector<TDadosNota> NotasCarne(const TDadosNota& nota, const TOpcoesCarne& opcoes);

// Pages of the run: parcelas ÷ notasPorPagina, rounded up.
int PaginasCarne(int parcelas, int notasPorPagina);

// One line that sums the run up: "3 parcelas: 1ª R$ 33,34; 2ª e 3ª R$ 33,33 —
// de 14/01/2027 a 14/03/2027 — 2 páginas". The notes as NotasCarne makes them.
std::string ResumoCarne(const std::vector<TDadosNota>& notas, int notasPorPagina);

// Whether a due date of the run is on or before the issue date.
bool VencimentoNaoPosterior(const std::vector<TDadosNota>& notas);
