// The receipt's texts: what was paid, the place and date written out, and the
// amount in figures and in words, as the program prints them in Portuguese.
#include "nota/uRecibo.h"

#include "nota/exemplo/uReciboExemplo.h"
#include "nota/uDadosNota.h"
#include "nota/uMoeda.h"
#include "platform/core/uRegional.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uTroca.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct TCasoReferente {
    std::string Nome;
    // May set single fields or replace the whole receipt, as the rows for partial payments and
    // installments do.
    std::function<void(TDadosRecibo&)> Mudar; // on the sample receipt, paid in full
    std::string Esperado;
};

class Referente : public testing::TestWithParam<TCasoReferente> {};

TEST_P(Referente, DizOQueFoiPago) {
    TDadosRecibo dados = ReciboExemplo();
    // Applied to a fresh example for each row, so no change carries over to another case.
    GetParam().Mudar(dados);
    EXPECT_EQ(TextoReferente(dados), GetParam().Esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Referente,
    testing::Values(
        TCasoReferente{"Total", [](TDadosRecibo&) {},
                       "referente ao pagamento total da nota promissória nº 123, vencimento "
                       "14/12/2026."},
        TCasoReferente{"Parcial", [](TDadosRecibo& d) { d = ReciboParcialExemplo(); },
                       "referente ao pagamento parcial da nota promissória nº 123, vencimento "
                       "14/12/2026."},
        // The rest after a payment in part: the balance paid and the note settled.
        TCasoReferente{"Quitacao", [](TDadosRecibo& d) { d = ReciboQuitacaoExemplo(); },
                       "referente ao pagamento do saldo e à quitação da nota promissória nº "
                       "123, vencimento 14/12/2026."},
        TCasoReferente{"QuitacaoDeParcelaAVista",
                       [](TDadosRecibo& d) {
                           d = ReciboParcelaExemplo();
                           d.Tipo = TTipoPagamento::Quitacao;
                           d.VencimentoNota.reset();
                       },
                       "referente ao pagamento do saldo e à quitação da nota promissória nº "
                       "123-2/5, vencimento à vista, parcela 2/5."},
        TCasoReferente{"Parcela", [](TDadosRecibo& d) { d = ReciboParcelaExemplo(); },
                       "referente ao pagamento total da nota promissória nº 123-2/5, "
                       "vencimento 14/01/2027, parcela 2/5."},
        TCasoReferente{"ParcelaPagaEmParte",
                       [](TDadosRecibo& d) {
                           d = ReciboParcelaExemplo();
                           d.Tipo = TTipoPagamento::Parcial;
                       },
                       "referente ao pagamento parcial da nota promissória nº 123-2/5, "
                       "vencimento 14/01/2027, parcela 2/5."},
        TCasoReferente{"SemVencimentoEAVista", [](TDadosRecibo& d) { d.VencimentoNota.reset(); },
                       "referente ao pagamento total da nota promissória nº 123, vencimento à "
                       "vista."},
        TCasoReferente{"SemNumeroNaoDizNumero", [](TDadosRecibo& d) { d.NumeroNota.clear(); },
                       "referente ao pagamento total da nota promissória, vencimento "
                       "14/12/2026."},
        // Half an installment's place is no place in a run.
        TCasoReferente{"ParcelaSemTotalNaoEParcela",
                       [](TDadosRecibo& d) {
                           d.Parcela = 2;
                           d.Parcelas = 0;
                       },
                       "referente ao pagamento total da nota promissória nº 123, vencimento "
                       "14/12/2026."},
        // The number is printed as it is, even where it looks like a placeholder.
        TCasoReferente{"NumeroComPorcento", [](TDadosRecibo& d) { d.NumeroNota = "%1-%2"; },
                       "referente ao pagamento total da nota promissória nº %1-%2, vencimento "
                       "14/12/2026."}),
    NomeDoCaso());

struct TCasoLocalData {
    std::string Nome;
    // Given as typed, in mixed case and perhaps with spaces around it; the text is expected
    // trimmed and in capitals.
    std::string Praca;
    QDate Data;
    std::string Esperado;
};

class LocalData : public testing::TestWithParam<TCasoLocalData> {};

// Only the place is put in capitals, accented letters included; the month keeps the case it has in
// the regional settings.
TEST_P(LocalData, PracaEmMaiusculasEDataPorExtenso) {
    TDadosRecibo dados = ReciboExemplo();
    dados.PracaPagamento = GetParam().Praca;
    dados.DataPagamento = GetParam().Data;
    EXPECT_EQ(TextoLocalData(dados), GetParam().Esperado);
}

// A place that is empty or only spaces takes its comma with it, leaving the date alone. The day
// has no leading zero: 5 de março, not 05.
INSTANTIATE_TEST_SUITE_P(
    Casos, LocalData,
    testing::Values(
        TCasoLocalData{"Exemplo", "São Paulo - SP", QDate(2026, 12, 14),
                       "SÃO PAULO - SP, 14 de dezembro de 2026"},
        TCasoLocalData{"DiaSemZeroAEsquerda", "Belém - PA", QDate(2027, 3, 5),
                       "BELÉM - PA, 5 de março de 2027"},
        TCasoLocalData{"AnoBissexto", "Itu", QDate(2028, 2, 29), "ITU, 29 de fevereiro de 2028"},
        TCasoLocalData{"SemPracaSoAData", "", QDate(2026, 1, 1), "1 de janeiro de 2026"},
        TCasoLocalData{"PracaEmBrancoSoAData", "   ", QDate(2026, 1, 1), "1 de janeiro de 2026"},
        TCasoLocalData{"EspacosDaPracaCortados", " Rio de Janeiro ", QDate(2026, 7, 31),
                       "RIO DE JANEIRO, 31 de julho de 2026"}),
    NomeDoCaso());

TEST(Recibo, MesDasConfiguracoesRegionais) {
    // A copy of the settings in force, so that the month's name is the only difference.
    TConfiguracaoRegional outra = Regional();
    // The months are indexed from 0, so 11 is December, the month of the example's payment.
    outra.NomesMeses[11] = "Dezembro";
    // Must be a named variable: an unnamed guard would be destroyed at the end of this statement
    // and put the old settings back before the check.
    const TTroca regional(DefinirRegional, outra);
    // The capital D shows that the name is printed just as configured, neither fixed in the code
    // nor put in lower case.
    EXPECT_EQ(TextoLocalData(ReciboExemplo()), "SÃO PAULO - SP, 14 de Dezembro de 2026");
}

TEST(Recibo, ValorEmAlgarismosEPorExtensoComoNaNota) {
    const struct {
        // 64 bits are needed: the largest row, 99.999.999.999.999 centavos, is far beyond a 32-bit
        // int.
        int64_t centavos;
        const char* valor;
        // Null where the words are not spelled out here; that row only checks that receipt and
        // note agree.
        const char* extenso;
    } casos[] = {
        {123456, "R$ 1.234,56",
         "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS "
         "CENTAVOS***"},
        {1, "R$ 0,01", "UM CENTAVO***"},
        {100, "R$ 1,00", "UM REAL***"},
        {99'999'999'999'999, "R$ 999.999.999.999,99", nullptr},
    };
    for (const auto& c : casos) {
        // Adds the row's amount to a failure message, since all rows share one test.
        SCOPED_TRACE(c.valor);
        TDadosRecibo recibo = ReciboExemplo();
        recibo.Centavos = c.centavos;
        TDadosNota nota = NotaExemplo();
        nota.Centavos = c.centavos;
        EXPECT_EQ(TextoValorRecibo(c.centavos), c.valor);
        // Receipt and note get the same centavos, so a change in the wording of one alone fails
        // here even where no text is given.
        EXPECT_EQ(TextoExtensoRecibo(recibo), TextoValorExtenso(nota));
        if (c.extenso != nullptr) {
            EXPECT_EQ(TextoExtensoRecibo(recibo), c.extenso);
        }
    }
    // The currency's names come with the receipt, as with the note.
    TDadosRecibo recibo = ReciboExemplo();
    // Two units, so the plural is the name expected; the 1,00 row above covers the singular with
    // "UM REAL".
    recibo.Centavos = 200;
    recibo.MoedaSingular = "Dólar";
    recibo.MoedaPlural = "Dólares";
    EXPECT_EQ(TextoExtensoRecibo(recibo), "DOIS DÓLARES***");
}

// Which payment makes which receipt: the kind follows the balance the payment
// left and the note's amount.
struct TCasoPagamento {
    std::string Nome;
    int64_t Centavos;  // paid, of the sample note's R$ 1.500,00
    int64_t SaldoApos; // the note's balance right after
    TTipoPagamento Tipo;
    int64_t Multa = 0; // of Centavos, the late charges it paid
    int64_t Juros = 0;
};

class PagamentoRecibo : public testing::TestWithParam<TCasoPagamento> {};

TEST_P(PagamentoRecibo, TipoESaldoDoPagamento) {
    const TDadosNota nota = NotaExemplo();
    const TPagamentoRecibo pagamento{7,
                                     QDate(2026, 12, 20),
                                     GetParam().Centavos,
                                     GetParam().SaldoApos,
                                     GetParam().Multa,
                                     GetParam().Juros};
    const TDadosRecibo recibo = ReciboDoPagamento(pagamento, nota, 0, 0);
    EXPECT_EQ(recibo.Tipo, GetParam().Tipo);
    EXPECT_EQ(recibo.SaldoCentavos, GetParam().SaldoApos);
    EXPECT_EQ(recibo.Centavos, GetParam().Centavos);
    EXPECT_EQ(recibo.MultaCentavos, GetParam().Multa);
    EXPECT_EQ(recibo.JurosCentavos, GetParam().Juros);
    // Itemised, and stating the principal left, only with charges.
    const bool comEncargos = GetParam().Multa + GetParam().Juros > 0;
    EXPECT_EQ(DiscriminaEncargos(recibo), comEncargos);
    EXPECT_EQ(MostraSaldo(recibo), comEncargos || GetParam().Tipo != TTipoPagamento::Total);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PagamentoRecibo,
    testing::Values(TCasoPagamento{"TodoOValor", 150000, 0, TTipoPagamento::Total},
                    TCasoPagamento{"Parte", 50000, 100000, TTipoPagamento::Parcial},
                    // The last centavo open is still a balance.
                    TCasoPagamento{"TudoMenosUmCentavo", 149999, 1, TTipoPagamento::Parcial},
                    TCasoPagamento{"SaldoQueQuita", 100000, 0, TTipoPagamento::Quitacao},
                    TCasoPagamento{"UmCentavoQueQuita", 1, 0, TTipoPagamento::Quitacao},
                    // With charges the kind follows the principal paid.
                    TCasoPagamento{"TodoOValorComEncargos", 153500, 0, TTipoPagamento::Total, 3000,
                                   500},
                    TCasoPagamento{"QuitaComJuros", 100500, 0, TTipoPagamento::Quitacao, 0, 500},
                    TCasoPagamento{"SoEncargos", 3500, 150000, TTipoPagamento::Parcial, 3000, 500}),
    NomeDoCaso());

// The receipt's other data come from the payment and the note: its number the
// payment's, the issuer as who paid, the creditor as who received, the
// installment's place, and the currency the program writes.
TEST(Recibo, DoPagamentoComOsDadosDaNota) {
    TDadosNota nota = NotaExemplo();
    nota.MoedaSingular = "Dólar"; // the note's own names are not the receipt's
    nota.MoedaPlural = "Dólares";
    const TDadosRecibo recibo =
        ReciboDoPagamento({42, QDate(2027, 1, 3), 20000, 130000}, nota, 2, 5);
    EXPECT_EQ(recibo.Numero, "42");
    EXPECT_EQ(recibo.PagadorNome, nota.EmitenteNome);
    EXPECT_EQ(recibo.PagadorCpfCnpj, nota.EmitenteCpfCnpj);
    EXPECT_EQ(recibo.CredorNome, nota.CredorNome);
    EXPECT_EQ(recibo.CredorCpfCnpj, nota.CredorCpfCnpj);
    EXPECT_EQ(recibo.NumeroNota, nota.Numero);
    EXPECT_EQ(recibo.VencimentoNota, nota.DataVencimento);
    EXPECT_EQ(recibo.PracaPagamento, nota.PracaPagamento);
    EXPECT_EQ(recibo.DataPagamento, QDate(2027, 1, 3));
    EXPECT_EQ(recibo.Parcela, 2);
    EXPECT_EQ(recibo.Parcelas, 5);
    EXPECT_EQ(recibo.MoedaSingular, sMoedaSingular.Texto());
    EXPECT_EQ(recibo.MoedaPlural, sMoedaPlural.Texto());
    EXPECT_FALSE(recibo.Reimpressao);
}

// The parts of a payment with charges, in the words and order the receipt
// prints them; the waiver only when there is one; none without charges.
TEST(Recibo, PartesDoPagamentoComEncargos) {
    TDadosRecibo recibo = ReciboComEncargosExemplo();
    EXPECT_EQ(PartesRecibo(recibo), (std::vector<TParteRecibo>{{"Principal:", "R$ 965,00"},
                                                               {"Multa:", "R$ 30,00"},
                                                               {"Juros:", "R$ 5,00"},
                                                               {"Total pago:", "R$ 1.000,00"}}));
    EXPECT_EQ(TextoRotuloSaldo(recibo), "Principal em aberto após este pagamento:");
    recibo.DispensadoCentavos = 1;
    EXPECT_EQ(PartesRecibo(recibo).at(3), (TParteRecibo{"Dispensado:", "R$ 0,01"}));
    EXPECT_TRUE(PartesRecibo(ReciboParcialExemplo()).empty());
    EXPECT_EQ(TextoRotuloSaldo(ReciboParcialExemplo()), "Saldo em aberto após este pagamento:");
    // A waiver alone itemises too: the charges were there, and forgiven.
    EXPECT_TRUE(DiscriminaEncargos(ReciboComDispensaExemplo()));
}

} // namespace
