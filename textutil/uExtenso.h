#pragma once
// Money amounts in Brazilian Portuguese words.

#include <cstdint>
#include <string>

// The amount, in ten-thousandths of the currency unit, in words (UTF-8, first
// letter upper case); empty when it rounds to 0,00; "Valor muito extenso" above
// 999.999.999.999,99.
std::string ExtensoMoeda(const std::string& moedaSingular, const std::string& moedaPlural,
                         int64_t valorDezMilesimos);
