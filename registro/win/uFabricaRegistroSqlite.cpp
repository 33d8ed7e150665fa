#include "registro/uFabricaRegistroSqlite.h"

#include "registro/uRegistroSqlite.h"

// The executable holds the register's code (static Qt, with its SQLite driver).
std::unique_ptr<TRegistro> NovoRegistroSqlite(const std::string& caminho) {
    return std::make_unique<TRegistroSqlite>(caminho);
}
