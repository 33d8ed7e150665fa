#pragma once
// Registers as older versions of the program left them, written with SQLite
// itself, with notes in them, for the tests of bringing them up to this one.

#include <string>

// Runs SQL on a file through SQLite itself, as another program would.
void ExecutarSql(const std::string& caminho, const char* sql);

// Version 1 (no second copies), with one note: nº 77 of Ana Lima
// (CPF 529.982.247-25), R$ 123,45, issued 02/05/2025, due 02/06/2025.
void RegistroVersao1(const std::string& caminho);

// Version 2 (before payments): RegistroVersao1's note with a second copy,
// and three more, printed 10/06/2025: Bruno Dias's carnê (no document)
// "78-1/2" and "78-2/2" of R$ 50,00 each, due 10/07/2025 and 10/08/2025,
// and Ana Lima's nº 79 of R$ 200,00 without a due date.
void RegistroVersao2(const std::string& caminho);
