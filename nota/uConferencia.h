#pragma once
// The print command's checks of the window's fields, in the order the window
// makes them, and the note the fields then make: the one place that reads the
// amount field as centavos.

#include "nota/uDadosNota.h"
#include "platform/core/uRecursos.h"

#include <QDate>

#include <optional>
#include <string>

// The checks' messages (module "uconferencia").
TTabelaRecursos& RecursosConferencia();
inline constexpr TRecursoTexto sCpfCnpjInvalido{RecursosConferencia, "scpfcnpjinvalido"};
inline constexpr TRecursoTexto sValorInvalido{RecursosConferencia, "svalorinvalido"};
inline constexpr TRecursoTexto sValorGrandeDemais{RecursosConferencia, "svalorgrandedemais"};
inline constexpr TRecursoTexto sDataInvalida{RecursosConferencia, "sdatainvalida"};
// "%1" the due date, "%2" the issue date, as the pickers show them.
inline constexpr TRecursoTexto sVencimentoAntesDaEmissao{RecursosConferencia,
                                                         "svencimentoantesdaemissao"};
inline constexpr TRecursoTexto sPrimeiroVencimentoAntesDaEmissao{
    RecursosConferencia, "sprimeirovencimentoantesdaemissao"};

// A date picker as the window holds it.
struct TCampoData {
    std::string Texto;         // what it shows
    std::optional<QDate> Data; // the date it holds: empty when blank or impossible
    bool Invalida = false;     // it shows a text that makes no date (15/13/2026)
};

// The note's fields as the window holds them when a print command starts.
struct TCamposNota {
    std::string Numero;
    TCampoData Emissao;
    TCampoData Vencimento;
    std::string Valor; // the amount field's text
    std::string CredorNome;
    std::string CredorCpfCnpj;
    std::string PracaPagamento;
    std::string EmitenteNome;
    std::string EmitenteCpfCnpj;
    std::string EmitenteEndereco;
};

enum class TCampoNota {
    Numero,
    Emissao,
    Vencimento,
    Valor,
    CredorNome,
    CredorCpfCnpj,
    PracaPagamento,
    EmitenteNome,
    EmitenteCpfCnpj,
    EmitenteEndereco,
};

// The field that keeps the note from printing, and what the user is told.
struct TRecusaNota {
    TCampoNota Campo;
    std::string Mensagem;
};

// The first field that keeps one note from printing: the documents, creditor
// before issuer (a blank one passes); the amount, in its money form, above
// 0,00 and at most MaiorValorCentavos (the largest written in words); then
// each date, issue before due, that shows a text making none; then a due date
// before the issue date (refused on the due date: a note cannot fall due
// before it is issued; the same day is a note due on sight of its date).
std::optional<TRecusaNota> ConferirNota(const TCamposNota& campos);

// The same for a run of installments, which also needs the first due date;
// the first due date before the issue date is said as the first
// installment's (the later ones fall due after it).
std::optional<TRecusaNota> ConferirCarne(const TCamposNota& campos);

// Whether the recusal is of a document field: those come before the amount
// field takes its money form.
bool RecusaDeDocumento(const TRecusaNota& recusa);

// The note the fields make, for fields that pass ConferirNota: the amount
// read once, in centavos, with the currency names given.
TDadosNota DadosDaNota(const TCamposNota& campos, const std::string& moedaSingular,
                       const std::string& moedaPlural);
