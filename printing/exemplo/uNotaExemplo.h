#pragma once
// The sample note (nota/exemplo) and a printer that writes a PDF file: what
// the example program prints, the printing tests measure and the benchmark
// times.

#include "nota/exemplo/uNotaExemplo.h"
#include "printing/uNota.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

// Sets the printer up to write the file as an A4 PDF whose printable area
// starts margem millimetres from the page's edges; answers true, as a printer
// chooser that accepts does.
inline bool ImpressoraPdf(QPrinter& impressora, const QString& arquivo, double margem = 0) {
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(arquivo);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setPageMargins(QMarginsF(margem, margem, margem, margem), QPageLayout::Millimeter);
    return true;
}
