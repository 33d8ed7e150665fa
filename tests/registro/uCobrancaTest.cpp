// A late note's payments through the register: each payment split by the
// rule of charges and kept so, the waivers and their reasons, what the note
// owes on a day, the refusals of what goes beyond it, and reversals on a note
// with charges; on real files with a fixed clock. Every expected figure is
// worked out by hand (R$ 150,00 due 01/12/2026, a Tuesday, with a fine of 2%
// and interest of 1% a month: a day of interest on R$ 150,00 is 5 centavos).
#include "platform/core/uRelogio.h"
#include "registro/uRegistroSqlite.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/registro/uRegistroTeste.h"

#include <gtest/gtest.h>

namespace {

QDate Dia(int dia, int mes, int ano = 2026) {
    return QDate(ano, mes, dia);
}

const QDate kVencimento = Dia(1, 12);
constexpr TEncargos kTermos{200, 100};

// Records the note of R$ 150,00 printed on 01/11/2026 with the terms and
// answers its id.
int64_t GravarNota(TRegistro& registro, TEncargos termos = kTermos, int64_t centavos = 15000) {
    TDadosNota nota = NotaDe("30", "Ana Lima", "529.982.247-25", centavos, kVencimento);
    nota.DataEmissao = Dia(1, 11);
    TTrabalhoImpresso trabalho = Avulsa(nota);
    trabalho.Encargos = termos;
    const TRelogioFixo relogio(QDateTime(Dia(1, 11), QTime(9, 0)));
    return registro.Registrar(trabalho).at(0);
}

// Records a payment on its own day, as the shop does.
int64_t Pagar(TRegistro& registro, int64_t nota, int64_t centavos, QDate data,
              const TDispensa& dispensa = {}) {
    const TRelogioFixo relogio(QDateTime(data, QTime(15, 30)));
    return registro.RegistrarPagamento(nota, centavos, data, "", std::nullopt, dispensa);
}

void Estornar(TRegistro& registro, int64_t pagamento, QDate data) {
    const TRelogioFixo relogio(QDateTime(data, QTime(16, 0)));
    registro.EstornarPagamento(pagamento, "Cheque devolvido");
}

// What a payment kept: its fine, interest, principal, waiver and the
// principal it left open.
struct TGuardado {
    int64_t Multa = 0;
    int64_t Juros = 0;
    int64_t Principal = 0;
    int64_t Dispensado = 0;
    int64_t SaldoApos = 0;
    bool operator==(const TGuardado&) const = default;
};
void PrintTo(const TGuardado& g, std::ostream* saida) {
    *saida << "multa " << g.Multa << ", juros " << g.Juros << ", principal " << g.Principal
           << ", dispensado " << g.Dispensado << ", saldo " << g.SaldoApos;
}

struct TPagamentoCaso {
    int64_t Centavos;
    QDate Data;
    TDispensa Dispensa{};
};

struct TCasoCobranca {
    std::string Nome;
    std::vector<TPagamentoCaso> Pagamentos;
    std::vector<TGuardado> Guardados; // one for each payment
    QDate Dia;                        // and then what the note owes on that day
    TDevido Devido;
};

const TCasoCobranca casosCobranca[] = {
    // 10 days late: 3,00 fine and 10 x 0,05 interest first, 96,50 to the
    // principal; 20 more days on 53,50 are 35,67 centavos, 0,36.
    {"ExemploDoDiaOnze",
     {{10000, Dia(11, 12)}},
     {{300, 50, 9650, 0, 5350}},
     Dia(31, 12),
     {5350, 0, 36}},
    // 20 days late: 150,00 + 3,00 + 1,00 settles it.
    {"QuitadaNoDiaVinteUm", {{15400, Dia(21, 12)}}, {{300, 100, 15000, 0, 0}}, Dia(31, 12), {}},
    {"NoVencimentoSemEncargos", {{15000, kVencimento}}, {{0, 0, 15000, 0, 0}}, Dia(31, 12), {}},
    // 50,00 on time; 100,00 late: 2,00 fine, 10 days of 0,0333.. = 0,33.
    {"ParcialAntesDoVencimento",
     {{5000, Dia(30, 11)}},
     {{0, 0, 5000, 0, 10000}},
     Dia(11, 12),
     {10000, 200, 33}},
    // Then 53,50 + 0,36 on 31/12 settles it.
    {"DoisParciaisQuitam",
     {{10000, Dia(11, 12)}, {5386, Dia(31, 12)}},
     {{300, 50, 9650, 0, 5350}, {0, 36, 5350, 0, 0}},
     Dia(31, 12),
     {}},
    // The whole 3,50 waived: 150,00 settles the note.
    {"DispensaTotal",
     {{15000, Dia(11, 12), {350, "Cliente antigo"}}},
     {{0, 0, 15000, 350, 0}},
     Dia(31, 12),
     {}},
    // 1,00 waived, of the interest (0,50) and then of the fine (0,50): 2,50 of
    // fine is paid, then 150,00.
    {"DispensaParcial",
     {{15250, Dia(11, 12), {100, "Acordo"}}},
     {{250, 0, 15000, 100, 0}},
     Dia(31, 12),
     {}},
    // Less than the charges: 3,00 of fine and 0,20 of interest; the interest
    // goes on on the whole 150,00: 0,30 + 10 x 0,05 on 21/12.
    {"MenorQueOsEncargos",
     {{320, Dia(11, 12)}},
     {{300, 20, 0, 0, 15000}},
     Dia(21, 12),
     {15000, 0, 80}},
};

class Cobranca : public testing::TestWithParam<TCasoCobranca> {};

// Each payment kept as the rule split it, the note's principal the rule's,
// and what it owes afterwards.
TEST_P(Cobranca, PagamentosDivididosEDevido) {
    const TCasoCobranca& caso = GetParam();
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const int64_t nota = GravarNota(registro);
    for (const TPagamentoCaso& p : caso.Pagamentos) {
        Pagar(registro, nota, p.Centavos, p.Data, p.Dispensa);
    }
    const std::vector<TPagamento> pagamentos = registro.Pagamentos(nota);
    ASSERT_EQ(pagamentos.size(), caso.Guardados.size());
    for (std::size_t i = 0; i < pagamentos.size(); ++i) {
        const TPagamento& p = pagamentos[i];
        EXPECT_EQ((TGuardado{p.MultaPaga, p.JurosPagos, p.Principal(), p.Dispensado, p.SaldoApos}),
                  caso.Guardados[i])
            << "pagamento " << i + 1;
        EXPECT_EQ(p.MotivoDispensa, caso.Pagamentos[i].Dispensa.Motivo);
    }
    EXPECT_EQ(registro.Devido(nota, caso.Dia), caso.Devido);
    EXPECT_EQ(registro.Nota(nota)->Saldo(), caso.Devido.Principal);
}

INSTANTIATE_TEST_SUITE_P(Casos, Cobranca, testing::ValuesIn(casosCobranca), NomeDoCaso());

// What the dialog proposes: on time the principal alone, late the charges
// too, before the issue the note as printed; no such note, nothing.
TEST(Cobranca, DevidoNoDia) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const int64_t nota = GravarNota(registro);
    EXPECT_EQ(registro.Devido(nota, kVencimento), (TDevido{15000, 0, 0}));
    EXPECT_EQ(registro.Devido(nota, Dia(2, 12)), (TDevido{15000, 300, 5}));
    EXPECT_EQ(registro.Devido(nota, Dia(21, 12)), (TDevido{15000, 300, 100}));
    EXPECT_EQ(registro.Devido(nota + 1, Dia(21, 12)), std::nullopt);
}

// A note printed without terms owes its balance alone, however late, and
// its payments go to the principal as before: nothing of a charge is kept.
TEST(Cobranca, NotaSemEncargosComoAntes) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const int64_t nota = GravarNota(registro, {});
    EXPECT_EQ(registro.Devido(nota, Dia(21, 12)), (TDevido{15000, 0, 0}));
    Pagar(registro, nota, 10000, Dia(21, 12));
    const TPagamento pago = registro.Pagamentos(nota).at(0);
    EXPECT_EQ((TGuardado{pago.MultaPaga, pago.JurosPagos, pago.Principal(), pago.Dispensado,
                         pago.SaldoApos}),
              (TGuardado{0, 0, 10000, 0, 5000}));
    EXPECT_EQ(RecusaDe([&] { Pagar(registro, nota, 5001, Dia(22, 12)); }),
              (TRecusaPagamento{TCampoPagamento::Valor,
                                "O valor pago, R$\u00A050,01, é maior que o saldo em aberto da "
                                "nota, R$\u00A050,00."}));
    EXPECT_EQ(RecusaDe([&] {
                  Pagar(registro, nota, 5000, Dia(22, 12), {1, "Acordo"});
              }),
              (TRecusaPagamento{TCampoPagamento::Dispensa,
                                "Os encargos dispensados, R$\u00A00,01, são mais que a multa e os "
                                "juros da nota em 22/12/2026, R$\u00A00,00; o principal nunca é "
                                "dispensado."}));
}

struct TCasoRecusaCobranca {
    std::string Nome;
    int64_t Centavos;
    QDate Data;
    TDispensa Dispensa;
    TRecusaPagamento Recusa;
};

const TCasoRecusaCobranca casosRecusaCobranca[] = {
    {"AlemDoDevido",
     15351,
     Dia(11, 12),
     {},
     {TCampoPagamento::Valor,
      "O valor pago, R$\u00A0153,51, é maior que o devido pela nota em 11/12/2026, "
      "R$\u00A0153,50: R$\u00A0150,00 de principal e R$\u00A03,50 de multa e juros."}},
    {"AlemDoDevidoComDispensa",
     15001,
     Dia(11, 12),
     {350, "Acordo"},
     {TCampoPagamento::Valor,
      "O valor pago, R$\u00A0150,01, é maior que o devido pela nota em 11/12/2026, "
      "R$\u00A0150,00: R$\u00A0150,00 de principal e R$\u00A00,00 de multa e juros."}},
    {"DispensaAlemDosEncargos",
     15000,
     Dia(11, 12),
     {351, "Acordo"},
     {TCampoPagamento::Dispensa,
      "Os encargos dispensados, R$\u00A03,51, são mais que a multa e os juros da nota em "
      "11/12/2026, R$\u00A03,50; o principal nunca é dispensado."}},
    {"DispensaNoPrazo",
     15000,
     kVencimento,
     {100, "Acordo"},
     {TCampoPagamento::Dispensa,
      "Os encargos dispensados, R$\u00A01,00, são mais que a multa e os juros da nota em "
      "01/12/2026, R$\u00A00,00; o principal nunca é dispensado."}},
    {"DispensaSemMotivo",
     15000,
     Dia(11, 12),
     {350, "  "},
     {TCampoPagamento::Dispensa, "Informe o motivo da dispensa dos encargos."}},
    {"DispensaNegativa",
     15000,
     Dia(11, 12),
     {-1, "Acordo"},
     {TCampoPagamento::Dispensa, "Os encargos dispensados não podem ser menores que zero."}},
};

class RecusasCobranca : public testing::TestWithParam<TCasoRecusaCobranca> {};

TEST_P(RecusasCobranca, DizemPorqueENadaGravam) {
    const TCasoRecusaCobranca& caso = GetParam();
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const int64_t nota = GravarNota(registro);
    EXPECT_EQ(RecusaDe([&] { Pagar(registro, nota, caso.Centavos, caso.Data, caso.Dispensa); }),
              caso.Recusa);
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("SELECT count(*) FROM pagamentos")),
              "0");
}

INSTANTIATE_TEST_SUITE_P(Casos, RecusasCobranca, testing::ValuesIn(casosRecusaCobranca),
                         NomeDoCaso());

// The largest amount paid is exactly what is owed that day, to the centavo.
TEST(Cobranca, ExatamenteODevidoETomado) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const int64_t nota = GravarNota(registro);
    Pagar(registro, nota, 15350, Dia(11, 12));
    EXPECT_EQ(registro.Nota(nota)->Saldo(), 0);
    EXPECT_EQ(registro.Devido(nota, Dia(31, 12)), (TDevido{}));
}

// Reversing the latest payment undoes it as if it never was: the charges
// are counted again on the whole principal.
TEST(EstornoCobranca, OUltimoDesfazEOsEncargosAcompanham) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const int64_t nota = GravarNota(registro);
    const int64_t pagamento = Pagar(registro, nota, 10000, Dia(11, 12));
    Estornar(registro, pagamento, Dia(12, 12));
    EXPECT_EQ(registro.Nota(nota)->Saldo(), 15000);
    EXPECT_EQ(registro.Devido(nota, Dia(21, 12)), (TDevido{15000, 300, 100}));
    // And the note is paid again by the rule, as if the first had not been.
    Pagar(registro, nota, 15400, Dia(21, 12));
    EXPECT_EQ(registro.Pagamentos(nota).back().MultaPaga, 300);
    EXPECT_EQ(registro.Nota(nota)->Saldo(), 0);
}

// A payment followed by one whose charges were worked out with it counted
// is not reversed before it: the later one is named; reversed latest first,
// both go through and the note owes what it would have without them.
TEST(EstornoCobranca, ComPosterioresQueMudariamERecusado) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const int64_t nota = GravarNota(registro);
    const int64_t primeiro = Pagar(registro, nota, 10000, Dia(11, 12));
    const int64_t segundo = Pagar(registro, nota, 3000, Dia(21, 12));
    EXPECT_EQ(RecusaDe([&] { Estornar(registro, primeiro, Dia(22, 12)); }),
              (TRecusaPagamento{
                  TCampoPagamento::Pagamento,
                  "O pagamento nº 1 não pode ser estornado enquanto valem os pagamentos "
                  "posteriores desta nota, nº 2: a multa e os juros que eles pagaram foram "
                  "calculados contando com este. Estorne-os primeiro, do mais recente ao mais "
                  "antigo, depois este, e registre-os de novo se devem valer."}));
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("SELECT count(*) FROM estornos")), "0");
    Estornar(registro, segundo, Dia(22, 12));
    Estornar(registro, primeiro, Dia(22, 12));
    EXPECT_EQ(registro.Nota(nota)->Saldo(), 15000);
    EXPECT_EQ(registro.Devido(nota, Dia(21, 12)), (TDevido{15000, 300, 100}));
}

// A reversal that changes no later split goes through: payments on time
// paid principal alone with or without it, and a note without terms
// reverses as before.
TEST(EstornoCobranca, SemMudarOsPosterioresETomado) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const int64_t comTermos = GravarNota(registro);
    const int64_t primeiro = Pagar(registro, comTermos, 5000, Dia(20, 11));
    Pagar(registro, comTermos, 5000, Dia(25, 11));
    Estornar(registro, primeiro, Dia(26, 11));
    EXPECT_EQ(registro.Nota(comTermos)->Saldo(), 10000);
    EXPECT_EQ(registro.Devido(comTermos, Dia(11, 12)), (TDevido{10000, 200, 33}));

    const int64_t semTermos = GravarNota(registro, {});
    const int64_t antes = Pagar(registro, semTermos, 5000, Dia(11, 12));
    Pagar(registro, semTermos, 5000, Dia(21, 12));
    Estornar(registro, antes, Dia(22, 12));
    EXPECT_EQ(registro.Nota(semTermos)->Saldo(), 10000);
}

} // namespace
