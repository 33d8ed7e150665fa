#pragma once
// What every SQLite register of the process shares and the program sets
// before any register exists (DefinirEsperaRegistro, DefinirRelatoEsperaRegistro,
// DefinirEntreLinhas of registro/uRegistroSqlite.h), as the register's code
// reads it. Kept apart from that code, so that a program holds them without
// it.

#include "registro/uRegistroSqlite.h"

#include <chrono>

namespace RegistroSqlite {

// How long an operation waits for the file, and how the wait is told.
std::chrono::milliseconds Espera();
TRelatoEsperaRegistro RelatoEspera();

// DefinirEntreLinhas's hook, after `linhas` rows of a job are written.
void EntreLinhas(int linhas);

} // namespace RegistroSqlite
