#pragma once
// The system's single-byte code page, for text that arrives in neither UTF-8
// nor any declared encoding, and the encoding guesser built on it.
//
// The code page is the ANSI code page on Windows; where the system's own
// encoding is UTF-8 (Linux, and Windows set to code page 65001) it is
// Windows-1252, the code page of text typed on a Brazilian Windows: it gives
// every printable character of ISO-8859-1 the same byte, and the bytes
// 0x80..0x9F its typographic characters (the euro sign, dashes, curly quotes)
// instead of invisible controls. The five bytes that Windows-1252 leaves
// unassigned read as the controls of the same number, as Windows reads them,
// so every byte reads as one character and converts back to itself.

#include <optional>
#include <string>
#include <string_view>

// Whether the bytes are valid UTF-8: no stray continuation byte, no sequence
// cut short, no overlong form, no surrogate, nothing above U+10FFFF.
bool Utf8Valido(std::string_view texto);

// Reads the bytes as the system's single-byte code page and answers them in
// UTF-8.
std::string DoCodigoDoSistema(const std::string& texto);

// The UTF-8 text in the system's code page; nullopt when the text is not valid
// UTF-8 or holds a character that the code page has no byte for.
std::optional<std::string> ParaCodigoDoSistema(std::string_view texto);

// Windows-1252 itself, the code page wherever the system has no other of a
// single byte a character: the bytes read as it, in UTF-8, and the UTF-8 text
// in it (nullopt when the text is not valid UTF-8 or has a character without
// a byte there).
std::string DoWindows1252(const std::string& texto);
std::optional<std::string> ParaWindows1252(std::string_view texto);

// The encoding guesser: valid UTF-8 (plain ASCII included) passes untouched,
// any other bytes are read as the system's code page.
std::string Utf8OuCodigoDoSistema(std::string_view texto);
