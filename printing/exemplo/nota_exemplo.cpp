// Prints a filled-in sample note to a PDF file, through the same print job as
// the program, on an A4 page whose printable area starts 5 mm from the corner.
// Usage: nota_exemplo <file.pdf> [amount]
#include "platform/core/uRegional.h"
#include "platform/gui/uSemTela.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "textutil/uValor.h"

#include <QApplication>
#include <QPrinter>

int main(int argc, char** argv) {
    UsarPlataformaSemTela();
    QApplication aplicacao(argc, argv);
    if (argc != 2 && argc != 3) {
        return 2;
    }
    DefinirRegional(RegionalBrasileira());

    const QString arquivo = QString::fromLocal8Bit(argv[1]);
    DefinirEscolhaImpressora(
        [&](QPrinter& impressora) { return ImpressoraPdf(impressora, arquivo, 5); });
    TDadosNota nota = NotaExemplo();
    if (argc == 3) {
        nota.Centavos = CentavosDoValor(argv[2]).value_or(0);
    }
    ImprimirNota(nota);
    return 0;
}
