#pragma once
// Character-wise text routines over UTF-8 byte strings. Positions, counts and
// lengths are 1-based character counts (UTF-8 code points); a byte that starts
// no valid sequence counts as one character. Every routine takes any bytes.

#include <cstdint>
#include <string>

std::string CopiaTexto(const std::string& texto, int32_t inicio, int32_t quantidade);
int32_t PosicaoTexto(const std::string& procurado, const std::string& texto, int32_t inicio);
std::string TextoAntes(const std::string& texto, const std::string& separador);
bool TextoIgual(const std::string& a, const std::string& b);
// Byte-wise: keeps the ASCII digits 0..9.
std::string SomenteNumeros(const std::string& texto);
// Valid UTF-8 passes untouched; other bytes are read as the system's single-byte
// code page (Windows-1252 where the system's own encoding is UTF-8).
std::string ParaUTF8(const std::string& texto);
// Full Unicode upper case, no language-specific rules; bytes that are not
// UTF-8 are kept as they are.
std::string MaiusculasTexto(const std::string& texto);
// Unicode's bidirectional controls (U+061C, U+200E, U+200F, U+202A..U+202E,
// U+2066..U+2069): invisible marks, embeddings, overrides and isolates that
// change the order in which the text around them is drawn, so that a text
// holding them reads differently from its characters in order.
bool ControleBidirecional(char32_t c);
