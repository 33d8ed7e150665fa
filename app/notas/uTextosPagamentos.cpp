/*
 * Holds the texts of the payment dialogs in one table and fills in the two-line description of a
 * note. The header's constants pair this table's function with a key, so a key renamed here must
 * be renamed there too.
 */
#include "app/notas/uTextosPagamentos.h"

#include "app/notas/uCelulas.h"

TTabelaRecursos& RecursosPagamentosJanela() {
    // Built on the first call and shared by later ones, so it does not depend on the order in
    // which the program's globals are set up.
    static TTabelaRecursos tabela(
        "upagamentosjanela",
        {
            {"sdescricaonota", "Note No. %1 — %2\nAmount R$\u00A0%3, open R$\u00A0%4"},
            {"stitulohistorico", "Payments of the note"},
            {"scolunasaldo", "Balance after"},
            {"scolunaestorno", "Reversal"},
            {"scolunaprincipalapos", "Principal after"},
            {"sestornado", "Reversed on %1: %2"},
            {"ssempagamentos", "No payment recorded for this note."},
            {"sreimprimir", "Print &receipt again"},
            {"sestornar", "Re&verse…"},
            {"sreciboestornado",
             "Receipt No. %1 is not printed again: its payment was reversed on %2."},
            {"sfechar", "Close"},
            {"stituloestorno", "Reverse payment"},
            {"smotivoestorno", "Reason for reversing receipt No. %1 (R$ %2, paid on %3):"},
            {"stitulovencidas", "Overdue notes"},
            {"scolunadias", "Days late"},
            {"scolunaemaberto", "Open"},
            {"scolunavencido", "Overdue"},
            {"sfaixa1", "1 to 30 days: %1, R$ %2"},
            {"sfaixa2", "31 to 60 days: %1, R$ %2"},
            {"sfaixa3", "61 to 90 days: %1, R$ %2"},
            {"sfaixa4", "Over 90 days: %1, R$ %2"},
            {"sfaixatotal", "Overdue in all: %1, R$ %2"},
            {"sdevedores", "By customer:"},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosPagamentosJanela);

} // namespace

QString DescricaoNota(const TNotaRegistrada& nota) {
    // One arg call with four values replaces the places in a single pass: an issuer named "A %3"
    // stays as typed, where chained calls would put the amount into the name.
    return sDescricaoNota.TextoQt().arg(Qt8(nota.Dados.Numero), Qt8(nota.Dados.EmitenteNome),
                                        Valor(nota.Dados.Centavos), Valor(nota.Saldo()));
}
