#pragma once
// The promissory note ("NOTA PROMISSÓRIA") laid out in millimetres: a frame of
// 190 × 100 mm whose top-left corner is 8 mm from the left and 3 mm from the top
// of the canvas, a one-line footer under it.

#include "nota/uDadosNota.h"

#include <string>

class TCanvas;

// The maker's site, as the footer prints it (a bare host name).
inline constexpr const char* SitioFabricante = "www.velmorant.com.br";

// The footer: the maker's line.
std::string TextoRodape();

// Where a note's mark (TDadosNota::Marca) stands, in millimetres: a box under
// the amount's, beside the promise, that nothing else of the note reaches;
// its text is bold, centred, at TamanhoMarca points, or smaller where it
// would not fit.
struct TCaixaMm {
    double X, Y, Largura, Altura;
};
inline constexpr TCaixaMm CaixaMarca{165, 12, 32, 9};
inline constexpr int TamanhoMarca = 14;

// Draws one complete note on the canvas, from the canvas's origin. The canvas
// keeps the settings the last steps leave (font "Arial Narrow" 8 points regular,
// dotted pen, clear brush). An error of any step stops the drawing there and
// passes on; what was drawn stays. A note with a mark is the same drawing
// with the mark's box and text added last.
void DesenharNota(TCanvas& canvas, const TDadosNota& dados);
