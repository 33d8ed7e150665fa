// Prints the sample note as a run of two installments, both on one A4 page,
// to a PDF file through the same print job as the program; the printable area
// starts 5 mm from the corner.
// Usage: carne_exemplo <file.pdf> [total amount [installments [number]]]
#include "nota/uCarne.h"
#include "platform/core/uRegional.h"
#include "platform/gui/uSemTela.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uCarneImpressao.h"
#include "printing/uImpressao.h"
#include "textutil/uValor.h"

#include <QApplication>
#include <QPrinter>

int main(int argc, char** argv) {
    UsarPlataformaSemTela();
    QApplication aplicacao(argc, argv);
    if (argc < 2 || argc > 5) {
        return 2;
    }
    DefinirRegional(RegionalBrasileira());

    const QString arquivo = QString::fromLocal8Bit(argv[1]);
    DefinirEscolhaImpressora(
        [&](QPrinter& impressora) { return ImpressoraPdf(impressora, arquivo, 5); });
    TDadosNota nota = NotaExemplo();
    TOpcoesCarne opcoes{}; // two monthly installments, two to a page
    if (argc >= 3) {
        nota.Centavos = CentavosDoValor(argv[2]).value_or(0);
    }
    if (argc >= 4) {
        opcoes.Parcelas = QString::fromLocal8Bit(argv[3]).toInt();
    }
    if (argc == 5) {
        nota.Numero = argv[4];
    }
    ImprimirCarne(NotasCarne(nota, opcoes), opcoes.NotasPorPagina);
    return 0;
}
