#pragma once
// The one rule that reads the amount field as a number, and the money form the
// field is re-written in. Both use the process's regional separators.

#include <cstdint>
#include <optional>
#include <string>

// Keeps the ASCII digits and the decimal separator, then reads the number;
// 0 when nothing readable is left. Never negative, never fails.
double TextoParaValor(const std::string& texto);

// The amount multiplied by 10000 and rounded to the nearest integer, halves to even.
int64_t ValorEmDezMilesimos(double valor);

// The amount field's text in words, in capitals, with the currency names:
// "1500" -> "UM MIL E QUINHENTOS REAIS"; empty when it is not above 0,00.
std::string ValorPorExtenso(const std::string& texto, const std::string& moedaSingular,
                            const std::string& moedaPlural);

// "#,##0.00" with the regional separators: 1234.567 -> "1.234,57".
std::string FormatarValor(double valor);

// Amounts as whole centavos: the note carries its amount so once read.

// The largest amount written in words, 999.999.999.999,99, in centavos.
inline constexpr int64_t MaiorValorCentavos = 99'999'999'999'999;

// The amount as FormatarValor writes the text (rounded to the centavo), in
// centavos; empty when it has more digits than a 64-bit count holds.
std::optional<int64_t> CentavosDoValor(const std::string& texto);

// "#,##0.00" of an amount in centavos with the regional separators:
// 123456 -> "1.234,56".
std::string TextoCentavos(int64_t centavos);

// An amount in centavos in words, in capitals, with the currency names, as
// ValorPorExtenso writes its text; empty when it is not above 0,00.
std::string ExtensoCentavos(int64_t centavos, const std::string& moedaSingular,
                            const std::string& moedaPlural);
