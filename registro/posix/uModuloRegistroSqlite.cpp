// The entry of the module that holds the SQLite register
// (registro/posix/uFabricaRegistroSqlite.cpp loads it). What the register
// shares with the rest of the program (the resource texts and their
// catalogue, the waits' settings) is the executable's: the executable exports
// its symbols, and the module's references bind to them.

#include "registro/uRegistroSqlite.h"

#include <QtGlobal>

#include <string>

extern "C" Q_DECL_EXPORT TRegistro* QuiravelNovoRegistroSqlite(const std::string& caminho) {
    return new TRegistroSqlite(caminho);
}
