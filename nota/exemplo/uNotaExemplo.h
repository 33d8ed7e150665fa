#pragma once
// A filled-in note with accents, a CPF and a CNPJ: the sample the examples
// print and the tests and benchmarks use.

#include "nota/uDadosNota.h"

#include <QDate>

inline TDadosNota NotaExemplo() {
    TDadosNota d;
    d.Numero = "123";
    d.DataEmissao = QDate(2026, 12, 1);
    d.DataVencimento = QDate(2026, 12, 14);
    d.Centavos = 150000;
    d.CredorNome = "José da Conceição";
    d.CredorCpfCnpj = "52998224725";
    d.PracaPagamento = "São Paulo - SP";
    d.EmitenteNome = "Ângela Müller";
    d.EmitenteCpfCnpj = "11222333000181";
    d.EmitenteEndereco = "Rua das Acácias, 45 - Jardim Paulistano";
    return d;
}
