// Prints the sample note as a run of two installments, both on one A4 page,
// to a PDF file through the same print job as the program; the printable area
// starts 5 mm from the corner.
// Usage: carne_exemplo <file.pdf> [total amount [installments [number]]]
#include "nota/uCarne.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/exemplo/uProgramaExemplo.h"
#include "printing/uCarneImpressao.h"
#include "textutil/uValor.h"

int main(int argc, char** argv) {
    const TProgramaExemplo programa(argc, argv, 3);
    if (!programa.Valido()) {
        return 2;
    }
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
