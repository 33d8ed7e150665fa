#pragma once
// The forms in which the register compares texts, the same for every store:
// a name without letter case or accents, a CPF/CNPJ without punctuation.

#include <QString>

#include <string>
#include <string_view>

// The text in capitals without accents, its blanks trimmed and runs of
// blanks made one: "  João  da Silva" -> "JOAO DA SILVA".
QString TextoBusca(const std::string& texto);

// The letters and digits of a CPF/CNPJ in capitals, nothing else:
// "12.ABC.345/01de-35" -> "12ABC34501DE35"; empty when it has none.
QString ChaveDocumento(const std::string& documento);

// A bound for a range search of the texts that start with `prefixo`: in
// UTF-8 compared byte by byte, prefixo <= t < FimPrefixo(prefixo) holds for
// exactly the texts t that start with it, among those without U+10FFFF (the
// last code point, which no name or number holds).
QString FimPrefixo(const QString& prefixo);

// The key by which the list sorts note numbers, compared byte by byte: each
// run of digits by its value (its leading zeros aside, its count of digits
// in two digits before the digits, so "2" < "10" and "-2/12" < "-10/12"),
// every other byte as it is; a number without digits is its own key.
// "100-2/12" -> "03100-012/0212", "007" -> "017", "A" -> "A".
std::string ChaveOrdemNumero(std::string_view numero);
