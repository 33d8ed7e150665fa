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
#include <functional>
#include <optional>

// The texts of the notice (module "urelatojanela").
TTabelaRecursos& RecursosRelatoJanela();
inline constexpr TRecursoTexto sEsperaRegistro{RecursosRelatoJanela, "sesperaregistro"};
// "%1" the whole seconds left before the program gives up.
inline constexpr TRecursoTexto sEsperaRestam{RecursosRelatoJanela, "sesperarestam"};

TRelatoImpressao RelatoDaJanela();

// A print job's options with the window's relato.
TOpcoesTrabalho OpcoesDaJanela();

// Runs a print command for a window that records what it printed: the job
// that went out, or none when the command ended through its silent abort
// (EAbortar: the print dialog cancelled, or no printer to offer, said
// already), so that what the caller does next runs only for a job that
// printed. Any other error passes on.
std::optional<TImpressaoFeita> SeImpresso(const std::function<TImpressaoFeita()>& imprimir);

// The register's waits as the windows tell them: each step runs the events
// but the user's (the windows paint, a key waits), under the busy cursor;
// from `aviso` on, a notice (object name "avisoEsperaRegistro") over the
// active window says that the register is in use by another copy of the
// program and counts down to the bound. It goes when the wait ends.
TRelatoEsperaRegistro
RelatoEsperaDaJanela(std::chrono::milliseconds aviso = std::chrono::milliseconds(300));
