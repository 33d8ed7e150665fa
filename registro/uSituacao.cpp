/*
 * Classifies a note from its amount, the sum paid and its due date, once in C++ and once as SQL
 * text built from the same comparisons. On the C++ side Situacao decides: DiasAtraso asks it
 * before counting days, and FaixaAtraso turns those days into a band. On the SQL side small
 * conditions are joined by DoFiltro and by Caso, which Ordem and Codigo share. Nothing is kept
 * between calls, so a change of the rule on one side needs the matching change on the other.
 */
#include "registro/uSituacao.h"

#include <algorithm>
#include <functional>

TSituacao Situacao(int64_t centavos, int64_t pago, const std::optional<QDate>& vencimento,
                   const QDate& hoje) {
    // Tested before the due date, so a note paid off late is Paga and not Vencida. An amount of
    // zero with nothing paid is Paga as well.
    if (pago >= centavos) {
        return TSituacao::Paga;
    }
    if (vencimento && *vencimento < hoje) {
        return TSituacao::Vencida;
    }
    return pago > 0 ? TSituacao::PagaEmParte : TSituacao::EmAberto;
}

int DiasAtraso(int64_t centavos, int64_t pago, const std::optional<QDate>& vencimento,
               const QDate& hoje) {
    if (Situacao(centavos, pago, vencimento, hoje) != TSituacao::Vencida) {
        return 0;
    }
    // Situacao answers Vencida only when there is a due date, so the optional holds one here.
    return static_cast<int>(vencimento->daysTo(hoje));
}

int FaixaAtraso(int dias) {
    // Day 30 gives 29 / 30 = 0, day 31 gives 30 / 30 = 1 and day 91 gives 90 / 30 = 3; the clamp
    // holds later days at 3.
    return std::clamp((dias - 1) / DiasPorFaixa, 0, FaixasAtraso - 1);
}

QDate InicioFaixa(int faixa, const QDate& hoje) {
    return hoje.addDays(-qint64{DiasPorFaixa} * (faixa + 1));
}

int OrdemSituacao(TSituacao situacao) {
    switch (situacao) {
    case TSituacao::Paga:
        return 0;
    case TSituacao::PagaEmParte:
        return 1;
    case TSituacao::EmAberto:
        return 2;
    case TSituacao::Vencida:
        break;
    }
    return 3;
}

TColunasSituacao ColunasSituacao(const QString& prefixo) {
    return {prefixo + QStringLiteral("centavos"), prefixo + QStringLiteral("pago"),
            prefixo + QStringLiteral("vencimento")};
}

bool FiltroMostra(TFiltroSituacao filtro, TSituacao situacao) {
    switch (filtro) {
    case TFiltroSituacao::Todas:
        return true;
    case TFiltroSituacao::AReceber:
        return situacao != TSituacao::Paga;
    default:
        // The other filters stand for one situation each, so EmAberto leaves out a note partly
        // paid.
        return filtro == FiltroDaSituacao(situacao);
    }
}

TFiltroSituacao FiltroDaSituacao(TSituacao situacao) {
    switch (situacao) {
    case TSituacao::EmAberto:
        return TFiltroSituacao::EmAberto;
    case TSituacao::Vencida:
        return TFiltroSituacao::Vencidas;
    case TSituacao::PagaEmParte:
        return TFiltroSituacao::PagasEmParte;
    case TSituacao::Paga:
        break;
    }
    return TFiltroSituacao::Pagas;
}

namespace SqlSituacao {

QString Quitada(const TColunasSituacao& c) {
    return c.Pago + QStringLiteral(" >= ") + c.Centavos;
}

QString ComSaldo(const TColunasSituacao& c) {
    return c.Pago + QStringLiteral(" < ") + c.Centavos;
}

std::pair<QString, QString> PartesAVencer(const TColunasSituacao& c) {
    return {c.Vencimento + QStringLiteral(" IS NULL"), c.Vencimento + QStringLiteral(" >= :hoje")};
}

QString AVencer(const TColunasSituacao& c) {
    const auto [semData, aVencer] = PartesAVencer(c);
    // AND binds tighter than OR in SQL, so without the parentheses the conditions DoFiltro appends
    // would apply to the second half alone.
    return QStringLiteral("(") + semData + QStringLiteral(" OR ") + aVencer + QStringLiteral(")");
}

namespace {

// Past its due date (whatever paid).
QString PassouDoVencimento(const TColunasSituacao& c) {
    // With a NULL due date the comparison is NULL, which WHERE and CASE WHEN do not take as true,
    // so such a note is not overdue.
    return c.Vencimento + QStringLiteral(" < :hoje");
}

QString AlgoPago(const TColunasSituacao& c) {
    return c.Pago + QStringLiteral(" > 0");
}

// The situation as SituacaoNota tells it, each answered by `valor`.
QString Caso(const TColunasSituacao& c, const std::function<int(TSituacao)>& valor) {
    const auto n = [&](TSituacao s) {
        return QString::number(valor(s));
    };
    // The first WHEN that holds wins, so their order must stay that of the tests in Situacao.
    return QStringLiteral("CASE WHEN ") + Quitada(c) + QStringLiteral(" THEN ") +
           n(TSituacao::Paga) + QStringLiteral(" WHEN ") + PassouDoVencimento(c) +
           QStringLiteral(" THEN ") + n(TSituacao::Vencida) + QStringLiteral(" WHEN ") +
           AlgoPago(c) + QStringLiteral(" THEN ") + n(TSituacao::PagaEmParte) +
           QStringLiteral(" ELSE ") + n(TSituacao::EmAberto) + QStringLiteral(" END");
}

} // namespace

QString SemPagamento(const TColunasSituacao& c) {
    return c.Pago + QStringLiteral(" = 0 AND ") + ComSaldo(c);
}

QString DoFiltro(TFiltroSituacao filtro, const TColunasSituacao& c) {
    switch (filtro) {
    case TFiltroSituacao::Todas:
        break;
    case TFiltroSituacao::EmAberto:
        return AVencer(c) + QStringLiteral(" AND ") + SemPagamento(c);
    case TFiltroSituacao::Vencidas:
        return PassouDoVencimento(c) + QStringLiteral(" AND ") + ComSaldo(c);
    case TFiltroSituacao::PagasEmParte:
        return AVencer(c) + QStringLiteral(" AND ") + AlgoPago(c) + QStringLiteral(" AND ") +
               ComSaldo(c);
    case TFiltroSituacao::Pagas:
        return Quitada(c);
    case TFiltroSituacao::AReceber:
        return ComSaldo(c);
    }
    // A condition true of every row, so it can be joined with AND like the others.
    return QStringLiteral("1");
}

QString Saldo(const TColunasSituacao& c) {
    return c.Centavos + QStringLiteral(" - ") + c.Pago;
}

QString Ordem(const TColunasSituacao& c) {
    return Caso(c, &OrdemSituacao);
}

QString Codigo(const TColunasSituacao& c) {
    return Caso(c, [](TSituacao s) { return static_cast<int>(s); });
}

QString Faixa(const TColunasSituacao& c) {
    QString caso = QStringLiteral("CASE");
    for (int faixa = 0; faixa < FaixasAtraso - 1; ++faixa) {
        // The latest band is tried first, so each WHEN needs only its lower bound. The second arg
        // fills both %2 marks: band 1 reads ">= :faixa1 THEN 1".
        caso += QStringLiteral(" WHEN %1 >= :faixa%2 THEN %2").arg(c.Vencimento).arg(faixa);
    }
    return caso + QStringLiteral(" ELSE %1 END").arg(FaixasAtraso - 1);
}

std::vector<std::pair<QString, QString>> ValoresFaixas(const QDate& hoje) {
    std::vector<std::pair<QString, QString>> valores;
    for (int faixa = 0; faixa < FaixasAtraso - 1; ++faixa) {
        // The names must match those Faixa writes. With hoje at 2026-12-14, :faixa0 is 2026-11-14
        // and :faixa1 is 2026-10-15.
        valores.emplace_back(QStringLiteral(":faixa%1").arg(faixa),
                             InicioFaixa(faixa, hoje).toString(u"yyyy-MM-dd"));
    }
    return valores;
}

} // namespace SqlSituacao
