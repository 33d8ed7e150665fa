// Payments and their reversals in the SQLite register.
#include "platform/core/uRelogio.h"
#include "registro/sqlite/uConexaoSqlite.h"
#include "registro/sqlite/uNotasSqlite.h"
#include "textutil/uValor.h"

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
    Quantas
};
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
static_assert(EmOrdem(kColunasPagamentoSql));
const QString kColunasPagamento = ListaColunas(kColunasPagamentoSql);
// Where the note's columns start in a row of a payment and its note.
constexpr int kColunasDePagamento = static_cast<int>(TColunaPagamento::Quantas);
const QString kPagamentosEEstornos =
    QStringLiteral("pagamentos p LEFT JOIN estornos x ON x.pagamento_id = p.id");

TPagamento LerPagamento(const TComando& linha) {
    using enum TColunaPagamento;
    TPagamento pagamento;
    pagamento.Id = linha.Inteiro(Coluna(Id));
    pagamento.Nota = linha.Inteiro(Coluna(Nota));
    pagamento.Data = LerData(linha.Valor(Coluna(Data))).value_or(QDate());
    pagamento.Centavos = linha.Inteiro(Coluna(Centavos));
    pagamento.Observacao = linha.Texto(Coluna(Observacao));
    pagamento.RegistradoEm = LerMomento(linha.Valor(Coluna(RegistradoEm)).toString());
    pagamento.SaldoApos = linha.Inteiro(Coluna(SaldoApos));
    pagamento.MultaPaga = linha.Inteiro(Coluna(MultaPaga));
    pagamento.JurosPagos = linha.Inteiro(Coluna(JurosPagos));
    pagamento.Dispensado = linha.Inteiro(Coluna(Dispensado));
    pagamento.MotivoDispensa = linha.Texto(Coluna(MotivoDispensa));
    if (!linha.Valor(Coluna(EstornadoEm)).isNull()) {
        pagamento.Estorno = TEstorno{linha.Texto(Coluna(Motivo)),
                                     LerMomento(linha.Valor(Coluna(EstornadoEm)).toString())};
    }
    return pagamento;
}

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
    comando.Proxima();
    return pagamento;
}

} // namespace

int64_t TRegistroSqlite::RegistrarPagamento(int64_t nota, int64_t centavos, const QDate& data,
                                            const std::string& observacao,
                                            const std::optional<TNotaMostrada>& mostrada) {
    const auto semNota = [] {
        return ERecusaPagamento({TCampoPagamento::Nota, sPagamentoSemNota.Texto()});
    };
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
    if (mostrada && !MesmaNota(*registrada, *mostrada)) {
        throw ERecusaPagamento({TCampoPagamento::Nota, TextoNotaMudou(*mostrada)});
    }
    // The day of its latest payment that counts: a reversed one states no
    // balance that still holds.
    const std::optional<QDate> ultimoPagamento = LerData(
        TComando(conexao, sErroGravarRegistro,
                 QStringLiteral("SELECT max(p.data) FROM pagamentos p WHERE p.nota_id = :nota "
                                "AND NOT EXISTS (SELECT 1 FROM estornos e "
                                "WHERE e.pagamento_id = p.id)"))
            .ComInteiro(QStringLiteral(":nota"), nota)
            .Unico());
    if (std::optional<TRecusaPagamento> recusa =
            ConferirPagamento(*registrada, centavos, data, Hoje(), ultimoPagamento)) {
        throw ERecusaPagamento(std::move(*recusa));
    }
    const int64_t id =
        TComando(conexao, sErroGravarRegistro,
                 QStringLiteral("INSERT INTO pagamentos (nota_id, data, centavos, observacao, "
                                "registrado_em, saldo_apos) VALUES (:nota, :data, :centavos, "
                                ":observacao, :momento, :saldo) RETURNING id"))
            .ComInteiro(QStringLiteral(":nota"), nota)
            .ComData(QStringLiteral(":data"), data)
            .ComInteiro(QStringLiteral(":centavos"), centavos)
            .Com(QStringLiteral(":observacao"), Texto(observacao).trimmed())
            .Com(QStringLiteral(":momento"), momento)
            .ComInteiro(QStringLiteral(":saldo"), registrada->Saldo() - centavos)
            .Unico()
            .toLongLong();
    AtualizarCrescimentoEncargos(conexao, nota);
    transacao.Confirmar();
    return id;
}

void TRegistroSqlite::EstornarPagamento(int64_t pagamento, const std::string& motivo,
                                        const std::optional<TPagamento>& mostrado) {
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
    const std::optional<TPagamento> registrado =
        LerPagamentoPorId(conexao, sErroGravarRegistro, pagamento);
    if (!registrado) {
        throw semPagamento();
    }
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
    if (registrado->Estorno) {
        throw ERecusaPagamento(
            {TCampoPagamento::Pagamento,
             sEstornoRepetido.TextoQt()
                 .arg(registrado->Estorno->EstornadoEm.date().toString(u"dd/MM/yyyy"))
                 .toStdString()});
    }
    TComando(conexao, sErroGravarRegistro,
             QStringLiteral("INSERT INTO estornos (pagamento_id, motivo, estornado_em) "
                            "VALUES (:pagamento, :motivo, :momento)"))
        .ComInteiro(QStringLiteral(":pagamento"), pagamento)
        .Com(QStringLiteral(":motivo"), Texto(motivo).trimmed())
        .Com(QStringLiteral(":momento"), momento)
        .Executar();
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

void TRegistroSqlite::ParaCadaPagamento(
    const TFiltroPagamentos& filtro,
    const std::function<void(const TPagamento&, const TNotaRegistrada&)>& acao) {
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return;
    }
    const TFiltroSql sql = FiltroSql(*conexao, filtro.Notas, Hoje());
    QString periodo;
    if (filtro.De) {
        periodo += QStringLiteral(" AND p.data >= :de");
    }
    if (filtro.Ate) {
        periodo += QStringLiteral(" AND p.data <= :ate");
    }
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
        acao(LerPagamento(comando), LerNota(comando, kColunasDePagamento));
    }
}
