#pragma once
// The texts of the payments' dialogs of the window "Notas emitidas": the
// history of one note's payments (uDialogoHistorico) and the overdue notes
// (uDialogoVencidas).

#include "platform/core/uRecursos.h"
#include "registro/uRegistro.h"

#include <QString>

// The texts of both dialogs (module "upagamentosjanela").
TTabelaRecursos& RecursosPagamentosJanela();
// The note above a payment dialog or a history: "%1" its number, "%2" its
// issuer, "%3" its amount, "%4" its open balance.
inline constexpr TRecursoTexto sDescricaoNota{RecursosPagamentosJanela, "sdescricaonota"};
inline constexpr TRecursoTexto sTituloHistorico{RecursosPagamentosJanela, "stitulohistorico"};
inline constexpr TRecursoTexto sColunaSaldoApos{RecursosPagamentosJanela, "scolunasaldo"};
inline constexpr TRecursoTexto sColunaEstorno{RecursosPagamentosJanela, "scolunaestorno"};
// A note with late charges: the principal each payment left open (its parts
// take the export's columns, uRegistro.h).
inline constexpr TRecursoTexto sColunaPrincipalApos{RecursosPagamentosJanela,
                                                    "scolunaprincipalapos"};
// "%1" the date of the reversal, "%2" its reason.
inline constexpr TRecursoTexto sEstornado{RecursosPagamentosJanela, "sestornado"};
inline constexpr TRecursoTexto sSemPagamentos{RecursosPagamentosJanela, "ssempagamentos"};
inline constexpr TRecursoTexto sReimprimirRecibo{RecursosPagamentosJanela, "sreimprimir"};
inline constexpr TRecursoTexto sEstornar{RecursosPagamentosJanela, "sestornar"};
// "%1" the receipt's number, "%2" the day its payment was reversed.
inline constexpr TRecursoTexto sReciboEstornado{RecursosPagamentosJanela, "sreciboestornado"};
inline constexpr TRecursoTexto sFecharHistorico{RecursosPagamentosJanela, "sfechar"};
inline constexpr TRecursoTexto sTituloEstorno{RecursosPagamentosJanela, "stituloestorno"};
// "%1" the receipt's number, "%2" the amount, "%3" the date paid.
inline constexpr TRecursoTexto sMotivoEstorno{RecursosPagamentosJanela, "smotivoestorno"};
inline constexpr TRecursoTexto sTituloVencidas{RecursosPagamentosJanela, "stitulovencidas"};
inline constexpr TRecursoTexto sColunaDiasAtraso{RecursosPagamentosJanela, "scolunadias"};
inline constexpr TRecursoTexto sColunaEmAberto{RecursosPagamentosJanela, "scolunaemaberto"};
inline constexpr TRecursoTexto sColunaVencido{RecursosPagamentosJanela, "scolunavencido"};
// The totals by age: "%1" a count of notes, "%2" the amount overdue.
inline constexpr TRecursoTexto sFaixa1a30{RecursosPagamentosJanela, "sfaixa1"};
inline constexpr TRecursoTexto sFaixa31a60{RecursosPagamentosJanela, "sfaixa2"};
inline constexpr TRecursoTexto sFaixa61a90{RecursosPagamentosJanela, "sfaixa3"};
inline constexpr TRecursoTexto sFaixaMais90{RecursosPagamentosJanela, "sfaixa4"};
inline constexpr TRecursoTexto sFaixaTotal{RecursosPagamentosJanela, "sfaixatotal"};
inline constexpr TRecursoTexto sRotuloDevedores{RecursosPagamentosJanela, "sdevedores"};

// "Nota nº 77 — ANA LIMA\nValor R$ 1.500,00, em aberto R$ 500,00".
QString DescricaoNota(const TNotaRegistrada& nota);
