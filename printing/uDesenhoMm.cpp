#include "printing/uDesenhoMm.h"

#include <cmath>

namespace {

float PixelsPorMm(int pontosPorPolegada) {
    return static_cast<float>(static_cast<long double>(pontosPorPolegada) / 25.4L);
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

TDesenhoMm::TDesenhoMm(TCanvas& canvas)
    : Canvas(canvas), PixelsPorMmX(PixelsPorMm(canvas.PontosPorPolegadaX())),
      PixelsPorMmY(PixelsPorMm(canvas.PontosPorPolegadaY())) {}

TRetangulo TDesenhoMm::RetanguloMm(double X, double Y, double Largura, double Altura) const {
    TRetangulo r;
    r.Left = PixelMaisProximo(PixelsPorMmX, X);
    r.Top = PixelMaisProximo(PixelsPorMmY, Y);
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
                              double Y, double Largura, double Altura, TEstilosFonte Estilo) {
    Canvas.DefinirEstiloFonte(Estilo);
    if (Largura <= 0) {
        Largura = EmMm(Canvas.LarguraTexto(Texto), PixelsPorMmX);
    }
    if (Altura <= 0) {
        Altura = EmMm(Canvas.AlturaTexto(Texto), PixelsPorMmY);
    }
    const TRetangulo r = RetanguloMm(X, Y, Largura, Altura);
    const int32_t larguraTexto = Canvas.LarguraTexto(Texto);
    const int32_t alturaTexto = Canvas.AlturaTexto(Texto);
    int32_t x;
    if (Alinhamento == AlinhadoEsquerda) {
        x = r.Left;
    } else if (Alinhamento == AlinhadoDireita) {
        x = r.Right - larguraTexto;
    } else {
        x = r.Left + (r.Right - r.Left - larguraTexto) / 2;
    }
    const int32_t y = r.Top + (r.Bottom - r.Top - alturaTexto) / 2;
    Canvas.TextoNoRetangulo(r, x, y, Texto);
}

void TDesenhoMm::CaixaComTexto(const std::string& Texto, TAlinhamento Alinhamento, double X,
                               double Y, double Largura, double Altura, TEstilosFonte Estilo) {
    Caixa(1, X, Y, Largura, Altura);
    TextoNaCaixa(Texto, Alinhamento, X + 1, Y + 1, Largura - 2, Altura - 2, Estilo);
}

void TDesenhoMm::LinhaHorizontal(double X, double Y, double Comprimento) {
    const int32_t y = PixelMaisProximo(PixelsPorMmY, Y);
    Canvas.MoverPara(PixelMaisProximo(PixelsPorMmX, X), y);
    Canvas.LinhaPara(PixelMaisProximo(PixelsPorMmX, X + Comprimento), y);
}

void TDesenhoMm::LinhaVertical(double X, double Y, double Comprimento) {
    Canvas.DefinirEstiloCaneta(TEstiloCaneta::Pontilhado);
    const int32_t x = PixelMaisProximo(PixelsPorMmX, X);
    Canvas.MoverPara(x, PixelMaisProximo(PixelsPorMmY, Y));
    Canvas.LinhaPara(x, PixelMaisProximo(PixelsPorMmY, Y + Comprimento));
}

void TDesenhoMm::TextoSobreLinha(const std::string& Texto, TAlinhamento Alinhamento, double X,
                                 double Y, double Largura, double Altura, TEstilosFonte Estilo) {
    Canvas.DefinirTamanhoFonte(8);
    LinhaHorizontal(X, Y, Largura);
    TextoNaCaixa(Texto, Alinhamento, X, Y - 4, Largura + 20, Altura - 2, Estilo);
}

void TDesenhoMm::CaixaTextoCentralizado(const std::string& Texto, TEstilosFonte Estilo, double X,
                                        double Y, double Largura, double Altura) {
    Canvas.DefinirEstiloFonte(Estilo);
    TRetangulo r = RetanguloMm(X, Y, Largura, Altura);
    Retangulo(r, 1);
    const int32_t margemX = PixelMaisProximo(PixelsPorMmX, 1.0);
    const int32_t margemY = PixelMaisProximo(PixelsPorMmY, 1.0);
    r.Left += margemX;
    r.Right -= margemX;
    r.Top += margemY;
    r.Bottom -= margemY;
    Canvas.TextoCentralizado(r, Texto);
}

void TDesenhoMm::TextoRotacionado(const TRetangulo& R, int32_t X, int32_t Y,
                                  const std::string& Texto, double Angulo) {
    const auto decimos =
        static_cast<int32_t>(std::nearbyint(static_cast<long double>(Angulo) * 10));
    Canvas.TextoGirado(R, X, Y, Texto, decimos);
}

void TDesenhoMm::TextoVertical(const std::string& Texto, double X, double Y, double Largura,
                               double Altura) {
    const TRetangulo r = RetanguloMm(X, Y, Largura, Altura);
    TextoRotacionado(r, r.Left, r.Bottom, Texto, 90);
}
