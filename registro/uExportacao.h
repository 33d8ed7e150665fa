#pragma once
// The register's notes and payments exported as CSV for a spreadsheet.

#include "registro/uRegistro.h"

#include <QDate>

#include <string>
#include <vector>

// The whole list the filter makes, as a spreadsheet in Brazil reads it: UTF-8
// with byte-order mark, ";" between fields, CR LF after each line, a header
// row in the user's language, dates as dd/mm/aaaa, amounts as 1234,56. Texts
// are quoted; a text a spreadsheet would run as a formula (one starting with
// "=", "+", "-", "@", a tab or a carriage return) and every note's number and
// CPF/CNPJ (whose zeros a spreadsheet would drop) start with an apostrophe,
// the mark of a text cell, so that no cell runs and each keeps its text.
// With `comEncargos`, the columns of late charges after the others: the
// terms, the charges owed today and the amount with them.
std::string TextoCsv(const std::vector<TNotaRegistrada>& notas, const QDate& hoje,
                     bool comEncargos = false);
// Writes TextoCsv of the list to the file (replaced only once written whole).
void ExportarCsv(TRegistro& registro, const TFiltroNotas& filtro, const std::string& caminho);
// The payments the filter finds in the same form: the receipt's number, the
// day paid, the note's number, its issuer and CPF/CNPJ, the amount, the
// remark, whether it was reversed and, when it was, why and when; in a
// register with notes printed with terms, then how each was split (principal,
// fine, interest) and what of the charges it waived, and why.
std::string TextoCsvPagamentos(TRegistro& registro, const TFiltroPagamentos& filtro);
// Writes TextoCsvPagamentos to the file (replaced only once written whole).
void ExportarPagamentosCsv(TRegistro& registro, const TFiltroPagamentos& filtro,
                           const std::string& caminho);
