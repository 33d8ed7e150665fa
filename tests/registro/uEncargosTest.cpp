// A late note's fine and interest (registro/uEncargos). Every expected
// figure is worked out by hand in the row's comment: a day of interest on P
// centavos at J hundredths of a percent a month is P * J / 300,000 centavos;
// a fine of M hundredths of a percent, P * M / 10,000.
#include "registro/uEncargos.h"

#include "tests/comum/uNomeCaso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The note of the worked example: R$ 150,00 due Tuesday 01/12/2026, 2% and 1%
// a month: 300 of fine, 5 centavos of interest a day (15000 * 100 / 300000).
constexpr int64_t kValor = 15000;
const QDate kVencimento(2026, 12, 1);
constexpr TEncargos kTermos{200, 100};
constexpr int64_t kMaior = 99'999'999'999'999;

TNotaEncargos Nota(int64_t centavos = kValor, std::optional<QDate> vencimento = kVencimento,
                   TEncargos termos = kTermos) {
    return {centavos, vencimento, termos};
}

QDate Dia(int dia, int mes, int ano = 2026) {
    return {ano, mes, dia};
}

// --- what a note owes on a day ---

struct TCasoDevido {
    std::string Nome;
    TNotaEncargos Nota;
    std::vector<TPagamentoEncargos> Pagamentos; // those not reversed
    QDate Dia;
    TDevido Esperado; // principal, fine, interest
};

const TCasoDevido kDevidos[] = {
    // Before and on its due date nothing but the principal is owed.
    {"AntesDoVencimento", Nota(), {}, Dia(20, 11), {15000, 0, 0}},
    {"NoVencimento", Nota(), {}, Dia(1, 12), {15000, 0, 0}},
    // The day after: 300 of fine and one day, 02/12, of 5.
    {"DiaSeguinteAoVencimento", Nota(), {}, Dia(2, 12), {15000, 300, 5}},
    // The worked example: 20 days (02/12..21/12) of 5 = 100.
    {"ExemploNoDia21", Nota(), {}, Dia(21, 12), {15000, 300, 100}},
    {"PagaTudoAntes", Nota(), {{Dia(30, 11), 15000}}, Dia(21, 12), {0, 0, 0}},
    {"PagaTudoNoVencimento", Nota(), {{Dia(1, 12), 15000}}, Dia(21, 12), {0, 0, 0}},
    // 10000 left on time: fine 10000 * 200 / 10000 = 200; 20 days of
    // 10000 * 100 / 300000 = 3,333... = 66,67 -> 67.
    {"ParcialAntes", Nota(), {{Dia(30, 11), 5000}}, Dia(21, 12), {10000, 200, 67}},
    {"ParcialNoVencimento", Nota(), {{Dia(1, 12), 5000}}, Dia(21, 12), {10000, 200, 67}},
    // The worked example's payment of 100,00 on 11/12: 300 of fine, 10 days
    // (02..11/12) of 5 = 50, 9650 of principal: 5350 left. Then 20 days
    // (12..31/12) of 5350 * 100 / 300000 = 1,7833 = 35,67 -> 36.
    {"ExemploNoDia31", Nota(), {{Dia(11, 12), 10000}}, Dia(31, 12), {5350, 0, 36}},
    // 300 + 50 + 15000 on 11/12 settles everything.
    {"PagaTudoDepois", Nota(), {{Dia(11, 12), 15350}}, Dia(31, 12), {0, 0, 0}},
    // As the example, then 3000 on 21/12: 10 days (12..21/12) of 1,7833 =
    // 17,83 -> 18 of interest, 2982 of principal: 2368 left; then 10 days
    // (22..31/12) of 2368 * 100 / 300000 = 0,7893 = 7,89 -> 8.
    {"DuasParciais",
     Nota(),
     {{Dia(11, 12), 10000}, {Dia(21, 12), 3000}},
     Dia(31, 12),
     {2368, 0, 8}},
    // Its only payment reversed, the note owes as if never paid: 300 and
    // 30 days (02..31/12) of 5 = 150.
    {"UnicoPagamentoEstornado", Nota(), {}, Dia(31, 12), {15000, 300, 150}},
    // The second of the two reversed: as the example alone.
    {"SegundoPagamentoEstornado", Nota(), {{Dia(11, 12), 10000}}, Dia(31, 12), {5350, 0, 36}},
    // 10000 on 11/12 with the 50 of interest waived: 300 of fine, 9700 of
    // principal, 5300 left; 20 days of 5300 * 100 / 300000 = 1,7667 =
    // 35,33 -> 35.
    {"Dispensa", Nota(), {{Dia(11, 12), 10000, 50}}, Dia(31, 12), {5300, 0, 35}},
    // 200 on 11/12 does not cover the fine: 100 of it left, the 50 of
    // interest untouched and 10 more days (12..21/12) of 5 on the whole
    // principal: 100.
    {"MenorQueAMulta", Nota(), {{Dia(11, 12), 200}}, Dia(21, 12), {15000, 100, 100}},
    // Due Saturday 05/12/2026, its effective date Monday 07/12.
    {"FimDeSemanaNoDiaUtil", Nota(15000, Dia(5, 12)), {}, Dia(7, 12), {15000, 0, 0}},
    // On Tuesday 08/12 late, the days from the Saturday: 06, 07, 08/12 = 15.
    {"FimDeSemanaDiaSeguinte", Nota(15000, Dia(5, 12)), {}, Dia(8, 12), {15000, 300, 15}},
    {"FimDeSemanaPagoNoDiaUtil",
     Nota(15000, Dia(5, 12)),
     {{Dia(7, 12), 15000}},
     Dia(31, 12),
     {0, 0, 0}},
    // 5000 paid on time on Monday: fine 200 and 3 days of 10000 * 100 /
    // 300000 = 3,333 = 10 on the part left alone.
    {"FimDeSemanaParcialNoDiaUtil",
     Nota(15000, Dia(5, 12)),
     {{Dia(7, 12), 5000}},
     Dia(8, 12),
     {10000, 200, 10}},
    // Due Friday 25/12/2026 (Christmas), effective Monday 28/12; on 29/12
    // 4 days (26, 27, 28, 29/12) of 5 = 20.
    {"FeriadoNoDiaUtil", Nota(15000, Dia(25, 12)), {}, Dia(28, 12), {15000, 0, 0}},
    {"FeriadoDiaSeguinte", Nota(15000, Dia(25, 12)), {}, Dia(29, 12), {15000, 300, 20}},
    // Due Tuesday 21/04/2026 (Tiradentes), effective 22/04; on 23/04 2 days.
    {"FeriadoNumaTercaDiaUtil", Nota(15000, Dia(21, 4)), {}, Dia(22, 4), {15000, 0, 0}},
    {"FeriadoNumaTercaDiaSeguinte", Nota(15000, Dia(21, 4)), {}, Dia(23, 4), {15000, 300, 10}},
    // Due Good Friday 03/04/2026, effective Monday 06/04; on 07/04 4 days.
    {"SextaFeiraSantaDiaUtil", Nota(15000, Dia(3, 4)), {}, Dia(6, 4), {15000, 0, 0}},
    {"SextaFeiraSantaDiaSeguinte", Nota(15000, Dia(3, 4)), {}, Dia(7, 4), {15000, 300, 20}},
    // Due Tuesday 29/02/2028: late on 01/03, one day; on 31/03, 31 days = 155.
    {"DiaBissextoVencimento", Nota(15000, Dia(29, 2, 2028)), {}, Dia(1, 3, 2028), {15000, 300, 5}},
    {"DiaBissextoMesDepois",
     Nota(15000, Dia(29, 2, 2028)),
     {},
     Dia(31, 3, 2028),
     {15000, 300, 155}},
    // Due Wednesday 28/02/2024: on 01/03 two days, 29/02 and 01/03 = 10.
    {"DiaBissextoNoMeio", Nota(15000, Dia(28, 2, 2024)), {}, Dia(1, 3, 2024), {15000, 300, 10}},
    // A zero term charges nothing of its own.
    {"SemMulta", Nota(15000, kVencimento, {0, 100}), {}, Dia(21, 12), {15000, 0, 100}},
    {"SemJuros", Nota(15000, kVencimento, {200, 0}), {}, Dia(21, 12), {15000, 300, 0}},
    {"SemEncargos", Nota(15000, kVencimento, {0, 0}), {}, Dia(21, 12), {15000, 0, 0}},
    {"SemVencimento", Nota(15000, std::nullopt), {}, Dia(1, 1, 2030), {15000, 0, 0}},
    // 10000 due 01/12 at 2% and 1%: a day is 10000 * 100 / 300000 = 3,333.
    // On 03/12 it owes 200 of fine and 2 days = 6,667 -> 7. Paying 206 there
    // leaves 0,667 of the interest exact; on 05/12 two more days make
    // 0,667 + 6,667 = 7,333 -> 7 (not 1 + 6,667 -> 8).
    {"FracaoFicaNoPagamentoParcial", Nota(10000), {{Dia(3, 12), 206}}, Dia(5, 12), {10000, 0, 7}},
    // Paying the 207 shown settles the interest whole: on 05/12 the two
    // new days alone, 6,667 -> 7 (not 6,667 - 0,333 -> 6).
    {"FracaoQuitadaComOJuroInteiro", Nota(10000), {{Dia(3, 12), 207}}, Dia(5, 12), {10000, 0, 7}},
    // Paying the fine alone leaves the interest, fraction and all: on 05/12
    // 6,667 + 6,667 = 13,333 -> 13.
    {"FracaoFicaQuandoSoAMultaEPaga", Nota(10000), {{Dia(3, 12), 200}}, Dia(5, 12), {10000, 0, 13}},
    // 99.999.999.999.999 due 01/12/2026, 100 years later on 01/12/2126:
    // 36524 days (36500 and the 24 leap days of 2028..2124, 2100 not one).
    // Fine: P * 200 / 10000 = 1.999.999.999.999,98 -> 2.000.000.000.000.
    // Interest at 1%: P * 100 * 36524 = 365.239.999.999.996.347.600, / 300000
    // = 1.217.466.666.666.654 and 147.600 left (under half) -> ...654.
    {"MaiorValorCemAnos",
     Nota(kMaior),
     {},
     Dia(1, 12, 2126),
     {kMaior, 2'000'000'000'000, 1'217'466'666'666'654}},
    // At 100,00% a month: P * 10000 * 36524 = 36.523.999.999.999.634.760.000,
    // / 300000 = 121.746.666.666.665.449 and 60.000 left -> ...449.
    {"MaiorValorCemAnosMaioresJuros",
     Nota(kMaior, kVencimento, {200, 10000}),
     {},
     Dia(1, 12, 2126),
     {kMaior, 2'000'000'000'000, 121'746'666'666'665'449}},
};

class Devido : public testing::TestWithParam<TCasoDevido> {};

TEST_P(Devido, NoDia) {
    const TCasoDevido& caso = GetParam();
    const TDevido devido = DevidoEm(caso.Nota, caso.Pagamentos, caso.Dia);
    EXPECT_EQ(devido.Principal, caso.Esperado.Principal);
    EXPECT_EQ(devido.Multa, caso.Esperado.Multa);
    EXPECT_EQ(devido.Juros, caso.Esperado.Juros);
    EXPECT_EQ(devido.Total(), caso.Esperado.Principal + caso.Esperado.Multa + caso.Esperado.Juros);
}

INSTANTIATE_TEST_SUITE_P(Casos, Devido, testing::ValuesIn(kDevidos), NomeDoCaso());

// How the charges grow after the payments, which the register sums over
// many notes: on every day after the effective due date and the last
// payment, Fixos + Taxa x (T - Desde) is what DevidoEm owes, exact; the
// note shows its fine and its interest rounded apart, so within a centavo.
TEST_P(Devido, CrescimentoDepoisDosPagamentos) {
    const TCasoDevido& caso = GetParam();
    if (caso.Esperado.Principal == kMaior || caso.Esperado.Principal >= kMaior / 100) {
        GTEST_SKIP() << "beyond what a register's sums hold";
    }
    const TCrescimentoEncargos crescimento = CrescimentoEncargos(caso.Nota, caso.Pagamentos);
    QDate desde = caso.Dia;
    for (const TPagamentoEncargos& pagamento : caso.Pagamentos) {
        desde = std::max(desde, pagamento.Data);
    }
    if (crescimento.Efetivo) {
        desde = std::max(desde, crescimento.Efetivo->addDays(1));
    }
    for (const QDate& dia : {desde, desde.addDays(1), desde.addDays(45), desde.addYears(3)}) {
        const TDevido devido = DevidoEm(caso.Nota, caso.Pagamentos, dia);
        const TPartesEncargos partes =
            crescimento.Efetivo && dia > *crescimento.Efetivo
                ? TPartesEncargos(crescimento.Fixos) +
                      TPartesEncargos(crescimento.Taxa) * crescimento.Desde.daysTo(dia)
                : 0;
        EXPECT_LE(std::abs(CentavosDasPartes(partes) - devido.Encargos()), 1)
            << dia.toString(u"dd/MM/yyyy").toStdString();
        if (crescimento.Efetivo && dia > *crescimento.Efetivo) {
            EXPECT_EQ(TPartesEncargos(crescimento.NoEfetivo) +
                          TPartesEncargos(crescimento.Taxa) * crescimento.Efetivo->daysTo(dia),
                      partes)
                << "the same line from the effective due date";
        }
        if (devido.Principal == 0) {
            EXPECT_EQ(crescimento.Taxa, 0);
        }
    }
}

// --- how a new payment splits ---

struct TCasoDivisao {
    std::string Nome;
    TNotaEncargos Nota;
    std::vector<TPagamentoEncargos> Pagamentos;
    QDate Dia;
    int64_t Valor;
    int64_t Dispensa;
    // Paid: fine, interest, principal; waived: fine, interest; not applied:
    // of the amount, of the waiver; then owed after it.
    int64_t Multa, Juros, Principal, MultaDispensada, JurosDispensados, Excedente,
        DispensaExcedente;
    TDevido Depois;
};

const TCasoDivisao kDivisoes[] = {
    // The worked example: on 11/12 owed 300 + 50 (10 days of 5) + 15000.
    {"Exemplo", Nota(), {}, Dia(11, 12), 10000, 0, 300, 50, 9650, 0, 0, 0, 0, {5350, 0, 0}},
    {"AntesDoVencimento", Nota(), {}, Dia(30, 11), 5000, 0, 0, 0, 5000, 0, 0, 0, 0, {10000, 0, 0}},
    // 200 goes to the fine; 100 of it and the 50 of interest stay.
    {"MenorQueAMulta", Nota(), {}, Dia(11, 12), 200, 0, 200, 0, 0, 0, 0, 0, 0, {15000, 100, 50}},
    // 320 pays the fine and 20 of the 50 of interest.
    {"MenorQueOsEncargos", Nota(), {}, Dia(11, 12), 320, 0, 300, 20, 0, 0, 0, 0, 0, {15000, 0, 30}},
    // The principal with both charges waived.
    {"DispensaDosEncargos",
     Nota(),
     {},
     Dia(11, 12),
     15000,
     350,
     0,
     0,
     15000,
     300,
     50,
     0,
     0,
     {0, 0, 0}},
    // 30 waived of the 50 of interest; 10000 pays 300 + 20 + 9680.
    {"DispensaDeParteDosJuros",
     Nota(),
     {},
     Dia(11, 12),
     10000,
     30,
     300,
     20,
     9680,
     0,
     30,
     0,
     0,
     {5320, 0, 0}},
    // 100 waived: the 50 of interest and 50 of the fine; 10000 pays 250 of
    // fine and 9750 of principal.
    {"DispensaDosJurosEDeParteDaMulta",
     Nota(),
     {},
     Dia(11, 12),
     10000,
     100,
     250,
     0,
     9750,
     50,
     50,
     0,
     0,
     {5250, 0, 0}},
    // A waiver never reaches the principal: of 500, 150 is not applied.
    {"DispensaAlemDosEncargos",
     Nota(),
     {},
     Dia(11, 12),
     15000,
     500,
     0,
     0,
     15000,
     300,
     50,
     0,
     150,
     {0, 0, 0}},
    {"DispensaSemAtraso", Nota(), {}, Dia(1, 12), 15000, 100, 0, 0, 15000, 0, 0, 0, 100, {0, 0, 0}},
    // 20000 against 15350 owed: 4650 not applied.
    {"AlemDoDevido", Nota(), {}, Dia(11, 12), 20000, 0, 300, 50, 15000, 0, 0, 4650, 0, {0, 0, 0}},
    // After the example's payment, 21/12: 10 days of 1,7833 = 17,83 -> 18.
    {"SegundaParcial",
     Nota(),
     {{Dia(11, 12), 10000}},
     Dia(21, 12),
     3000,
     0,
     0,
     18,
     2982,
     0,
     0,
     0,
     0,
     {2368, 0, 0}},
    // Due Saturday 05/12: on time on Monday 07/12; on Tuesday 08/12 300 and
    // 3 days (06..08/12) of 5 = 15.
    {"FimDeSemanaPagoNoDiaUtil",
     Nota(15000, Dia(5, 12)),
     {},
     Dia(7, 12),
     15000,
     0,
     0,
     0,
     15000,
     0,
     0,
     0,
     0,
     {0, 0, 0}},
    {"FimDeSemanaPagoNoDiaSeguinte",
     Nota(15000, Dia(5, 12)),
     {},
     Dia(8, 12),
     15000,
     0,
     300,
     15,
     14685,
     0,
     0,
     0,
     0,
     {315, 0, 0}},
    // Due Christmas 25/12/2026 (Friday): on time on Monday 28/12; on 29/12
    // 300 and 4 days of 5 = 20.
    {"FeriadoPagoNoDiaUtil",
     Nota(15000, Dia(25, 12)),
     {},
     Dia(28, 12),
     15000,
     0,
     0,
     0,
     15000,
     0,
     0,
     0,
     0,
     {0, 0, 0}},
    {"FeriadoPagoNoDiaSeguinte",
     Nota(15000, Dia(25, 12)),
     {},
     Dia(29, 12),
     15000,
     0,
     300,
     20,
     14680,
     0,
     0,
     0,
     0,
     {320, 0, 0}},
};

class Divisao : public testing::TestWithParam<TCasoDivisao> {};

TEST_P(Divisao, DoPagamento) {
    const TCasoDivisao& caso = GetParam();
    const TDivisaoPagamento divisao =
        DividirPagamento(caso.Nota, caso.Pagamentos, caso.Dia, caso.Valor, caso.Dispensa);
    EXPECT_EQ(divisao.Multa, caso.Multa);
    EXPECT_EQ(divisao.Juros, caso.Juros);
    EXPECT_EQ(divisao.Principal, caso.Principal);
    EXPECT_EQ(divisao.MultaDispensada, caso.MultaDispensada);
    EXPECT_EQ(divisao.JurosDispensados, caso.JurosDispensados);
    EXPECT_EQ(divisao.Excedente, caso.Excedente);
    EXPECT_EQ(divisao.DispensaExcedente, caso.DispensaExcedente);
    EXPECT_EQ(divisao.Aceitavel(), caso.Excedente == 0 && caso.DispensaExcedente == 0);
    EXPECT_EQ(divisao.Depois, caso.Depois);
    // What was owed before is what the payment and the waiver took and what is left.
    EXPECT_EQ(divisao.Antes, DevidoEm(caso.Nota, caso.Pagamentos, caso.Dia));
    EXPECT_EQ(divisao.Antes.Total() + caso.Excedente + caso.DispensaExcedente,
              divisao.Pago() + divisao.Dispensado() + divisao.Excedente +
                  divisao.DispensaExcedente + divisao.Depois.Total());
}

INSTANTIATE_TEST_SUITE_P(Casos, Divisao, testing::ValuesIn(kDivisoes), NomeDoCaso());

// The recorded payments each as it settled, for their receipts: the
// example's 10000 on 11/12 and 3000 on 21/12 (see DuasParciais above).
TEST(Encargos, DivisaoDeCadaPagamentoFeito) {
    const std::vector<TPagamentoEncargos> pagamentos{{Dia(11, 12), 10000}, {Dia(21, 12), 3000}};
    const std::vector<TDivisaoPagamento> divisoes = DivisoesPagamentos(Nota(), pagamentos);
    ASSERT_EQ(divisoes.size(), 2U);
    EXPECT_EQ(divisoes[0].Multa, 300);
    EXPECT_EQ(divisoes[0].Juros, 50);
    EXPECT_EQ(divisoes[0].Principal, 9650);
    EXPECT_EQ(divisoes[1].Multa, 0);
    EXPECT_EQ(divisoes[1].Juros, 18);
    EXPECT_EQ(divisoes[1].Principal, 2982);
    EXPECT_EQ(divisoes[1].Depois, (TDevido{2368, 0, 0}));
}

// Payments handed out of the order of their days count in that order.
TEST(Encargos, PagamentosForaDeOrdemContamPeloDia) {
    const std::vector<TPagamentoEncargos> pagamentos{{Dia(21, 12), 3000}, {Dia(11, 12), 10000}};
    EXPECT_EQ(DevidoEm(Nota(), pagamentos, Dia(31, 12)), (TDevido{2368, 0, 8}));
}

// Payments after the day asked do not count in what was owed on it.
TEST(Encargos, PagamentosDepoisDoDiaNaoContam) {
    const std::vector<TPagamentoEncargos> pagamentos{{Dia(11, 12), 10000}, {Dia(21, 12), 3000}};
    EXPECT_EQ(DevidoEm(Nota(), pagamentos, Dia(15, 12)).Principal, 5350);
}

TEST(Encargos, AtrasoPeloVencimentoEfetivo) {
    EXPECT_FALSE(EmAtraso(std::nullopt, Dia(1, 1, 2100)));
    EXPECT_FALSE(EmAtraso(Dia(1, 12), Dia(1, 12)));
    EXPECT_TRUE(EmAtraso(Dia(1, 12), Dia(2, 12)));
    EXPECT_FALSE(EmAtraso(Dia(5, 12), Dia(7, 12))); // Saturday: on time on Monday
    EXPECT_TRUE(EmAtraso(Dia(5, 12), Dia(8, 12)));
    EXPECT_EQ(PrimeiroDiaEmAtraso(Dia(25, 12)), Dia(29, 12));
    EXPECT_EQ(PrimeiroDiaEmAtraso(std::nullopt), std::nullopt);
}

// --- the terms' texts ---

struct TCasoTermo {
    std::string Nome;
    std::string Texto;
    bool Multa; // read as the fine (else as the interest)
    int Valor;
    std::string Erro; // empty: read
};

const std::string kNaoPercentual =
    " não é uma porcentagem: escreva-a com vírgula decimal, como em 2,00";
const std::string kMultaAcima =
    "A multa pode ser de no máximo 2,00% do valor em aberto: acima disso "
    "é proibida pelo Código de Defesa do Consumidor (art. 52, § 1º)";
const std::string kJurosAcima = "Os juros podem ser de no máximo 100,00% ao mês";

const TCasoTermo kTermosTexto[] = {
    {"DuasCasas", "2,00", true, 200, ""},
    {"Inteiro", "2", true, 200, ""},
    {"UmaCasa", "1,5", true, 150, ""},
    {"PontoComoVirgula", "1.75", true, 175, ""},
    {"BrancosEmVolta", " 1,00\t", true, 100, ""},
    {"VazioEZero", "", true, 0, ""},
    {"SoBrancos", "   ", false, 0, ""},
    {"Zero", "0", false, 0, ""},
    {"Centesimo", "0,01", false, 1, ""},
    {"JurosAltos", "100,00", false, 10000, ""},
    {"MultaNoLimite", "2,00", true, 200, ""},
    {"MultaAcimaDoLimite", "2,01", true, 0, kMultaAcima},
    {"MultaMuitoAcima", "10", true, 0, kMultaAcima},
    {"JurosAcimaDoLimite", "100,01", false, 0, kJurosAcima},
    {"Letras", "abc", true, 0, "\"abc\"" + kNaoPercentual},
    {"TresCasas", "1,005", false, 0, "\"1,005\"" + kNaoPercentual},
    {"Negativo", "-1", false, 0, "\"-1\"" + kNaoPercentual},
    {"DuasVirgulas", "1,2,3", false, 0, "\"1,2,3\"" + kNaoPercentual},
    {"VirgulaSemCasas", "2,", true, 0, "\"2,\"" + kNaoPercentual},
    {"SemInteiros", ",5", true, 0, "\",5\"" + kNaoPercentual},
    {"ComPorCento", "2%", true, 0, "\"2%\"" + kNaoPercentual},
    {"QuatroDigitos", "1000", false, 0, "\"1000\"" + kNaoPercentual},
};

class Termo : public testing::TestWithParam<TCasoTermo> {};

TEST_P(Termo, Lido) {
    const TCasoTermo& caso = GetParam();
    const TLeituraEncargo leitura = caso.Multa ? LerMulta(caso.Texto) : LerJurosAoMes(caso.Texto);
    EXPECT_EQ(leitura.Erro, caso.Erro);
    EXPECT_EQ(leitura.Valor, caso.Valor);
}

INSTANTIATE_TEST_SUITE_P(Casos, Termo, testing::ValuesIn(kTermosTexto), NomeDoCaso());

TEST(Encargos, TextosDosTermos) {
    EXPECT_EQ(TextoEncargo(200), "2,00");
    EXPECT_EQ(TextoEncargo(250), "2,50");
    EXPECT_EQ(TextoEncargo(5), "0,05");
    EXPECT_EQ(TextoEncargo(10000), "100,00");
    EXPECT_EQ(TextoEncargo(0), "0,00");
    EXPECT_EQ(LerMulta(TextoEncargo(175)).Valor, 175);
    EXPECT_EQ(TextoPercentual(200), "2%");
    EXPECT_EQ(TextoPercentual(100), "1%");
    EXPECT_EQ(TextoPercentual(250), "2,5%");
    EXPECT_EQ(TextoPercentual(225), "2,25%");
    EXPECT_EQ(TextoPercentual(5), "0,05%");
}

TEST(Encargos, Clausula) {
    EXPECT_EQ(ClausulaEncargos({200, 100}),
              "Após o vencimento: multa de 2% e juros de mora de 1% ao mês.");
    EXPECT_EQ(ClausulaEncargos({250, 0}), "Após o vencimento: multa de 2,5%.");
    EXPECT_EQ(ClausulaEncargos({0, 33}), "Após o vencimento: juros de mora de 0,33% ao mês.");
    EXPECT_EQ(ClausulaEncargos({0, 0}), "");
}

} // namespace
