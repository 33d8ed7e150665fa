// The rules of an installment run: the split in whole centavos, the due dates
// counted from the first one, the numbering, the summary line and the refusals.
#include "nota/uCarne.h"

#include "nota/exemplo/uNotaExemplo.h"
#include "platform/core/uErros.h"
#include "tests/comum/uNomeCaso.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

// --- Split --------------------------------------------------------------------

struct TCasoDivisao {
    std::string Nome;
    // In centavos, like the amounts in Esperado.
    int64_t Total;
    int Parcelas;
    std::vector<int64_t> Esperado; // empty: only the sum and the spread are checked
};

class Divisao : public testing::TestWithParam<TCasoDivisao> {};

// The size is asserted first: front() and back() further down need a vector that is not empty, so
// each case must have at least one installment.
TEST_P(Divisao, SomaExataSobraNasPrimeiras) {
    const TCasoDivisao& c = GetParam();
    const std::vector<int64_t> valores = DividirCentavos(c.Total, c.Parcelas);
    ASSERT_EQ(valores.size(), static_cast<size_t>(c.Parcelas));
    // std::accumulate adds in the type of its initial value. A plain 0 would make that int, too
    // narrow for the 999999999999999 case.
    EXPECT_EQ(std::accumulate(valores.begin(), valores.end(), int64_t{0}), c.Total);
    // Never increasing, and never more than one centavo apart.
    for (size_t i = 1; i < valores.size(); ++i) {
        EXPECT_LE(valores[i], valores[i - 1]) << i;
    }
    // With the order checked above, the first value is the largest and the last the smallest, so
    // this one difference bounds all pairs.
    EXPECT_LE(valores.front() - valores.back(), 1);
    if (!c.Esperado.empty()) {
        EXPECT_EQ(valores, c.Esperado);
    }
}

// The remainder goes out one centavo at a time from the first installment: 10 in 7 is 1 each with
// 3 left over, hence three of 2 and four of 1. In Sobra_maxima, 119 in 120, the quotient is 0, so
// the last installment is 0; the split itself allows that, while NotasCarne refuses a total too
// small to give each installment a centavo.
const TCasoDivisao casosDivisao[] = {
    {"Cem_em_tres", 10000, 3, {3334, 3333, 3333}},
    {"Cem_em_quatro_exato", 10000, 4, {2500, 2500, 2500, 2500}},
    {"Um_real_em_tres", 100, 3, {34, 33, 33}},
    {"Dez_centavos_em_sete", 10, 7, {2, 2, 2, 1, 1, 1, 1}},
    {"Um_centavo_por_parcela", 120, 120, {}},
    {"Dez_mil_em_cento_e_vinte", 1000000, 120, {}},
    {"Primo_em_onze", 1234567, 11, {}},
    {"Sobra_maxima", 119, 120, {}},
    {"Grande", 999999999999999, 7, {}},
};
// NomeDoCaso turns Nome into the test's name, and GoogleTest requires those names to be unique
// within the suite, so a new row needs a Nome of its own.
INSTANTIATE_TEST_SUITE_P(Casos, Divisao, testing::ValuesIn(casosDivisao), NomeDoCaso());

// --- Due dates ------------------------------------------------------------------

struct TCasoVencimento {
    std::string Nome;
    QDate Primeiro;
    TIntervalo Intervalo;
    // Counted from 1: installment 1 falls on Primeiro itself, and installment n lies n - 1
    // intervals later.
    int Parcela;
    QDate Esperado;
};

class Vencimento : public testing::TestWithParam<TCasoVencimento> {};

TEST_P(Vencimento, ContadoDoPrimeiro) {
    const TCasoVencimento& c = GetParam();
    EXPECT_EQ(VencimentoParcela(c.Primeiro, c.Intervalo, c.Parcela), c.Esperado);
}

constexpr TIntervalo M = TIntervalo::Mensal;
constexpr TIntervalo Q = TIntervalo::Quinzenal;
constexpr TIntervalo S = TIntervalo::Semanal;

// Each date is reckoned from Primeiro, not from the date before. From 31/01/2027, installment 2 is
// cut to 28/02 but installment 3 is 31/03 again; going on from February would give 28/03.
// Quinzenal is 15 days and Semanal 7: 14/01/2027 plus 2 x 15 days is 13/02/2027.
const TCasoVencimento casosVencimento[] = {
    {"Primeira_e_a_propria_data", QDate(2027, 1, 14), M, 1, QDate(2027, 1, 14)},
    {"Mensal_mesmo_dia", QDate(2027, 1, 14), M, 3, QDate(2027, 3, 14)},
    {"Dia_31_em_fevereiro", QDate(2027, 1, 31), M, 2, QDate(2027, 2, 28)},
    {"Dia_31_em_fevereiro_bissexto", QDate(2028, 1, 31), M, 2, QDate(2028, 2, 29)},
    {"Dia_31_sem_arrastar_para_marco", QDate(2027, 1, 31), M, 3, QDate(2027, 3, 31)},
    {"Dia_31_em_abril", QDate(2027, 1, 31), M, 4, QDate(2027, 4, 30)},
    {"Dia_30_em_fevereiro", QDate(2026, 12, 30), M, 3, QDate(2027, 2, 28)},
    {"Dia_29_de_fevereiro_no_ano_seguinte", QDate(2028, 2, 29), M, 13, QDate(2029, 2, 28)},
    {"Dia_29_de_fevereiro_quatro_anos", QDate(2028, 2, 29), M, 49, QDate(2032, 2, 29)},
    {"Virada_de_ano", QDate(2026, 11, 15), M, 3, QDate(2027, 1, 15)},
    {"Cento_e_vinte_meses", QDate(2027, 1, 31), M, 120, QDate(2036, 12, 31)},
    {"Cento_e_vinte_meses_fevereiro", QDate(2027, 3, 31), M, 120, QDate(2037, 2, 28)},
    {"Quinzenal", QDate(2027, 1, 14), Q, 3, QDate(2027, 2, 13)},
    {"Quinzenal_virada_de_ano", QDate(2026, 12, 20), Q, 2, QDate(2027, 1, 4)},
    {"Semanal", QDate(2027, 2, 22), S, 2, QDate(2027, 3, 1)},
    {"Semanal_bissexto", QDate(2028, 2, 26), S, 2, QDate(2028, 3, 4)},
    {"Semanal_cento_e_vinte", QDate(2027, 1, 1), S, 120, QDate(2029, 4, 13)},
};
INSTANTIATE_TEST_SUITE_P(Casos, Vencimento, testing::ValuesIn(casosVencimento), NomeDoCaso());

// --- The run's notes --------------------------------------------------------------

TEST(NotasCarne, NumeroDataValorDeCadaNota) {
    TDadosNota nota = NotaExemplo(); // number 123, due 14/12/2026, 1.500,00
    nota.Centavos = 10000;
    // ValorTotal and Intervalo stay at their defaults, and the expected values depend on both: the
    // 10000 is split among the notes and the dates go month by month.
    TOpcoesCarne opcoes;
    opcoes.Parcelas = 3;
    const std::vector<TDadosNota> notas = NotasCarne(nota, opcoes);
    // Fatal on a mismatch, because the loop below indexes three notes.
    ASSERT_EQ(notas.size(), 3u);
    const char* numeros[] = {"123-1/3", "123-2/3", "123-3/3"};
    const QDate vencimentos[] = {QDate(2026, 12, 14), QDate(2027, 1, 14), QDate(2027, 2, 14)};
    const int64_t valores[] = {3334, 3333, 3333};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(notas[i].Numero, numeros[i]);
        EXPECT_EQ(notas[i].DataVencimento, vencimentos[i]);
        EXPECT_EQ(notas[i].Centavos, valores[i]);
        // Everything else is the window's.
        EXPECT_EQ(notas[i].DataEmissao, nota.DataEmissao);
        EXPECT_EQ(notas[i].CredorNome, nota.CredorNome);
        EXPECT_EQ(notas[i].EmitenteEndereco, nota.EmitenteEndereco);
    }
    // The words come from the installment's own 3334 centavos, not from the total of 10000.
    EXPECT_EQ(TextoValorExtenso(notas[0]), "TRINTA E TRÊS REAIS E TRINTA E QUATRO CENTAVOS***");
}

TEST(NotasCarne, SemNumeroSoAFracao) {
    // An empty number drops the hyphen too, while a number with a hyphen of its own is kept whole
    // before the fraction.
    EXPECT_EQ(NumeroParcela("", 7, 12), "7/12");
    EXPECT_EQ(NumeroParcela("A-9", 12, 12), "A-9-12/12");
}

TEST(NotasCarne, ValorDeCadaParcelaRepeteOValor) {
    TDadosNota nota = NotaExemplo();
    TOpcoesCarne opcoes;
    opcoes.Parcelas = 4;
    // The amount is now that of each installment: the example's 150000 centavos appear in all the
    // notes instead of being divided by 4.
    opcoes.ValorTotal = false;
    for (const TDadosNota& n : NotasCarne(nota, opcoes)) {
        EXPECT_EQ(n.Centavos, 150000);
    }
}

// The two overloads let Mensagem take text and numbers in one call. Text is read as UTF-8 because
// the arguments include "ª" and the no-break space.
QString Argumento(const char* texto) {
    return QString::fromUtf8(texto);
}

QString Argumento(int numero) {
    return QString::number(numero);
}

// A message with its arguments, as the program words it.
template <typename... T> std::string Mensagem(const TRecursoTexto& texto, const T&... argumentos) {
    // The fold below calls arg() once per argument, left to right, and each call fills the
    // lowest-numbered marker still in the text. The arguments must therefore come in marker order:
    // for sVencimentoPassaria, the ordinal first and then the limit date.
    QString mensagem = texto.TextoQt();
    ((mensagem = mensagem.arg(Argumento(argumentos))), ...);
    return mensagem.toStdString();
}

struct TCasoRecusa {
    std::string Nome;
    // The run's total when ValorTotal is true, otherwise the amount of each installment.
    int64_t Centavos;
    int Parcelas;
    bool ValorTotal;
    bool ComVencimento;
    // Asked once the catalogues are loaded.
    std::function<std::string()> Mensagem;
    // The first due date, when not the example's.
    QDate Vencimento = {};
    // This member and Vencimento have defaults so that rows which don't test the dates can end at
    // Mensagem.
    TIntervalo Intervalo = TIntervalo::Mensal;
};

class Recusa : public testing::TestWithParam<TCasoRecusa> {};

TEST_P(Recusa, MensagemClara) {
    const TCasoRecusa& c = GetParam();
    TDadosNota nota = NotaExemplo();
    nota.Centavos = c.Centavos;
    // ComVencimento false wins over Vencimento. With it true, a default-constructed QDate is
    // invalid and leaves the example's due date in place.
    if (!c.ComVencimento) {
        nota.DataVencimento.reset();
    } else if (c.Vencimento.isValid()) {
        nota.DataVencimento = c.Vencimento;
    }
    TOpcoesCarne opcoes;
    opcoes.Parcelas = c.Parcelas;
    opcoes.ValorTotal = c.ValorTotal;
    opcoes.Intervalo = c.Intervalo;
    try {
        NotasCarne(nota, opcoes);
        // Reached only when NotasCarne accepts the options; without it, a refusal that no longer
        // happens would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const EErro& e) {
        EXPECT_EQ(e.what(), c.Mensagem());
    }
}

// Shared by the rows just outside the limits, 1 and 121, and by 0.
std::string Faixa() {
    return Mensagem(sFaixaParcelas, 2, 120);
}

std::string DepoisDe9999() {
    return Mensagem(sVencimentoPassaria, "2ª", "31/12/9999");
}

// The table is built before main runs and loads the catalogues, which is why the messages are
// functions and not strings. The date rows name the first installment past 31/12/9999, not the
// last of the run: monthly from 31/12/9997, the 25th falls exactly on 31/12/9999 and the 26th is
// refused, though 120 were asked for. Every 15 days from 02/12/9999, the 2nd is 17/12 and the 3rd
// goes over.
const TCasoRecusa casosRecusa[] = {
    {"Parcela_abaixo_de_um_centavo", 5, 10, true, true,
     [] {
         return Mensagem(sTotalNaoDivide, "R$\u00A00,05", "R$\u00A00,01", 10);
     }},
    {"Cada_parcela_zero", 0, 3, false, true,
     [] {
         return Mensagem(sValorInvalidoParcela, "0,00");
     }},
    {"Sem_vencimento", 10000, 3, true, false,
     [] {
         return sInformeVencimento.Texto();
     }},
    {"Uma_parcela", 10000, 1, true, true, Faixa},
    {"Parcelas_demais", 10000, 121, true, true, Faixa},
    {"Nenhuma_parcela", 10000, 0, true, true, Faixa},
    // Due dates past the last one a note can carry.
    {"Segunda_depois_de_9999", 10000, 2, true, true, DepoisDe9999, QDate(9999, 12, 31)},
    {"Ultima_quinzena_depois_de_9999", 10000, 3, true, true,
     [] { return Mensagem(sVencimentoPassaria, "3ª", "31/12/9999"); }, QDate(9999, 12, 2),
     TIntervalo::Quinzenal},
    {"Semana_depois_de_9999", 10000, 2, true, true, DepoisDe9999, QDate(9999, 12, 25),
     TIntervalo::Semanal},
    {"Cento_e_vinte_meses_depois_de_9999", 10000, 120, true, true,
     [] { return Mensagem(sVencimentoPassaria, "26ª", "31/12/9999"); }, QDate(9997, 12, 31)},
};
INSTANTIATE_TEST_SUITE_P(Casos, Recusa, testing::ValuesIn(casosRecusa), NomeDoCaso());

TEST(NotasCarne, UltimaParcelaEm31De12De9999Passa) {
    TDadosNota nota = NotaExemplo();
    nota.DataVencimento = QDate(9999, 11, 30);
    TOpcoesCarne opcoes;
    opcoes.Parcelas = 2;
    opcoes.Intervalo = TIntervalo::Semanal;
    EXPECT_EQ(NotasCarne(nota, opcoes).back().DataVencimento, QDate(9999, 12, 7));
    // 15 days later is exactly 31/12/9999, so the limit itself is accepted.
    nota.DataVencimento = QDate(9999, 12, 16);
    opcoes.Intervalo = TIntervalo::Quinzenal;
    EXPECT_EQ(NotasCarne(nota, opcoes).back().DataVencimento, QDate(9999, 12, 31));
    // Two months on is 31/12/9999, although the installment between them is cut to 30/11.
    nota.DataVencimento = QDate(9999, 10, 31);
    opcoes.Parcelas = 3;
    opcoes.Intervalo = TIntervalo::Mensal;
    EXPECT_EQ(NotasCarne(nota, opcoes).back().DataVencimento, QDate(9999, 12, 31));
}

TEST(NotasCarne, UmCentavoPorParcelaPassa) {
    TDadosNota nota = NotaExemplo();
    // The smallest total that 120 installments can share, one centavo each.
    nota.Centavos = 120;
    TOpcoesCarne opcoes;
    opcoes.Parcelas = 120;
    const std::vector<TDadosNota> notas = NotasCarne(nota, opcoes);
    EXPECT_EQ(notas.back().Centavos, 1);
    EXPECT_EQ(notas.back().Numero, "123-120/120");
}

// --- Summary ------------------------------------------------------------------------

struct TCasoResumo {
    std::string Nome;
    int64_t Centavos;
    int Parcelas;
    TIntervalo Intervalo;
    int PorPagina;
    std::string Esperado;
};

class Resumo : public testing::TestWithParam<TCasoResumo> {};

TEST_P(Resumo, Texto) {
    const TCasoResumo& c = GetParam();
    TDadosNota nota = NotaExemplo();
    nota.Centavos = c.Centavos;
    // Fixes the start of the period that the expected texts show.
    nota.DataVencimento = QDate(2027, 1, 14);
    TOpcoesCarne opcoes;
    opcoes.Parcelas = c.Parcelas;
    opcoes.Intervalo = c.Intervalo;
    // The same number goes into the options and, below, to ResumoCarne, which gets only the notes
    // and counts the pages from it.
    opcoes.NotasPorPagina = c.PorPagina;
    EXPECT_EQ(ResumoCarne(NotasCarne(nota, opcoes), c.PorPagina), c.Esperado);
}

const TCasoResumo casosResumo[] = {
    {"Cem_em_tres", 10000, 3, M, 2,
     "3 parcelas: 1ª R$\u00A033,34; 2ª e 3ª R$\u00A033,33 — de 14/01/2027 a 14/03/2027 — 2 "
     "páginas"},
    {"Iguais", 150000, 3, M, 2,
     "3 parcelas de R$\u00A0500,00 — de 14/01/2027 a 14/03/2027 — 2 páginas"},
    {"Faixas_longas", 20, 7, S, 1,
     "7 parcelas: 1ª a 6ª R$\u00A00,03; 7ª R$\u00A00,02 — de 14/01/2027 a 25/02/2027 — 7 páginas"},
    {"Uma_pagina", 1000, 2, Q, 2,
     "2 parcelas de R$\u00A05,00 — de 14/01/2027 a 29/01/2027 — 1 página"},
};
INSTANTIATE_TEST_SUITE_P(Casos, Resumo, testing::ValuesIn(casosResumo), NomeDoCaso());

TEST(NotasCarne, VencimentoNaoPosteriorAEmissao) {
    TDadosNota nota = NotaExemplo(); // issued 01/12/2026
    TOpcoesCarne opcoes;
    nota.DataVencimento = QDate(2026, 12, 2);
    EXPECT_FALSE(VencimentoNaoPosterior(NotasCarne(nota, opcoes)));
    // Due on the issue date itself counts as not later; the day after, above, does not.
    nota.DataVencimento = QDate(2026, 12, 1);
    EXPECT_TRUE(VencimentoNaoPosterior(NotasCarne(nota, opcoes)));
    // With no issue date there is nothing to compare with, so the answer is false.
    nota.DataEmissao.reset();
    EXPECT_FALSE(VencimentoNaoPosterior(NotasCarne(nota, opcoes)));
}

TEST(NotasCarne, Paginas) {
    // The division rounds up: 5 notes at 2 per page need a third page for the last one.
    EXPECT_EQ(PaginasCarne(5, 2), 3);
    EXPECT_EQ(PaginasCarne(4, 2), 2);
    EXPECT_EQ(PaginasCarne(5, 1), 5);
    EXPECT_EQ(PaginasCarne(120, 2), 60);
}

} // namespace
