#pragma once
// The print job: the user chooses a printer, one job is begun, one note drawn
// on its canvas, and the job is always ended normally, also when the drawing
// fails. The checks of the fields come before, in the window.

#include "platform/core/uRecursos.h"

#include <functional>

class QPrinter;
class TCanvas;
struct TDadosNota;

// The print job's message (module "uimpressao").
TTabelaRecursos& RecursosImpressao();
inline constexpr TRecursoTexto sErroIniciarImpressao{RecursosImpressao, "serroiniciarimpressao"};
// Shown on Windows when the system has no printer to offer.
inline constexpr TRecursoTexto sNenhumaImpressora{RecursosImpressao, "snenhumaimpressora"};

// The job's title, as the print queue shows it.
inline constexpr const char* TituloTrabalho = "Velmorant Quiravel";

// Sets the printer up for one job; false when the user gives up.
using TEscolhaImpressora = std::function<bool(QPrinter& impressora)>;

// The standard print dialog, modal, with no owner; it offers the printer chosen
// last in this run.
bool EscolherImpressoraNoDialogo(QPrinter& impressora);

// Tests replace the dialog by a chooser of their own; an empty function restores
// the dialog. Answers the one it replaces.
TEscolhaImpressora DefinirEscolhaImpressora(TEscolhaImpressora escolha);

// One print job drawn by desenhar: the chooser (a cancel ends the command through
// the silent abort, Abortar), the job title, the beginning of the job (an EErro
// when the printer refuses it), the drawing, and the end of the job in a
// guaranteed clean-up; an error of the drawing passes on after the job has ended.
void ImprimirTrabalho(const std::function<void(TCanvas&)>& desenhar);

// The print command after its checks: one job with one note.
void ImprimirNota(const TDadosNota& dados);
