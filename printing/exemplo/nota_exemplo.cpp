// Prints a filled-in sample note to a PDF file, through the same print job as
// the program, on an A4 page whose printable area starts 5 mm from the corner.
// Usage: nota_exemplo <file.pdf>
#include "platform/core/uRegional.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"

#include <QApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplicacao(argc, argv);
    if (argc != 2) {
        return 2;
    }
    DefinirRegional(RegionalBrasileira());

    const QString arquivo = QString::fromLocal8Bit(argv[1]);
    DefinirEscolhaImpressora([&](QPrinter& impressora) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
        impressora.setPageSize(QPageSize(QPageSize::A4));
        impressora.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        return true;
    });
    ImprimirNota(NotaExemplo());
    return 0;
}
