// Payments and reversals of the register's notes: the balance and situation
// rules, the refusals and their messages, a note's history as its receipts
// tell it, the totals of the lists, what is overdue and who owes it, and the
// payments' export; on real files with a fixed clock.
#include "nota/uCarne.h"
#include "platform/core/uRelogio.h"
#include "registro/uExportacao.h"
#include "registro/uRegistroSqlite.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/registro/uRegistroTeste.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace {

inline void PrintTo(const TSituacao& situacao, std::ostream* saida) {
    *saida << TextoSituacao(situacao);
}

// Sets the situation and the search text; the order and direction of the list stay at the defaults
// of TFiltroNotas.
TFiltroNotas Situacao(TFiltroSituacao situacao, const std::string& texto = {}) {
    TFiltroNotas filtro;
    filtro.Situacao = situacao;
    filtro.Texto = texto;
    return filtro;
}

// A note issued on `emissao`, due on `vencimento` (none: on demand).
TDadosNota NotaDevida(const std::string& numero, const std::string& emitente,
                      const std::string& documento, int64_t centavos,
                      std::optional<QDate> vencimento, QDate emissao = QDate(2023, 1, 10)) {
    // The issue date is replaced after NotaDe has built the rest. Its default, 10/01/2023, lies
    // before the payment dates used with it, and it must: a payment dated before the issue is
    // refused.
    TDadosNota nota = NotaDe(numero, emitente, documento, centavos, vencimento);
    nota.DataEmissao = emissao;
    return nota;
}

// Records a note printed on its issue date and answers its id.
int64_t Gravar(TRegistro& registro, const TDadosNota& nota) {
    // The issue date is dereferenced without a check, so a note that has none cannot come through
    // here; DataDeEmissaoEmBrancoNaoLimita calls Registrar itself for that reason.
    const TRelogioFixo relogio(QDateTime(*nota.DataEmissao, QTime(9, 0)));
    return registro.Registrar(Avulsa(nota)).at(0);
}

// Records a payment on its own day, as the shop does.
int64_t Pagar(TRegistro& registro, int64_t nota, int64_t centavos, QDate data,
              const std::string& observacao = {}) {
    // The clock stands at 15:30 of the payment's own day, so the payment is never dated after
    // today. A test may thus record payments of different days without fixing a clock first.
    // PagamentosNaOrdemComSeusEstornos reads the 15:30 back as the moment of recording, so the two
    // must change together.
    const TRelogioFixo relogio(QDateTime(data, QTime(15, 30)));
    return registro.RegistrarPagamento(nota, centavos, data, observacao);
}

void Estornar(TRegistro& registro, int64_t pagamento, QDate data,
              const std::string& motivo = "Cheque devolvido") {
    // EstornarPagamento takes no date: the day of a reversal is whatever the clock says. 16:00 is
    // half an hour after the time used by Pagar, so a payment and its reversal on one day keep
    // their order. The hour is expected again in the history test and in the CSV.
    const TRelogioFixo relogio(QDateTime(data, QTime(16, 0)));
    registro.EstornarPagamento(pagamento, motivo);
}

std::string Quantos(const std::string& caminho, const char* tabela) {
    // Counts the rows in the file itself instead of asking the register, so a refusal that still
    // wrote something would show. The table's name goes into the SQL as plain text, so pass fixed
    // names here. The count comes back as text, hence comparisons such as "1".
    return ConsultarValor(caminho,
                          QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1StringView(tabela)));
}

// --- Balance and situation ------------------------------------------------------

// A step in a note's life: a payment of Centavos on Data, or, with
// Estornar >= 0, the reversal on Data of the payment recorded that many
// before (0 the first).
struct TPasso {
    // Stays 0 and is not read in a reversal step: {0, QDate(2024, 2, 15), 0} reverses the first
    // payment on 15/02/2024, whatever its amount was.
    int64_t Centavos = 0;
    QDate Data;
    // The index counts payments, not steps, because a reversal adds nothing to the list it points
    // into. After a payment, its reversal and a second payment, that second payment would be 1,
    // not 2.
    int Estornar = -1;
};

// One row of the table below: the note and the steps that happen to it, then the day it is looked
// at and what must be true on that day.
struct TCasoSaldo {
    std::string Nome;
    int64_t Centavos;
    std::optional<QDate> Vencimento;
    std::vector<TPasso> Passos;
    QDate Hoje;
    // The sum of the payments not reversed, in cents. With 30000 and 70000 paid and the first one
    // reversed, it is 70000.
    int64_t Pago;
    TSituacao Situacao;
    // Above zero just for a Vencida; a note paid after its due date goes back to 0.
    int DiasAtraso;
};

// Holds no state: the test body makes its own folder and register, so no case sees the notes of
// another.
class Saldos : public testing::TestWithParam<TCasoSaldo> {};

// Each case through a register on disk: what the note paid and owes, its
// situation and days late, and that each situation's filter and totals find
// it there and nowhere else.
TEST_P(Saldos, PagoSaldoESituacao) {
    const TCasoSaldo& caso = GetParam();
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const int64_t id = Gravar(
        registro, NotaDevida("1", "Ana Lima", "529.982.247-25", caso.Centavos, caso.Vencimento));
    // The ids in the order recorded, which is what the index in Estornar refers to.
    std::vector<int64_t> pagamentos;
    for (const TPasso& passo : caso.Passos) {
        if (passo.Estornar >= 0) {
            // at() throws on an index beyond the payments made so far, so a mistyped case fails
            // instead of reversing something else.
            Estornar(registro, pagamentos.at(static_cast<std::size_t>(passo.Estornar)), passo.Data);
        } else {
            pagamentos.push_back(Pagar(registro, id, passo.Centavos, passo.Data));
        }
    }

    // From here on the clock stands on the day of the case. Listar, Totais and ResumoVencidas take
    // no date and depend on it, while SituacaoNota and DiasAtraso are given the same day as an
    // argument; both ways must agree. It comes after the steps because those bring their own
    // clocks.
    const TRelogioFixo hoje(caso.Hoje);
    const std::optional<TNotaRegistrada> nota = registro.Nota(id);
    // Stops the case here when the note is missing, since the lines below dereference it.
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->Pago, caso.Pago);
    EXPECT_EQ(nota->Saldo(), caso.Centavos - caso.Pago);
    EXPECT_EQ(SituacaoNota(*nota, caso.Hoje), caso.Situacao);
    EXPECT_EQ(DiasAtraso(*nota, caso.Hoje), caso.DiasAtraso);

    // Number of notes, face value and balance, for a list holding just this note. For the overdue
    // case with 40000 of 100000 paid it is {1, 100000, 60000}.
    const TTotal essa{1, caso.Centavos, caso.Centavos - caso.Pago};
    // Which filters must show the note. The four situations exclude one another, so a note partly
    // paid and past its due date is found under Vencidas and not under PagasEmParte. AReceber cuts
    // across them and takes whatever is not paid.
    const std::map<TFiltroSituacao, bool> filtros = {
        {TFiltroSituacao::Todas, true},
        {TFiltroSituacao::EmAberto, caso.Situacao == TSituacao::EmAberto},
        {TFiltroSituacao::Vencidas, caso.Situacao == TSituacao::Vencida},
        {TFiltroSituacao::PagasEmParte, caso.Situacao == TSituacao::PagaEmParte},
        {TFiltroSituacao::Pagas, caso.Situacao == TSituacao::Paga},
        {TFiltroSituacao::AReceber, caso.Situacao != TSituacao::Paga},
    };
    for (const auto& [situacao, mostra] : filtros) {
        SCOPED_TRACE(static_cast<int>(situacao));
        // Once without a search and once with one that finds the note by its issuer, "Ana Lima",
        // typed in lower case. The answers must be the same, so the situation and the text have to
        // work together in one filter.
        for (const std::string& texto : {std::string(), std::string("ana")}) {
            const TFiltroNotas filtro = Situacao(situacao, texto);
            EXPECT_EQ(registro.Listar(filtro, 0, 10).size(), mostra ? 1U : 0U);
            const TTotaisNotas totais = registro.Totais(filtro);
            EXPECT_EQ(totais.Mostradas, mostra ? essa : TTotal{});
            // The overdue part is counted within what the filter shows: an overdue note under
            // AReceber or Todas fills both totals, and under Pagas it fills neither.
            const bool vencida = mostra && caso.Situacao == TSituacao::Vencida;
            EXPECT_EQ(totais.Vencidas, vencida ? essa : TTotal{});
        }
    }
    // The summary takes no filter. With a single note in the register there is one debtor when it
    // is overdue and none otherwise.
    const TResumoVencidas resumo = registro.ResumoVencidas();
    EXPECT_EQ(resumo.Total, caso.Situacao == TSituacao::Vencida ? essa : TTotal{});
    EXPECT_EQ(resumo.Devedores.size(), caso.Situacao == TSituacao::Vencida ? 1U : 0U);
}

// A due date on a leap day, so that the day after it is 01/03/2024. The refusal tests further down
// use it too.
const QDate k29Fev2024(2024, 2, 29);

// The cases sit on the edges of the rules. The due day itself is not late, and the next day is 1
// day late. Days are counted on the calendar: from 31/01 to 01/03 there are 30 in 2024, which has
// a 29th of February, and 29 in 2023. One cent short is still owed and can be overdue. A note
// without a due date is never overdue, not even in 2099, and a reversal brings the debt back with
// the lateness of the day it is looked at.
const TCasoSaldo casosSaldo[] = {
    {"Nada_pago_antes_do_vencimento",
     100000,
     k29Fev2024,
     {},
     QDate(2024, 2, 28),
     0,
     TSituacao::EmAberto,
     0},
    {"Nada_pago_no_dia_do_vencimento",
     100000,
     k29Fev2024,
     {},
     k29Fev2024,
     0,
     TSituacao::EmAberto,
     0},
    {"Nada_pago_no_dia_seguinte_ao_29_de_fevereiro",
     100000,
     k29Fev2024,
     {},
     QDate(2024, 3, 1),
     0,
     TSituacao::Vencida,
     1},
    {"Fevereiro_sem_29_vence_no_dia_28",
     100000,
     QDate(2023, 2, 28),
     {},
     QDate(2023, 3, 1),
     0,
     TSituacao::Vencida,
     1},
    {"Ano_bissexto_conta_o_29",
     100000,
     QDate(2024, 1, 31),
     {},
     QDate(2024, 3, 1),
     0,
     TSituacao::Vencida,
     30},
    {"Ano_comum_sem_29",
     100000,
     QDate(2023, 1, 31),
     {},
     QDate(2023, 3, 1),
     0,
     TSituacao::Vencida,
     29},
    {"Pago_no_dia_do_vencimento_em_dia",
     100000,
     k29Fev2024,
     {{100000, k29Fev2024}},
     QDate(2024, 3, 1),
     100000,
     TSituacao::Paga,
     0},
    {"Pago_depois_do_vencimento",
     100000,
     k29Fev2024,
     {{100000, QDate(2024, 4, 2)}},
     QDate(2024, 4, 3),
     100000,
     TSituacao::Paga,
     0},
    {"Parcial_antes_do_vencimento",
     100000,
     k29Fev2024,
     {{40000, QDate(2024, 2, 20)}},
     QDate(2024, 2, 25),
     40000,
     TSituacao::PagaEmParte,
     0},
    {"Parcial_e_vencida",
     100000,
     k29Fev2024,
     {{40000, QDate(2024, 2, 20)}},
     QDate(2024, 3, 30),
     40000,
     TSituacao::Vencida,
     30},
    {"Falta_um_centavo_e_vencida",
     100000,
     k29Fev2024,
     {{99999, k29Fev2024}},
     QDate(2024, 3, 1),
     99999,
     TSituacao::Vencida,
     1},
    {"Dois_parciais_somam_o_valor",
     100001,
     k29Fev2024,
     {{50000, QDate(2024, 2, 1)}, {50001, QDate(2024, 3, 15)}},
     QDate(2024, 3, 16),
     100001,
     TSituacao::Paga,
     0},
    {"Tres_parciais_de_um_terco",
     10000,
     k29Fev2024,
     {{3333, QDate(2024, 1, 10)}, {3333, QDate(2024, 1, 10)}, {3334, QDate(2024, 1, 11)}},
     QDate(2024, 5, 1),
     10000,
     TSituacao::Paga,
     0},
    {"Estorno_volta_a_dever",
     100000,
     k29Fev2024,
     {{100000, QDate(2024, 2, 10)}, {0, QDate(2024, 2, 15), 0}},
     QDate(2024, 2, 20),
     0,
     TSituacao::EmAberto,
     0},
    {"Estorno_depois_do_vencimento_a_deixa_vencida",
     100000,
     k29Fev2024,
     {{100000, QDate(2024, 2, 10)}, {0, QDate(2024, 3, 5), 0}},
     QDate(2024, 3, 5),
     0,
     TSituacao::Vencida,
     5},
    {"Estorno_de_um_parcial_de_nota_paga",
     100000,
     k29Fev2024,
     {{30000, QDate(2024, 2, 1)}, {70000, QDate(2024, 2, 2)}, {0, QDate(2024, 2, 3), 0}},
     QDate(2024, 2, 3),
     70000,
     TSituacao::PagaEmParte,
     0},
    {"Pago_de_novo_depois_do_estorno",
     100000,
     k29Fev2024,
     {{100000, QDate(2024, 2, 10)}, {0, QDate(2024, 2, 12), 0}, {100000, QDate(2024, 2, 13)}},
     QDate(2024, 6, 1),
     100000,
     TSituacao::Paga,
     0},
    {"Sem_vencimento_nunca_vence",
     100000,
     std::nullopt,
     {},
     QDate(2099, 12, 31),
     0,
     TSituacao::EmAberto,
     0},
    {"Sem_vencimento_parcial",
     100000,
     std::nullopt,
     {{1, QDate(2024, 2, 1)}},
     QDate(2099, 12, 31),
     1,
     TSituacao::PagaEmParte,
     0},
    {"Sem_vencimento_paga",
     100000,
     std::nullopt,
     {{100000, QDate(2024, 2, 1)}},
     QDate(2099, 12, 31),
     100000,
     TSituacao::Paga,
     0},
};
// googletest wants the names of parameters to be unique and made of ASCII letters, digits and
// underscores, so each Nome in these tables keeps to that.
INSTANTIATE_TEST_SUITE_P(Casos, Saldos, testing::ValuesIn(casosSaldo), NomeDoCaso());

TEST(Situacao, TextosEFaixasDeAtraso) {
    EXPECT_EQ(TextoSituacao(TSituacao::EmAberto), "Em aberto");
    EXPECT_EQ(TextoSituacao(TSituacao::Vencida), "Vencida");
    EXPECT_EQ(TextoSituacao(TSituacao::PagaEmParte), "Paga em parte");
    EXPECT_EQ(TextoSituacao(TSituacao::Paga), "Paga");
    // Pairs of days late and the band they fall in, on both sides of each limit: 30 still belongs
    // to band 0 and 31 starts band 1. The last band has no upper end, so 5000 is in 3.
    // ResumoVencidas is checked against the same four bands in its Faixas.
    const std::pair<int, int> faixas[] = {{1, 0},  {30, 0}, {31, 1}, {60, 1},
                                          {61, 2}, {90, 2}, {91, 3}, {5000, 3}};
    for (const auto& [dias, faixa] : faixas) {
        EXPECT_EQ(FaixaAtraso(dias), faixa) << dias;
    }
}

// --- Refusals ---------------------------------------------------------------------

// A note of R$ 1.000,00 issued 10/01/2024, due 29/02/2024, R$ 300,00 paid;
// today 05/03/2024.
class RecusasPagamento : public testing::Test {
protected:
    // Runs before each test on a new fixture, so each one starts from the same state: 70000 cents
    // still owed and 01/02/2024 as the date no later payment may precede.
    void SetUp() override {
        nota = Gravar(registro,
                      NotaDevida("1", "Ana Lima", "", 100000, k29Fev2024, QDate(2024, 1, 10)));
        Pagar(registro, nota, 30000, QDate(2024, 2, 1));
    }
    // Fits a test that has had nothing accepted since SetUp: the file still holds the one payment
    // of 30000 and no reversal. It checks the rows in the file as well as the sum the register
    // answers, because either could change alone.
    void NadaMudou() {
        EXPECT_EQ(Quantos(pasta.Caminho, "pagamentos"), "1");
        EXPECT_EQ(Quantos(pasta.Caminho, "estornos"), "0");
        EXPECT_EQ(registro.Nota(nota)->Pago, 30000);
    }

    // The order of these members matters. They are built from top to bottom, and the register
    // needs the path of the folder; they are destroyed the other way round, so the register is
    // gone before its folder.
    TPastaRegistro pasta;
    TRegistroSqlite registro{pasta.Caminho};
    int64_t nota = 0;
    // A plain date that does not set the clock. A test that depends on today fixes a TRelogioFixo
    // with it.
    const QDate hoje{2024, 3, 5};
};

// A payment that must be refused, with the field the refusal points to and its whole message.
struct TCasoRecusa {
    std::string Nome;
    int64_t Centavos;
    QDate Data;
    TRecusaPagamento Recusa;
};

// WithParamInterface adds the parameter to a fixture that already exists. The base class stays
// without one, so the TEST_F tests below can share its SetUp.
class RecusasDePagamento : public RecusasPagamento,
                           public testing::WithParamInterface<TCasoRecusa> {};

TEST_P(RecusasDePagamento, DizemPorqueENadaGravam) {
    const TCasoRecusa& caso = GetParam();
    // RegistrarPagamento takes today from this clock, while ConferirPagamento is told today and
    // the date of the latest payment, 01/02/2024 from SetUp. The two must describe the same state,
    // or their answers could differ.
    const TRelogioFixo relogio(hoje);
    EXPECT_EQ(RecusaDe([&] { registro.RegistrarPagamento(nota, caso.Centavos, caso.Data, "x"); }),
              caso.Recusa);
    // The same rule answers the window before it records anything.
    EXPECT_EQ(
        ConferirPagamento(*registro.Nota(nota), caso.Centavos, caso.Data, hoje, QDate(2024, 2, 1)),
        caso.Recusa);
    // Runs after both checks, so it also shows that asking ConferirPagamento wrote nothing.
    NadaMudou();
}

// The limits follow from SetUp: 100000 less 30000 leaves 70000, so 70001 is one cent too much;
// 09/01 is the day before the issue, 06/03 the day after today and 31/01 the day before the latest
// payment. Messages are compared whole, including the no-break space between R$ and the amount, so
// a change of wording has to be made here too.
const TCasoRecusa casosRecusa[] = {
    {"Zero",
     0,
     QDate(2024, 3, 1),
     {TCampoPagamento::Valor, "O valor pago deve ser maior que zero."}},
    {"Negativo",
     -100,
     QDate(2024, 3, 1),
     {TCampoPagamento::Valor, "O valor pago deve ser maior que zero."}},
    {"Um_centavo_acima_do_saldo",
     70001,
     QDate(2024, 3, 1),
     {TCampoPagamento::Valor,
      "O valor pago, R$\u00A0700,01, é maior que o saldo em aberto da nota, R$\u00A0700,00."}},
    {"Acima_do_valor_da_nota",
     100000000,
     QDate(2024, 3, 1),
     {TCampoPagamento::Valor, "O valor pago, R$\u00A01.000.000,00, é maior que o saldo em aberto "
                              "da nota, R$\u00A0700,00."}},
    {"Sem_data", 100, QDate(), {TCampoPagamento::Data, "Informe a data do pagamento."}},
    {"Antes_da_emissao",
     100,
     QDate(2024, 1, 9),
     {TCampoPagamento::Data,
      "A data do pagamento, 09/01/2024, é anterior à emissão da nota, 10/01/2024."}},
    {"Depois_de_hoje",
     100,
     QDate(2024, 3, 6),
     {TCampoPagamento::Data, "A data do pagamento, 06/03/2024, é depois de hoje: um recibo "
                             "não pode ter data futura."}},
    {"Antes_do_ultimo_pagamento",
     100,
     QDate(2024, 1, 31),
     {TCampoPagamento::Data,
      "A data do pagamento, 31/01/2024, é anterior à do último pagamento da nota, 01/02/2024: "
      "os recibos já impressos dizem o saldo que ficou depois de cada pagamento, na ordem das "
      "datas. Use a data 01/02/2024 ou uma posterior, ou estorne antes o pagamento posterior."}},
    // The amount is said before the order of the dates.
    {"Acima_do_saldo_e_antes_do_ultimo",
     70001,
     QDate(2024, 1, 31),
     {TCampoPagamento::Valor,
      "O valor pago, R$\u00A0700,01, é maior que o saldo em aberto da nota, R$\u00A0700,00."}},
};
INSTANTIATE_TEST_SUITE_P(Casos, RecusasDePagamento, testing::ValuesIn(casosRecusa), NomeDoCaso());

TEST_F(RecusasPagamento, NotaInexistente) {
    const TRelogioFixo relogio(hoje);
    // The amount and the date are both acceptable, so the missing note is the one thing left to
    // refuse. The id after the only note recorded serves as an unknown one.
    EXPECT_EQ(RecusaDe([&] { registro.RegistrarPagamento(nota + 1, 100, hoje, ""); }),
              (TRecusaPagamento{TCampoPagamento::Nota, "A nota não está no registro."}));
    NadaMudou();
}

// On the issue date, today and the whole balance are accepted; a note paid
// off takes nothing more.
TEST_F(RecusasPagamento, LimitesAceitosENotaQuitada) {
    // A second note, of 70000 and with nothing paid, so that its whole life can be followed here:
    // 100 on the issue date, 100 today and then 69800, which brings it to exactly zero.
    const int64_t outra =
        Gravar(registro, NotaDevida("2", "Ana Lima", "", 70000, k29Fev2024, QDate(2024, 1, 10)));
    const TRelogioFixo relogio(hoje);
    registro.RegistrarPagamento(outra, 100, QDate(2024, 1, 10), "");
    registro.RegistrarPagamento(nota, 100, QDate(2024, 2, 1), "") /* the latest's day */;
    registro.RegistrarPagamento(outra, 100, hoje, "");
    registro.RegistrarPagamento(outra, 69800, hoje, "");
    EXPECT_EQ(registro.Nota(outra)->Saldo(), 0);
    // One cent is more than the balance of zero, yet the answer is the message for a paid note and
    // not the one that compares two amounts.
    EXPECT_EQ(RecusaDe([&] { registro.RegistrarPagamento(outra, 1, hoje, ""); }),
              (TRecusaPagamento{TCampoPagamento::Valor,
                                "A nota já está paga; ela não tem saldo em aberto."}));
    // One payment from SetUp, three of the second note and one more of the first. The refused cent
    // adds no row.
    EXPECT_EQ(Quantos(pasta.Caminho, "pagamentos"), "5");
}

TEST(RecusasSemEmissao, DataDeEmissaoEmBrancoNaoLimita) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    TDadosNota semEmissao = NotaDe("1", "Ana", "", 5000, std::nullopt);
    // With no issue date there is no lower limit to the payment's date, and with no earlier
    // payment there is no order to keep either, so a date in 1999 is accepted.
    semEmissao.DataEmissao.reset();
    const int64_t nota = registro.Registrar(Avulsa(semEmissao)).at(0);
    const TRelogioFixo hoje(QDate(2024, 3, 5));
    // 5000 is the whole value of the note: the date is the one unusual thing about this payment.
    const int64_t id = registro.RegistrarPagamento(nota, 5000, QDate(1999, 12, 31), "");
    EXPECT_EQ(registro.Pagamento(id)->Data, QDate(1999, 12, 31));
}

TEST_F(RecusasPagamento, EstornosRecusados) {
    const TRelogioFixo relogio(hoje);
    // SetUp does not keep the id of its payment, so it is read from the note's history.
    const int64_t pagamento = registro.Pagamentos(nota).at(0).Id;
    // A reason made of nothing but spaces and tabs counts as no reason.
    EXPECT_EQ(RecusaDe([&] { registro.EstornarPagamento(pagamento, " \t "); }),
              (TRecusaPagamento{TCampoPagamento::Motivo, "Informe o motivo do estorno."}));
    EXPECT_EQ(RecusaDe([&] { registro.EstornarPagamento(pagamento + 1, "Engano"); }),
              (TRecusaPagamento{TCampoPagamento::Pagamento, "O pagamento não está no registro."}));
    NadaMudou();
    // The first valid reversal. NadaMudou no longer holds after it, so the checks that use it come
    // before.
    registro.EstornarPagamento(pagamento, "Engano");
    {
        // Three days later, so that the two dates differ: the message must give 05/03/2024, the
        // day the reversal was recorded, and not the day of the second attempt.
        const TRelogioFixo depois(hoje.addDays(3));
        EXPECT_EQ(RecusaDe([&] { registro.EstornarPagamento(pagamento, "De novo"); }),
                  (TRecusaPagamento{TCampoPagamento::Pagamento,
                                    "O pagamento já foi estornado em 05/03/2024."}));
    }
    EXPECT_EQ(Quantos(pasta.Caminho, "estornos"), "1");
    // The reversed 30000 no longer counts, though the payment keeps its row.
    EXPECT_EQ(registro.Nota(nota)->Pago, 0);
}

// Without a register file nothing is paid, nothing reversed, and no file made.
TEST(RecusasSemRegistro, NadaCriam) {
    TPastaRegistro pasta;
    // Opening a register on a path without a file must not create one. Nothing is recorded in this
    // test, so the calls below all meet a register with no file.
    TRegistroSqlite registro(pasta.Caminho);
    const TRelogioFixo hoje(QDate(2024, 3, 5));
    // Just the field is compared here. The arrow needs a refusal to be there, so this line also
    // depends on the call being refused.
    EXPECT_EQ(RecusaDe([&] { registro.RegistrarPagamento(1, 100, QDate(2024, 3, 5), ""); })->Campo,
              TCampoPagamento::Nota);
    EXPECT_EQ(RecusaDe([&] { registro.EstornarPagamento(1, "Engano"); })->Campo,
              TCampoPagamento::Pagamento);
    EXPECT_FALSE(registro.Pagamento(1));
    EXPECT_TRUE(registro.Pagamentos(1).empty());
    EXPECT_EQ(registro.ResumoVencidas().Total, TTotal{});
    // The callback must not be called at all, so being called is itself the failure.
    registro.ParaCadaPagamento({}, [](const TPagamento&, const TNotaRegistrada&) {
        ADD_FAILURE() << "um pagamento sem registro";
    });
    // Comes last so that it covers the refused writes and the readings above: none of them may
    // leave a file in the folder.
    EXPECT_TRUE(pasta.Pasta.Nomes().empty());
}

// The balance is checked inside the payment's transaction: a payment that
// another copy of the program recorded meanwhile counts.
TEST(Concorrencia, OutraCopiaPagouAntes) {
    TPastaRegistro pasta;
    // Two register objects on the same path play the part of two copies of the program.
    TRegistroSqlite caixa1(pasta.Caminho);
    const int64_t nota = Gravar(caixa1, NotaDevida("1", "Ana", "", 10000, std::nullopt));
    TRegistroSqlite caixa2(pasta.Caminho);
    // Makes the second copy read the balance while it is still 10000. If it relied on that
    // reading, the 6000 below would seem to fit.
    ASSERT_EQ(caixa2.Nota(nota)->Saldo(), 10000); // the second copy has read it open
    const TRelogioFixo hoje(QDate(2024, 3, 5));
    // Leaves 4000. The second payment of 6000 is within the 10000 the other copy has read but
    // above what is really owed, and the refusal must quote the R$ 40,00 that is left.
    caixa1.RegistrarPagamento(nota, 6000, QDate(2024, 3, 5), "");
    EXPECT_EQ(
        RecusaDe([&] { caixa2.RegistrarPagamento(nota, 6000, QDate(2024, 3, 5), ""); }),
        (TRecusaPagamento{
            TCampoPagamento::Valor,
            "O valor pago, R$\u00A060,00, é maior que o saldo em aberto da nota, R$\u00A040,00."}));
    // Exactly what is left is taken from the second copy, and the first one then sees the note
    // paid: each reads what the other wrote.
    caixa2.RegistrarPagamento(nota, 4000, QDate(2024, 3, 5), "");
    EXPECT_EQ(caixa1.Nota(nota)->Saldo(), 0);
}

// --- History and receipts -----------------------------------------------------------

// A note's payments in the order recorded, each as its receipt tells it: the
// balance right after it stays what the receipt said, whatever came later.
TEST(Historico, PagamentosNaOrdemComSeusEstornos) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const int64_t nota =
        Gravar(registro, NotaDevida("55-2/3", "Ana Lima", "", 30000, QDate(2024, 4, 10)));
    // A note of somebody else, paid between the first and the second payment of the note under
    // test. Its payment must not turn up in the history checked below.
    const int64_t outra = Gravar(registro, NotaDevida("56", "Bia", "", 500, std::nullopt));
    // The spaces around the observation are there to be removed: the history is expected to hold
    // "Dinheiro". The reason of the reversal is treated alike.
    const int64_t p1 = Pagar(registro, nota, 10000, QDate(2024, 3, 1), "  Dinheiro  ");
    Pagar(registro, outra, 500, QDate(2024, 3, 1));
    Estornar(registro, p1, QDate(2024, 3, 4), "  Nota falsa  ");
    // Recorded later, dated before the payment reversed: the order recorded stands.
    const int64_t p2 = Pagar(registro, nota, 5000, QDate(2024, 2, 20), "Pix");
    // The balance goes from 30000 to 20000, back to 30000 with the reversal, then to 25000 and
    // with this payment to 0. Each of those figures after a payment is what its SaldoApos must
    // say.
    const int64_t p3 = Pagar(registro, nota, 25000, QDate(2024, 3, 5));

    const std::vector<TPagamento> historico = registro.Pagamentos(nota);
    ASSERT_EQ(historico.size(), 3U);
    // The first payment keeps 20000 as its balance even though it was reversed later, because that
    // is what its receipt says. The reversal is added beside it and alters no other field.
    EXPECT_EQ(historico[0],
              (TPagamento{p1, nota, QDate(2024, 3, 1), 10000, "Dinheiro",
                          QDateTime(QDate(2024, 3, 1), QTime(15, 30)), 20000,
                          TEstorno{"Nota falsa", QDateTime(QDate(2024, 3, 4), QTime(16, 0))}}));
    EXPECT_EQ(historico[1],
              (TPagamento{p2, nota, QDate(2024, 2, 20), 5000, "Pix",
                          QDateTime(QDate(2024, 2, 20), QTime(15, 30)), 25000, std::nullopt}))
        << "the reversed payment no longer counts";
    EXPECT_EQ(historico[2].Id, p3);
    EXPECT_EQ(historico[2].SaldoApos, 0);
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, p3);
    // Each payment alone, for a receipt printed again, with its note.
    EXPECT_EQ(registro.Pagamento(p2), historico[1]);
    // An id not in the register gives an empty answer, not a refusal.
    EXPECT_FALSE(registro.Pagamento(p3 + 1));
    const std::optional<TNotaRegistrada> daNota = registro.Nota(registro.Pagamento(p3)->Nota);
    ASSERT_TRUE(daNota);
    EXPECT_EQ(daNota->Dados.Numero, "55-2/3");
    EXPECT_EQ(daNota->Pago, 30000);
    // An unknown note has an empty history, and asking for it is no error either.
    EXPECT_TRUE(registro.Pagamentos(outra + 1).empty());
}

// Payments go in the order of their dates, so each receipt's balance stays
// true and the history's balances follow one from another: a payment dated
// before the latest that counts is refused and nothing is written; the same
// day is taken; a reversed payment no longer holds the line.
TEST(Historico, PagamentoAnteriorAoUltimoERecusado) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const int64_t nota =
        Gravar(registro, NotaDevida("77", "Ana Lima", "", 100000, QDate(2024, 4, 10)));
    Pagar(registro, nota, 30000, QDate(2024, 2, 1));
    const int64_t dia20 = Pagar(registro, nota, 20000, QDate(2024, 2, 20));
    // The whole history before the refused payment, to be compared field by field after it.
    const std::vector<TPagamento> antes = registro.Pagamentos(nota);

    const TRelogioFixo hoje(QDate(2024, 3, 5));
    const std::optional<TRecusaPagamento> recusa =
        RecusaDe([&] { registro.RegistrarPagamento(nota, 5000, QDate(2024, 2, 10), "Pix"); });
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->Campo, TCampoPagamento::Data);
    // It is enough here that the message names both dates, the refused one and the latest; its
    // full wording is compared in the table of refusals.
    EXPECT_NE(recusa->Mensagem.find("10/02/2024"), std::string::npos) << recusa->Mensagem;
    EXPECT_NE(recusa->Mensagem.find("20/02/2024"), std::string::npos) << recusa->Mensagem;
    EXPECT_EQ(registro.Pagamentos(nota), antes);
    // 30000 and 20000: the refused 5000 was not added.
    EXPECT_EQ(registro.Nota(nota)->Pago, 50000);
    EXPECT_EQ(Quantos(pasta.Caminho, "pagamentos"), "2");

    // Another copy of the program opening the same file is held to the same line.
    TRegistroSqlite outraCopia(pasta.Caminho);
    EXPECT_TRUE(
        RecusaDe([&] { outraCopia.RegistrarPagamento(nota, 5000, QDate(2024, 2, 19), ""); }));

    // Equal dates are in order. This payment matters again below: it still holds the line at 20/02
    // once the other payment of that day is reversed.
    registro.RegistrarPagamento(nota, 5000, QDate(2024, 2, 20), "mesmo dia");
    // Once the later payment is reversed, the earlier date is in order again.
    Estornar(registro, dia20, QDate(2024, 3, 5));
    EXPECT_TRUE(RecusaDe([&] { registro.RegistrarPagamento(nota, 5000, QDate(2024, 2, 19), ""); }))
        << "the payment of the same day still counts";
    // Read while the payment of the same day still counts. As the history is in the order
    // recorded, back() is that payment, whose id was not kept above.
    const std::vector<TPagamento> semEstorno = registro.Pagamentos(nota);
    Estornar(registro, semEstorno.back().Id, QDate(2024, 3, 5));
    // Both payments of 20/02 are reversed now, so the latest that counts is the one of 01/02 and
    // the date refused at the start is accepted.
    registro.RegistrarPagamento(nota, 5000, QDate(2024, 2, 10), "Pix");

    // The payments that count, in the order recorded, are in the order of
    // their dates, and each balance is the one before less the payment.
    int64_t saldo = 100000;
    // Starts as a null date, which compares below any valid one, so the first payment passes the
    // check of the order.
    QDate ultimo;
    int contam = 0;
    for (const TPagamento& p : registro.Pagamentos(nota)) {
        // A reversed payment is left out of the chain: its SaldoApos belongs to a moment when it
        // still counted, and subtracting it would put the later balances wrong.
        if (p.Estorno) {
            continue;
        }
        ++contam;
        EXPECT_GE(p.Data, ultimo) << p.Id;
        ultimo = p.Data;
        saldo -= p.Centavos;
        EXPECT_EQ(p.SaldoApos, saldo) << p.Id;
    }
    // The 30000 of 01/02 and the 5000 of 10/02 remain, so 100000 goes to 70000 and then to 65000.
    EXPECT_EQ(contam, 2);
    EXPECT_EQ(registro.Nota(nota)->Saldo(), saldo);
    EXPECT_EQ(saldo, 65000);
}

// What the file keeps can be neither changed nor deleted, by this program or
// any other: the schema refuses it.
TEST(Historico, PagamentosEEstornosNaoMudamNoArquivo) {
    TPastaRegistro pasta;
    {
        // The register lives within this block, so its object is gone before the file is opened
        // with plain sqlite3.
        TRegistroSqlite registro(pasta.Caminho);
        const int64_t nota = Gravar(registro, NotaDevida("1", "Ana", "", 1000, std::nullopt));
        Estornar(registro, Pagar(registro, nota, 400, QDate(2024, 3, 1)), QDate(2024, 3, 2));
    }
    // A connection of its own, without the register's code in between: whatever refuses the
    // statements below has to be in the file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(pasta.Caminho.c_str(), &db), SQLITE_OK);
    // The note is worth 1000 and its payment of 400 has been reversed. Besides changing and
    // deleting rows, the statements try a sum paid of 2000, above the note's value, payments of 0
    // and of 1001, and a second reversal of the same payment. The ids are 1 because these are the
    // first rows of a new file.
    for (const char* sql : {
             "UPDATE pagamentos SET centavos = 1",
             "DELETE FROM pagamentos",
             "UPDATE estornos SET motivo = 'outro'",
             "DELETE FROM estornos",
             "UPDATE notas SET centavos = 1",
             "UPDATE notas SET pago = 2000",
             "INSERT INTO pagamentos (nota_id, data, centavos, observacao, registrado_em, "
             "saldo_apos) VALUES (1, '2024-03-01', 0, '', '2024-03-01T10:00:00', 0)",
             "INSERT INTO pagamentos (nota_id, data, centavos, observacao, registrado_em, "
             "saldo_apos) VALUES (1, '2024-03-01', 1001, '', '2024-03-01T10:00:00', 0)",
             "INSERT INTO estornos (pagamento_id, motivo, estornado_em) "
             "VALUES (1, 'outra vez', '2024-03-01T10:00:00')",
         }) {
        // The low byte of an SQLite result is its primary code, so the check accepts a plain
        // SQLITE_CONSTRAINT as well as its extended forms: 1811, a constraint raised by a trigger,
        // gives 19 under the mask. Any other error, such as a misspelt column, still fails.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) & 0xFF, SQLITE_CONSTRAINT)
            << sql;
    }
    sqlite3_close(db);
    // One row, with the first reason and the first amounts, shows that no statement left a partial
    // effect or a second reversal.
    EXPECT_EQ(Consultar(pasta.Caminho,
                        QStringLiteral("SELECT p.centavos, e.motivo, n.pago FROM pagamentos p "
                                       "JOIN estornos e ON e.pagamento_id = p.id "
                                       "JOIN notas n ON n.id = p.nota_id")),
              (TLinhas{{"400", "Cheque devolvido", "0"}}));
}

// --- Totals of the lists -------------------------------------------------------------

// A register of many notes, payments and reversals drawn at random (always
// the same): every list's notes and totals, by situation and search, agree
// with the rule applied to each note read alone.
TEST(Totais, ConferemComCadaNotaLidaSozinha) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    // A fixed seed gives the same sequence on each run. Adding, removing or moving a draw changes
    // all that follow it, and so the whole register under test.
    QRandomGenerator sorte(20);
    const QDate hoje(2026, 6, 30);
    // The notes are issued before the earliest due date that can be drawn, 150 days ago, and
    // before the first payment.
    const QDate emissao = hoje.addDays(-200);
    // The first two are one customer written in two ways, two others share the name Silva, one has
    // no document and one has nothing at all, so the searches below find overlapping groups.
    const std::vector<std::pair<std::string, std::string>> emitentes = {
        {"Ana Lima", "529.982.247-25"},
        {"ANA LIMA", "52998224725"},
        {"Bruno Dias", ""},
        {"Carla Silva", "11.222.333/0001-81"},
        {"Daniel Silva Souza", "111.444.777-35"},
        {"", ""},
    };
    std::vector<int64_t> notas;
    for (int i = 0; i < 80; ++i) {
        const auto& [nome, documento] = emitentes[sorte.bounded(int(emitentes.size()))];
        std::optional<QDate> vencimento;
        // About one note in six is left without a due date. For the others the upper end of
        // bounded is excluded, so the due date falls from 150 days ago to 59 days ahead, which
        // gives both overdue notes and notes still to come.
        if (sorte.bounded(6) != 0) {
            vencimento = hoje.addDays(sorte.bounded(-150, 60));
        }
        notas.push_back(
            Gravar(registro, NotaDevida(std::to_string(100 + i), nome, documento,
                                        100 + sorte.bounded(100000), vencimento, emissao)));
    }
    // The day is vez * 199 / 119 in whole numbers, from 0 on the first round to 199 on the last.
    // It never goes back, so no payment is refused for being dated before an earlier one, and the
    // last falls on the day before today.
    for (int vez = 0; vez < 120; ++vez) {
        const int64_t nota = notas[sorte.bounded(int(notas.size()))];
        const int64_t saldo = registro.Nota(nota)->Saldo();
        // Day after day, as a shop records them.
        const QDate dia = emissao.addDays(vez * 199 / 119);
        // A paid note takes nothing more, so the round is skipped. Otherwise half of the draws pay
        // the whole balance and the rest pay from 1 cent up to the balance: bounded stops one
        // short of its limit, and the 1 added makes up for it.
        if (saldo > 0) {
            const int64_t pagamento = Pagar(
                registro, nota,
                sorte.bounded(2) == 0 ? saldo : 1 + sorte.bounded(static_cast<qint64>(saldo)), dia);
            // About one payment in eight is reversed on its own day, so notes return to the draw
            // with their debt restored.
            if (sorte.bounded(8) == 0) {
                Estornar(registro, pagamento, dia);
            }
        }
    }

    const TRelogioFixo relogio(hoje);
    for (const std::string texto : {"", "silva", "ana", "52998224725", "1", "10"}) {
        // The notes found by the text alone, in any situation. The rule is then applied to each of
        // them here in the test, to say what the filtered list and its totals ought to be.
        std::vector<TNotaRegistrada> achadas;
        registro.ParaCada(Situacao(TFiltroSituacao::Todas, texto),
                          [&](const TNotaRegistrada& n) { achadas.push_back(n); });
        // A text that found nothing would make the comparisons below pass on empty sets.
        ASSERT_FALSE(achadas.empty()) << texto;
        for (const TFiltroSituacao filtro :
             {TFiltroSituacao::Todas, TFiltroSituacao::EmAberto, TFiltroSituacao::Vencidas,
              TFiltroSituacao::PagasEmParte, TFiltroSituacao::Pagas, TFiltroSituacao::AReceber}) {
            SCOPED_TRACE(texto + " / " + std::to_string(static_cast<int>(filtro)));
            std::set<int64_t> esperadas;
            TTotaisNotas totais;
            for (const TNotaRegistrada& n : achadas) {
                // The sum paid that comes with a list must equal the one that comes with the note
                // read alone.
                EXPECT_EQ(n.Pago, registro.Nota(n.Id)->Pago);
                const TSituacao situacao = SituacaoNota(n, hoje);
                const bool mostra =
                    filtro == TFiltroSituacao::Todas ||
                    (filtro == TFiltroSituacao::EmAberto && situacao == TSituacao::EmAberto) ||
                    (filtro == TFiltroSituacao::Vencidas && situacao == TSituacao::Vencida) ||
                    (filtro == TFiltroSituacao::PagasEmParte &&
                     situacao == TSituacao::PagaEmParte) ||
                    (filtro == TFiltroSituacao::Pagas && situacao == TSituacao::Paga) ||
                    (filtro == TFiltroSituacao::AReceber && situacao != TSituacao::Paga);
                if (!mostra) {
                    continue;
                }
                esperadas.insert(n.Id);
                // Adds one note to a total: one to the count, then its face value and its balance.
                const auto somar = [&](TTotal& total) {
                    total = {total.Quantidade + 1, total.Centavos + n.Dados.Centavos,
                             total.Saldo + n.Saldo()};
                };
                somar(totais.Mostradas);
                if (situacao == TSituacao::Vencida) {
                    somar(totais.Vencidas);
                }
            }
            std::set<int64_t> listadas;
            // A page of 1000 holds all 80 notes at once. Sets are compared, so the order of the
            // list plays no part here.
            for (const TNotaRegistrada& n : registro.Listar(Situacao(filtro, texto), 0, 1000)) {
                listadas.insert(n.Id);
            }
            EXPECT_EQ(listadas, esperadas);
            EXPECT_EQ(registro.Totais(Situacao(filtro, texto)), totais);
        }
    }
}

// The sums the register keeps by due date, after notes, carnês, payments,
// reversals and a restore drawn at random (always the same), are those of
// its notes added one by one; and so are the totals read from them.
TEST(Totais, SomasPorVencimentoConferemComAsNotas) {
    TPastaRegistro pasta;
    // The copy goes to a folder of its own, away from the register's.
    TPastaTemporaria pendrive;
    const std::string copia = pendrive.Caminho("copia.db");
    TRegistroSqlite registro(pasta.Caminho);
    QRandomGenerator sorte(29);
    const QDate hoje(2026, 6, 30);
    const QDate emissao = hoje.addDays(-200);
    std::vector<int64_t> pagamentos;
    int dias = 0; // payments go day after day, as a shop records them
    // Records `vezes` notes or carnês, all issued on the same day. It is called again after the
    // copy and after the restore, and goes on with the same sequence of draws.
    const auto gravar = [&](int vezes) {
        for (int i = 0; i < vezes; ++i) {
            std::optional<QDate> vencimento;
            if (sorte.bounded(5) != 0) {
                vencimento = hoje.addDays(sorte.bounded(-150, 60));
            }
            // About one note in three is worth 0, a value that adds to the count of its due date
            // and nothing to the sums; having no balance, it is passed over by pagar.
            TDadosNota nota = NotaDevida(std::to_string(sorte.bounded(1000)), "Ana Lima", "",
                                         sorte.bounded(3) == 0 ? 0 : 100 + sorte.bounded(100000),
                                         vencimento, emissao);
            const TRelogioFixo relogio(QDateTime(emissao, QTime(9, 0)));
            // About one in four becomes a carnê of 2 to 12 instalments. Its amount is drawn again
            // from 1000 cents up, replacing a possible 0, and a missing due date becomes today, so
            // the instalments have an amount to share and a date to start from.
            if (sorte.bounded(4) == 0) {
                TOpcoesCarne opcoes;
                opcoes.Parcelas = 2 + sorte.bounded(11);
                nota.Numero.clear();
                nota.Centavos = 1000 + sorte.bounded(100000);
                nota.DataVencimento = vencimento.value_or(hoje);
                registro.Registrar(TrabalhoCarne(NotasCarne(nota, opcoes), "PDF"));
            } else {
                registro.Registrar(Avulsa(nota));
            }
        }
    };
    const auto pagar = [&](int vezes) {
        // The list is read once, before paying. Its balances grow old as payments go in, so the
        // balance is read again from the register for each draw.
        std::vector<TNotaRegistrada> notas;
        registro.ParaCada({}, [&](const TNotaRegistrada& n) { notas.push_back(n); });
        for (int vez = 0; vez < vezes; ++vez) {
            const TNotaRegistrada& nota = notas[sorte.bounded(int(notas.size()))];
            const int64_t saldo = registro.Nota(nota.Id)->Saldo();
            // Two rounds share a day, and the counter goes on from one call of pagar to the next:
            // 80, 60 and 40 rounds make 180, so the last day is 179 / 2 = 89 after the issue. It
            // is not wound back by the restore, so the dates stay in order for the notes restored
            // too.
            const QDate dia = emissao.addDays(dias++ / 2);
            if (saldo > 0) {
                pagamentos.push_back(Pagar(
                    registro, nota.Id,
                    sorte.bounded(2) == 0 ? saldo : 1 + sorte.bounded(static_cast<qint64>(saldo)),
                    dia));
            }
            // About one round in six reverses a payment drawn from those still standing, often of
            // another note than the one just paid.
            if (!pagamentos.empty() && sorte.bounded(6) == 0) {
                const int64_t pagamento = pagamentos[sorte.bounded(int(pagamentos.size()))];
                // A payment can be reversed once, so it leaves the list before it could be drawn
                // again. The id was taken from this very list, so find always meets it.
                pagamentos.erase(std::find(pagamentos.begin(), pagamentos.end(), pagamento));
                Estornar(registro, pagamento, dia);
            }
        }
    };
    // Adds up the notes one by one and compares the result with the table vencimentos, then with
    // the totals and the summary.
    const auto conferir = [&](const char* passo) {
        SCOPED_TRACE(passo);
        // Keyed by the due date as yyyy-MM-dd, with an empty key for notes payable on demand. Such
        // text sorts in the order of the dates, the empty key first, which is the order the query
        // asks for.
        std::map<std::string, std::array<int64_t, 7>> somas;
        TTotaisNotas totais;
        registro.ParaCada({}, [&](const TNotaRegistrada& n) {
            const bool paga = SituacaoNota(n, hoje) == TSituacao::Paga;
            // A note paid in part is neither paid nor without payment: it enters the first three
            // sums and none of the other four.
            const bool semPagamento = !paga && n.Pago == 0;
            auto& s = somas[n.Dados.DataVencimento
                                ? n.Dados.DataVencimento->toString(u"yyyy-MM-dd").toStdString()
                                : std::string()];
            // In order: notes, face value and sum paid; notes paid off and their face value; notes
            // with nothing paid and their face value. A note of 1000 with 400 paid adds 1, 1000,
            // 400 and then four zeros.
            s = {s[0] + 1,
                 s[1] + n.Dados.Centavos,
                 s[2] + n.Pago,
                 s[3] + paga,
                 s[4] + (paga ? n.Dados.Centavos : 0),
                 s[5] + semPagamento,
                 s[6] + (semPagamento ? n.Dados.Centavos : 0)};
            const auto somar = [&](TTotal& total) {
                total = {total.Quantidade + 1, total.Centavos + n.Dados.Centavos,
                         total.Saldo + n.Saldo()};
            };
            somar(totais.Mostradas);
            if (SituacaoNota(n, hoje) == TSituacao::Vencida) {
                somar(totais.Vencidas);
            }
        });
        // The rows as the query gives them, all in text: the day and then its seven sums. The
        // query selects all columns, so this order is that of the table, and a column added or
        // moved there has to be followed here. A day without notes must have no row.
        TLinhas esperadas;
        for (const auto& [dia, s] : somas) {
            esperadas.push_back({dia});
            for (const int64_t valor : s) {
                esperadas.back().push_back(std::to_string(valor));
            }
        }
        EXPECT_EQ(
            Consultar(pasta.Caminho, QStringLiteral("SELECT * FROM vencimentos ORDER BY dia")),
            esperadas);
        // Needed from here on, since Totais and ResumoVencidas ask for today; the sums by due date
        // above depend on no clock.
        const TRelogioFixo relogio(hoje);
        EXPECT_EQ(registro.Totais({}), totais);
        EXPECT_EQ(registro.ResumoVencidas().Total, totais.Vencidas);
    };
    gravar(40);
    pagar(80);
    conferir("gravadas e pagas");
    // The copy is taken in the middle, and the register then goes on changing, so the restore has
    // something to undo.
    registro.CopiarPara(copia);
    gravar(20);
    pagar(60);
    conferir("depois da cópia");
    registro.Restaurar(copia);
    // The ids gathered so far may belong to payments the restored file does not have, so only
    // payments made after the restore can be reversed from here on.
    pagamentos.clear();
    conferir("restaurada");
    // Shows that the sums are still kept up to date after a restore, not merely correct at that
    // moment.
    gravar(10);
    pagar(40);
    conferir("depois de restaurada");
}

// By situation (the most urgent first when descending) and by balance.
TEST(Totais, OrdemPorSituacaoEPorSaldo) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const QDate hoje(2024, 3, 10);
    // The text given as the number says what the note is meant to be, so the expected order can be
    // read directly.
    const auto nota = [&](const char* numero, int64_t centavos, QDate vencimento, int64_t pago) {
        const int64_t id = Gravar(registro, NotaDevida(numero, "Ana", "", centavos, vencimento));
        if (pago > 0) {
            Pagar(registro, id, pago, QDate(2024, 3, 1));
        }
    };
    // On 10/03/2024 the balances are 0, 4000, 8000 and 3000, in the order of these four calls. The
    // second note has a payment too, but being past its due date it counts as overdue.
    nota("paga", 5000, QDate(2024, 3, 1), 5000);
    nota("vencida", 5000, QDate(2024, 3, 1), 1000);
    nota("parte", 9000, QDate(2024, 4, 1), 1000);
    nota("aberta", 3000, QDate(2024, 4, 1), 0);
    const TRelogioFixo relogio(hoje);
    TFiltroNotas filtro;
    // The direction is left at the default of the filter, which puts the overdue note first and
    // the paid one last.
    filtro.Ordem = TColunaNotas::Situacao;
    EXPECT_EQ(Numeros(registro.Listar(filtro, 0, 10)),
              (std::vector<std::string>{"vencida", "aberta", "parte", "paga"}));
    filtro.Ordem = TColunaNotas::Saldo;
    // Ascending by balance: 0, 3000, 4000 and 8000.
    filtro.Decrescente = false;
    EXPECT_EQ(Numeros(registro.Listar(filtro, 0, 10)),
              (std::vector<std::string>{"paga", "aberta", "vencida", "parte"}));
}

// --- What is overdue -------------------------------------------------------------------

// Today 30/06/2026; the notes issued 01/12/2025. Each customer's notes, with
// their days late:
//   Ana Lima (CPF):       R$ 1.000,00 1 day; R$ 500,00 30 days, R$ 200,00 paid;
//                         R$ 800,00 not yet due.
//   Bruno Dias (no doc):  R$ 300,00 31 days; R$ 200,00 60 days; R$ 700,00 61
//                         days, paid.
//   Carla Reis (CNPJ, typed again later as "CARLA REIS LTDA" without
//   punctuation): R$ 900,00 90 days; R$ 400,00 91 days, R$ 100,00 paid and
//                 reversed; R$ 600,00 without a due date.
//   no name nor document: R$ 50,00 181 days.
//   Davi: R$ 100,00 due 01/01/2026, paid.
class Vencidas : public testing::Test {
protected:
    void SetUp() override {
        const auto nota = [&](const char* numero, const char* nome, const char* documento,
                              int64_t centavos, std::optional<QDate> vencimento) {
            // Answers the id, so that a note can be recorded inside the call that pays it.
            return Gravar(registro,
                          NotaDevida(numero, nome, documento, centavos, vencimento, kEmissao));
        };
        // A single payment day for all the notes, after the issue and before today.
        const QDate pago(2026, 6, 1);
        nota("A1", "Ana Lima", "529.982.247-25", 100000, kHoje.addDays(-1));
        Pagar(registro, nota("A2", "Ana Lima", "529.982.247-25", 50000, kHoje.addDays(-30)), 20000,
              pago);
        nota("A3", "Ana Lima", "529.982.247-25", 80000, kHoje.addDays(15));
        nota("B1", "Bruno Dias", "", 30000, kHoje.addDays(-31));
        nota("B2", "Bruno Dias", "", 20000, kHoje.addDays(-60));
        Pagar(registro, nota("B3", "Bruno Dias", "", 70000, kHoje.addDays(-61)), 70000, pago);
        nota("C1", "Carla Reis", "11.222.333/0001-81", 90000, kHoje.addDays(-90));
        // Read from the inside out: the note is recorded, 10000 is paid and the payment is
        // reversed, all on paper before the next note. The note owes its full 40000 again, and the
        // payment stays in the file for the export test.
        Estornar(registro,
                 Pagar(registro,
                       nota("C2", "Carla Reis", "11.222.333/0001-81", 40000, kHoje.addDays(-91)),
                       10000, pago),
                 pago);
        // Recorded after the other two of this customer, with another spelling of both name and
        // document. The summary must put the three together and show this latest spelling.
        nota("C3", "CARLA REIS LTDA", "11222333000181", 60000, std::nullopt);
        nota("N1", "", "", 5000, kHoje.addDays(-181));
        Pagar(registro, nota("D1", "Davi", "", 10000, QDate(2026, 1, 1)), 10000, pago);
    }

    const QDate kHoje{2026, 6, 30};
    const QDate kEmissao{2025, 12, 1};
    TPastaRegistro pasta;
    TRegistroSqlite registro{pasta.Caminho};
};

TEST_F(Vencidas, ResumoPorAtrasoEPorCliente) {
    const TRelogioFixo hoje(kHoje);
    // A debtor holds the name, the document, the total of the unpaid notes and the total of the
    // overdue ones. Ana's 230000 includes A3, not yet due, and her overdue part is 150000 with
    // 130000 still owed. Customers come by overdue balance, the largest first. Davi is absent
    // because he owes nothing.
    const TResumoVencidas resumo = registro.ResumoVencidas();
    // Seven notes worth 335000 are overdue. The 20000 paid on A2 is the one payment of theirs that
    // counts, which leaves 315000; the four bands below add up to the same figures.
    EXPECT_EQ(resumo.Total, (TTotal{7, 335000, 315000}));
    EXPECT_EQ(resumo.Faixas[0], (TTotal{2, 150000, 130000})); // A1, A2
    EXPECT_EQ(resumo.Faixas[1], (TTotal{2, 50000, 50000}));   // B1, B2
    EXPECT_EQ(resumo.Faixas[2], (TTotal{1, 90000, 90000}));   // C1
    EXPECT_EQ(resumo.Faixas[3], (TTotal{2, 45000, 45000}));   // C2, N1
    // Ana and Carla owe as much overdue: by name.
    EXPECT_EQ(resumo.Devedores,
              (std::vector<TDevedor>{
                  {"Ana Lima", "529.982.247-25", {3, 230000, 210000}, {2, 150000, 130000}},
                  {"CARLA REIS LTDA", "11222333000181", {3, 190000, 190000}, {2, 130000, 130000}},
                  {"Bruno Dias", "", {2, 50000, 50000}, {2, 50000, 50000}},
                  {"", "", {1, 5000, 5000}, {1, 5000, 5000}},
              }));
    // The list's own totals say the same.
    EXPECT_EQ(registro.Totais(FiltroVencidas()), (TTotaisNotas{resumo.Total, resumo.Total}));
}

TEST_F(Vencidas, ListaDaMaisAtrasadaAMaisNovaComOsDias) {
    const TRelogioFixo hoje(kHoje);
    // The list starts with the oldest due date. B3 and D1 are paid, C3 has no due date and A3 is
    // not due, so seven notes remain; skipping five of them leaves two, even when ten are asked
    // for.
    std::vector<std::pair<std::string, int>> lista;
    for (const TNotaRegistrada& nota : registro.Listar(FiltroVencidas(), 0, 100)) {
        lista.emplace_back(nota.Dados.Numero, DiasAtraso(nota, kHoje));
    }
    EXPECT_EQ(
        lista,
        (std::vector<std::pair<std::string, int>>{
            {"N1", 181}, {"C2", 91}, {"C1", 90}, {"B2", 60}, {"B1", 31}, {"A2", 30}, {"A1", 1}}));
    // Pages of it, and the other way round.
    EXPECT_EQ(Numeros(registro.Listar(FiltroVencidas(), 5, 10)),
              (std::vector<std::string>{"A2", "A1"}));
    // The same seven notes from the other end, cut to a page of two.
    TFiltroNotas maisNovas = FiltroVencidas();
    maisNovas.Decrescente = true;
    EXPECT_EQ(Numeros(registro.Listar(maisNovas, 0, 2)), (std::vector<std::string>{"A1", "A2"}));
    // A search within it.
    TFiltroNotas daCarla = FiltroVencidas();
    daCarla.Texto = "carla";
    // C3 belongs to the same customer and matches the text, but without a due date it cannot be
    // overdue.
    EXPECT_EQ(Numeros(registro.Listar(daCarla, 0, 10)), (std::vector<std::string>{"C2", "C1"}));
}

// A day later, everything is a day older: A2 passes 30 days, B2 60, C1 90;
// A3 is not due yet.
TEST_F(Vencidas, UmDiaDepois) {
    // Nothing is written to the register: moving the clock alone has to shift the notes between
    // bands.
    const TRelogioFixo hoje(kHoje.addDays(1));
    const TResumoVencidas resumo = registro.ResumoVencidas();
    // The same as the day before, since no note fell due overnight and none was paid.
    EXPECT_EQ(resumo.Total, (TTotal{7, 335000, 315000}));
    EXPECT_EQ(resumo.Faixas[0], (TTotal{1, 100000, 100000})); // A1
    // A2 is 31 days late and B1 32: 50000 and 30000 in value, with 30000 owed on each.
    EXPECT_EQ(resumo.Faixas[1], (TTotal{2, 80000, 60000}));   // A2, B1
    EXPECT_EQ(resumo.Faixas[2], (TTotal{1, 20000, 20000}));   // B2
    EXPECT_EQ(resumo.Faixas[3], (TTotal{3, 135000, 135000})); // C1, C2, N1
}

// --- The payments' export ------------------------------------------------------------

TEST_F(Vencidas, PagamentosPorPeriodoEPelasNotasDaLista) {
    const TRelogioFixo hoje(kHoje);
    // Lists the number of the note behind each payment, marking those reversed, in the order the
    // register hands them over.
    const auto recibos = [&](const TFiltroPagamentos& filtro) {
        std::vector<std::string> lidos;
        registro.ParaCadaPagamento(filtro, [&](const TPagamento& p, const TNotaRegistrada& n) {
            // The payment and the note given together must belong to each other.
            EXPECT_EQ(p.Nota, n.Id);
            lidos.push_back(n.Dados.Numero + (p.Estorno ? " estornado" : ""));
        });
        return lidos;
    };
    // Recorded last and dated 27/06/2026, so it comes after the payments made in SetUp and falls
    // in a period of its own.
    const int64_t novo =
        Pagar(registro, registro.Listar(Situacao(TFiltroSituacao::Todas, "A1"), 0, 1).at(0).Id, 100,
              kHoje.addDays(-3));
    EXPECT_EQ(recibos({}), (std::vector<std::string>{"A2", "B3", "C2 estornado", "D1", "A1"}));
    TFiltroPagamentos filtro;
    // The first day of the period is included: the new payment is dated exactly on it.
    filtro.De = kHoje.addDays(-3);
    EXPECT_EQ(recibos(filtro), (std::vector<std::string>{"A1"}));
    filtro.De.reset();
    // The last day is included as well, for the payments of SetUp are all dated 01/06/2026.
    filtro.Ate = QDate(2026, 6, 1);
    filtro.Notas = Situacao(TFiltroSituacao::Todas, "bruno");
    EXPECT_EQ(recibos(filtro), (std::vector<std::string>{"B3"}));
    // The situation is that of the notes today. B3 and D1 are paid and drop out; A1 is overdue,
    // but its payment is later than the period. A reversed payment is still listed with its note.
    filtro.Notas = Situacao(TFiltroSituacao::Vencidas);
    EXPECT_EQ(recibos(filtro), (std::vector<std::string>{"A2", "C2 estornado"}));

    // The bytes of the CSV, as a spreadsheet in Brazil reads them.
    TFiltroPagamentos daAna;
    daAna.Notas = Situacao(TFiltroSituacao::Todas, "ana lima");
    // The reason holds both a quotation mark and a semicolon, the two characters that could break
    // a field of the CSV. In the file the marks must be doubled and the field quoted. The day is
    // today, and the hour set by Estornar appears in the last column.
    Estornar(registro, novo, kHoje, "Valor \"errado\"; refeito");
    const std::string arquivo = pasta.Pasta.Caminho("pagamentos.csv");
    ExportarPagamentosCsv(registro, daAna, arquivo);
    // The whole file is compared: the UTF-8 mark at the start, semicolons between fields, amounts
    // with a decimal comma, dates with the day first and CRLF at the end of rows. The payment not
    // reversed has an empty reason and nothing after its last semicolon. Its receipt is 1 because
    // it was the first payment recorded in this file.
    EXPECT_EQ(
        LerBytes(arquivo),
        "\xEF\xBB\xBF\"Recibo\";\"Data\";\"Nota\";\"Emitente\";\"CPF/CNPJ\";\"Valor\";"
        "\"Observação\";\"Estornado\";\"Motivo do estorno\";\"Estornado em\"\r\n"
        "1;01/06/2026;\"'A2\";\"Ana Lima\";\"'529.982.247-25\";200,00;\"\";\"Não\";\"\";\r\n" +
            std::to_string(novo) +
            ";27/06/2026;\"'A1\";\"Ana Lima\";\"'529.982.247-25\";1,00;\"\";\"Sim\";"
            "\"Valor \"\"errado\"\"; refeito\";30/06/2026 16:00\r\n");
    // The text made in memory must match the file byte for byte, the mark at the start included.
    EXPECT_EQ(LerBytes(arquivo), TextoCsvPagamentos(registro, daAna));
}

} // namespace
