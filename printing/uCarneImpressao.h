#pragma once
// The installment run on paper: each note drawn exactly as a single note is,
// one or two to a page (uMeiaFolha), all in one print job.

#include "printing/uImpressao.h"
#include "printing/uMeiaFolha.h"
#include "printing/uNota.h"

#include <QPageRanges>

#include <vector>

class QPainter;

// From the first note's origin to the second's on a page, in millimetres: half
// an A4 sheet, where the dashed cut line runs.
inline constexpr double DistanciaNotasMm = DistanciaMeiaFolhaMm;

// One page: up to notasPorPagina notes from notas[primeira], the first at the
// painter's origin, the second DistanciaNotasMm below with the cut line between
// them. Each note gets a canvas of its own, so it starts from the same font,
// pen and brush as a single note does.
void DesenharPaginaCarne(QPainter& pintor, const std::vector<TDadosNota>& notas, size_t primeira,
                         int notasPorPagina);

// The pages of the run on the painter's paged device (a printer or a PDF
// writer), a new page after each but the last: those in paginas (counted from
// 1), or every page when paginas is empty.
void DesenharCarne(QPainter& pintor, const std::vector<TDadosNota>& notas, int notasPorPagina,
                   const QPageRanges& paginas = {});

// The run in one print job (ImprimirTrabalho) of PaginasCarne pages: the same
// chooser, title and clean-up as a single note, named for the run
// (NomeDocumentoCarne) unless opcoes names it; only the pages chosen are
// printed, and a cancel prints nothing. Answers where the run went and the
// pages chosen. A run with a note whose texts do not fit (ConferirTextosNotas)
// ends in an EErro naming the field, before the print dialog.
TImpressaoFeita ImprimirCarne(const std::vector<TDadosNota>& notas, int notasPorPagina,
                              TOpcoesTrabalho opcoes = {});

// The run's name from the number of the note it was made from, which its
// installments carry before "-k/N": "Carnê 150", or "Carnê - JOSE DA SILVA"
// when the note has no number.
QString NomeDocumentoCarne(const std::vector<TDadosNota>& notas);
