#pragma once
// The window's side of the commands' waits: a print command's warnings in the
// message box and its waits under the busy cursor; the register's waits for
// another copy of the program, with the windows painting and a notice saying
// what the program waits for and how long it will.

#include "platform/core/uRecursos.h"
#include "printing/uImpressao.h"
#include "printing/uServidorImpressao.h"
#include "registro/uRegistroSqlite.h"

#include <chrono>

// The texts of the notice (module "urelatojanela").
TTabelaRecursos& RecursosRelatoJanela();
inline constexpr TRecursoTexto sEsperaRegistro{RecursosRelatoJanela, "sesperaregistro"};
// "%1" the whole seconds left before the program gives up.
inline constexpr TRecursoTexto sEsperaRestam{RecursosRelatoJanela, "sesperarestam"};

TRelatoImpressao RelatoDaJanela();

// A print job's options with the window's relato.
TOpcoesTrabalho OpcoesDaJanela();

// The register's waits as the windows tell them: each step runs the events
// but the user's (the windows paint, a key waits), under the busy cursor;
// from `aviso` on, a notice (object name "avisoEsperaRegistro") over the
// active window says that the register is in use by another copy of the
// program and counts down to the bound. It goes when the wait ends.
TRelatoEsperaRegistro
RelatoEsperaDaJanela(std::chrono::milliseconds aviso = std::chrono::milliseconds(300));
