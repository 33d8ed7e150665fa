#pragma once
// The pages of a print job: the print dialog offers the job's own pages, from 1
// to its count, and only the pages the user chose there are drawn.

#include "platform/core/uRecursos.h"

#include <QPageRanges>

class QPrintDialog;
class QPrinter;

// The messages about the pages chosen (module "upaginas"): "%1" the pages
// chosen, "%2" the job's last page.
TTabelaRecursos& RecursosPaginas();
inline constexpr TRecursoTexto sPaginasForaDoTrabalho{RecursosPaginas, "spaginasforadotrabalho"};
inline constexpr TRecursoTexto sPaginaUnicaForaDoTrabalho{RecursosPaginas,
                                                          "spaginaunicaforadotrabalho"};

// Sets the print dialog up for a job of `paginas` pages: a range from 1 to
// paginas, all of them chosen until the user says otherwise. Under Wine, whose
// dialog does not say which pages were chosen, no range is offered: the job
// prints whole.
void OferecerPaginas(QPrintDialog& dialogo, int paginas);

// The pages of a job of `paginas` pages to draw, as the printer was set up (by
// the print dialog, or by a test's chooser): the range chosen within 1 to
// paginas, or every page when no range was chosen. An EErro, before anything is
// printed, when the range holds none of the job's pages. The print server is
// kept from picking pages again out of the pages drawn: a list of pages typed
// in the dialog also asks the server (CUPS) to pick them, which would pick
// from the already picked pages.
QPageRanges PaginasEscolhidas(QPrinter& impressora, int paginas);
