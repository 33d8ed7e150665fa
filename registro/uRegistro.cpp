/*
 * Holds the register's texts and the checks and small builders around it that need no access to
 * the stored data. Before a payment or a reversal is recorded, its values pass through
 * ConferirPagamento or ConferirEstorno, which answer with the field to correct and the message to
 * show, or with nothing when the values are acceptable. The job builders turn printed notes into a
 * TTrabalhoImpresso, which carries a key of the form checked by ChaveTrabalhoValida once it is to
 * be recorded or kept. Today's date comes in as an argument, so the same inputs give the same
 * answer, and the table of texts is the one object shared between these functions.
 */
#include "registro/uRegistro.h"

#include "platform/core/uArquivoIni.h"
#include "platform/core/uCaminho.h"
#include "platform/core/uRelogio.h"
#include "registro/uArquivoNovo.h"
#include "textutil/uValor.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <span>

// The table is a local static, built at the first call, so a text asked for while other global
// objects are still being constructed finds it ready. Callers get a reference to that one table.
TTabelaRecursos& RecursosRegistro() {
    static TTabelaRecursos tabela(
        "uregistro",
        {
            {"serroabrirregistro", "Unable to open the register of notes \"%1\""},
            {"serrolerregistro", "Unable to read the register of notes \"%1\""},
            {"serrogravarregistro", "Unable to write to the register of notes \"%1\""},
            {"serrocopiarregistro", "Unable to make the backup \"%1\""},
            {"serrorestaurarcopia", "Unable to restore the backup \"%1\""},
            {"serroexportar", "Unable to export to \"%1\""},
            {"smotivoemuso", "another copy of the program, or another program, kept it busy "
                             "for too long"},
            {"smotivodanificado", "the file is damaged and was left as it is"},
            {"smotivonaoregistro", "the file is not a register of notes of this program, or it "
                                   "is damaged; it was left as it is"},
            {"smotivoversaonova", "a newer version of the program wrote it; it was left as it is"},
            {"smotivoerrodisco", "the disk could not be read or written"},
            {"smotivosemmodulo", "the part of the program that reads it is missing or "
                                 "damaged; install the program again"},
            {"smotivonotainexistente", "the register has no such note"},
            {"smotivomesmoarquivo", "it is the register itself"},
            {"smotivoregistrovazio", "no note has been recorded yet"},
            {"serrorestaurarnoregistro",
             "Unable to restore the backup \"%1\" over the register of notes \"%2\""},
            {"serroguardarregistro",
             "Unable to keep the register being replaced in \"%1\", so the backup was not "
             "restored"},
            {"smotivooutracopiaaberta",
             "another copy of the program has it open, on this computer or on another one "
             "that uses the same folder; close the other copies and try again"},
            {"smotivoobjetoalheio",
             "it holds %1, \"%2\", that this program does not make; it was left as it is"},
            {"smotivoobjetomudado",
             "it holds %1, \"%2\", that differs from the one this program makes; it was left "
             "as it is"},
            {"smotivoobjetofaltando",
             "it lacks %1, \"%2\", that this program makes; it was left as it is"},
            {"sobjetotabela", "a table"},
            {"sobjetoindice", "an index"},
            {"sobjetogatilho", "a trigger"},
            {"sobjetovisao", "a view"},
            {"smotivovaloralheio",
             "the table \"%1\" holds in its column \"%2\" a value that this program never "
             "writes there (a text longer than its field takes, or a value of another kind); "
             "it was left as it is"},
            {"smotivoreferenciaquebrada",
             "it has rows that refer to rows it does not have; it was left as it is"},
            {"smotivosomaserradas",
             "the totals it keeps do not add up to its notes and payments; it was left as it "
             "is"},
            {"snotamudou",
             "The note no. %1 of %2, R$ %3, as the list shows it, is no longer in the "
             "register: another copy of the program may have restored a backup meanwhile. "
             "Nothing was recorded; close the list of notes, open it again and choose the "
             "note once more."},
            {"spagamentomudou",
             "The payment no. %1 of R$ %2 on %3, as the list shows it, is no longer in the "
             "register: another copy of the program may have restored a backup meanwhile. "
             "Nothing was recorded; close the list of notes, open it again and choose the "
             "payment once more."},
            {"snotanaoregistrada", "The note was printed but not recorded among the issued notes."},
            {"snotasnaoregistradas",
             "The %1 notes were printed but not recorded among the issued notes."},
            {"semaberto", "Outstanding"},
            {"svencida", "Overdue"},
            {"spagaemparte", "Partly paid"},
            {"spaga", "Paid"},
            {"spagamentosemnota", "The note is not in the register."},
            {"spagamentonaopositivo", "The amount paid must be greater than zero."},
            {"spagamentonotapaga", "The note is already paid; it has no open balance."},
            {"spagamentoacimadosaldo",
             "The amount paid, R$\u00A0%1, is greater than the note's open balance, R$\u00A0%2."},
            {"spagamentosemdata", "Enter the date of the payment."},
            {"spagamentoantesdaemissao",
             "The date of the payment, %1, is before the note's issue date, %2."},
            {"spagamentofuturo",
             "The date of the payment, %1, is after today: a receipt cannot bear a date "
             "to come."},
            {"spagamentoforadeordem",
             "The date of the payment, %1, is before that of the note's latest payment, %2: "
             "the receipts already printed state the balance left after each payment, in the "
             "order of their dates. Date it %2 or later, or first reverse the later payment."},
            {"sestornosemmotivo", "Enter the reason for the reversal."},
            {"sestornosempagamento", "The payment is not in the register."},
            {"sestornorepetido", "The payment was already reversed on %1."},
            {"spagamentoacimadodevido",
             "The amount paid, R$\u00A0%1, is greater than what the note owes on %2, "
             "R$\u00A0%3: R$\u00A0%4 of principal and R$\u00A0%5 of fine and interest."},
            {"sdispensanegativa", "The charges waived cannot be less than zero."},
            {"sdispensasemmotivo", "Enter the reason for waiving the charges."},
            {"sdispensaacimadosencargos",
             "The charges waived, R$\u00A0%1, are more than the note's fine and interest on %2, "
             "R$\u00A0%3; the principal is never waived."},
            {"sestornocomposteriores",
             "The payment no. %1 cannot be reversed while the later payments of this note, "
             "no. %2, stand: the fine and interest they paid were worked out with this one "
             "counted. Reverse them first, the latest first, then this one, and record them "
             "again if they are to stand."},
            {"scolunanumero", "Number"},
            {"scolunaparcela", "Installment"},
            {"scolunaemitente", "Issuer"},
            {"scolunacpfcnpj", "Issuer's tax ID"},
            {"scolunaendereco", "Issuer's address"},
            {"scolunaemissao", "Issue date"},
            {"scolunavencimento", "Due date"},
            {"scolunavalor", "Amount"},
            {"scolunaextenso", "Amount in words"},
            {"scolunapago", "Paid"},
            {"scolunasaldo", "Open balance"},
            {"scolunasituacao", "Status"},
            {"scolunacredor", "Creditor"},
            {"scolunacredorcpfcnpj", "Creditor's tax ID"},
            {"scolunapraca", "Place of payment"},
            {"scolunaimpressaem", "Printed on"},
            {"scolunaimpressora", "Printer or file"},
            {"scolunasegundasvias", "Second copies"},
            {"scolunarecibo", "Receipt"},
            {"scolunadatapagamento", "Date paid"},
            {"scolunanota", "Note number"},
            {"scolunavalorpago", "Amount paid"},
            {"scolunaobservacao", "Remark"},
            {"scolunaestornado", "Reversed"},
            {"scolunamotivoestorno", "Reason for the reversal"},
            {"scolunaestornadoem", "Reversed on"},
            {"scolunamultapercentual", "Fine (%)"},
            {"scolunajurospercentual", "Interest a month (%)"},
            {"scolunaencargosdevidos", "Charges owed today"},
            {"scolunavaloratualizado", "Amount due today"},
            {"scolunaprincipalpago", "Principal paid"},
            {"scolunamultapaga", "Fine paid"},
            {"scolunajurospagos", "Interest paid"},
            {"scolunadispensado", "Charges waived"},
            {"scolunamotivodispensa", "Reason waived"},
            {"ssim", "Yes"},
            {"snao", "No"},
            // "%1 of %2": an installment's place in its carnê, as the CSV writes it.
            {"sparcelade", "%1 of %2"},
        });
    return tabela;
}

namespace {

// A namespace-scope object, so the table's function is handed over during start-up without a call
// from elsewhere.
const TRegistroRecursos registro(RecursosRegistro);

} // namespace

// Only the path is substituted, and only into the step's text; the reason is appended afterwards
// as it stands. A reason that has "%1" marks of its own therefore needs them filled by other
// means. With a reason the result reads: Unable to open the register of notes "…": the file is
// damaged and was left as it is.
std::string MensagemRegistro(const TRecursoTexto& passo, const std::string& caminho,
                             const TRecursoTexto* motivo) {
    QString mensagem =
        passo.TextoQt().arg(QDir::toNativeSeparators(QString::fromStdString(caminho)));
    if (motivo != nullptr) {
        mensagem += QStringLiteral(": ") + motivo->TextoQt();
    }
    return mensagem.toStdString();
}

// Takes the few values that MesmaNota later compares, so the two functions must cover the same
// fields.
TNotaMostrada NotaMostrada(const TNotaRegistrada& nota) {
    return {nota.Id, nota.Dados.Numero, nota.Dados.EmitenteNome, nota.Dados.Centavos};
}

// The id alone is not enough: after a backup is restored, the same id can belong to another note.
// If the list showed id 12 as note 77 of 150000 centavos and id 12 now holds note 80, the numbers
// differ and the answer is false, so a payment is not put on the wrong note.
bool MesmaNota(const TNotaRegistrada& registrada, const TNotaMostrada& mostrada) {
    return registrada.Id == mostrada.Id && registrada.Dados.Numero == mostrada.Numero &&
           registrada.Dados.EmitenteNome == mostrada.EmitenteNome &&
           registrada.Dados.Centavos == mostrada.Centavos;
}

TSituacao SituacaoNota(const TNotaRegistrada& nota, const QDate& hoje) {
    return Situacao(nota.Dados.Centavos, nota.Pago, nota.Dados.DataVencimento, hoje);
}

std::string TextoSituacao(TSituacao situacao) {
    switch (situacao) {
    case TSituacao::EmAberto:
        // Leaves the switch for the return at the end, which also answers for a value outside the
        // enumeration. With no default label, a compiler can warn when a new situation is added
        // without its text.
        break;
    case TSituacao::Vencida:
        return sVencida.Texto();
    case TSituacao::PagaEmParte:
        return sPagaEmParte.Texto();
    case TSituacao::Paga:
        return sPaga.Texto();
    }
    return sEmAberto.Texto();
}

// Calls the overload that takes the amounts and the due date, not itself.
int DiasAtraso(const TNotaRegistrada& nota, const QDate& hoje) {
    return DiasAtraso(nota.Dados.Centavos, nota.Pago, nota.Dados.DataVencimento, hoje);
}

TResumoVencidas TRegistro::ResumoVencidas() {
    TResumoVencidas resumo;
    // The cast makes the assignment fill only the inherited totals; Devedores belongs to the
    // derived type and is filled by the next statement.
    static_cast<TTotaisVencidas&>(resumo) = TotaisVencidas();
    resumo.Devedores = Devedores();
    return resumo;
}

TFiltroNotas FiltroVencidas() {
    TFiltroNotas filtro;
    filtro.Situacao = TFiltroSituacao::Vencidas;
    filtro.Ordem = TColunaNotas::Vencimento;
    // Ascending due dates put the longest overdue first: a note due on 14/11/2026 comes before one
    // due on 14/12/2026.
    filtro.Decrescente = false;
    return filtro;
}

namespace {

// An amount as the window writes it, "1.234,56"; a date, "14/12/2026".
QString Valor(int64_t centavos) {
    return QString::fromStdString(TextoCentavos(centavos));
}
QString Data(const QDate& data) {
    return data.toString(u"dd/MM/yyyy");
}

} // namespace

// The checks run in a fixed order and the first that fails is the answer, so one problem is
// reported at a time. `devido` must have been worked out for `data`, because the messages state it
// as what is owed on that date. Without `devido` the note is taken to have no charges.
std::optional<TRecusaPagamento> ConferirPagamento(const TNotaRegistrada& nota, int64_t centavos,
                                                  const QDate& data, const QDate& hoje,
                                                  const std::optional<QDate>& ultimoPagamento,
                                                  const std::optional<TDevido>& devido,
                                                  const TDispensa& dispensa) {
    const auto recusa = [](TCampoPagamento campo, const QString& mensagem) {
        return std::optional<TRecusaPagamento>({campo, mensagem.toStdString()});
    };
    if (centavos <= 0) {
        return recusa(TCampoPagamento::Valor, sPagamentoNaoPositivo.TextoQt());
    }
    if (dispensa.Centavos < 0) {
        return recusa(TCampoPagamento::Dispensa, sDispensaNegativa.TextoQt());
    }
    // A reason is required only when something is waived, and one made of blanks counts as
    // missing. A reason given with a waiver of zero is accepted.
    if (dispensa.Centavos > 0 && QString::fromStdString(dispensa.Motivo).trimmed().isEmpty()) {
        return recusa(TCampoPagamento::Dispensa, sDispensaSemMotivo.TextoQt());
    }
    // Must come before the comparisons: an invalid QDate sorts before the valid ones, so it would
    // pass the test against today, and would pass the others too on a note with no issue date and
    // no earlier payment.
    if (!data.isValid()) {
        return recusa(TCampoPagamento::Data, sPagamentoSemData.TextoQt());
    }
    // A payment dated today is accepted.
    if (data > hoje) {
        return recusa(TCampoPagamento::Data, sPagamentoFuturo.TextoQt().arg(Data(data)));
    }
    const std::optional<QDate>& emissao = nota.Dados.DataEmissao;
    // A note with a blank issue date skips this test; a payment on the day of issue passes.
    if (emissao && data < *emissao) {
        return recusa(TCampoPagamento::Data,
                      sPagamentoAntesDaEmissao.TextoQt().arg(Data(data), Data(*emissao)));
    }
    // Tested before the limits below, so that a settled note is reported as paid and not as an
    // amount above a balance of 0,00. It looks at the principal alone: once that is settled, no
    // payment is accepted, whatever charges are given.
    if (nota.Saldo() <= 0) {
        return recusa(TCampoPagamento::Valor, sPagamentoNotaPaga.TextoQt());
    }
    const int64_t encargos = devido ? devido->Encargos() : 0;
    // With no charges, any waiver above zero is refused here. A waiver equal to the charges is
    // allowed and leaves only the principal to pay.
    if (dispensa.Centavos > encargos) {
        return recusa(TCampoPagamento::Dispensa,
                      sDispensaAcimaDosEncargos.TextoQt().arg(Valor(dispensa.Centavos), Data(data),
                                                              Valor(encargos)));
    }
    // Without charges the limit is the open balance, read from the note because `devido` may be
    // absent.
    if (encargos == 0 && centavos > nota.Saldo()) {
        return recusa(TCampoPagamento::Valor,
                      sPagamentoAcimaDoSaldo.TextoQt().arg(Valor(centavos), Valor(nota.Saldo())));
    }
    // Charges above zero mean that `devido` is present, so it can be read here. With a principal
    // of 150000, charges of 3500 and a waiver of 1000, the limit is 152500 centavos: that amount
    // passes and 152501 is refused.
    if (encargos > 0 && centavos > devido->Principal + encargos - dispensa.Centavos) {
        return recusa(TCampoPagamento::Valor,
                      sPagamentoAcimaDoDevido.TextoQt().arg(
                          Valor(centavos), Data(data),
                          Valor(devido->Principal + encargos - dispensa.Centavos),
                          Valor(devido->Principal), Valor(encargos - dispensa.Centavos)));
    }
    // Equal dates pass, so several payments can be made on one day. An empty `ultimoPagamento`
    // means there is no earlier payment to respect.
    if (ultimoPagamento && data < *ultimoPagamento) {
        return recusa(TCampoPagamento::Data,
                      sPagamentoForaDeOrdem.TextoQt().arg(Data(data), Data(*ultimoPagamento)));
    }
    return std::nullopt;
}

// Judges the reason only; whether the payment exists or was already reversed cannot be told from
// this argument. Blanks are trimmed for the test alone, and the caller's text stays as typed.
std::optional<TRecusaPagamento> ConferirEstorno(const std::string& motivo) {
    if (QString::fromStdString(motivo).trimmed().isEmpty()) {
        return TRecusaPagamento{TCampoPagamento::Motivo, sEstornoSemMotivo.Texto()};
    }
    return std::nullopt;
}

std::string NovaChaveTrabalho() {
    // Id128 writes the UUID as 32 lower-case hexadecimal digits without braces or hyphens, the
    // form ChaveTrabalhoValida accepts. Another format would make new keys fail that check.
    return QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

// Capitals are refused, so a key has a single spelling and can be compared as plain text. The
// length test also rejects an empty key, which all_of alone would accept.
bool ChaveTrabalhoValida(std::string_view chave) {
    return chave.size() == 32 && std::all_of(chave.begin(), chave.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The zeros mark a note that is not part of a series. The job's key and moment of printing are not
// set here; they must be filled in before TPendentes::Guardar is called.
TTrabalhoImpresso TrabalhoAvulso(const TDadosNota& nota, const std::string& impressora) {
    return {{{nota, 0, 0}}, impressora};
}

// Notes keep their place in the whole series even when some were not printed: of 12 installments
// with only 3 and 4 printed, the job holds two notes, 3 of 12 and 4 of 12. As in TrabalhoAvulso,
// the key and moment of printing are left to the caller.
TTrabalhoImpresso TrabalhoCarne(const std::vector<TDadosNota>& parcelas,
                                const std::string& impressora,
                                const std::function<bool(int k)>& impressa) {
    TTrabalhoImpresso trabalho{{}, impressora};
    const int n = static_cast<int>(parcelas.size());
    for (int k = 1; k <= n; ++k) {
        // An empty function means that every installment was printed. `impressa` is asked with the
        // installment's number, which starts at 1, while the vector is indexed from 0.
        if (!impressa || impressa(k)) {
            trabalho.Notas.push_back({parcelas[static_cast<std::size_t>(k - 1)], k, n});
        }
    }
    return trabalho;
}

// The name is fixed, so copies of the program using the same settings file also share one
// register.
std::string CaminhoRegistro(const std::string& caminhoIni) {
    return CaminhoAoLado(caminhoIni, "quiravel.db");
}

std::string TextoNaoRegistrado(const ERegistro& erro, int notas) {
    // The singular text has no "%1", so the count is substituted only into the plural one.
    const std::string impressa = notas == 1
                                     ? sNotaNaoRegistrada.Texto()
                                     : sNotasNaoRegistradas.TextoQt().arg(notas).toStdString();
    // The error's message comes first and gets its full stop here; the blank line separates it
    // from the sentence saying that the printing itself was done.
    return erro.what() + std::string(".\n\n") + impressa;
}
