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
// The file dialog that names the file of a job printed to a file
// (uArquivoImpressao.h): its title and its filters.
inline constexpr TRecursoTexto sTituloImprimirArquivo{RecursosImpressao, "stituloimprimirarquivo"};
inline constexpr TRecursoTexto sFiltroImprimirArquivo{RecursosImpressao, "sfiltroimprimirarquivo"};
// The documents' names, from which the file offered is named ("%1" the
// note's number, or the issuer's name for a note without one; a receipt's
// number and the payer's name).
inline constexpr TRecursoTexto sNomeNota{RecursosImpressao, "snomenota"};
inline constexpr TRecursoTexto sNomeNotaSemNumero{RecursosImpressao, "snomenotasemnumero"};
inline constexpr TRecursoTexto sNomeSegundaVia{RecursosImpressao, "snomesegundavia"};
inline constexpr TRecursoTexto sNomeCarne{RecursosImpressao, "snomecarne"};
inline constexpr TRecursoTexto sNomeCarneSemNumero{RecursosImpressao, "snomecarnesemnumero"};
inline constexpr TRecursoTexto sNomeRecibo{RecursosImpressao, "snomerecibo"};
inline constexpr TRecursoTexto sNomeRecibos{RecursosImpressao, "snomerecibos"};

// The job's title, as the print queue shows it.
inline constexpr const char* TituloTrabalho = "Velmorant Quiravel";

// Sets the printer up for one job; false when the user gives up.
using TEscolhaImpressora = std::function<bool(QPrinter& impressora)>;

// The standard print dialog, modal, with no owner; it offers the printer chosen
// last in this run, and the job's pages, 1 to paginas, to choose from. A
// file chosen there without a name is then asked for (uArquivoImpressao.h).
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
    // The document's name ("Nota 150"), from which the name of the file
    // offered when the job goes to a file is made (NomeArquivo of
    // platform/core/uCaminho.h, with ".pdf"); empty: the job's title.
    QString NomeDocumento;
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
// then only printing to a file works), the chooser, which finds the file
// name to offer in the printer's document name (a cancel ends the command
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

// The print command after its checks: one job with one note, named for it
// (NomeDocumentoNota) unless opcoes names it. A note whose texts do not fit
// (ConferirTextosNotas) ends in an EErro naming the field, before the print
// dialog.
TImpressaoFeita ImprimirNota(const TDadosNota& dados, TOpcoesTrabalho opcoes = {});

// A note's name: "Nota 150", "Nota - JOSE DA SILVA" when it has no number,
// with " - 2ª via" on a copy printed again.
QString NomeDocumentoNota(const TDadosNota& dados);
