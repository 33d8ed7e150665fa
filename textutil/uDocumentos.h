#pragma once
// CPF and CNPJ taxpayer numbers: the standard masks and the modulo-11 check.
//
// Besides the numeric forms, a CNPJ may be alphanumeric: its first twelve
// characters (root and branch) digits or capital letters, at least one a letter,
// then two check digits. A character weighs its ASCII code minus 48 (A = 17).
// Such a number is masked with its characters (12ABC34501DE35 ->
// 12.ABC.345/01DE-35) and accepted bare or in the complete mask. Lower-case
// letters are not accepted; the entry fields upper-case what is typed.

#include <string>

std::string FormatarCpf(const std::string& texto);
std::string FormatarCnpj(const std::string& texto);
std::string FormatarCpfCnpj(const std::string& texto);

bool CpfValido(const std::string& texto);
bool CnpjValido(const std::string& texto);
bool CpfCnpjValido(const std::string& texto);
