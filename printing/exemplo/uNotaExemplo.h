#pragma once
// A filled-in note with accents, a CPF and a CNPJ, and a printer that writes
// a PDF file: the sample that the example program prints, that the printing
// tests measure and that the benchmark times.

#include "printing/uNota.h"

#include <QDate>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

inline TDadosNota NotaExemplo() {
    TDadosNota d;
    d.Numero = "123";
    d.DataEmissao = QDate(2026, 12, 1);
    d.DataVencimento = QDate(2026, 12, 14);
    d.Valor = "1.500,00";
    d.CredorNome = "José da Conceição";
    d.CredorCpfCnpj = "52998224725";
    d.PracaPagamento = "São Paulo - SP";
    d.EmitenteNome = "Ângela Müller";
    d.EmitenteCpfCnpj = "11222333000181";
    d.EmitenteEndereco = "Rua das Acácias, 45 - Jardim Paulistano";
    return d;
}

// Sets the printer up to write the file as an A4 PDF whose printable area
// starts margem millimetres from the page's edges; answers true, as a printer
// chooser that accepts does.
inline bool ImpressoraPdf(QPrinter& impressora, const QString& arquivo, double margem = 0) {
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(arquivo);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setPageMargins(QMarginsF(margem, margem, margem, margem), QPageLayout::Millimeter);
    return true;
}
