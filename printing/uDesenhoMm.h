#pragma once
// Drawing in millimetres on a canvas that counts in device pixels. One context
// per note: it keeps the canvas and the pixels per millimetre of its device, and
// turns millimetre boxes, rules and texts into pixels.
//
// Rounding: every millimetre value becomes a pixel as the nearest integer to the
// product of the single-precision scale factor and the millimetre value, formed
// in extended precision, halves to even. A box's far edges are its near edges
// plus its rounded size, so boxes of the same size are the same in pixels.
//
// The primitives change the canvas's font and pen and never put them back: the
// next drawing inherits them (the note's layout relies on that).

#include "platform/gui/uCanvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Where a line of text sits across its box.
enum class TAlinhamento : uint8_t {
    Esquerda,
    Direita,
    Centro,
};

// A text laid out in lines for a box: the font size and the lines, in order.
struct TTextoEmLinhas {
    int Tamanho = 0;
    std::vector<std::string> Linhas;
};

// Room a text made smaller to fit leaves at the edges where its box cuts: the
// glyphs on paper end a few hundredths of a millimetre away from where the
// text was measured to end, and none may be shaved off.
inline constexpr double FolgaAjusteMm = 0.2;

// nearest(escala × milimetros): extended-precision product, halves to even.
int32_t PixelMaisProximo(float escala, double milimetros);

class TDesenhoMm {
public:
    // Reads the device's dots per inch; the scale factors are dpi ÷ 25.4 in single precision.
    explicit TDesenhoMm(TCanvas& canvas);

    TCanvas& Canvas;
    float PixelsPorMmX;
    float PixelsPorMmY;

    TRetangulo RetanguloMm(double X, double Y, double Largura, double Altura) const;

    // Outline of a pixel rectangle with a pen of Espessura pixels.
    void Retangulo(const TRetangulo& R, uint8_t Espessura);
    // Outline of a millimetre box.
    void Caixa(uint8_t Espessura, double X, double Y, double Largura, double Altura);
    // One line of text aligned in the box and centred vertically; a width or
    // height of 0 or less is the text's own extent.
    void TextoNaCaixa(const std::string& Texto, TAlinhamento Alinhamento, double X, double Y,
                      double Largura, double Altura, TEstiloFonte Estilo);
    // Outline of the box (pen width 1) and the text in the box inset by 1 mm:
    // at the current size where it fits across, as always; else at the size
    // TamanhoParaLinha gives for that box less FolgaAjusteMm. The canvas keeps
    // its size. Answers the size the text was drawn at.
    int CaixaComTexto(const std::string& Texto, TAlinhamento Alinhamento, double X, double Y,
                      double Largura, double Altura, TEstiloFonte Estilo);
    // Rule from (X, Y) to (X + Comprimento, Y) with the current pen.
    void LinhaHorizontal(double X, double Y, double Comprimento);
    // Dotted rule from (X, Y) to (X, Y + Comprimento); the pen stays dotted.
    void LinhaVertical(double X, double Y, double Comprimento);
    // A rule of length Largura at height Y and the text standing on it, in 8-point
    // type; the text's box starts 4 mm above the rule and reaches 20 mm past its end.
    void TextoSobreLinha(const std::string& Texto, TAlinhamento Alinhamento, double X, double Y,
                         double Largura, double Altura, TEstiloFonte Estilo);
    // The rule and the text of TextoSobreLinha, the text kept whole inside the
    // place that is its own on the page: LarguraLugar across from X, and down
    // from Topo to the foot of the line TextoSobreLinha stands on the rule.
    // Where that one line in 8-point type fits across the place, exactly as
    // TextoSobreLinha draws it; else the lines and size of EmLinhas for the
    // place, FolgaAjusteMm from either side, each aligned across it, the last
    // one's foot where the one line's is. Nothing is drawn outside the place.
    // Answers the size the text was drawn at, 0 when not even a word of it
    // fits at 1 point (what the place can show of it is drawn).
    int TextoSobreLinhaAjustado(const std::string& Texto, TAlinhamento Alinhamento, double X,
                                double Y, double Largura, double LarguraLugar, double Topo,
                                TEstiloFonte Estilo);
    // Outline of the box (pen width 1) and the text centred both ways 1 mm inside
    // it: one line where it fits there at the current size, as always; else the
    // lines and size of EmLinhas, the lines as even as their count allows and
    // FolgaAjusteMm from either side. The canvas keeps its size. Answers the
    // size the text was drawn at, 0 when not even a word of it fits at 1 point.
    int CaixaTextoCentralizado(const std::string& Texto, TEstiloFonte Estilo, double X, double Y,
                               double Largura, double Altura);
    // Texto whole in the box, in as many lines as it takes: one line at the
    // current size where it fits across, placed as TextoNaCaixa places it;
    // else the lines and size of EmLinhas, the lines FolgaAjusteMm from either
    // side, each aligned across the box and together centred down it. Nothing
    // is drawn outside the box (a text too long for it even at 1 point is
    // cut there); "&" prints as itself. The canvas keeps its size.
    void TextoAjustado(const std::string& Texto, TAlinhamento Alinhamento, double X, double Y,
                       double Largura, double Altura, TEstiloFonte Estilo);
    // The text turned counter-clockwise by Angulo degrees about the top-left
    // corner (X, Y) of its unturned cell, confined to R.
    void TextoRotacionado(const TRetangulo& R, int32_t X, int32_t Y, const std::string& Texto,
                          double Angulo);
    // The text turned 90 degrees, reading upwards from the box's bottom-left corner.
    void TextoVertical(const std::string& Texto, double X, double Y, double Largura, double Altura);

    // Fitting text by stepping the font size down a whole point at a time: the
    // canvas's current size when Cabe holds at it, else the largest smaller size
    // at which it holds, and 1 point at the least. Cabe is asked with the canvas
    // set to each size in turn; the canvas's size is put back afterwards.
    int TamanhoQueCabe(const std::function<bool()>& Cabe);
    // The size at which one line of Texto, in the current face and style, is no
    // wider than Largura pixels.
    int TamanhoParaLinha(const std::string& Texto, int32_t Largura);
    // Texto broken between words into lines no wider than Largura pixels, with
    // as few lines as that width allows, each no wider than the fewest lines
    // need; empty when a word alone is wider.
    std::vector<std::string> QuebrarEmLinhas(const std::string& Texto, int32_t Largura);
    // Texto in a box of Largura × Altura pixels: one line at the current size
    // when it fits across, else broken between words (QuebrarEmLinhas) into
    // lines Folga pixels narrower, at the largest size at which the lines,
    // one text height each, fit the height.
    TTextoEmLinhas EmLinhas(const std::string& Texto, int32_t Largura, int32_t Altura,
                            int32_t Folga = 0);
};
