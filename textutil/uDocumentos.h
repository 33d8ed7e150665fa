#pragma once
// CPF and CNPJ taxpayer numbers: the standard masks and the modulo-11 check.

#include <cstdint>
#include <string>

std::string FormatarCpf(const std::string& texto);
std::string FormatarCnpj(const std::string& texto);
std::string FormatarCpfCnpj(const std::string& texto);

int32_t SomaPonderada(const std::string& digitos, uint8_t limite1, uint8_t limite2,
                      uint8_t pesoInicial);
char DigitoModulo11(const std::string& digitos, uint8_t limite1, uint8_t limite2,
                    uint8_t pesoInicial, uint8_t& resto);
char DigitoModulo11(const std::string& digitos, uint8_t limite1, uint8_t limite2,
                    uint8_t pesoInicial);
char DigitoModulo11(const std::string& digitos, uint8_t limite1, uint8_t limite2);
char DigitoModulo11(const std::string& digitos);

bool CpfValido(const std::string& texto);
bool CnpjValido(const std::string& texto);
bool CpfCnpjValido(const std::string& texto);
