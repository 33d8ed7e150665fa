// Payments and their reversals in the SQLite register.
#include "platform/core/uRelogio.h"
#include "registro/sqlite/uConexaoSqlite.h"
#include "registro/sqlite/uNotasSqlite.h"
#include "textutil/uValor.h"

#include <QStringList>

#include <algorithm>
#include <span>
#include <vector>

using namespace RegistroSqlite;

// ---------------------------------------------------------------------------
// Payments.

namespace {

// The columns of a payment (p) and its reversal (x), in the order a row
// holds them.
enum class TColunaPagamento {
    Id,
    Nota,
    Data,
    Centavos,
    Observacao,
    RegistradoEm,
    SaldoApos,
    Motivo,
    EstornadoEm,
    MultaPaga,
    JurosPagos,
    Dispensado,
    MotivoDispensa,
    // Not a column but the count of those above it, 13, which is also the position where the
    // note's columns start in a row that holds both.
    Quantas
};
// A new column needs an entry both here and in the enum, at the same place: LerPagamento finds a
// value by its enumerator's number, while the SELECT list is built from this table.
constexpr TColunaSql<TColunaPagamento> kColunasPagamentoSql[] = {
    {TColunaPagamento::Id, "p.id"},
    {TColunaPagamento::Nota, "p.nota_id"},
    {TColunaPagamento::Data, "p.data"},
    {TColunaPagamento::Centavos, "p.centavos"},
    {TColunaPagamento::Observacao, "p.observacao"},
    {TColunaPagamento::RegistradoEm, "p.registrado_em"},
    {TColunaPagamento::SaldoApos, "p.saldo_apos"},
    {TColunaPagamento::Motivo, "x.motivo"},
    {TColunaPagamento::EstornadoEm, "x.estornado_em"},
    {TColunaPagamento::MultaPaga, "p.multa_paga"},
    {TColunaPagamento::JurosPagos, "p.juros_pagos"},
    {TColunaPagamento::Dispensado, "p.dispensado"},
    {TColunaPagamento::MotivoDispensa, "p.motivo_dispensa"},
};
// Stops the build if EmOrdem rejects the table, since two swapped entries would otherwise put one
// column's value in another's field without an error.
static_assert(EmOrdem(kColunasPagamentoSql));
const QString kColunasPagamento = ListaColunas(kColunasPagamentoSql);
// Where the note's columns start in a row of a payment and its note.
constexpr int kColunasDePagamento = static_cast<int>(TColunaPagamento::Quantas);
// The LEFT JOIN keeps the payments never reversed, whose x columns then come back NULL. A payment
// with two rows in estornos would come out twice, which is one reason EstornarPagamento refuses a
// second reversal.
const QString kPagamentosEEstornos =
    QStringLiteral("pagamentos p LEFT JOIN estornos x ON x.pagamento_id = p.id");

// The row must start with kColunasPagamento: the positions count from column 0, unlike LerNota,
// which can be given a start.
TPagamento LerPagamento(const TComando& linha) {
    using enum TColunaPagamento;
    TPagamento pagamento;
    pagamento.Id = linha.Inteiro(Coluna(Id));
    pagamento.Nota = linha.Inteiro(Coluna(Nota));
    // A date that cannot be read becomes an invalid QDate, and the rest of the row is still read.
    pagamento.Data = LerData(linha.Valor(Coluna(Data))).value_or(QDate());
    pagamento.Centavos = linha.Inteiro(Coluna(Centavos));
    pagamento.Observacao = linha.Texto(Coluna(Observacao));
    pagamento.RegistradoEm = LerMomento(linha.Valor(Coluna(RegistradoEm)).toString());
    pagamento.SaldoApos = linha.Inteiro(Coluna(SaldoApos));
    pagamento.MultaPaga = linha.Inteiro(Coluna(MultaPaga));
    pagamento.JurosPagos = linha.Inteiro(Coluna(JurosPagos));
    pagamento.Dispensado = linha.Inteiro(Coluna(Dispensado));
    pagamento.MotivoDispensa = linha.Texto(Coluna(MotivoDispensa));
    // The moment of the reversal, not its reason, tells whether there is one: it is NULL when the
    // LEFT JOIN found no row, and Estorno then stays empty.
    if (!linha.Valor(Coluna(EstornadoEm)).isNull()) {
        pagamento.Estorno = TEstorno{linha.Texto(Coluna(Motivo)),
                                     LerMomento(linha.Valor(Coluna(EstornadoEm)).toString())};
    }
    return pagamento;
}

// Finds reversed payments too, with Estorno filled in; callers that need a payment that still
// counts must look at it.
std::optional<TPagamento> LerPagamentoPorId(TConexaoSqlite& conexao, const TRecursoTexto& passo,
                                            int64_t id) {
    TComando comando(conexao, passo,
                     QStringLiteral("SELECT ") + kColunasPagamento + QStringLiteral(" FROM ") +
                         kPagamentosEEstornos + QStringLiteral(" WHERE p.id = :id"));
    comando.ComInteiro(QStringLiteral(":id"), id).Executar();
    if (!comando.Proxima()) {
        return std::nullopt;
    }
    TPagamento pagamento = LerPagamento(comando);
    // Steps past the one row an id can give, so the SELECT reaches its end; SQLite keeps a
    // statement's read open while it stands on a row.
    comando.Proxima();
    return pagamento;
}

// A note's payment that counts, as the rule of charges takes it, with its id
// and the split kept with it.
struct TPagamentoQueConta {
    // Lets RecusarEstornoComPosteriores find the payment being reversed in the list and name the
    // later ones in its message.
    int64_t Id = 0;
    TPagamentoEncargos Pagamento;
    // The fine and interest as stored when the payment was recorded, not worked out again, so that
    // they can be compared with what the rule gives now.
    int64_t MultaPaga = 0;
    int64_t JurosPagos = 0;
};

// The note's payments not reversed, in the order they were made: by day, the
// same day's in the order recorded.
std::vector<TPagamentoQueConta> LerPagamentosQueContam(TConexaoSqlite& conexao,
                                                       const TRecursoTexto& passo, int64_t nota) {
    // The order matters to the callers: RegistrarPagamento takes the last element as the latest
    // payment day, and the rule of charges goes through the payments in this sequence. The id
    // settles the order within a day.
    TComando comando(conexao, passo,
                     QStringLiteral("SELECT p.id, p.data, p.centavos, p.dispensado, p.multa_paga, "
                                    "p.juros_pagos FROM pagamentos p WHERE p.nota_id = :nota "
                                    "AND NOT EXISTS (SELECT 1 FROM estornos e "
                                    "WHERE e.pagamento_id = p.id) ORDER BY p.data, p.id"));
    comando.ComInteiro(QStringLiteral(":nota"), nota).Executar();
    std::vector<TPagamentoQueConta> pagamentos;
    while (comando.Proxima()) {
        // Positions follow the SELECT above and not TColunaPagamento: 1 to 3 fill the inner
        // TPagamentoEncargos, and 4 and 5 the kept fine and interest. A change to the column list
        // must be made here too.
        pagamentos.push_back(
            {comando.Inteiro(0),
             {LerData(comando.Valor(1)).value_or(QDate()), comando.Inteiro(2), comando.Inteiro(3)},
             comando.Inteiro(4),
             comando.Inteiro(5)});
    }
    return pagamentos;
}

// Keeps the order and the count, so an index into the result is also an index into `contam`.
std::vector<TPagamentoEncargos> SoPagamentos(std::span<const TPagamentoQueConta> contam) {
    std::vector<TPagamentoEncargos> pagamentos;
    pagamentos.reserve(contam.size());
    for (const TPagamentoQueConta& p : contam) {
        pagamentos.push_back(p.Pagamento);
    }
    return pagamentos;
}

// The amount is the note's whole Centavos and not its Saldo(): the payments go to the rule of
// charges beside it, and a balance would take them off twice.
TNotaEncargos NotaEncargos(const TNotaRegistrada& nota) {
    return {nota.Dados.Centavos, nota.Dados.DataVencimento, nota.Encargos};
}

// Brings the note's kept growth of charges (encargos_base, TCrescimentoEncargos)
// up to its payments that count, in the transaction that recorded or reversed
// one; nothing for a note without terms.
void AtualizarCrescimentoEncargos(TConexaoSqlite& conexao, int64_t id) {
    // The terms are read first, so a note without them costs no reading of payments. A note that
    // is not found is passed over without an error.
    const std::optional<TNotaRegistrada> nota = LerNotaPorId(conexao, sErroGravarRegistro, id);
    if (!nota || nota->Encargos.Nenhum()) {
        return;
    }
    // Read from the database again rather than passed in, so this must run after the payment or
    // the reversal has been inserted; run earlier, it would keep the growth as it was before.
    const std::vector<TPagamentoEncargos> pagamentos =
        SoPagamentos(LerPagamentosQueContam(conexao, sErroGravarRegistro, id));
    // LinhaEncargos adds to this base the balance times the rate times the days: a base of 5000, a
    // product of 300 and 10 days give 8000. A base left from before the payment would not fit the
    // new balance. IS NOT also compares NULL, so a NULL base gets written where <> would skip it,
    // and an equal base causes no write.
    TComando(conexao, sErroGravarRegistro,
             QStringLiteral("UPDATE notas SET encargos_base = :base WHERE id = :nota"
                            " AND encargos_base IS NOT :base"))
        .ComInteiro(QStringLiteral(":base"),
                    CrescimentoEncargos(NotaEncargos(*nota), pagamentos).NoEfetivo)
        .ComInteiro(QStringLiteral(":nota"), id)
        .Executar();
}

} // namespace

// Gives nothing both when there is no connection and when the note is not found, so a caller
// cannot tell the two apart. It only reads, outside any transaction opened here.
std::optional<TDevido> TRegistroSqlite::Devido(int64_t nota, const QDate& dia) {
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return std::nullopt;
    }
    // What the dialog proposes; a payment is checked again against the
    // register as it is when it is recorded.
    const std::optional<TNotaRegistrada> registrada =
        LerNotaPorId(*conexao, sErroLerRegistro, nota);
    if (!registrada) {
        return std::nullopt;
    }
    // Without terms the day does not matter: the balance is what is owed, with no charges, even
    // after the due date.
    if (registrada->Encargos.Nenhum()) {
        return TDevido{registrada->Saldo(), 0, 0};
    }
    const std::vector<TPagamentoEncargos> pagamentos =
        SoPagamentos(LerPagamentosQueContam(*conexao, sErroLerRegistro, nota));
    return DevidoEm(NotaEncargos(*registrada), pagamentos, dia);
}

// Every check on the note and its payments is made inside the transaction that inserts the
// payment, and a refusal is thrown before anything is written. Returns the new payment's id.
int64_t TRegistroSqlite::RegistrarPagamento(int64_t nota, int64_t centavos, const QDate& data,
                                            const std::string& observacao,
                                            const std::optional<TNotaMostrada>& mostrada,
                                            const TDispensa& dispensa) {
    const auto semNota = [] {
        return ERecusaPagamento({TCampoPagamento::Nota, sPagamentoSemNota.Texto()});
    };
    // With no connection to write to, the caller gets the same refusal as for a note that is not
    // found.
    TConexaoSqlite* aberta = ConectarExistenteParaGravar();
    if (aberta == nullptr) {
        throw semNota();
    }
    TConexaoSqlite& conexao = *aberta;
    const QString momento = Agora_();
    // The note as it is once no other copy of the program may write: the
    // balance checked is the one the payment is taken from.
    TTransacao transacao(conexao, sErroGravarRegistro);
    const std::optional<TNotaRegistrada> registrada =
        LerNotaPorId(conexao, sErroGravarRegistro, nota);
    if (!registrada) {
        throw semNota();
    }
    // Guards against paying a note that changed since the user saw it. A caller that passes no
    // `mostrada` skips this check.
    if (mostrada && !MesmaNota(*registrada, *mostrada)) {
        throw ERecusaPagamento({TCampoPagamento::Nota, TextoNotaMudou(*mostrada)});
    }
    // The payments that count, in the order made: the latest one's day, and
    // what the rule of charges splits the new payment against. A reversed
    // one states no balance that still holds.
    const std::vector<TPagamentoEncargos> contam =
        SoPagamentos(LerPagamentosQueContam(conexao, sErroGravarRegistro, nota));
    // The list is ordered by day, so its last element has the latest one. With no payments that
    // count there is no such day to check against.
    const std::optional<QDate> ultimoPagamento =
        contam.empty() ? std::nullopt : std::optional<QDate>(contam.back().Data);
    const bool comEncargos = !registrada->Encargos.Nenhum();
    std::optional<TDivisaoPagamento> divisao;
    // The split needs a real day to count to, so an invalid date leaves `divisao` empty and goes
    // on to ConferirPagamento as it is.
    if (comEncargos && data.isValid()) {
        // A negative waiver enters the split as 0, while ConferirPagamento below still receives
        // `dispensa` as the caller gave it.
        divisao = DividirPagamento(NotaEncargos(*registrada), contam, data, centavos,
                                   std::max<int64_t>(dispensa.Centavos, 0));
    }
    // Receives what was owed before this payment, taken from the split, so the check and the
    // amounts stored come from the same calculation. It must stay ahead of the INSERT, which does
    // no checking of its own.
    if (std::optional<TRecusaPagamento> recusa = ConferirPagamento(
            *registrada, centavos, data, Hoje(), ultimoPagamento,
            divisao ? std::optional<TDevido>(divisao->Antes) : std::nullopt, dispensa)) {
        throw ERecusaPagamento(std::move(*recusa));
    }
    // Without a split all three amounts are 0 and the whole payment goes to the principal.
    const int64_t multa = divisao ? divisao->Multa : 0;
    const int64_t juros = divisao ? divisao->Juros : 0;
    // The waiver stored is the one the split applied, which may not be the amount asked for; the
    // reason is kept only when that is above 0.
    const int64_t dispensado = divisao ? divisao->Dispensado() : 0;
    const QString motivoDispensa =
        dispensado > 0 ? Texto(dispensa.Motivo).trimmed() : QString(QStringLiteral(""));
    // Only the part that is neither fine nor interest lowers the balance: with 100000 open, a
    // payment of 10500 that holds 200 of fine and 300 of interest leaves 100000 - (10500 - 200 -
    // 300) = 90000 in saldo_apos. The waived amount does not enter this sum. RETURNING hands back
    // the new id in the same statement.
    const int64_t id =
        TComando(conexao, sErroGravarRegistro,
                 QStringLiteral("INSERT INTO pagamentos (nota_id, data, centavos, observacao, "
                                "registrado_em, saldo_apos, multa_paga, juros_pagos, dispensado, "
                                "motivo_dispensa) VALUES (:nota, :data, :centavos, :observacao, "
                                ":momento, :saldo, :multa, :juros, :dispensado, :motivo) "
                                "RETURNING id"))
            .ComInteiro(QStringLiteral(":nota"), nota)
            .ComData(QStringLiteral(":data"), data)
            .ComInteiro(QStringLiteral(":centavos"), centavos)
            .Com(QStringLiteral(":observacao"), Texto(observacao).trimmed())
            .Com(QStringLiteral(":momento"), momento)
            .ComInteiro(QStringLiteral(":saldo"), registrada->Saldo() - (centavos - multa - juros))
            .ComInteiro(QStringLiteral(":multa"), multa)
            .ComInteiro(QStringLiteral(":juros"), juros)
            .ComInteiro(QStringLiteral(":dispensado"), dispensado)
            .Com(QStringLiteral(":motivo"), motivoDispensa)
            .Unico()
            .toLongLong();
    // Between the INSERT and Confirmar, so that the payment and the note's new base are committed
    // together.
    AtualizarCrescimentoEncargos(conexao, nota);
    transacao.Confirmar();
    return id;
}

namespace {

// Refuses the reversal of the payment, one that counts, when a later payment
// of its note that counts would have split otherwise without it: a payment
// is never changed, and its kept fine and interest would no longer be the
// rule's, nor the principal kept the one the rule leaves open.
void RecusarEstornoComPosteriores(TConexaoSqlite& conexao, const TPagamento& estornado) {
    const std::optional<TNotaRegistrada> nota =
        LerNotaPorId(conexao, sErroGravarRegistro, estornado.Nota);
    // Without terms no payment has a fine or interest to split off, so any of them can be reversed
    // whatever came after.
    if (!nota || nota->Encargos.Nenhum()) {
        return;
    }
    const std::vector<TPagamentoQueConta> contam =
        LerPagamentosQueContam(conexao, sErroGravarRegistro, estornado.Nota);
    const auto posicao = std::find_if(contam.begin(), contam.end(),
                                      [&](const auto& p) { return p.Id == estornado.Id; });
    // The latest payment that counts has nothing after it to upset, so it passes. This makes
    // reversing from the latest backwards a way through for the payments refused below. The test
    // against end() comes first because `posicao + 1` is not valid there.
    if (posicao == contam.end() || posicao + 1 == contam.end()) {
        return;
    }
    // The payments as they would stand after the reversal, in the same order. With ids 3, 5 and 8
    // and 5 being reversed, `sem` holds 3 and 8.
    std::vector<TPagamentoQueConta> sem(contam.begin(), posicao);
    sem.insert(sem.end(), posicao + 1, contam.end());
    const std::vector<TDivisaoPagamento> divisoes =
        DivisoesPagamentos(NotaEncargos(*nota), SoPagamentos(sem));
    // The removed payment's old index is where the later ones now start: in that example it is 1,
    // and sem[1] is payment 8. Those before it are not compared, as nothing ahead of them changes.
    const std::size_t antes = static_cast<std::size_t>(posicao - contam.begin());
    bool mudaria = false;
    for (std::size_t i = antes; i < sem.size(); ++i) {
        const TDivisaoPagamento& d = divisoes[i];
        // One difference from the kept split is enough, as is a split the rule no longer accepts.
        // If payment 8 was stored with a fine of 0 and the rule, without payment 5, gives it 200,
        // the reversal is refused.
        mudaria = mudaria || !d.Aceitavel() || d.Multa != sem[i].MultaPaga ||
                  d.Juros != sem[i].JurosPagos || d.Dispensado() != sem[i].Pagamento.Dispensado;
    }
    if (!mudaria) {
        return;
    }
    // Names all the later payments that count, including those whose own split would stay the
    // same.
    QStringList posteriores;
    for (std::size_t i = antes; i < sem.size(); ++i) {
        posteriores << QString::number(sem[i].Id);
    }
    throw ERecusaPagamento(
        {TCampoPagamento::Pagamento,
         sEstornoComPosteriores.TextoQt()
             .arg(QString::number(estornado.Id), posteriores.join(QStringLiteral(", ")))
             .toStdString()});
}

} // namespace

// The payment's row is left as it is: a reversal is a row of its own in estornos, and the queries
// for payments that count leave out those that have one.
void TRegistroSqlite::EstornarPagamento(int64_t pagamento, const std::string& motivo,
                                        const std::optional<TPagamento>& mostrado) {
    // The reason can be judged without the register, so a bad one is refused before connecting or
    // opening a transaction.
    if (std::optional<TRecusaPagamento> recusa = ConferirEstorno(motivo)) {
        throw ERecusaPagamento(std::move(*recusa));
    }
    const auto semPagamento = [] {
        return ERecusaPagamento({TCampoPagamento::Pagamento, sEstornoSemPagamento.Texto()});
    };
    TConexaoSqlite* aberta = ConectarExistenteParaGravar();
    if (aberta == nullptr) {
        throw semPagamento();
    }
    TConexaoSqlite& conexao = *aberta;
    const QString momento = Agora_();
    TTransacao transacao(conexao, sErroGravarRegistro);
    // Read inside the transaction, so the state the checks below see is the one the INSERT acts
    // on.
    const std::optional<TPagamento> registrado =
        LerPagamentoPorId(conexao, sErroGravarRegistro, pagamento);
    if (!registrado) {
        throw semPagamento();
    }
    // Compares the note, the amount and the day, which identify the payment to the user; a
    // different remark or waiver does not stop the reversal. Without `mostrado` nothing is
    // compared.
    if (mostrado &&
        (registrado->Nota != mostrado->Nota || registrado->Centavos != mostrado->Centavos ||
         registrado->Data != mostrado->Data)) {
        throw ERecusaPagamento({TCampoPagamento::Pagamento,
                                sPagamentoMudou.TextoQt()
                                    .arg(QString::number(mostrado->Id),
                                         QString::fromStdString(TextoCentavos(mostrado->Centavos)),
                                         mostrado->Data.toString(u"dd/MM/yyyy"))
                                    .toStdString()});
    }
    // Must come before the check on later payments, which expects a payment that still counts and
    // would let a reversed one through because it is not in the list.
    if (registrado->Estorno) {
        throw ERecusaPagamento(
            {TCampoPagamento::Pagamento,
             sEstornoRepetido.TextoQt()
                 .arg(registrado->Estorno->EstornadoEm.date().toString(u"dd/MM/yyyy"))
                 .toStdString()});
    }
    // Must run before the INSERT: once the reversal is stored, the payment is no longer among
    // those that count, and the check would return without comparing anything.
    RecusarEstornoComPosteriores(conexao, *registrado);
    TComando(conexao, sErroGravarRegistro,
             QStringLiteral("INSERT INTO estornos (pagamento_id, motivo, estornado_em) "
                            "VALUES (:pagamento, :motivo, :momento)"))
        .ComInteiro(QStringLiteral(":pagamento"), pagamento)
        .Com(QStringLiteral(":motivo"), Texto(motivo).trimmed())
        .Com(QStringLiteral(":momento"), momento)
        .Executar();
    // Runs after the INSERT so that the reversed payment is already left out of the growth, and
    // before Confirmar so that both changes are committed together.
    AtualizarCrescimentoEncargos(conexao, registrado->Nota);
    transacao.Confirmar();
}

std::optional<TPagamento> TRegistroSqlite::Pagamento(int64_t id) {
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return std::nullopt;
    }
    return LerPagamentoPorId(*conexao, sErroLerRegistro, id);
}

// Includes the reversed payments, in the order recorded and not by day, unlike
// LerPagamentosQueContam. An empty list can also mean that there was no connection.
std::vector<TPagamento> TRegistroSqlite::Pagamentos(int64_t nota) {
    std::vector<TPagamento> pagamentos;
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return pagamentos;
    }
    TComando comando(*conexao, sErroLerRegistro,
                     QStringLiteral("SELECT ") + kColunasPagamento + QStringLiteral(" FROM ") +
                         kPagamentosEEstornos +
                         QStringLiteral(" WHERE p.nota_id = :nota ORDER BY p.id"));
    comando.ComInteiro(QStringLiteral(":nota"), nota).Executar();
    while (comando.Proxima()) {
        pagamentos.push_back(LerPagamento(comando));
    }
    return pagamentos;
}

// Hands over one row at a time instead of building a list, so memory does not grow with the
// register. Reversed payments are included, and `acao` has to look at Estorno if it adds up
// amounts.
void TRegistroSqlite::ParaCadaPagamento(
    const TFiltroPagamentos& filtro,
    const std::function<void(const TPagamento&, const TNotaRegistrada&)>& acao) {
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return;
    }
    // Has to use the same connection as the query below: a filter with text leaves the issuers
    // found in that connection's temporary table, which the conditions read.
    const TFiltroSql sql = FiltroSql(*conexao, filtro.Notas, Hoje());
    // Both ends are included and either may be absent: from the 1st to the 31st takes in payments
    // of both days. The placeholders are in the SQL only when their date is given, so the two
    // tests that bind them further down must match these.
    QString periodo;
    if (filtro.De) {
        periodo += QStringLiteral(" AND p.data >= :de");
    }
    if (filtro.Ate) {
        periodo += QStringLiteral(" AND p.data <= :ate");
    }
    // The aliases n and t are needed by ColunasNota and by the filter's conditions. Only the
    // filter's conditions are used, not its order: rows come by payment day, then by id.
    TComando comando(*conexao, sErroLerRegistro,
                     QStringLiteral("SELECT ") + kColunasPagamento + QStringLiteral(", ") +
                         ColunasNota() + QStringLiteral(" FROM ") + kPagamentosEEstornos +
                         QStringLiteral(" JOIN notas n ON n.id = p.nota_id"
                                        " JOIN trabalhos t ON t.id = n.trabalho_id WHERE ") +
                         sql.Onde() + periodo + QStringLiteral(" ORDER BY p.data, p.id"));
    sql.Ligar(comando);
    if (filtro.De) {
        comando.ComData(QStringLiteral(":de"), filtro.De);
    }
    if (filtro.Ate) {
        comando.ComData(QStringLiteral(":ate"), filtro.Ate);
    }
    comando.Executar();
    while (comando.Proxima()) {
        // The note's columns follow the payment's 13, so LerNota starts at column 13. `acao` runs
        // while the SELECT is still open, and an exception from it ends the walk.
        acao(LerPagamento(comando), LerNota(comando, kColunasDePagamento));
    }
}
