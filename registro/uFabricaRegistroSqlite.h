#pragma once
// The program's SQLite register of a file (TRegistroSqlite,
// registro/uRegistroSqlite.h), made through the code that holds it. On Linux
// that code, with Qt SQL and SQLite behind it, is a module beside the
// executable (NomeModuloRegistroSqlite), loaded by the first register made and
// kept for the process, so that the program starts without them; on Windows
// it is in the executable.

#include "registro/uRegistro.h"

#include <memory>
#include <string>

// The module's file name, beside the executable (Linux).
inline constexpr const char* NomeModuloRegistroSqlite = "quiravel-registro-sqlite.so";

// A register of `caminho` that opens nothing yet. ERegistro when the module
// is missing or cannot be loaded (said as the register not opening, for want
// of the program's part that reads it); it is looked for again the next time.
std::unique_ptr<TRegistro> NovoRegistroSqlite(const std::string& caminho);
