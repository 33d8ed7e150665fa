// A note's situation and age: the SQL pieces of registro/uSituacao, answered
// by SQLite on a table of notes, against the C++ answer of each note.
#include "registro/uSituacao.h"

#include "tests/comum/uNomeCaso.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

struct TCasoSituacao {
    std::string Nome;
    int64_t Centavos;
    int64_t Pago;
    // A case without a due date is stored as SQL NULL by Avaliar and passed as nullopt to the C++
    // functions, so both sides meet the missing date in their own form.
    std::optional<QDate> Vencimento;
    TSituacao Esperada;
    // Zero in each row that is not Vencida, a paid note past its due date included; FaixaDoAtraso
    // relies on that to pick out the overdue cases.
    int Dias; // DiasAtraso
};

// A fixed today, given to the C++ functions and bound to :hoje, keeps the results independent of
// the clock. It must stay above kCasos, whose dates are computed from it during initialization.
// The day before is 29 February, so a note due then is 1 day late.
const QDate kHoje(2024, 3, 1);

// Payment decides before the date: 1000 paid of 1000 is Paga with 0 days even when due yesterday,
// while 999 of 1000 is Vencida and no longer PagaEmParte. A note of zero value has nothing left to
// pay and counts as Paga on either side of its due date. MaiorValor does not fit in 32 bits, so a
// narrowed amount would show in the balance.
const TCasoSituacao kCasos[] = {
    {"SemVencimentoNadaPago", 1000, 0, std::nullopt, TSituacao::EmAberto, 0},
    {"SemVencimentoPagaEmParte", 1000, 1, std::nullopt, TSituacao::PagaEmParte, 0},
    {"SemVencimentoPaga", 1000, 1000, std::nullopt, TSituacao::Paga, 0},
    {"VenceAmanha", 1000, 0, kHoje.addDays(1), TSituacao::EmAberto, 0},
    {"VenceHoje", 1000, 0, kHoje, TSituacao::EmAberto, 0},
    {"VenceHojePagaEmParte", 1000, 999, kHoje, TSituacao::PagaEmParte, 0},
    {"VenceuOntem", 1000, 0, kHoje.addDays(-1), TSituacao::Vencida, 1},
    {"VenceuOntemPagaEmParte", 1000, 999, kHoje.addDays(-1), TSituacao::Vencida, 1},
    {"VenceuOntemPaga", 1000, 1000, kHoje.addDays(-1), TSituacao::Paga, 0},
    {"Atraso30", 500, 0, kHoje.addDays(-30), TSituacao::Vencida, 30},
    {"Atraso31", 500, 0, kHoje.addDays(-31), TSituacao::Vencida, 31},
    {"Atraso60", 500, 0, kHoje.addDays(-60), TSituacao::Vencida, 60},
    {"Atraso61", 500, 0, kHoje.addDays(-61), TSituacao::Vencida, 61},
    {"Atraso90", 500, 0, kHoje.addDays(-90), TSituacao::Vencida, 90},
    {"Atraso91", 500, 0, kHoje.addDays(-91), TSituacao::Vencida, 91},
    {"AtrasoDeAnos", 500, 0, QDate(2019, 2, 28), TSituacao::Vencida,
     static_cast<int>(QDate(2019, 2, 28).daysTo(kHoje))},
    {"AtrasoPeloDiaBissexto", 500, 0, QDate(2024, 2, 29), TSituacao::Vencida, 1},
    {"ValorZero", 0, 0, kHoje.addDays(-5), TSituacao::Paga, 0},
    {"ValorZeroAVencer", 0, 0, kHoje.addDays(5), TSituacao::Paga, 0},
    {"MaiorValor", 99'999'999'999, 1, kHoje.addDays(-45), TSituacao::Vencida, 45},
};

// The cases share one named connection and one table, and Avaliar empties that table before each
// use, so no case depends on the order in which they run.
class SituacaoNoSql : public testing::TestWithParam<TCasoSituacao> {
protected:
    static void SetUpTestSuite() {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kNome);
        // An in-memory database lives only as long as its connection, so the table is gone once
        // TearDownTestSuite removes it.
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery(QStringLiteral("CREATE TABLE notas (centavos INTEGER, pago INTEGER, "
                                 "vencimento TEXT)"),
                  db);
    }
    // Qt wants no QSqlDatabase or QSqlQuery still using a connection when it is removed. The
    // fixture therefore keeps none as a member: each function takes the connection by name and
    // drops it on return.
    static void TearDownTestSuite() { QSqlDatabase::removeDatabase(kNome); }

    // The values of the SQL pieces `expressoes` for the note of the case, as
    // the register asks them of its table `notas n`.
    template <std::size_t N>
    std::array<QVariant, N> Avaliar(const TCasoSituacao& caso,
                                    const std::array<QString, N>& expressoes) {
        QSqlDatabase db = QSqlDatabase::database(kNome);
        // With the earlier note gone the table holds exactly one row, so the SELECT below needs no
        // WHERE and its first row is the note of this case.
        QSqlQuery(QStringLiteral("DELETE FROM notas"), db);
        QSqlQuery insercao(db);
        insercao.prepare(QStringLiteral("INSERT INTO notas VALUES (:c, :p, :v)"));
        insercao.bindValue(QStringLiteral(":c"), QVariant::fromValue<qlonglong>(caso.Centavos));
        insercao.bindValue(QStringLiteral(":p"), QVariant::fromValue<qlonglong>(caso.Pago));
        // Due dates and :hoje are both year-month-day text with leading zeros, so comparing them
        // as text orders them as dates: "2024-02-29" comes before "2024-03-01". The typed null
        // QVariant binds NULL, not an empty string.
        insercao.bindValue(QStringLiteral(":v"),
                           caso.Vencimento ? QVariant(caso.Vencimento->toString(u"yyyy-MM-dd"))
                                           : QVariant(QMetaType::fromType<QString>()));
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded
        // here and the function goes on to its return.
        EXPECT_TRUE(insercao.exec()) << insercao.lastError().text().toStdString();
        QString colunas;
        // Two pieces a and b give "(a), (b)", which keeps column i of the result tied to
        // expressoes[i].
        for (const QString& expressao : expressoes) {
            colunas += (colunas.isEmpty() ? QString() : QStringLiteral(", ")) +
                       QStringLiteral("(") + expressao + QStringLiteral(")");
        }
        QSqlQuery consulta(db);
        EXPECT_TRUE(
            consulta.prepare(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM notas n")))
            << consulta.lastError().text().toStdString();
        const QString sql = consulta.lastQuery();
        consulta.bindValue(QStringLiteral(":hoje"), kHoje.toString(u"yyyy-MM-dd"));
        // Only the band values named in this statement are bound, so the same code serves pieces
        // with and without bands.
        for (const auto& [nome, valor] : SqlSituacao::ValoresFaixas(kHoje)) {
            if (sql.contains(nome)) {
                consulta.bindValue(nome, valor);
            }
        }
        std::array<QVariant, N> valores;
        // exec() leaves the query before the first row; values can be read only after next() has
        // moved onto it.
        EXPECT_TRUE(consulta.exec() && consulta.next())
            << consulta.lastError().text().toStdString();
        for (std::size_t i = 0; i < N; ++i) {
            valores[i] = consulta.value(static_cast<int>(i));
        }
        return valores;
    }

    static inline const QString kNome = QStringLiteral("teste-situacao");
};

// Checks the C++ functions against the table of cases. The two tests that follow take Situacao's
// answer as their measure for the SQL, so they mean little when this one fails.
TEST_P(SituacaoNoSql, CppEsperada) {
    const TCasoSituacao& caso = GetParam();
    const TSituacao situacao = Situacao(caso.Centavos, caso.Pago, caso.Vencimento, kHoje);
    EXPECT_EQ(situacao, caso.Esperada);
    EXPECT_EQ(DiasAtraso(caso.Centavos, caso.Pago, caso.Vencimento, kHoje), caso.Dias);
}

TEST_P(SituacaoNoSql, SituacaoOrdemESaldo) {
    const TCasoSituacao& caso = GetParam();
    const TColunasSituacao n = ColunasSituacao(QStringLiteral("n."));
    const TSituacao situacao = Situacao(caso.Centavos, caso.Pago, caso.Vencimento, kHoje);
    // The indexes 0 to 5 below follow the order of the pieces in this list.
    const auto valores = Avaliar<6>(caso, {SqlSituacao::Codigo(n), SqlSituacao::Ordem(n),
                                           SqlSituacao::Saldo(n), SqlSituacao::Quitada(n),
                                           SqlSituacao::ComSaldo(n), SqlSituacao::AVencer(n)});
    EXPECT_EQ(valores[0].toInt(), static_cast<int>(situacao));
    EXPECT_EQ(valores[1].toInt(), OrdemSituacao(situacao));
    EXPECT_EQ(valores[2].toLongLong(), caso.Centavos - caso.Pago);
    EXPECT_EQ(valores[3].toBool(), situacao == TSituacao::Paga);
    EXPECT_EQ(valores[4].toBool(), situacao != TSituacao::Paga);
    // AVencer looks at the date alone: a note due today, or with no date, counts, and so does a
    // paid one such as ValorZeroAVencer.
    EXPECT_EQ(valores[5].toBool(), !caso.Vencimento || *caso.Vencimento >= kHoje);
    const auto [semData, aVencer] = SqlSituacao::PartesAVencer(n);
    const auto partes = Avaliar<2>(caso, {semData, aVencer});
    // Adding the two answers as integers also catches an overlap: a note in both parts gives 2,
    // where the whole can give only 0 or 1.
    EXPECT_EQ(partes[0].toBool() + partes[1].toBool(), int(valores[5].toBool()))
        << "the two parts exclude each other and make up the whole";
}

TEST_P(SituacaoNoSql, CadaFiltro) {
    const TCasoSituacao& caso = GetParam();
    const TColunasSituacao n = ColunasSituacao(QStringLiteral("n."));
    const TSituacao s = Situacao(caso.Centavos, caso.Pago, caso.Vencimento, kHoje);
    // AReceber overlaps the filters for EmAberto, Vencida and PagaEmParte, since it takes whatever
    // is not Paga.
    const std::pair<TFiltroSituacao, bool> filtros[] = {
        {TFiltroSituacao::Todas, true},
        {TFiltroSituacao::EmAberto, s == TSituacao::EmAberto},
        {TFiltroSituacao::Vencidas, s == TSituacao::Vencida},
        {TFiltroSituacao::PagasEmParte, s == TSituacao::PagaEmParte},
        {TFiltroSituacao::Pagas, s == TSituacao::Paga},
        {TFiltroSituacao::AReceber, s != TSituacao::Paga},
    };
    for (const auto& [filtro, mostra] : filtros) {
        // The same expectation is put to the SQL condition and to FiltroMostra, so the two cannot
        // drift apart unnoticed.
        const auto valor = Avaliar<1>(caso, {SqlSituacao::DoFiltro(filtro, n)});
        EXPECT_EQ(valor[0].toBool(), mostra) << "filter " << static_cast<int>(filtro);
        EXPECT_EQ(FiltroMostra(filtro, s), mostra) << "filter " << static_cast<int>(filtro);
    }
    const auto semPagamento = Avaliar<2>(
        caso, {SqlSituacao::SemPagamento(n),
               SqlSituacao::AVencer(n) + QStringLiteral(" AND ") + SqlSituacao::SemPagamento(n)});
    // Not yet due and without payment must together mean EmAberto. ValorZeroAVencer has Pago 0 and
    // a future date yet is Paga, so SemPagamento has to leave out a note of zero value. The pieces
    // are joined by a bare AND, so an OR inside AVencer needs its own parentheses; without them
    // SemVencimentoPagaEmParte would pass as open.
    EXPECT_EQ(semPagamento[1].toBool(), s == TSituacao::EmAberto);
}

// The faixa of each overdue note (the SQL asks it of the overdue alone).
TEST_P(SituacaoNoSql, FaixaDoAtraso) {
    const TCasoSituacao& caso = GetParam();
    const auto valor =
        Avaliar<1>(caso, {SqlSituacao::Faixa(ColunasSituacao(QStringLiteral("n.")))});
    if (caso.Dias > 0) {
        EXPECT_EQ(valor[0].toInt(), FaixaAtraso(caso.Dias));
    }
}

// Each row of kCasos goes through the four TEST_P above, so a new row needs no other change here.
INSTANTIATE_TEST_SUITE_P(Casos, SituacaoNoSql, testing::ValuesIn(kCasos), NomeDoCaso());

TEST(Faixas, InicioDeCadaFaixaPelosDias) {
    // The last band is left out because the check one day earlier expects a band faixa + 1 to
    // exist.
    for (int faixa = 0; faixa < FaixasAtraso - 1; ++faixa) {
        const QDate inicio = InicioFaixa(faixa, kHoje);
        EXPECT_EQ(FaixaAtraso(static_cast<int>(inicio.daysTo(kHoje))), faixa);
        // InicioFaixa gives the oldest due date still in the band: one day earlier is one more day
        // of delay and already falls in the next band.
        EXPECT_EQ(FaixaAtraso(static_cast<int>(inicio.addDays(-1).daysTo(kHoje))), faixa + 1);
    }
}

} // namespace
