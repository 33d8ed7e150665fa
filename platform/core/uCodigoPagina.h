#pragma once
// The system's single-byte code page, for text that arrives in neither UTF-8
// nor any declared encoding.

#include <string>

// Reads the bytes as the system's single-byte code page and answers them in
// UTF-8: the ANSI code page on Windows, ISO-8859-1 where the system's own
// encoding is UTF-8 (Linux, and Windows set to code page 65001).
std::string DoCodigoDoSistema(const std::string& texto);
