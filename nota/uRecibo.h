#pragma once
// The receipt ("RECIBO") of a payment on a note, as data: what one receipt
// says, handed over by whoever records the payment. The texts it prints are
// made here; the layout on paper and the print job are
// printing/uReciboImpressao's.

#include "platform/core/uRecursos.h"

#include <QDate>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The receipt's texts (module "urecibo").
TTabelaRecursos& RecursosRecibo();
inline constexpr TRecursoTexto sTituloRecibo{RecursosRecibo, "stitulorecibo"};
inline constexpr TRecursoTexto sNumeroRecibo{RecursosRecibo, "snumerorecibo"};
inline constexpr TRecursoTexto sValorRecibo{RecursosRecibo, "svalorrecibo"};
inline constexpr TRecursoTexto sRecebemosDe{RecursosRecibo, "srecebemosde"};
inline constexpr TRecursoTexto sCpfCnpjRecibo{RecursosRecibo, "scpfcnpjrecibo"};
inline constexpr TRecursoTexto sQuantiaDe{RecursosRecibo, "squantiade"};
// What was paid: "referente ao pagamento total da nota promissória" and the
// parts that follow it.
inline constexpr TRecursoTexto sPagamentoTotal{RecursosRecibo, "spagamentototal"};
inline constexpr TRecursoTexto sPagamentoParcial{RecursosRecibo, "spagamentoparcial"};
inline constexpr TRecursoTexto sPagamentoQuitacao{RecursosRecibo, "spagamentoquitacao"};
inline constexpr TRecursoTexto sNumeroDaNota{RecursosRecibo, "snumerodanota"};
inline constexpr TRecursoTexto sVencimentoDaNota{RecursosRecibo, "svencimentodanota"};
inline constexpr TRecursoTexto sVencimentoAVista{RecursosRecibo, "svencimentoavista"};
inline constexpr TRecursoTexto sParcelaDaNota{RecursosRecibo, "sparceladanota"};
inline constexpr TRecursoTexto sSaldoEmAberto{RecursosRecibo, "ssaldoemaberto"};
// The date of the payment written out, as a FormatarData pattern.
inline constexpr TRecursoTexto sDataPorExtenso{RecursosRecibo, "sdataporextenso"};
// A copy printed again: "%1" the day it was; and, when a payment of the note
// has been reversed since, the notice and the caption of the balance that day.
inline constexpr TRecursoTexto sReimpresso{RecursosRecibo, "sreimpresso"};
inline constexpr TRecursoTexto sEstornoDepois{RecursosRecibo, "sestornodepois"};
inline constexpr TRecursoTexto sSaldoAtual{RecursosRecibo, "ssaldoatual"};
// A payment with late charges: its parts, and the principal it left open.
inline constexpr TRecursoTexto sPrincipalRecibo{RecursosRecibo, "sprincipalrecibo"};
inline constexpr TRecursoTexto sMultaRecibo{RecursosRecibo, "smultarecibo"};
inline constexpr TRecursoTexto sJurosRecibo{RecursosRecibo, "sjurosrecibo"};
inline constexpr TRecursoTexto sDispensadoRecibo{RecursosRecibo, "sdispensadorecibo"};
inline constexpr TRecursoTexto sTotalRecibo{RecursosRecibo, "stotalrecibo"};
inline constexpr TRecursoTexto sPrincipalEmAberto{RecursosRecibo, "sprincipalemaberto"};

// What a payment did to its note.
enum class TTipoPagamento : uint8_t {
    Total,    // paid the note's whole amount at once
    Parcial,  // paid part of it, leaving a balance open
    Quitacao, // paid the balance earlier payments left, settling the note
};

// A receipt printed again from the register, marked as a copy (MarcaSegundaVia).
struct TReimpressaoRecibo {
    QDate Data; // the day it was printed again
    // When another payment of the note has been reversed since this one was
    // recorded, the balance the receipt states no longer holds: the note's
    // open balance on Data, which the copy says besides; else none.
    std::optional<int64_t> SaldoAtual;
};

struct TDadosRecibo {
    std::string Numero;   // the receipt's own number, as printed
    int64_t Centavos = 0; // the amount paid, in whole centavos
    // Who paid: the note's issuer. Texts are UTF-8, as typed; the receipt puts
    // the name in capitals and formats the CPF/CNPJ.
    std::string PagadorNome;
    std::string PagadorCpfCnpj;
    // What the payment did: a payment in part ("pagamento parcial") or the
    // one that settles the note after others ("quitação") tells the balance
    // SaldoCentavos it left, 0 for the latter.
    TTipoPagamento Tipo = TTipoPagamento::Total;
    int64_t SaldoCentavos = 0;
    // Of Centavos, what paid the late fine and the interest (the rest paid
    // the principal), and the charges waived with the payment. A receipt
    // with any of them itemises the payment and states the principal it
    // left open (SaldoCentavos) whatever its kind.
    int64_t MultaCentavos = 0;
    int64_t JurosCentavos = 0;
    int64_t DispensadoCentavos = 0;
    // The note paid: its number as printed on it ("123" or "123-2/5"), its due
    // date (empty: payable on demand, "à vista") and, for an installment of a
    // carnê, its place k in the run of N (0 and 0 otherwise).
    std::string NumeroNota;
    std::optional<QDate> VencimentoNota;
    int Parcela = 0;
    int Parcelas = 0;
    // Where and when it was paid: the note's place of payment and the date.
    std::string PracaPagamento;
    QDate DataPagamento;
    // Who received it and signs: the note's creditor.
    std::string CredorNome;
    std::string CredorCpfCnpj;
    std::string MoedaSingular = "Real";
    std::string MoedaPlural = "Reais";
    // None on the receipt printed with the payment.
    std::optional<TReimpressaoRecibo> Reimpressao;
};

struct TDadosNota;

// A recorded payment of a note, as its receipt tells it.
struct TPagamentoRecibo {
    int64_t Numero = 0; // the payment's number, which is its receipt's
    QDate Data;         // the day it was paid
    int64_t Centavos = 0;
    // The note's open balance right after the payment was recorded; 0 when
    // it paid the note off.
    int64_t SaldoApos = 0;
    // What of Centavos paid the late charges, and the charges waived.
    int64_t MultaPaga = 0;
    int64_t JurosPagos = 0;
    int64_t Dispensado = 0;
};

// The receipt of a payment of the note `nota` (as printed; for a carnê's
// installment, `parcela` of `parcelas`, else 0 and 0): its number the
// payment's, the balance as it stood right after it, the note's issuer as
// who paid and its creditor as who received, the amount in words in the
// currency the program writes (uMoeda). A payment that leaves a balance is
// partial; one that leaves none after others settles the note; one that
// pays the whole amount at once pays it in full (with its charges, if any).
TDadosRecibo ReciboDoPagamento(const TPagamentoRecibo& pagamento, const TDadosNota& nota,
                               int parcela, int parcelas);

// Texts of the receipt, with the process's regional settings and the current
// texts of the resource strings.

// The amount in figures with the currency: "R$ 1.234,56".
std::string TextoValorRecibo(int64_t centavos);
// The amount paid in words, in capitals, closed by "***", as the note writes its own.
std::string TextoExtensoRecibo(const TDadosRecibo& dados);
// What was paid: "referente ao pagamento parcial da nota promissória nº 123,
// vencimento 14/12/2026, parcela 2/5." (total, parcial, or "do saldo e à
// quitação"). A note without a number is not given one; a note without a due
// date says "vencimento à vista".
std::string TextoReferente(const TDadosRecibo& dados);
// Whether the receipt states the balance the payment left: in part or
// settling, or with charges.
bool MostraSaldo(const TDadosRecibo& dados);
// Whether the payment paid or waived late charges, and the receipt
// itemises it.
bool DiscriminaEncargos(const TDadosRecibo& dados);
// The caption of the balance left: "Saldo em aberto após este pagamento:",
// or, itemised, "Principal em aberto após este pagamento:".
std::string TextoRotuloSaldo(const TDadosRecibo& dados);
// A part of an itemised payment: its caption and the amount with the currency.
struct TParteRecibo {
    std::string Rotulo;
    std::string Valor;
    bool operator==(const TParteRecibo&) const = default;
};
// The parts of an itemised payment, in order: principal, fine, interest,
// the charges waived (when any) and the total paid; none when not itemised.
std::vector<TParteRecibo> PartesRecibo(const TDadosRecibo& dados);
// On a copy: "Reimpresso em 05/01/2027"; empty on the original.
std::string TextoReimpresso(const TDadosRecibo& dados);
// On a copy printed after a payment of the note was reversed, the notice and
// the caption of the balance that day, "Saldo em aberto em 05/01/2027:";
// both empty otherwise.
std::string TextoEstornoDepois(const TDadosRecibo& dados);
std::string TextoSaldoAtual(const TDadosRecibo& dados);
// The place in capitals and the date written out: "SÃO PAULO - SP, 14 de
// dezembro de 2026"; the date alone when there is no place.
std::string TextoLocalData(const TDadosRecibo& dados);
