#pragma once
// The register of issued notes the program keeps: quiravel.db beside
// quiravel.ini (CaminhoRegistro). The main window makes it the first time a
// command needs it and keeps it while it lives, so starting the program opens
// no file; making it opens none either (TRegistroSqlite opens the file on its
// first operation; on Linux the first one made loads the register's code,
// registro/uFabricaRegistroSqlite.h). Tests put a register of their own in its place.

#include "registro/uRegistro.h"

#include <functional>
#include <memory>

std::unique_ptr<TRegistro> NovoRegistroPrograma();

// Records a job that was printed, with a key of its own and the moment it
// printed, after the jobs kept aside earlier (RegistrarPendentes). A register
// that cannot be written is said in one message (what failed, why, and that
// the notes were printed but not recorded) and the job is kept aside beside
// the settings (registro/uPendentes.h) to be recorded later; the program goes
// on: printing never waits on the register.
void RegistrarImpresso(TRegistro& registro, const TTrabalhoImpresso& trabalho);

// Records the jobs kept aside, in order, saying so; a register that still
// cannot be written is said too. Nothing is said when none is kept.
void RegistrarPendentes(TRegistro& registro);

// Tests: what NovoRegistroPrograma answers (a register in a temporary
// folder); an empty function restores the program's. Answers the one it
// replaces.
using TFabricaRegistro = std::function<std::unique_ptr<TRegistro>()>;
TFabricaRegistro DefinirFabricaRegistro(TFabricaRegistro fabrica);
