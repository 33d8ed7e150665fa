#pragma once
// The promissory note ("NOTA PROMISSÓRIA") laid out in millimetres: a frame of
// 190 × 100 mm whose top-left corner is 8 mm from the left and 3 mm from the top
// of the canvas, a one-line footer under it.

#include "nota/uConferencia.h"
#include "nota/uDadosNota.h"
#include "platform/core/uRecursos.h"

#include <optional>
#include <string>
#include <vector>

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

// Where the note's clause of late charges (TDadosNota::Clausula) stands, in
// millimetres: on the line of the address's caption, right of it, to the
// frame's inner edge, on paper that nothing else of the note reaches. Its
// text is regular, TamanhoClausula points, right-aligned, on the caption's
// baseline; it is made smaller where it would not fit. The box is as high as
// a line of that type (Altura is not used).
inline constexpr TCaixaMm CaixaClausula{52, 95, 145, 0};
inline constexpr int TamanhoClausula = 8;

// The note's message (module "unota") and the names of its fields, as the
// main window's captions name them.
TTabelaRecursos& RecursosNota();
inline constexpr TRecursoTexto sTextoNaoCabe{RecursosNota, "stextonaocabe"};
inline constexpr TRecursoTexto sCampoNumero{RecursosNota, "scamponumero"};
inline constexpr TRecursoTexto sCampoEmissao{RecursosNota, "scampoemissao"};
inline constexpr TRecursoTexto sCampoVencimento{RecursosNota, "scampovencimento"};
inline constexpr TRecursoTexto sCampoValor{RecursosNota, "scampovalor"};
inline constexpr TRecursoTexto sCampoCredor{RecursosNota, "scampocredor"};
inline constexpr TRecursoTexto sCampoCredorCpfCnpj{RecursosNota, "scampocredorcpfcnpj"};
inline constexpr TRecursoTexto sCampoPraca{RecursosNota, "scampopraca"};
inline constexpr TRecursoTexto sCampoEmitente{RecursosNota, "scampoemitente"};
inline constexpr TRecursoTexto sCampoEmitenteCpfCnpj{RecursosNota, "scampoemitentecpfcnpj"};
inline constexpr TRecursoTexto sCampoEndereco{RecursosNota, "scampoendereco"};

// The name of a field of the note, as the window's caption gives it.
std::string NomeCampo(TCampoNota campo);

// The smallest type, in points, a text of the note is printed in: one that
// stands whole in its place only in smaller type keeps the note from printing.
inline constexpr int TamanhoMinimoNota = 5;

// The size, in points, a field's text was drawn at: 0 when not even a word of
// it fits its place at 1 point.
struct TTamanhoCampo {
    TCampoNota Campo;
    int Tamanho;
};

// Draws one complete note on the canvas, from the canvas's origin. The canvas
// keeps the settings the last steps leave (font "Arial Narrow" 8 points regular,
// dotted pen, clear brush). An error of any step stops the drawing there and
// passes on; what was drawn stays. A note with a mark or a clause is the same
// drawing with the clause's line, then the mark's box and text, added last.
// Each text stays whole inside the place that is its own on the note, clear of
// the captions, the signature's rules, the mark and the frame: one that fits
// there in one line is drawn exactly as it always was; a longer one is broken
// between words into lines and made smaller until it fits. Answers the size
// each field's text (the amount's: in figures and in words) was drawn at, in
// the order drawn; empty fields are left out.
std::vector<TTamanhoCampo> DesenharNota(TCanvas& canvas, const TDadosNota& dados);

// The first field of the notes whose text, on any of them, stands whole in its
// place only in type smaller than TamanhoMinimoNota, and the message naming it;
// none when every text fits. Measured as a print job measures, on a page of a
// PDF file at 1200 dots per inch (in memory).
std::optional<TRecusaNota> ConferirTextosNotas(const std::vector<TDadosNota>& notas);
