#pragma once
// The register's schema: one list of statements per version, which brings a
// register of any earlier version up to this one, and what a register of
// this version holds (each column's values, the sums it keeps), which a
// backup offered for restoring is checked against. The only file a change of
// the schema touches (with VersaoRegistro, uRegistroSqlite.h).

#include <sqlite3.h>

#include <cstdint>
#include <span>

namespace RegistroSqlite {

// Defines the register's own SQL functions on the connection (ordem_numero,
// ChaveOrdemNumero of a text). SQLITE_OK or the failure's code.
int DefinirFuncoes(sqlite3* db);

// Brings the database from its version up to `alvo`, one version per
// transaction, with the foreign keys off (a version may make a table again,
// which SQLite's way asks for) and checked whole before each commit.
// SQLITE_OK or the failure's code; a failed version leaves the database as
// the one before it left it.
int MigrarBanco(sqlite3* db, int alvo);

// What a column of this version's register holds, as the program writes it.
struct TColunaConferida {
    const char* Tabela;
    const char* Coluna;
    enum class TTipo { Texto, Inteiro, Momento } Tipo;
    bool Nula;      // NULL allowed
    int64_t Maximo; // the longest text (characters), or the largest integer
    int64_t Minimo; // the smallest integer
};

// The largest id this program's register could reach.
inline constexpr int64_t kMaiorId = int64_t{1} << 53;

// Every column of this version's register, as the program writes it.
std::span<const TColunaConferida> ColunasConferidas();

// The sums the register keeps, each against the rows it sums; and the ids
// handed out, against the highest that SQLite keeps. A statement answers a
// row for each that does not hold.
std::span<const char* const> SomasConferidas();

} // namespace RegistroSqlite
