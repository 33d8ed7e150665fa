#pragma once
// Receipts of payments on the sample note (uNotaExemplo): paid in full, paid
// in part and then settled, and one installment of it as a carnê. What the receipt's example
// prints and the tests and benchmarks use.

#include "nota/exemplo/uNotaExemplo.h"
#include "nota/uRecibo.h"

#include <QDate>

// The sample note (nº 123, R$ 1.500,00, due 14/12/2026) paid in full on its due date.
inline TDadosRecibo ReciboExemplo() {
    const TDadosNota nota = NotaExemplo();
    TDadosRecibo r;
    r.Numero = "1";
    r.Centavos = nota.Centavos;
    r.PagadorNome = nota.EmitenteNome;
    r.PagadorCpfCnpj = nota.EmitenteCpfCnpj;
    r.NumeroNota = nota.Numero;
    r.VencimentoNota = nota.DataVencimento;
    r.PracaPagamento = nota.PracaPagamento;
    r.DataPagamento = QDate(2026, 12, 14);
    r.CredorNome = nota.CredorNome;
    r.CredorCpfCnpj = nota.CredorCpfCnpj;
    return r;
}

// R$ 500,00 of it paid before the due date, R$ 1.000,00 left open.
inline TDadosRecibo ReciboParcialExemplo() {
    TDadosRecibo r = ReciboExemplo();
    r.Numero = "2";
    r.Centavos = 50000;
    r.Tipo = TTipoPagamento::Parcial;
    r.SaldoCentavos = 100000;
    r.DataPagamento = QDate(2026, 12, 10);
    return r;
}

// The R$ 1.000,00 that payment left open, paid on the due date: the note settled.
inline TDadosRecibo ReciboQuitacaoExemplo() {
    TDadosRecibo r = ReciboExemplo();
    r.Numero = "4";
    r.Centavos = 100000;
    r.Tipo = TTipoPagamento::Quitacao;
    r.SaldoCentavos = 0;
    return r;
}

// The second of five installments of R$ 300,00, paid in full.
inline TDadosRecibo ReciboParcelaExemplo() {
    TDadosRecibo r = ReciboExemplo();
    r.Numero = "3";
    r.Centavos = 30000;
    r.NumeroNota = "123-2/5";
    r.VencimentoNota = QDate(2027, 1, 14);
    r.Parcela = 2;
    r.Parcelas = 5;
    r.DataPagamento = QDate(2027, 1, 14);
    return r;
}

// A late payment: R$ 1.000,00 paid on 24/12/2026, ten days after the due
// date, with a fine of 2% and interest of 1% a month: R$ 30,00 of fine and
// R$ 5,00 of interest first, R$ 965,00 of principal, R$ 535,00 left open.
inline TDadosRecibo ReciboComEncargosExemplo() {
    TDadosRecibo r = ReciboExemplo();
    r.Numero = "5";
    r.Centavos = 100000;
    r.Tipo = TTipoPagamento::Parcial;
    r.SaldoCentavos = 53500;
    r.MultaCentavos = 3000;
    r.JurosCentavos = 500;
    r.DataPagamento = QDate(2026, 12, 24);
    return r;
}

// The note settled on 24/12/2026 with R$ 1.500,00, R$ 35,00 of charges waived.
inline TDadosRecibo ReciboComDispensaExemplo() {
    TDadosRecibo r = ReciboExemplo();
    r.Numero = "6";
    r.Centavos = 150000;
    r.DispensadoCentavos = 3500;
    r.DataPagamento = QDate(2026, 12, 24);
    return r;
}
