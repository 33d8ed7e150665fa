// What is overdue in the SQLite register, and who owes it.
#include "platform/core/uRelogio.h"
#include "registro/sqlite/uConexaoSqlite.h"
#include "registro/sqlite/uNotasSqlite.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <vector>

using namespace RegistroSqlite;

namespace {

// A read transaction: the statements read in it see the register at one
// moment, so what another copy of the program records meanwhile is not half
// in what they answer. Nothing is written in it: it ends the same either way.
class TLeituraNumMomento {
public:
    explicit TLeituraNumMomento(TConexaoSqlite& conexao) : conexao_(conexao) {
        Executar(conexao_, sErroLerRegistro, QStringLiteral("BEGIN"));
    }
    ~TLeituraNumMomento() {
        if (sqlite3_get_autocommit(conexao_.Sqlite) == 0) {
            QSqlQuery(QStringLiteral("ROLLBACK"), conexao_.Db);
        }
    }
    TLeituraNumMomento(const TLeituraNumMomento&) = delete;
    TLeituraNumMomento& operator=(const TLeituraNumMomento&) = delete;

private:
    TConexaoSqlite& conexao_;
};

} // namespace

// What is overdue, from the sums kept by due date: what is overdue is what
// has a balance less what of it is not yet due. Of the ages, those up to 90
// days add the due dates of the last 90 days; over 90 is the rest.
TTotaisVencidas TRegistroSqlite::TotaisVencidas() {
    TTotaisVencidas resumo;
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

    return resumo;
}

// Each customer's balance (kept in clientes), less what of it is not yet due,
// which is read along the due dates' index from today on: the notes not yet
// due alone, and the customers with a balance once, never every note. The
// notes of no customer (with neither name nor document) are summed from
// themselves. The order is by what is overdue, which changes with the day:
// no index can hold it, so the list is sorted here, whole.
std::vector<TDevedor> TRegistroSqlite::Devedores() {
    std::vector<TDevedor> devedores;
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return devedores;
    }
    const QString hoje = Hoje().toString(kDataIso);
    const TLeituraNumMomento momento(*conexao);

    std::unordered_map<int64_t, TSomas> aVencer;
    TSomas aVencerDeNinguem;
    TLeituraBruta naoVencidas(*conexao, sErroLerRegistro,
                              QStringLiteral("SELECT n.cliente_id, n.centavos, n.pago, ") +
                                  SqlSituacao::Quitada(ColunasSituacaoNota()) +
                                  QStringLiteral(" FROM ") + NotasAVencer() + QStringLiteral(" n"));
    naoVencidas.Com(QStringLiteral(":hoje"), hoje);
    while (naoVencidas.Proxima()) {
        const int64_t centavos = naoVencidas.Inteiro(1);
        const bool quitada = naoVencidas.Inteiro(3) != 0;
        const TSomas nota{1, centavos, naoVencidas.Inteiro(2), quitada ? 1 : 0,
                          quitada ? centavos : 0};
        TSomas& somas = naoVencidas.Nulo(0) ? aVencerDeNinguem : aVencer[naoVencidas.Inteiro(0)];
        somas = somas + nota;
    }

    // The charges of each customer's late notes printed with terms, from
    // each note's kept growth (none in a register without terms).
    std::unordered_map<int64_t, TPartesEncargos> encargos;
    TPartesEncargos encargosDeNinguem = 0;
    TLeituraBruta atrasadas(*conexao, sErroLerRegistro,
                            QStringLiteral("SELECT n.cliente_id, ") + kColunasEncargos +
                                QStringLiteral(" FROM notas n INDEXED BY notas_com_encargos"
                                               " WHERE n.vencimento < :hoje AND ") +
                                kEncargosAtrasados);
    atrasadas.Com(QStringLiteral(":hoje"), hoje);
    while (atrasadas.Proxima()) {
        (atrasadas.Nulo(0) ? encargosDeNinguem : encargos[atrasadas.Inteiro(0)]) +=
            LinhaEncargos(atrasadas, 1);
    }

    // The name as the search compares it orders equal balances, then the
    // document.
    std::vector<std::pair<QString, TDevedor>> lidos;
    const auto juntar = [&lidos](const TSomas& somas, const TSomas& naoVencido,
                                 TPartesEncargos partes, const auto& textos) {
        const TTotal vencido = (somas - naoVencido).ComSaldo();
        if (vencido.Quantidade > 0) {
            auto [nome, cpfCnpj, nomeBusca] = textos();
            lidos.emplace_back(std::move(nomeBusca),
                               TDevedor{std::move(nome), std::move(cpfCnpj), somas.ComSaldo(),
                                        vencido, CentavosDasPartes(partes)});
        }
    };
    TLeituraBruta clientes(
        *conexao, sErroLerRegistro,
        QStringLiteral("SELECT c.id, c.notas, c.centavos, c.pago, c.pagas, c.centavos_pagas,"
                       " c.nome, c.cpf_cnpj, c.nome_busca FROM clientes c"
                       " WHERE c.pago < c.centavos"));
    while (clientes.Proxima()) {
        const TSomas somas{clientes.Inteiro(1), clientes.Inteiro(2), clientes.Inteiro(3),
                           clientes.Inteiro(4), clientes.Inteiro(5)};
        const auto naoVencido = aVencer.find(clientes.Inteiro(0));
        const auto deste = encargos.find(clientes.Inteiro(0));
        juntar(somas, naoVencido != aVencer.end() ? naoVencido->second : TSomas{},
               deste != encargos.end() ? deste->second : 0, [&clientes] {
                   return std::tuple(std::string(clientes.Utf8(6)), std::string(clientes.Utf8(7)),
                                     clientes.Texto(8));
               });
    }
    TComando deNinguem(*conexao, sErroLerRegistro,
                       QStringLiteral("SELECT ") + SomasDeNotas() +
                           QStringLiteral(" FROM notas n WHERE n.cliente_id IS NULL"));
    deNinguem.Executar();
    if (deNinguem.Proxima()) {
        juntar(LerSomas(deNinguem), aVencerDeNinguem, encargosDeNinguem,
               [] { return std::tuple(std::string(), std::string(), QString()); });
        deNinguem.Proxima();
    }

    std::sort(lidos.begin(), lidos.end(), [](const auto& a, const auto& b) {
        if (a.second.Vencido.Saldo != b.second.Vencido.Saldo) {
            return a.second.Vencido.Saldo > b.second.Vencido.Saldo;
        }
        return std::tie(a.first, a.second.CpfCnpj) < std::tie(b.first, b.second.CpfCnpj);
    });
    devedores.reserve(lidos.size());
    for (auto& [nome, devedor] : lidos) {
        devedores.push_back(std::move(devedor));
    }
    return devedores;
}
