#pragma once
// The register of issued notes ("Notas emitidas"): every note of an accepted
// print job, with the customer it was issued to, kept for listing, searching,
// exporting and printing again.
//
// The window speaks to the register through TRegistro alone, so another
// store (a database server shared by several computers) can stand behind it
// without a change in the window. The register of one computer is
// TRegistroSqlite (uRegistroSqlite.h), the file quiravel.db beside
// quiravel.ini.
//
// Every operation may throw ERegistro, whose message says in the user's
// language why it failed (the file is read-only, the disk is full, another
// copy of the program holds it, it is damaged or not a register). A failed
// operation changes nothing: a job is recorded whole or not at all.
//
// Amounts are whole centavos. Dates are the notes' own (a blank date stays
// blank); "today" is Hoje() (platform/core/uRelogio.h), which tests fix.
//
// A note is paid by payments, partial ones too, each recorded once and never
// changed or deleted: a payment made by mistake is reversed ("estorno") with
// a reason, and the reversal is kept beside it. What a note has paid is the
// sum of its payments not reversed; what it owes, its open balance, is its
// amount less that.

#include "nota/uDadosNota.h"
#include "platform/core/uErros.h"
#include "platform/core/uRecursos.h"
#include "registro/uEncargos.h"
#include "registro/uSituacao.h"

#include <QDate>
#include <QDateTime>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Why the register could not be read or written; what() is the whole message.
class ERegistro : public EErro {
public:
    using EErro::EErro;
};

// An operation asked while another operation of the same register waits for
// the file (the window paints meanwhile, and a view may ask for a page):
// nothing was done, nothing is to be said; asked again later, it goes through.
class ERegistroOcupado : public ERegistro {
public:
    using ERegistro::ERegistro;
};

// A note as printed, with its place in its carnê.
struct TNotaImpressa {
    // The number as printed (a carnê's with "-k/N"), the texts as typed.
    TDadosNota Dados;
    int Parcela = 0; // k of a carnê of N installments; 0 and 0 for a single note
    int Parcelas = 0;
};

// An accepted print job: the notes it printed, in print order, and where.
struct TTrabalhoImpresso {
    std::vector<TNotaImpressa> Notas;
    // The printer's name, or the file printed to.
    std::string Impressora;
    // The job's own key, given once when it printed (NovaChaveTrabalho): the
    // register records a job under its key once, however often it is handed
    // the job. Empty: a job without a key, recorded each time.
    std::string Chave{};
    // When it printed, for a job recorded later; none: the moment it is recorded.
    std::optional<QDateTime> ImpressoEm{};
    // The late charges its notes were printed with (the shop's terms then).
    TEncargos Encargos{};
};

// A new job key: 32 hexadecimal digits of a random 128-bit identifier.
std::string NovaChaveTrabalho();
// Whether the text has the form NovaChaveTrabalho gives.
bool ChaveTrabalhoValida(std::string_view chave);

// A job of one single note.
TTrabalhoImpresso TrabalhoAvulso(const TDadosNota& nota, const std::string& impressora);
// A job of a carnê's installments, as NotasCarne made them (1/N to N/N):
// those for which `impressa` answers true (k, from 1), or all of them, as
// when only some pages were printed.
TTrabalhoImpresso TrabalhoCarne(const std::vector<TDadosNota>& parcelas,
                                const std::string& impressora,
                                const std::function<bool(int k)>& impressa = {});

// A note of the register.
struct TNotaRegistrada {
    int64_t Id = 0;
    TDadosNota Dados;         // as printed; the currency names are the struct's defaults
    std::string ValorExtenso; // the amount in words as printed, with its "***"
    int Parcela = 0;          // k of a carnê of N installments; 0 and 0 for a single note
    int Parcelas = 0;
    QDateTime ImpressaEm; // local time
    std::string Impressora;
    int SegundasVias = 0; // times printed again as a second copy
    int64_t Pago = 0;     // the principal its payments not reversed paid
    TEncargos Encargos;   // the late charges it was printed with
    // The charges it owes today (fine and interest, to the centavo), as a
    // list reads it; 0 when it owes none.
    int64_t EncargosDevidos = 0;

    // What is still owed: the amount less what was paid.
    int64_t Saldo() const { return Dados.Centavos - Pago; }
    // What it owes today with its charges ("Valor atualizado").
    int64_t ValorAtualizado() const { return Saldo() + EncargosDevidos; }
};

// What a window shows of a note, to check that a write naming the note by
// its id still finds that note: the register may have changed under the
// window (another copy of the program restored a backup, whose notes took
// other ids).
struct TNotaMostrada {
    int64_t Id = 0;
    std::string Numero;
    std::string EmitenteNome;
    int64_t Centavos = 0;
};
TNotaMostrada NotaMostrada(const TNotaRegistrada& nota);
// Whether the register's note is the one shown (number, issuer and amount).
bool MesmaNota(const TNotaRegistrada& registrada, const TNotaMostrada& mostrada);

// The note's situation on a day (uSituacao.h tells the rule).
TSituacao SituacaoNota(const TNotaRegistrada& nota, const QDate& hoje);
// "Em aberto", "Vencida", "Paga em parte", "Paga".
std::string TextoSituacao(TSituacao situacao);
// How many days late an overdue note is on that day (1 the day after its due
// date); 0 when it is not overdue.
int DiasAtraso(const TNotaRegistrada& nota, const QDate& hoje);

// The columns a list may be sorted by.
enum class TColunaNotas {
    Impressao, // when printed: the newest job first when descending (the default),
               // the notes of a job (a carnê's installments) in their print order
    Numero,
    Emitente,
    CpfCnpj,
    Emissao,
    Vencimento,
    Valor,
    Situacao, // descending: overdue, outstanding, partly paid, paid
    Saldo,    // the open balance
};

// What a list shows and in which order.
struct TFiltroNotas {
    // Part of the issuer's name (letter case and accents aside), the start of
    // the number, or part of the CPF/CNPJ with or without its punctuation.
    // Taken literally: no character is a wildcard. Empty: every note.
    std::string Texto;
    TFiltroSituacao Situacao = TFiltroSituacao::Todas;
    TColunaNotas Ordem = TColunaNotas::Impressao;
    bool Decrescente = true;
};

// A count of notes, the sum of their amounts as printed (face amounts), and
// the sum of their open balances.
struct TTotal {
    int64_t Quantidade = 0;
    int64_t Centavos = 0;
    int64_t Saldo = 0;
    bool operator==(const TTotal&) const = default;
};

// The totals of a list: of every note it shows (on every page), and of those
// of them that are overdue today (whose Saldo is what is overdue).
struct TTotaisNotas {
    TTotal Mostradas;
    TTotal Vencidas;
    // The late charges the notes shown owe today; and whether the register
    // holds notes printed with terms at all (a register without them shows
    // nothing of charges).
    int64_t Encargos = 0;
    bool ComEncargos = false;
    bool operator==(const TTotaisNotas&) const = default;
};

// A past customer, as the issuer field suggests it.
struct TCliente {
    std::string Nome;
    std::string CpfCnpj; // as last typed; may be empty
    std::string Endereco;
    bool operator==(const TCliente&) const = default;
};

// A customer who owes an overdue note, with what it owes.
struct TDevedor {
    std::string Nome; // as last typed; both empty for the notes without issuer
    std::string CpfCnpj;
    TTotal EmAberto; // every note of it with a balance, overdue or not
    TTotal Vencido;  // those of them overdue
    // The late charges its notes printed with terms owe today (their exact
    // sum, rounded once), and what it owes today with them.
    int64_t Encargos = 0;
    int64_t ValorAtualizado() const { return EmAberto.Saldo + Encargos; }
    bool operator==(const TDevedor&) const = default;
};

// What is overdue today, in all and by how late.
struct TTotaisVencidas {
    TTotal Total;
    std::array<TTotal, FaixasAtraso> Faixas; // by FaixaAtraso of the days late
};

// The same, and who owes it.
struct TResumoVencidas : TTotaisVencidas {
    // The customers with an overdue note: the largest overdue balance first,
    // equal ones by name.
    std::vector<TDevedor> Devedores;
};

// The list of the overdue notes: those overdue today, the longest overdue
// first (the newest debt last). DiasAtraso tells how late each one is.
TFiltroNotas FiltroVencidas();

// A payment's reversal.
struct TEstorno {
    std::string Motivo;
    QDateTime EstornadoEm; // local time
    bool operator==(const TEstorno&) const = default;
};

// A payment of a note, as its receipt tells it.
struct TPagamento {
    int64_t Id = 0;   // the payment's number, in the order recorded: its receipt's number
    int64_t Nota = 0; // the note's id
    QDate Data;       // the day it was paid
    int64_t Centavos = 0;
    std::string Observacao; // may be empty
    QDateTime RegistradoEm; // local time
    // The note's open balance right after the payment was recorded, as its
    // receipt says it; 0 when it paid the note off.
    int64_t SaldoApos = 0;
    std::optional<TEstorno> Estorno; // none while it counts
    // What of Centavos paid the late charges, the rest the principal; and
    // what of the charges was waived, with the reason.
    int64_t MultaPaga = 0;
    int64_t JurosPagos = 0;
    int64_t Dispensado = 0;
    std::string MotivoDispensa{};
    int64_t Principal() const { return Centavos - MultaPaga - JurosPagos; }
    bool operator==(const TPagamento&) const = default;
};

// The payments an export writes: those of the notes a list's filter finds
// (its order aside), paid within the days given.
struct TFiltroPagamentos {
    TFiltroNotas Notas;
    std::optional<QDate> De;  // none: from the first
    std::optional<QDate> Ate; // none: to the last
};

// What of a payment or reversal the user has to change.
enum class TCampoPagamento {
    Nota,      // the note (not in the register)
    Pagamento, // the payment (not in the register, or already reversed)
    Valor,
    Data,
    Motivo,   // a reversal's
    Dispensa, // the charges waived with a payment, or why
};

struct TRecusaPagamento {
    TCampoPagamento Campo;
    std::string Mensagem;
    bool operator==(const TRecusaPagamento&) const = default;
};

// Late charges waived with a payment ("dispensa"), and why; none: Centavos 0.
struct TDispensa {
    int64_t Centavos = 0;
    std::string Motivo; // required with a waiver
    bool operator==(const TDispensa&) const = default;
};

// Why a payment of `centavos` on `data` cannot be recorded for the note
// today: an amount of zero or less, or above the note's open balance (a note
// paid off takes nothing); no date; a date before the note's issue date (a
// blank issue date sets no limit) or after today (a receipt cannot bear a
// date to come); a date before `ultimoPagamento`, the day of the note's
// latest payment not reversed. None when it can.
//
// Payments are taken in the order of their dates (the same day as the latest
// is in order): each receipt states the balance left after its payment, and
// a payment dated before one already receipted would make that receipt, and
// the history's balances, false. One made earlier is recorded by first
// reversing the later ones, or with the day it is recorded on.
//
// A note with late charges gives `devido`, what it owes on `data` before the
// payment (DevidoEm): the payment may then reach the principal and the
// charges less what is waived. A waiver (Centavos above zero) needs a reason
// and is at most the charges owed that day (a note without them takes none);
// a waiver below zero is refused.
std::optional<TRecusaPagamento> ConferirPagamento(const TNotaRegistrada& nota, int64_t centavos,
                                                  const QDate& data, const QDate& hoje,
                                                  const std::optional<QDate>& ultimoPagamento,
                                                  const std::optional<TDevido>& devido = {},
                                                  const TDispensa& dispensa = {});
// Why a reversal with this reason cannot be recorded (a blank reason).
std::optional<TRecusaPagamento> ConferirEstorno(const std::string& motivo);

// A payment or reversal refused, with what to change; its message says why.
// Nothing was written.
class ERecusaPagamento : public ERegistro {
public:
    explicit ERecusaPagamento(TRecusaPagamento recusa)
        : ERegistro(recusa.Mensagem), campo_(recusa.Campo) {}
    TCampoPagamento Campo() const { return campo_; }

private:
    TCampoPagamento campo_;
};

// What a backup holds, told before it is restored.
struct TResumoCopia {
    int64_t Notas = 0;
    std::optional<QDateTime> UltimaImpressao; // of its newest note; none when it has none
};

class TRegistro {
public:
    virtual ~TRegistro() = default;

    // Records every note of the job in one transaction, and keeps its issuer
    // as a customer; the moment of printing is the job's ImpressoEm, or
    // Agora(). Answers the new notes' ids in print order. A job without notes
    // records nothing; a job whose key the register already holds records
    // nothing again and answers the ids of the notes recorded under it.
    virtual std::vector<int64_t> Registrar(const TTrabalhoImpresso& trabalho) = 0;

    // Records that the note was printed again as a second copy ("2ª via") on
    // that printer or file, now. A second copy is no note of its own: its
    // note's SegundasVias counts it. ERegistro when there is no such note.
    // With `mostrada`, ERegistro too when the note with that id is not the
    // one shown (MesmaNota).
    virtual void RegistrarSegundaVia(int64_t nota, const std::string& impressora,
                                     const std::optional<TNotaMostrada>& mostrada = {}) = 0;

    // The note with that id; none when there is none.
    virtual std::optional<TNotaRegistrada> Nota(int64_t id) = 0;

    // One page of the list: at most `quantidade` notes after the first
    // `inicio`, in the filter's order (notes of equal value by when printed,
    // the newest job first).
    virtual std::vector<TNotaRegistrada> Listar(const TFiltroNotas& filtro, int64_t inicio,
                                                int quantidade) = 0;

    // The totals of the whole list the filter makes.
    virtual TTotaisNotas Totais(const TFiltroNotas& filtro) = 0;

    // Every note of the list, in its order, read at one moment (what another
    // copy of the program records meanwhile is not half in it).
    virtual void ParaCada(const TFiltroNotas& filtro,
                          const std::function<void(const TNotaRegistrada&)>& acao) = 0;

    // Customers whose name starts with the text (letter case and accents
    // aside), by name, at most `limite`.
    virtual std::vector<TCliente> Clientes(const std::string& inicioNome, int limite) = 0;

    // Records a payment of the note in one transaction, at the moment
    // Agora(), and answers its id. ERecusaPagamento, and nothing recorded,
    // when ConferirPagamento refuses it against the note and its payments as
    // they are at that moment, or when there is no such note.
    // With `mostrada`, ERecusaPagamento (TCampoPagamento::Nota) too when the
    // note with that id is not the one shown (MesmaNota).
    // On a note with late charges the payment, with the charges `dispensa`
    // waives, is split by the rule of uEncargos.h (DividirPagamento) over
    // the note's payments that count: the fine and interest it paid, the
    // waiver and its reason (its blanks around trimmed) are kept with it, and
    // the rest went to the principal, whose balance left is its SaldoApos.
    virtual int64_t RegistrarPagamento(int64_t nota, int64_t centavos, const QDate& data,
                                       const std::string& observacao,
                                       const std::optional<TNotaMostrada>& mostrada = {},
                                       const TDispensa& dispensa = {}) = 0;

    // What the note owes on the day (DevidoEm over its payments that count):
    // the principal open and, for a note with late charges, the fine and
    // interest; none when there is no such note.
    virtual std::optional<TDevido> Devido(int64_t nota, const QDate& dia) = 0;

    // Reverses the payment in one transaction, with the reason (its blanks
    // around trimmed) and the moment Agora(): the payment no longer counts,
    // and both are kept. ERecusaPagamento, and nothing recorded, for a blank
    // reason, a payment not in the register or one already reversed.
    // A payment is never changed, so on a note with late charges a payment
    // is not reversed while a later one that counts would, without it, have
    // split otherwise (its fine and interest were worked out on a principal
    // that included this one): ERecusaPagamento (TCampoPagamento::Pagamento)
    // names those later payments, to be reversed first, the latest first.
    // A reversal that changes no later split (a note without charges, or
    // later payments that paid principal alone either way) is taken.
    // With `mostrado`, ERecusaPagamento (TCampoPagamento::Pagamento) too
    // when the payment with that id is not the one shown: another note's, or
    // of another amount or day.
    virtual void EstornarPagamento(int64_t pagamento, const std::string& motivo,
                                   const std::optional<TPagamento>& mostrado = {}) = 0;

    // The payment with that id, with its reversal if any; none when there is none.
    virtual std::optional<TPagamento> Pagamento(int64_t id) = 0;

    // A note's payments in the order recorded, each with its reversal if any.
    virtual std::vector<TPagamento> Pagamentos(int64_t nota) = 0;

    // The payments the filter finds, by the day paid and then in the order
    // recorded, each with its note, read at one moment.
    virtual void ParaCadaPagamento(
        const TFiltroPagamentos& filtro,
        const std::function<void(const TPagamento&, const TNotaRegistrada&)>& acao) = 0;

    // What is overdue today (Hoje()), by how late and by customer. The notes
    // themselves are the list FiltroVencidas() makes.
    TResumoVencidas ResumoVencidas();
    // Its parts: the totals, in all and by how late (read in a time that does
    // not grow with the register), and the customers who owe them, each
    // customer with an overdue note at once (the order depends on the day,
    // so no index holds it: the list is read whole).
    virtual TTotaisVencidas TotaisVencidas() = 0;
    virtual std::vector<TDevedor> Devedores() = 0;
    // Whether the register holds a note printed with late charges (a
    // register without any shows and exports nothing of them).
    virtual bool ComEncargos() = 0;

    // A consistent copy of the register in the file (replaced when it exists,
    // only once the copy is whole and checked). ERegistro when the register
    // has no note yet.
    virtual void CopiarPara(const std::string& caminho) = 0;

    // Checks that the file is a register this program can restore: whole, a
    // register of this program, of this version or an older one. ERegistro
    // says what is wrong with it; the file is only read.
    virtual TResumoCopia ExaminarCopia(const std::string& caminho) = 0;

    // Replaces the register with the copy, after checking it as ExaminarCopia
    // does; the register replaced is kept, byte for byte and whatever state
    // it is in (a damaged one too), in a file of its own beside it, whose
    // path is answered (empty when there was no register). The ids the
    // register handed out are never handed out again after it. ERegistro,
    // and nothing changed, when the copy does not pass, when another copy of
    // the program has the register open, or when the register cannot be
    // kept aside or written; the message names the file it is about.
    virtual std::string Restaurar(const std::string& caminho) = 0;
};

// quiravel.db in the folder of the settings file.
std::string CaminhoRegistro(const std::string& caminhoIni);

// What the window says when a printed job could not be recorded: what
// failed and why, then that the note (or the `notas` notes) was printed but
// not recorded.
std::string TextoNaoRegistrado(const ERegistro& erro, int notas);

// The register's texts (module "uregistro").
TTabelaRecursos& RecursosRegistro();
// Steps that failed; "%1" the file.
inline constexpr TRecursoTexto sErroAbrirRegistro{RecursosRegistro, "serroabrirregistro"};
inline constexpr TRecursoTexto sErroLerRegistro{RecursosRegistro, "serrolerregistro"};
inline constexpr TRecursoTexto sErroGravarRegistro{RecursosRegistro, "serrogravarregistro"};
inline constexpr TRecursoTexto sErroCopiarRegistro{RecursosRegistro, "serrocopiarregistro"};
inline constexpr TRecursoTexto sErroRestaurarCopia{RecursosRegistro, "serrorestaurarcopia"};
inline constexpr TRecursoTexto sErroExportar{RecursosRegistro, "serroexportar"};
// Reasons, after the step and a colon.
inline constexpr TRecursoTexto sMotivoEmUso{RecursosRegistro, "smotivoemuso"};
inline constexpr TRecursoTexto sMotivoDanificado{RecursosRegistro, "smotivodanificado"};
inline constexpr TRecursoTexto sMotivoNaoRegistro{RecursosRegistro, "smotivonaoregistro"};
inline constexpr TRecursoTexto sMotivoVersaoNova{RecursosRegistro, "smotivoversaonova"};
inline constexpr TRecursoTexto sMotivoPastaSomenteLeitura{RecursosRegistro,
                                                          "smotivopastasomenteleitura"};
inline constexpr TRecursoTexto sMotivoErroDisco{RecursosRegistro, "smotivoerrodisco"};
// The register's code could not be loaded (registro/uFabricaRegistroSqlite.h).
inline constexpr TRecursoTexto sMotivoSemModulo{RecursosRegistro, "smotivosemmodulo"};
inline constexpr TRecursoTexto sMotivoNotaInexistente{RecursosRegistro, "smotivonotainexistente"};
inline constexpr TRecursoTexto sMotivoMesmoArquivo{RecursosRegistro, "smotivomesmoarquivo"};
inline constexpr TRecursoTexto sMotivoRegistroVazio{RecursosRegistro, "smotivoregistrovazio"};
// Restoring: "%1" the backup, "%2" the register; "%1" the file the register
// replaced was to be kept in.
inline constexpr TRecursoTexto sErroRestaurarNoRegistro{RecursosRegistro,
                                                        "serrorestaurarnoregistro"};
inline constexpr TRecursoTexto sErroGuardarRegistro{RecursosRegistro, "serroguardarregistro"};
inline constexpr TRecursoTexto sMotivoOutraCopiaAberta{RecursosRegistro, "smotivooutracopiaaberta"};
// Why a backup is not one this program wrote: "%1" the kind of object (one
// of sObjeto…), "%2" its name; "%1" a table and "%2" its column.
inline constexpr TRecursoTexto sMotivoObjetoAlheio{RecursosRegistro, "smotivoobjetoalheio"};
inline constexpr TRecursoTexto sMotivoObjetoMudado{RecursosRegistro, "smotivoobjetomudado"};
inline constexpr TRecursoTexto sMotivoObjetoFaltando{RecursosRegistro, "smotivoobjetofaltando"};
inline constexpr TRecursoTexto sObjetoTabela{RecursosRegistro, "sobjetotabela"};
inline constexpr TRecursoTexto sObjetoIndice{RecursosRegistro, "sobjetoindice"};
inline constexpr TRecursoTexto sObjetoGatilho{RecursosRegistro, "sobjetogatilho"};
inline constexpr TRecursoTexto sObjetoVisao{RecursosRegistro, "sobjetovisao"};
inline constexpr TRecursoTexto sMotivoValorAlheio{RecursosRegistro, "smotivovaloralheio"};
inline constexpr TRecursoTexto sMotivoReferenciaQuebrada{RecursosRegistro,
                                                         "smotivoreferenciaquebrada"};
inline constexpr TRecursoTexto sMotivoSomasErradas{RecursosRegistro, "smotivosomaserradas"};
// A write on a note or payment that is no longer the one shown: "%1" the
// note's number, "%2" its issuer, "%3" its amount; "%1" the payment's
// number, "%2" its amount, "%3" its date.
inline constexpr TRecursoTexto sNotaMudou{RecursosRegistro, "snotamudou"};
inline constexpr TRecursoTexto sPagamentoMudou{RecursosRegistro, "spagamentomudou"};
// What the window says after the error; "%1" the count of notes.
inline constexpr TRecursoTexto sNotaNaoRegistrada{RecursosRegistro, "snotanaoregistrada"};
inline constexpr TRecursoTexto sNotasNaoRegistradas{RecursosRegistro, "snotasnaoregistradas"};
// Situations.
inline constexpr TRecursoTexto sEmAberto{RecursosRegistro, "semaberto"};
inline constexpr TRecursoTexto sVencida{RecursosRegistro, "svencida"};
inline constexpr TRecursoTexto sPagaEmParte{RecursosRegistro, "spagaemparte"};
inline constexpr TRecursoTexto sPaga{RecursosRegistro, "spaga"};
// Refused payments and reversals; "%1", "%2" amounts or dates as the window
// writes them.
inline constexpr TRecursoTexto sPagamentoSemNota{RecursosRegistro, "spagamentosemnota"};
inline constexpr TRecursoTexto sPagamentoNaoPositivo{RecursosRegistro, "spagamentonaopositivo"};
inline constexpr TRecursoTexto sPagamentoNotaPaga{RecursosRegistro, "spagamentonotapaga"};
inline constexpr TRecursoTexto sPagamentoAcimaDoSaldo{RecursosRegistro, "spagamentoacimadosaldo"};
inline constexpr TRecursoTexto sPagamentoSemData{RecursosRegistro, "spagamentosemdata"};
inline constexpr TRecursoTexto sPagamentoAntesDaEmissao{RecursosRegistro,
                                                        "spagamentoantesdaemissao"};
inline constexpr TRecursoTexto sPagamentoFuturo{RecursosRegistro, "spagamentofuturo"};
inline constexpr TRecursoTexto sPagamentoForaDeOrdem{RecursosRegistro, "spagamentoforadeordem"};
inline constexpr TRecursoTexto sEstornoSemMotivo{RecursosRegistro, "sestornosemmotivo"};
inline constexpr TRecursoTexto sEstornoSemPagamento{RecursosRegistro, "sestornosempagamento"};
inline constexpr TRecursoTexto sEstornoRepetido{RecursosRegistro, "sestornorepetido"};
inline constexpr TRecursoTexto sPagamentoAcimaDoDevido{RecursosRegistro, "spagamentoacimadodevido"};
inline constexpr TRecursoTexto sDispensaNegativa{RecursosRegistro, "sdispensanegativa"};
inline constexpr TRecursoTexto sDispensaSemMotivo{RecursosRegistro, "sdispensasemmotivo"};
inline constexpr TRecursoTexto sDispensaAcimaDosEncargos{RecursosRegistro,
                                                         "sdispensaacimadosencargos"};
inline constexpr TRecursoTexto sEstornoComPosteriores{RecursosRegistro, "sestornocomposteriores"};
// The CSV's header row.
inline constexpr TRecursoTexto sColunaNumero{RecursosRegistro, "scolunanumero"};
inline constexpr TRecursoTexto sColunaParcela{RecursosRegistro, "scolunaparcela"};
inline constexpr TRecursoTexto sColunaEmitente{RecursosRegistro, "scolunaemitente"};
inline constexpr TRecursoTexto sColunaCpfCnpj{RecursosRegistro, "scolunacpfcnpj"};
inline constexpr TRecursoTexto sColunaEndereco{RecursosRegistro, "scolunaendereco"};
inline constexpr TRecursoTexto sColunaEmissao{RecursosRegistro, "scolunaemissao"};
inline constexpr TRecursoTexto sColunaVencimento{RecursosRegistro, "scolunavencimento"};
inline constexpr TRecursoTexto sColunaValor{RecursosRegistro, "scolunavalor"};
inline constexpr TRecursoTexto sColunaExtenso{RecursosRegistro, "scolunaextenso"};
inline constexpr TRecursoTexto sColunaPago{RecursosRegistro, "scolunapago"};
inline constexpr TRecursoTexto sColunaSaldo{RecursosRegistro, "scolunasaldo"};
inline constexpr TRecursoTexto sColunaSituacao{RecursosRegistro, "scolunasituacao"};
inline constexpr TRecursoTexto sColunaCredor{RecursosRegistro, "scolunacredor"};
inline constexpr TRecursoTexto sColunaCredorCpfCnpj{RecursosRegistro, "scolunacredorcpfcnpj"};
inline constexpr TRecursoTexto sColunaPraca{RecursosRegistro, "scolunapraca"};
inline constexpr TRecursoTexto sColunaImpressaEm{RecursosRegistro, "scolunaimpressaem"};
inline constexpr TRecursoTexto sColunaImpressora{RecursosRegistro, "scolunaimpressora"};
inline constexpr TRecursoTexto sColunaSegundasVias{RecursosRegistro, "scolunasegundasvias"};
// The payments CSV's header row, besides the columns above, and its yes and no.
inline constexpr TRecursoTexto sColunaRecibo{RecursosRegistro, "scolunarecibo"};
inline constexpr TRecursoTexto sColunaDataPagamento{RecursosRegistro, "scolunadatapagamento"};
inline constexpr TRecursoTexto sColunaNota{RecursosRegistro, "scolunanota"};
inline constexpr TRecursoTexto sColunaValorPago{RecursosRegistro, "scolunavalorpago"};
inline constexpr TRecursoTexto sColunaObservacao{RecursosRegistro, "scolunaobservacao"};
inline constexpr TRecursoTexto sColunaEstornado{RecursosRegistro, "scolunaestornado"};
inline constexpr TRecursoTexto sColunaMotivoEstorno{RecursosRegistro, "scolunamotivoestorno"};
inline constexpr TRecursoTexto sColunaEstornadoEm{RecursosRegistro, "scolunaestornadoem"};
// The columns of late charges, in a register that holds notes with terms.
inline constexpr TRecursoTexto sColunaMultaPercentual{RecursosRegistro, "scolunamultapercentual"};
inline constexpr TRecursoTexto sColunaJurosPercentual{RecursosRegistro, "scolunajurospercentual"};
inline constexpr TRecursoTexto sColunaEncargosDevidos{RecursosRegistro, "scolunaencargosdevidos"};
inline constexpr TRecursoTexto sColunaValorAtualizado{RecursosRegistro, "scolunavaloratualizado"};
inline constexpr TRecursoTexto sColunaPrincipalPago{RecursosRegistro, "scolunaprincipalpago"};
inline constexpr TRecursoTexto sColunaMultaPaga{RecursosRegistro, "scolunamultapaga"};
inline constexpr TRecursoTexto sColunaJurosPagos{RecursosRegistro, "scolunajurospagos"};
inline constexpr TRecursoTexto sColunaDispensado{RecursosRegistro, "scolunadispensado"};
inline constexpr TRecursoTexto sColunaMotivoDispensa{RecursosRegistro, "scolunamotivodispensa"};
inline constexpr TRecursoTexto sSim{RecursosRegistro, "ssim"};
inline constexpr TRecursoTexto sNao{RecursosRegistro, "snao"};

// The message of a failed step on a file, with a reason when there is one
// (one of the reasons above or of uArquivoIni's).
std::string MensagemRegistro(const TRecursoTexto& passo, const std::string& caminho,
                             const TRecursoTexto* motivo);
