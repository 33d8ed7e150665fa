#pragma once
// Money amounts in Brazilian Portuguese words.

#include <cstdint>
#include <string>

// Byte-wise helpers of the amount in words.
std::string CopiaDireita(const std::string& texto, int32_t fimDaDireita, int32_t quantidade);
std::string CompletarEsquerda(const std::string& texto, int32_t largura, std::string preenchimento);

// Single-byte (Windows-1252) words, as the module builds them internally.
std::string ExtensoDigito(char digito, uint8_t tipo);
std::string Extenso1_999(uint32_t numero);

// The amount, in ten-thousandths of the currency unit, in words (UTF-8, first
// letter upper case); empty when it rounds to 0,00; "Valor muito extenso" above
// 999.999.999.999,99.
std::string ExtensoMoeda(const std::string& moedaSingular, const std::string& moedaPlural,
                         int64_t valorDezMilesimos);
