#pragma once
// The receipt ("RECIBO") on paper: laid out in millimetres like the note, in
// the upper half of an A4 sheet, and printed two to a page with the carnê's
// cut line between them (uMeiaFolha), all the receipts of a command in one
// print job.

#include "nota/uRecibo.h"
#include "printing/uImpressao.h"

#include <QPageRanges>

#include <vector>

class QPainter;
class TCanvas;

// The receipts on a page; the second starts DistanciaMeiaFolhaMm below the first.
inline constexpr int RecibosPorPagina = 2;

// Draws one complete receipt on the canvas, from the canvas's origin: a frame
// from 8 to 198 mm across and from 3 to 125 mm down, the maker's line under
// it, all above 129 mm. Long names, places and amounts in words are broken
// into lines and made smaller to stay whole in their places; nothing is drawn
// outside them. A copy printed again has, left of the signature, the note's
// mark of a copy in a box like the note's, the day it was printed again and,
// when a payment of the note has been reversed since, a notice saying so with
// the note's open balance that day. The canvas keeps the settings the last
// steps leave.
void DesenharRecibo(TCanvas& canvas, const TDadosRecibo& dados);

// The pages of the receipts on the painter's paged device (a printer or a PDF
// writer), RecibosPorPagina to a page, a new page after each but the last:
// those in paginas (counted from 1), or every page when paginas is empty.
void DesenharRecibos(QPainter& pintor, const std::vector<TDadosRecibo>& recibos,
                     const QPageRanges& paginas = {});

// The receipts of payments already recorded, at least one, in one print job
// (ImprimirTrabalho) of PaginasMeiasFolhas pages: the same chooser, title,
// checks of the print server and clean-up as the note's, with its messages
// in the words for receipts (a job that did not go out says that the payment
// stays recorded); only the pages chosen are printed, and a cancel prints
// nothing (the silent abort). A job that did not go out ends in the print
// command's EErro. The file offered is named NomeDocumentoRecibos. Answers where the receipts went
// and the pages chosen.
TImpressaoFeita ImprimirRecibos(const std::vector<TDadosRecibo>& recibos,
                                TOpcoesTrabalho opcoes = {});

// The receipts' name, which the file offered for them takes unless opcoes
// names it: "Recibo 2 - JOSE DA SILVA", or "Recibos 2 a 5 - JOSE DA SILVA"
// for several (the payer of the first).
QString NomeDocumentoRecibos(const std::vector<TDadosRecibo>& recibos);
