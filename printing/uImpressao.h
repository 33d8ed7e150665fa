#pragma once
// The print job: the user chooses a printer, one job is begun, one note drawn
// on its canvas, and the job is always ended normally, also when the drawing
// fails. The checks of the fields come before, in the window.

#include "platform/core/uRecursos.h"
#include "printing/uServidorImpressao.h"

#include <QPageRanges>
#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>

class QPainter;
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
// last in this run, and the job's pages, 1 to paginas, to choose from.
bool EscolherImpressoraNoDialogo(QPrinter& impressora, int paginas = 1);

// Tests replace the dialog by a chooser of their own; an empty function restores
// the dialog. Answers the one it replaces.
TEscolhaImpressora DefinirEscolhaImpressora(TEscolhaImpressora escolha);

// What a print job is besides its drawing.
struct TOpcoesTrabalho {
    // How many notes (or receipts) it prints: the messages speak of the note
    // or of the notes.
    std::size_t Notas = 1;
    // What it prints: the messages name notes, or receipts.
    TDocumentoImpresso Documento = TDocumentoImpresso::Nota;
    // How long the print server may keep the command waiting (uServidorImpressao).
    std::chrono::milliseconds Limite = LimiteServidor();
    // Where the command's messages and waits go: the window that gave it.
    TRelatoImpressao Relato;
};

// A job that went out: where to, and which of its pages.
struct TImpressaoFeita {
    // The printer's name, or the file's path when it was printed to a file.
    QString Destino;
    // The pages chosen, counted from 1; empty: every page.
    QPageRanges Paginas;
};

// One print job drawn by desenhar, within one TComandoServidor: a bounded
// question to the print server (one that does not answer is reported, and
// then only printing to a file works), the chooser (a cancel ends the command
// through the silent abort, Abortar; a chooser with no printer to offer says
// why first), the job title, the beginning of the job (an EErro when the
// printer refuses it), the drawing, and the end of the job in a guaranteed
// clean-up; an error of the drawing passes on after the job has ended. The
// job is begun, drawn, ended and handed to the server on a thread of its own
// while the window keeps painting, user input held back. The command shows no
// message and sets no cursor: its warnings and its waits go to opcoes.Relato.
// A job the print
// server did not take, or a server that stopped answering, ends in an EErro
// naming the printer and the reason; nothing of the window is touched, so the
// user can print again.
TImpressaoFeita ImprimirTrabalho(const std::function<void(TCanvas&)>& desenhar,
                                 const TOpcoesTrabalho& opcoes = {});
// The same for a job of `paginas` pages, drawn on the job's painter, whose
// paged device gives each page after the first: desenhar draws only the pages
// chosen (uPaginas), counted from 1; a choice of none of them is an EErro
// before the job begins.
TImpressaoFeita ImprimirTrabalho(int paginas,
                                 const std::function<void(QPainter&, const QPageRanges&)>& desenhar,
                                 const TOpcoesTrabalho& opcoes = {});

// The print command after its checks: one job with one note. A note whose
// texts do not fit (ConferirTextosNotas) ends in an EErro naming the field,
// before the print dialog.
TImpressaoFeita ImprimirNota(const TDadosNota& dados, const TOpcoesTrabalho& opcoes = {});
