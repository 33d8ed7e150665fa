#pragma once
// The promissory note ("NOTA PROMISSÓRIA") laid out in millimetres: a frame of
// 190 × 100 mm whose top-left corner is 8 mm from the left and 3 mm from the top
// of the canvas, a one-line footer under it.

#include <optional>
#include <string>

#include <QDate>

class TCanvas;

// The maker's site, as the footer prints it (a bare host name).
inline constexpr const char* SitioFabricante = "www.velmorant.com.br";

// What the note prints, read from the window's fields when printing starts.
// Texts are UTF-8, as typed; the layout puts them in capitals and formats them.
struct TDadosNota {
    std::string Numero;
    std::optional<QDate> DataEmissao;    // empty: printed blank, to be filled in by hand
    std::optional<QDate> DataVencimento; // empty: printed blank, to be filled in by hand
    std::string Valor;                   // the amount field's text
    std::string CredorNome;
    std::string CredorCpfCnpj;
    std::string PracaPagamento;
    std::string EmitenteNome;
    std::string EmitenteCpfCnpj;
    std::string EmitenteEndereco;
    std::string MoedaSingular = "Real";
    std::string MoedaPlural = "Reais";
};

// Derived texts of the note, with the process's regional settings.
std::string TextoPromessa(const std::optional<QDate>& vencimento);
std::string TextoValorExtenso(const TDadosNota& dados);
std::string TextoRodape();

// Draws one complete note on the canvas, from the canvas's origin. The canvas
// keeps the settings the last steps leave (font "Arial Narrow" 8 points regular,
// dotted pen, clear brush). An error of any step stops the drawing there and
// passes on; what was drawn stays.
void DesenharNota(TCanvas& canvas, const TDadosNota& dados);
