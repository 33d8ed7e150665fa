// The print command's checks of the fields, in the order the user meets them,
// and the note the fields make, with its amount read once in centavos.
#include "nota/uConferencia.h"

#include "nota/uCarne.h"
#include "tests/comum/uNomeCaso.h"
#include "textutil/uValor.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A message with its arguments, as the program words it.
std::string Mensagem(const TRecursoTexto& texto, const char* a, const char* b = nullptr) {
    const QString mensagem = texto.TextoQt().arg(QString::fromUtf8(a));
    return (b == nullptr ? mensagem : mensagem.arg(QString::fromUtf8(b))).toStdString();
}

// Fields that pass every check: a CPF and a CNPJ, an amount, two dates.
TCamposNota CamposValidos() {
    TCamposNota c;
    c.Numero = "NP-7";
    c.Emissao = {"01/12/2026", QDate(2026, 12, 1), false};
    c.Vencimento = {"14/12/2026", QDate(2026, 12, 14), false};
    c.Valor = "1.500,00";
    c.CredorNome = "JOSÉ";
    c.CredorCpfCnpj = "529.982.247-25";
    c.PracaPagamento = "SÃO PAULO";
    c.EmitenteNome = "ÂNGELA";
    c.EmitenteCpfCnpj = "11.222.333/0001-81";
    c.EmitenteEndereco = "RUA DAS ACÁCIAS, 45";
    return c;
}

const TCampoData dataImpossivel{"15/13/2026", std::nullopt, true};
const TCampoData dataVazia{"", std::nullopt, false};

struct TCasoConferencia {
    std::string Nome;
    std::function<void(TCamposNota&)> Mudar;
    bool Carne;
    // The field refused and what is said (asked once the catalogues are
    // loaded); no field: every check passes.
    std::optional<TCampoNota> Campo;
    std::function<std::string()> Mensagem;
};

class Conferencia : public testing::TestWithParam<TCasoConferencia> {};

TEST_P(Conferencia, PrimeiraFalhaComSuaMensagem) {
    const TCasoConferencia& c = GetParam();
    TCamposNota campos = CamposValidos();
    c.Mudar(campos);
    const std::optional<TRecusaNota> recusa =
        c.Carne ? ConferirCarne(campos) : ConferirNota(campos);
    ASSERT_EQ(recusa.has_value(), c.Campo.has_value());
    if (recusa) {
        EXPECT_EQ(recusa->Campo, *c.Campo);
        EXPECT_EQ(recusa->Mensagem, c.Mensagem());
    }
}

const TCasoConferencia casosConferencia[] = {
    {"Tudo_certo", [](TCamposNota&) {}, false, std::nullopt, {}},
    {"Carne_tudo_certo", [](TCamposNota&) {}, true, std::nullopt, {}},
    // Blank documents and dates pass; a blank due date only fails a carnê.
    {"Documentos_e_datas_em_branco",
     [](TCamposNota& c) {
         c.CredorCpfCnpj.clear();
         c.EmitenteCpfCnpj.clear();
         c.Emissao = dataVazia;
         c.Vencimento = dataVazia;
     },
     false,
     std::nullopt,
     {}},
    {"Carne_sem_vencimento", [](TCamposNota& c) { c.Vencimento = dataVazia; }, true,
     TCampoNota::Vencimento,
     [] {
         return sInformeVencimento.Texto();
     }},
    // A run is checked as the single note first.
    {"Carne_documento_antes_do_valor",
     [](TCamposNota& c) {
         c.CredorCpfCnpj = "111.444.777-36";
         c.Valor = "abc";
         c.Vencimento = dataVazia;
     },
     true, TCampoNota::CredorCpfCnpj,
     [] {
         return sCpfCnpjInvalido.Texto();
     }},
    {"Carne_valor_antes_do_vencimento",
     [](TCamposNota& c) {
         c.Valor = "abc";
         c.Vencimento = dataVazia;
     },
     true, TCampoNota::Valor,
     [] {
         return Mensagem(sValorInvalido, "0,00");
     }},
    // The order: creditor, issuer, amount, issue date, due date.
    {"Credor_antes_de_tudo",
     [](TCamposNota& c) {
         c.CredorCpfCnpj = "111.111.111-11";
         c.EmitenteCpfCnpj = "123";
         c.Valor = "0";
         c.Emissao = dataImpossivel;
     },
     false, TCampoNota::CredorCpfCnpj,
     [] {
         return sCpfCnpjInvalido.Texto();
     }},
    {"Emitente_antes_do_valor",
     [](TCamposNota& c) {
         c.EmitenteCpfCnpj = "11.222.333/0001-80";
         c.Valor = "0";
     },
     false, TCampoNota::EmitenteCpfCnpj,
     [] {
         return sCpfCnpjInvalido.Texto();
     }},
    {"Valor_antes_das_datas",
     [](TCamposNota& c) {
         c.Valor = "abc";
         c.Emissao = dataImpossivel;
     },
     false, TCampoNota::Valor,
     [] {
         return Mensagem(sValorInvalido, "0,00");
     }},
    {"Emissao_antes_do_vencimento",
     [](TCamposNota& c) {
         c.Emissao = dataImpossivel;
         c.Vencimento = {"00/00/0000", std::nullopt, true};
     },
     true, TCampoNota::Emissao,
     [] {
         return Mensagem(sDataInvalida, "15/13/2026");
     }},
    {"Vencimento_impossivel_antes_de_vazio",
     [](TCamposNota& c) {
         c.Vencimento = {"31/02/2027", std::nullopt, true};
     },
     true, TCampoNota::Vencimento,
     [] {
         return Mensagem(sDataInvalida, "31/02/2027");
     }},
    // A note falls due on its issue date at the earliest; a blank date sets no limit.
    {"Vencimento_antes_da_emissao",
     [](TCamposNota& c) {
         c.Vencimento = {"30/11/2026", QDate(2026, 11, 30), false};
     },
     false, TCampoNota::Vencimento,
     [] {
         return Mensagem(sVencimentoAntesDaEmissao, "30/11/2026", "01/12/2026");
     }},
    {"Vencimento_no_dia_da_emissao",
     [](TCamposNota& c) {
         c.Vencimento = {"01/12/2026", QDate(2026, 12, 1), false};
     },
     false,
     std::nullopt,
     {}},
    {"Vencimento_sem_emissao",
     [](TCamposNota& c) {
         c.Emissao = dataVazia;
         c.Vencimento = {"01/01/1800", QDate(1800, 1, 1), false};
     },
     false,
     std::nullopt,
     {}},
    {"Emissao_sem_vencimento",
     [](TCamposNota& c) { c.Vencimento = dataVazia; },
     false,
     std::nullopt,
     {}},
    {"Carne_primeiro_vencimento_antes_da_emissao",
     [](TCamposNota& c) {
         c.Vencimento = {"14/12/2025", QDate(2025, 12, 14), false};
     },
     true, TCampoNota::Vencimento,
     [] {
         return Mensagem(sPrimeiroVencimentoAntesDaEmissao, "14/12/2025", "01/12/2026");
     }},
    // Each field's own fault is said before the order of the two dates.
    {"Valor_antes_da_ordem_das_datas",
     [](TCamposNota& c) {
         c.Valor = "0";
         c.Vencimento = {"30/11/2026", QDate(2026, 11, 30), false};
     },
     false, TCampoNota::Valor,
     [] {
         return Mensagem(sValorInvalido, "0,00");
     }},
    // The amount in its money form: rounded to the centavo, above 0,00.
    {"Valor_que_arredonda_a_zero", [](TCamposNota& c) { c.Valor = "0,004"; }, false,
     TCampoNota::Valor,
     [] {
         return Mensagem(sValorInvalido, "0,00");
     }},
    {"Um_centavo", [](TCamposNota& c) { c.Valor = "0,005"; }, false, std::nullopt, {}},
    // Up to the largest amount the note writes in words.
    {"Maior_valor_por_extenso",
     [](TCamposNota& c) { c.Valor = "999999999999,99"; },
     false,
     std::nullopt,
     {}},
    {"Acima_do_maior_valor", [](TCamposNota& c) { c.Valor = "1000000000000"; }, false,
     TCampoNota::Valor,
     [] {
         return Mensagem(sValorGrandeDemais, "1.000.000.000.000,00", "999.999.999.999,99");
     }},
    // Named as the field shows it once left.
    {"Alem_de_64_bits", [](TCamposNota& c) { c.Valor = "99999999999999999999999"; }, false,
     TCampoNota::Valor,
     [] {
         return Mensagem(sValorGrandeDemais, "99.999.999.999.999.991.611.392,00",
                         "999.999.999.999,99");
     }},
};
INSTANTIATE_TEST_SUITE_P(Casos, Conferencia, testing::ValuesIn(casosConferencia), NomeDoCaso());

TEST(DadosDaNota, ValorLidoUmaVezEmCentavos) {
    TCamposNota campos = CamposValidos();
    campos.Valor = "1.234,565"; // as typed, before the field takes its money form
    const TDadosNota nota = DadosDaNota(campos, "Real", "Reais");
    EXPECT_EQ(nota.Centavos, 123457);
    EXPECT_EQ(TextoValor(nota), "1.234,57");
    EXPECT_EQ(TextoValorExtenso(nota),
              "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SETE CENTAVOS***");
    // Everything else as the fields hold it; a blank date stays blank.
    campos.Emissao = dataVazia;
    const TDadosNota outra = DadosDaNota(campos, "Dólar", "Dólares");
    EXPECT_EQ(outra.Numero, "NP-7");
    EXPECT_EQ(outra.DataEmissao, std::nullopt);
    EXPECT_EQ(outra.DataVencimento, QDate(2026, 12, 14));
    EXPECT_EQ(outra.CredorCpfCnpj, "529.982.247-25");
    EXPECT_EQ(outra.EmitenteEndereco, "RUA DAS ACÁCIAS, 45");
    EXPECT_EQ(outra.MoedaPlural, "Dólares");
}

} // namespace
