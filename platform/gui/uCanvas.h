#pragma once
// The drawing surface the note is printed on: a small canvas over an active
// QPainter, counted in device pixels. Font, pen and brush are settings of the
// canvas that stay as they were left until changed again, so a drawing inherits
// what the previous one set. The same canvas draws on a printer, a PDF file and
// an image; text is measured on that same device.

#include "platform/gui/uRetangulo.h"

#include <QFont>
#include <QFontMetrics>

#include <cstdint>
#include <optional>
#include <string>

class QPainter;

enum class TEstiloFonte : uint8_t {
    Regular,
    Negrito,
};

enum class TEstiloCaneta : uint8_t {
    Solido,
    Tracejado,
    Pontilhado,
};

enum class TEstiloPincel : uint8_t {
    Solido,       // filled in white
    Transparente, // nothing filled
};

class TCanvas {
public:
    // The painter must be active on its device for the canvas's whole life; the
    // canvas changes the painter's state freely and does not own it.
    explicit TCanvas(QPainter& pintor);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Font: family name, size in points, style. Initially "Arial", 8 points, regular.
    const std::string& NomeFonte() const { return nomeFonte; }
    void DefinirNomeFonte(const std::string& nome);
    int TamanhoFonte() const { return tamanhoFonte; }
    void DefinirTamanhoFonte(int pontos);
    TEstiloFonte EstiloFonte() const { return estiloFonte; }
    void DefinirEstiloFonte(TEstiloFonte estilo);

    // Pen: width in device pixels and style; black. Initially 1 pixel, solid.
    int LarguraCaneta() const { return larguraCaneta; }
    void DefinirLarguraCaneta(int pixels);
    TEstiloCaneta EstiloCaneta() const { return estiloCaneta; }
    void DefinirEstiloCaneta(TEstiloCaneta estilo);

    // Brush: what fills a rectangle. Initially solid white.
    TEstiloPincel EstiloPincel() const { return estiloPincel; }
    void DefinirEstiloPincel(TEstiloPincel estilo);

    // Outline of the rectangle with corners (x1, y1) and (x2, y2), the far
    // corner just outside; filled with the brush.
    void Retangulo(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Lines from the current position; the end point itself is not drawn.
    void MoverPara(int32_t x, int32_t y);
    void LinhaPara(int32_t x, int32_t y);

    // Extent of one line of text in the current font, in device pixels.
    int32_t LarguraTexto(const std::string& texto);
    int32_t AlturaTexto(const std::string& texto);

    // One line of text whose cell has its top-left corner at (x, y); nothing
    // is drawn outside r, no background is painted, "&" prints as itself.
    void TextoNoRetangulo(const TRetangulo& r, int32_t x, int32_t y, const std::string& texto);
    // One line centred both ways in r and clipped to it, tabs expanded; "&"
    // marks the next character as a mnemonic (underlined) and "&&" prints "&".
    void TextoCentralizado(const TRetangulo& r, const std::string& texto);
    // One line of several: centred across r with its cell's top at y, clipped
    // to r; tabs and "&" as in TextoCentralizado.
    void LinhaCentralizada(const TRetangulo& r, int32_t y, const std::string& texto);
    // As TextoNoRetangulo, with the text turned counter-clockwise about (x, y)
    // by the given tenths of a degree.
    void TextoGirado(const TRetangulo& r, int32_t x, int32_t y, const std::string& texto,
                     int32_t decimosDeGrau);

    // The device's resolution in dots per inch.
    int PontosPorPolegadaX() const;
    int PontosPorPolegadaY() const;

private:
    const QFontMetrics& Metricas();
    void AplicarFonte();
    void AplicarCaneta();

    QPainter& pintor;
    std::string nomeFonte = "Arial";
    int tamanhoFonte = 8;
    TEstiloFonte estiloFonte = TEstiloFonte::Regular;
    int larguraCaneta = 1;
    TEstiloCaneta estiloCaneta = TEstiloCaneta::Solido;
    TEstiloPincel estiloPincel = TEstiloPincel::Solido;
    int32_t posicaoX = 0;
    int32_t posicaoY = 0;

    QFont fonte;
    std::optional<QFontMetrics> metricas; // of fonte on the device; reset when the font changes
    bool fonteAplicada = false;
    bool canetaAplicada = false;
};
