/*
 * Turns millimetre boxes, rules and texts into pixel drawing on a canvas, and shrinks or breaks
 * texts that do not fit. Positions and sizes pass through PixelMaisProximo with the scale of their
 * axis, mostly by way of RetanguloMm. The fitting methods go through EmLinhas, which tries font
 * sizes with TamanhoQueCabe and breaks the text anew at each one with QuebrarEmLinhas. The
 * canvas's current font is shared state: measuring depends on it, so style and size must be set
 * before any width or height is asked for.
 */
#include "printing/uDesenhoMm.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

float PixelsPorMm(int pontosPorPolegada) {
    return static_cast<float>(static_cast<long double>(pontosPorPolegada) / 25.4L);
}

// Where a line of `largura` pixels starts across the pixels from esquerda to direita.
int32_t InicioDaLinha(TAlinhamento alinhamento, int32_t esquerda, int32_t direita,
                      int32_t largura) {
    // Centring 31 pixels between 100 and 200 starts at 100 + 69 / 2 = 134, the odd pixel going to
    // the right. A text wider than the space starts left of esquerda when centred or set to the
    // right.
    switch (alinhamento) {
    case TAlinhamento::Esquerda:
        break;
    case TAlinhamento::Direita:
        return direita - largura;
    case TAlinhamento::Centro:
        return esquerda + (direita - esquerda - largura) / 2;
    }
    return esquerda;
}

// A text extent in pixels back in millimetres.
double EmMm(int32_t pixels, float escala) {
    return static_cast<double>(static_cast<long double>(pixels) / escala);
}

} // namespace

int32_t PixelMaisProximo(float escala, double milimetros) {
    // nearbyint rounds in the current mode, which the program never changes: halves to even.
    return static_cast<int32_t>(
        std::nearbyint(static_cast<long double>(escala) * static_cast<long double>(milimetros)));
}

// The scales are read once, here, and the canvas is held by reference, so it must outlive this
// object.
TDesenhoMm::TDesenhoMm(TCanvas& canvas)
    : Canvas(canvas), PixelsPorMmX(PixelsPorMm(canvas.PontosPorPolegadaX())),
      PixelsPorMmY(PixelsPorMm(canvas.PontosPorPolegadaY())) {}

TRetangulo TDesenhoMm::RetanguloMm(double X, double Y, double Largura, double Altura) const {
    TRetangulo r;
    r.Left = PixelMaisProximo(PixelsPorMmX, X);
    r.Top = PixelMaisProximo(PixelsPorMmY, Y);
    // The size is rounded apart from the position. At 300 dpi (11.811 pixels per mm), X = 0.3 and
    // Largura = 0.3 give 4 + 4 = 8, where rounding 0.6 directly would give 7.
    r.Right = r.Left + PixelMaisProximo(PixelsPorMmX, Largura);
    r.Bottom = r.Top + PixelMaisProximo(PixelsPorMmY, Altura);
    return r;
}

void TDesenhoMm::Retangulo(const TRetangulo& R, uint8_t Espessura) {
    Canvas.DefinirLarguraCaneta(Espessura);
    Canvas.Retangulo(R.Left, R.Top, R.Right, R.Bottom);
}

void TDesenhoMm::Caixa(uint8_t Espessura, double X, double Y, double Largura, double Altura) {
    Retangulo(RetanguloMm(X, Y, Largura, Altura), Espessura);
}

void TDesenhoMm::TextoNaCaixa(const std::string& Texto, TAlinhamento Alinhamento, double X,
                              double Y, double Largura, double Altura, TEstiloFonte Estilo) {
    // Set before measuring, since the style changes the text's extent.
    Canvas.DefinirEstiloFonte(Estilo);
    // The extent goes to millimetres and back to the same pixel count in RetanguloMm, so every
    // alignment then starts the text at the box's left edge.
    if (Largura <= 0) {
        Largura = EmMm(Canvas.LarguraTexto(Texto), PixelsPorMmX);
    }
    if (Altura <= 0) {
        Altura = EmMm(Canvas.AlturaTexto(Texto), PixelsPorMmY);
    }
    const TRetangulo r = RetanguloMm(X, Y, Largura, Altura);
    const int32_t larguraTexto = Canvas.LarguraTexto(Texto);
    const int32_t alturaTexto = Canvas.AlturaTexto(Texto);
    const int32_t x = InicioDaLinha(Alinhamento, r.Left, r.Right, larguraTexto);
    // For a text taller than the box the difference is negative and the line starts above the
    // box's top.
    const int32_t y = r.Top + (r.Bottom - r.Top - alturaTexto) / 2;
    Canvas.TextoNoRetangulo(r, x, y, Texto);
}

int TDesenhoMm::CaixaComTexto(const std::string& Texto, TAlinhamento Alinhamento, double X,
                              double Y, double Largura, double Altura, TEstiloFonte Estilo) {
    Caixa(1, X, Y, Largura, Altura);
    const int tamanho = Canvas.TamanhoFonte();
    int cabe = tamanho;
    if (Largura - 2 > 0) { // else the box is the text's own extent
        Canvas.DefinirEstiloFonte(Estilo);
        // The same inset box that TextoNaCaixa works out below, so the width tested here is the
        // width the text is placed in.
        const TRetangulo dentro = RetanguloMm(X + 1, Y + 1, Largura - 2, Altura - 2);
        const int32_t largura = dentro.Right - dentro.Left;
        if (Canvas.LarguraTexto(Texto) > largura) {
            // The gap is taken off only once the text has to shrink; a text that just fits at full
            // size keeps that size. At 300 dpi the gap is 2 pixels.
            cabe = TamanhoParaLinha(Texto, largura - PixelMaisProximo(PixelsPorMmX, FolgaAjusteMm));
        }
    }
    if (cabe != tamanho) {
        Canvas.DefinirTamanhoFonte(cabe);
    }
    TextoNaCaixa(Texto, Alinhamento, X + 1, Y + 1, Largura - 2, Altura - 2, Estilo);
    if (cabe != tamanho) {
        Canvas.DefinirTamanhoFonte(tamanho);
    }
    return cabe;
}

void TDesenhoMm::LinhaHorizontal(double X, double Y, double Comprimento) {
    const int32_t y = PixelMaisProximo(PixelsPorMmY, Y);
    Canvas.MoverPara(PixelMaisProximo(PixelsPorMmX, X), y);
    // The end is rounded from X + Comprimento, not as a rounded length added to the start, so it
    // can fall a pixel away from the right edge of a box with the same X and width.
    Canvas.LinhaPara(PixelMaisProximo(PixelsPorMmX, X + Comprimento), y);
}

void TDesenhoMm::LinhaVertical(double X, double Y, double Comprimento) {
    Canvas.DefinirEstiloCaneta(TEstiloCaneta::Pontilhado);
    const int32_t x = PixelMaisProximo(PixelsPorMmX, X);
    Canvas.MoverPara(x, PixelMaisProximo(PixelsPorMmY, Y));
    Canvas.LinhaPara(x, PixelMaisProximo(PixelsPorMmY, Y + Comprimento));
}

void TDesenhoMm::TextoSobreLinha(const std::string& Texto, TAlinhamento Alinhamento, double X,
                                 double Y, double Largura, double Altura, TEstiloFonte Estilo) {
    Canvas.DefinirTamanhoFonte(8);
    LinhaHorizontal(X, Y, Largura);
    // An Altura of 2 or less reaches TextoNaCaixa as 0 or negative and becomes the text's own
    // height, which puts the text's top exactly 4 mm above the rule.
    TextoNaCaixa(Texto, Alinhamento, X, Y - 4, Largura + 20, Altura - 2, Estilo);
}

int TDesenhoMm::TextoSobreLinhaAjustado(const std::string& Texto, TAlinhamento Alinhamento,
                                        double X, double Y, double Largura, double LarguraLugar,
                                        double Topo, TEstiloFonte Estilo) {
    Canvas.DefinirTamanhoFonte(8);
    Canvas.DefinirEstiloFonte(Estilo);
    // The one line's cell starts 4 mm above the rule and is the text's height.
    TRetangulo lugar = RetanguloMm(X, Topo, LarguraLugar, 0);
    // Replaces the zero height given above. The foot is measured in 8-point type, so this must
    // come before any smaller size is set.
    lugar.Bottom = PixelMaisProximo(PixelsPorMmY, Y - 4) + Canvas.AlturaTexto(Texto);
    const int32_t folga = PixelMaisProximo(PixelsPorMmX, FolgaAjusteMm);
    const TTextoEmLinhas texto =
        EmLinhas(Texto, lugar.Right - lugar.Left, lugar.Bottom - lugar.Top, 2 * folga);
    if (texto.Linhas.size() < 2 && texto.Tamanho == 8) {
        TextoSobreLinha(Texto, Alinhamento, X, Y, Largura, 0, Estilo); // fits as it is
        return 8;
    }
    LinhaHorizontal(X, Y, Largura);
    Canvas.DefinirTamanhoFonte(texto.Tamanho);
    // Not even a word fits, at the least size: what the place can show of the whole.
    const std::vector<std::string> linhas =
        texto.Linhas.empty() ? std::vector<std::string>{Texto} : texto.Linhas;
    // Measured after the size change, because the lines are stacked at the height of the size they
    // are drawn in.
    const int32_t altura = Canvas.AlturaTexto(Texto);
    // Stacks upwards from the foot: three lines of 30 pixels with the foot at 400 start at 310 and
    // end at 400.
    int32_t y = lugar.Bottom - static_cast<int32_t>(linhas.size()) * altura;
    for (const std::string& linha : linhas) {
        const int32_t x = InicioDaLinha(Alinhamento, lugar.Left + folga, lugar.Right - folga,
                                        Canvas.LarguraTexto(linha));
        // The lines are aligned between the gaps but confined to the whole place, so glyphs that
        // run slightly past their measured width are not cut.
        Canvas.TextoNoRetangulo(lugar, x, y, linha);
        y += altura;
    }
    Canvas.DefinirTamanhoFonte(8);
    return texto.Linhas.empty() ? 0 : texto.Tamanho;
}

int TDesenhoMm::CaixaTextoCentralizado(const std::string& Texto, TEstiloFonte Estilo, double X,
                                       double Y, double Largura, double Altura) {
    Canvas.DefinirEstiloFonte(Estilo);
    TRetangulo r = RetanguloMm(X, Y, Largura, Altura);
    // The outline must be drawn before r is narrowed to the text's area below.
    Retangulo(r, 1);
    const int32_t margemX = PixelMaisProximo(PixelsPorMmX, 1.0);
    const int32_t margemY = PixelMaisProximo(PixelsPorMmY, 1.0);
    r.Left += margemX;
    r.Right -= margemX;
    r.Top += margemY;
    r.Bottom -= margemY;
    const int tamanho = Canvas.TamanhoFonte();
    const TTextoEmLinhas texto = EmLinhas(Texto, r.Right - r.Left, r.Bottom - r.Top,
                                          2 * PixelMaisProximo(PixelsPorMmX, FolgaAjusteMm));
    if (texto.Linhas.size() < 2 && texto.Tamanho == tamanho) {
        Canvas.TextoCentralizado(r, Texto); // the line that fits, drawn as it always was
        return tamanho;
    }
    Canvas.DefinirTamanhoFonte(texto.Tamanho);
    if (texto.Linhas.empty()) {
        Canvas.TextoCentralizado(r, Texto); // not even a word fits: what the box can show
    } else {
        const int32_t altura = Canvas.AlturaTexto(Texto);
        const auto linhas = static_cast<int32_t>(texto.Linhas.size());
        // Centres the lines as one block: three lines of 40 pixels in a height of 200 start 40
        // below the top.
        int32_t y = r.Top + (r.Bottom - r.Top - linhas * altura) / 2;
        for (const std::string& linha : texto.Linhas) {
            Canvas.LinhaCentralizada(r, y, linha);
            y += altura;
        }
    }
    Canvas.DefinirTamanhoFonte(tamanho);
    return texto.Linhas.empty() ? 0 : texto.Tamanho;
}

void TDesenhoMm::TextoAjustado(const std::string& Texto, TAlinhamento Alinhamento, double X,
                               double Y, double Largura, double Altura, TEstiloFonte Estilo) {
    Canvas.DefinirEstiloFonte(Estilo);
    const TRetangulo r = RetanguloMm(X, Y, Largura, Altura);
    const int32_t folga = PixelMaisProximo(PixelsPorMmX, FolgaAjusteMm);
    const int tamanho = Canvas.TamanhoFonte();
    const TTextoEmLinhas texto = EmLinhas(Texto, r.Right - r.Left, r.Bottom - r.Top, 2 * folga);
    if (texto.Linhas.size() < 2 && texto.Tamanho == tamanho) {
        TextoNaCaixa(Texto, Alinhamento, X, Y, Largura, Altura, Estilo); // fits as it is
        return;
    }
    Canvas.DefinirTamanhoFonte(texto.Tamanho);
    // Not even a word fits, at the least size: what the box can show of the whole.
    const std::vector<std::string> linhas =
        texto.Linhas.empty() ? std::vector<std::string>{Texto} : texto.Linhas;
    const int32_t altura = Canvas.AlturaTexto(Texto);
    int32_t y = r.Top + (r.Bottom - r.Top - static_cast<int32_t>(linhas.size()) * altura) / 2;
    for (const std::string& linha : linhas) {
        const int32_t x =
            InicioDaLinha(Alinhamento, r.Left + folga, r.Right - folga, Canvas.LarguraTexto(linha));
        Canvas.TextoNoRetangulo(r, x, y, linha);
        y += altura;
    }
    Canvas.DefinirTamanhoFonte(tamanho);
}

void TDesenhoMm::TextoRotacionado(const TRetangulo& R, int32_t X, int32_t Y,
                                  const std::string& Texto, double Angulo) {
    // The canvas takes tenths of a degree: 90 becomes 900.
    const auto decimos =
        static_cast<int32_t>(std::nearbyint(static_cast<long double>(Angulo) * 10));
    Canvas.TextoGirado(R, X, Y, Texto, decimos);
}

void TDesenhoMm::TextoVertical(const std::string& Texto, double X, double Y, double Largura,
                               double Altura) {
    const TRetangulo r = RetanguloMm(X, Y, Largura, Altura);
    // Turned about the box's bottom-left corner, the text runs up the left edge and its height
    // extends rightwards into the box.
    TextoRotacionado(r, r.Left, r.Bottom, Texto, 90);
}

int TDesenhoMm::TamanhoQueCabe(const std::function<bool()>& Cabe) {
    const int atual = Canvas.TamanhoFonte();
    if (Cabe()) {
        return atual;
    }
    int tamanho = atual - 1;
    // Stops at 2 without asking Cabe about 1, so an answer of 1 does not prove that the text fits;
    // callers have to check. Failing at 10 and 9 and holding at 8 gives 8.
    for (; tamanho > 1; --tamanho) {
        Canvas.DefinirTamanhoFonte(tamanho);
        if (Cabe()) {
            break;
        }
    }
    // Matters when the current size is already 1 or less: the loop does not run and the answer is
    // still 1.
    tamanho = std::max(tamanho, 1);
    Canvas.DefinirTamanhoFonte(atual);
    return tamanho;
}

int TDesenhoMm::TamanhoParaLinha(const std::string& Texto, int32_t Largura) {
    return TamanhoQueCabe([&] { return Canvas.LarguraTexto(Texto) <= Largura; });
}

namespace {

std::vector<std::string> Palavras(const std::string& texto) {
    std::vector<std::string> palavras;
    std::istringstream fluxo(texto);
    // Splits at spaces only, so tabs and line breaks stay inside words. Runs of spaces yield empty
    // pieces, which are dropped, and a text of nothing but spaces gives no words.
    for (std::string palavra; std::getline(fluxo, palavra, ' ');) {
        if (!palavra.empty()) {
            palavras.push_back(palavra);
        }
    }
    return palavras;
}

// Each line takes as many words as fit in largura; empty when a word alone does not fit.
std::vector<std::string> EncherLinhas(TCanvas& canvas, const std::vector<std::string>& palavras,
                                      int32_t largura) {
    std::vector<std::string> linhas;
    for (const std::string& palavra : palavras) {
        if (!linhas.empty()) {
            // The joined line is measured whole rather than adding up the widths of its words.
            std::string maior = linhas.back() + ' ' + palavra;
            if (canvas.LarguraTexto(maior) <= largura) {
                linhas.back() = std::move(maior);
                continue;
            }
        }
        if (canvas.LarguraTexto(palavra) > largura) {
            return {};
        }
        linhas.push_back(palavra);
    }
    return linhas;
}

} // namespace

std::vector<std::string> TDesenhoMm::QuebrarEmLinhas(const std::string& Texto, int32_t Largura) {
    const std::vector<std::string> palavras = Palavras(Texto);
    std::vector<std::string> linhas = EncherLinhas(Canvas, palavras, Largura);
    // A single line has nothing to even out, and none means that a word is too wide or that there
    // are no words.
    if (linhas.size() < 2) {
        return linhas;
    }
    // The narrowest width that still takes no more lines: a narrower width never
    // takes fewer lines, so it is found by halving.
    int32_t menor = 1;
    // maior is always a width known to work, menor the least one not yet ruled out. Four words of
    // 30 pixels with spaces of 10 break in 120 as three and one; the search ends at 70, giving two
    // and two.
    int32_t maior = Largura;
    while (menor < maior) {
        const int32_t meio = menor + (maior - menor) / 2;
        const std::vector<std::string> tentativa = EncherLinhas(Canvas, palavras, meio);
        // An empty attempt means that a word did not fit; without this test its zero lines would
        // pass for an improvement.
        if (!tentativa.empty() && tentativa.size() <= linhas.size()) {
            maior = meio;
        } else {
            menor = meio + 1;
        }
    }
    return EncherLinhas(Canvas, palavras, maior);
}

TTextoEmLinhas TDesenhoMm::EmLinhas(const std::string& Texto, int32_t Largura, int32_t Altura,
                                    int32_t Folga) {
    const int atual = Canvas.TamanhoFonte();
    // Only the width decides here: Altura counts once the text has to be broken or made smaller.
    if (Canvas.LarguraTexto(Texto) <= Largura) {
        return {atual, {Texto}};
    }
    Largura -= Folga;
    // A smaller size changes both the breaks and the line height, so the text is broken again at
    // each size tried.
    const int tamanho = TamanhoQueCabe([&] {
        const std::vector<std::string> linhas = QuebrarEmLinhas(Texto, Largura);
        return !linhas.empty() &&
               static_cast<int32_t>(linhas.size()) * Canvas.AlturaTexto(Texto) <= Altura;
    });
    Canvas.DefinirTamanhoFonte(tamanho);
    // Broken once more at the chosen size, as the attempts are not kept. The lines come back empty
    // when a word is too wide even at 1 point, which the drawing methods test for.
    TTextoEmLinhas texto{tamanho, QuebrarEmLinhas(Texto, Largura)};
    Canvas.DefinirTamanhoFonte(atual);
    return texto;
}
