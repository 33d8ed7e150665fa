// What is overdue in the SQLite register, and who owes it.
#include "platform/core/uRelogio.h"
#include "registro/sqlite/uConexaoSqlite.h"
#include "registro/sqlite/uNotasSqlite.h"

#include <algorithm>
#include <tuple>
#include <vector>

using namespace RegistroSqlite;

// What is overdue, from the sums kept by due date: what is overdue is what
// has a balance less what of it is not yet due. Of the ages, those up to 90
// days add the due dates of the last 90 days; over 90 is the rest.
TResumoVencidas TRegistroSqlite::ResumoVencidas() {
    TResumoVencidas resumo;
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return resumo;
    }
    const QDate hoje = Hoje();
    const TFiltroSql todas = FiltroSql(*conexao, {}, hoje);
    resumo.Total =
        (SomasDoTexto(*conexao, todas) - AVencerDoTexto(*conexao, todas).Somas).ComSaldo();

    TComando recentes(
        *conexao, sErroLerRegistro,
        QStringLiteral("SELECT ") + SqlSituacao::Faixa({{}, {}, QStringLiteral("v.dia")}) +
            QStringLiteral(" AS faixa, coalesce(sum(v.notas), 0), coalesce(sum(v.centavos), 0),"
                           " coalesce(sum(v.pago), 0), coalesce(sum(v.pagas), 0),"
                           " coalesce(sum(v.centavos_pagas), 0) FROM vencimentos v"
                           " WHERE v.dia >= :inicio AND v.dia < :hoje GROUP BY faixa"));
    recentes.Com(QStringLiteral(":hoje"), hoje.toString(kDataIso))
        .Com(QStringLiteral(":inicio"), InicioFaixa(FaixasAtraso - 2, hoje).toString(kDataIso));
    for (const auto& [nome, valor] : SqlSituacao::ValoresFaixas(hoje)) {
        recentes.Com(nome, valor);
    }
    recentes.Executar();
    TTotal antigas = resumo.Total;
    while (recentes.Proxima()) {
        const int64_t faixa = recentes.Inteiro(0);
        if (faixa >= 0 && faixa < FaixasAtraso - 1) {
            TTotal& total = resumo.Faixas[static_cast<std::size_t>(faixa)];
            total = LerSomas(recentes, 1).ComSaldo();
            antigas = antigas - total;
        }
    }
    resumo.Faixas[FaixasAtraso - 1] = antigas;

    // Each customer's balance, less what of it is not overdue; the notes of
    // no customer (with neither name nor document) are summed from themselves.
    const QString somasAVencer =
        QStringLiteral("count(*) AS notas, sum(n.centavos) AS centavos, sum(n.pago) AS pago, "
                       "count(*) FILTER (WHERE %1) AS pagas, "
                       "coalesce(sum(n.centavos) FILTER (WHERE %1), 0) AS centavos_pagas")
            .arg(SqlSituacao::Quitada(ColunasSituacaoNota()));
    const QString somasDoJunto =
        QStringLiteral("coalesce(a.notas, 0), coalesce(a.centavos, 0), coalesce(a.pago, 0), "
                       "coalesce(a.pagas, 0), coalesce(a.centavos_pagas, 0)");
    TComando devedores(
        *conexao, sErroLerRegistro,
        QStringLiteral("SELECT c.nome, c.cpf_cnpj, c.nome_busca, c.notas, c.centavos, c.pago, "
                       "c.pagas, c.centavos_pagas, ") +
            somasDoJunto + QStringLiteral(" FROM clientes c LEFT JOIN (SELECT n.cliente_id, ") +
            somasAVencer + QStringLiteral(" FROM ") + NotasAVencer() +
            QStringLiteral(" n WHERE n.cliente_id IS NOT NULL GROUP BY n.cliente_id) a"
                           " ON a.cliente_id = c.id WHERE c.pago < c.centavos"
                           " UNION ALL SELECT '', '', '', ") +
            SomasDeNotas() + QStringLiteral(", ") + somasDoJunto +
            QStringLiteral(" FROM notas n LEFT JOIN (SELECT ") + somasAVencer +
            QStringLiteral(" FROM ") + NotasAVencer() +
            QStringLiteral(" n WHERE n.cliente_id IS NULL) a WHERE n.cliente_id IS NULL"));
    devedores.Com(QStringLiteral(":hoje"), hoje.toString(kDataIso)).Executar();
    std::vector<std::pair<QString, TDevedor>> lidos;
    while (devedores.Proxima()) {
        const TSomas somas = LerSomas(devedores, 3);
        TDevedor devedor{devedores.Texto(0), devedores.Texto(1), somas.ComSaldo(),
                         (somas - LerSomas(devedores, 8)).ComSaldo()};
        if (devedor.Vencido.Quantidade > 0) {
            lidos.emplace_back(devedores.Valor(2).toString(), std::move(devedor));
        }
    }
    std::sort(lidos.begin(), lidos.end(), [](const auto& a, const auto& b) {
        if (a.second.Vencido.Saldo != b.second.Vencido.Saldo) {
            return a.second.Vencido.Saldo > b.second.Vencido.Saldo;
        }
        return std::tie(a.first, a.second.CpfCnpj) < std::tie(b.first, b.second.CpfCnpj);
    });
    for (auto& [nome, devedor] : lidos) {
        resumo.Devedores.push_back(std::move(devedor));
    }
    return resumo;
}
