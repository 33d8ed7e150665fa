// Prints a filled-in sample note to a PDF file, through the same print job as
// the program, on an A4 page whose printable area starts 5 mm from the corner.
// Usage: nota_exemplo <file.pdf> [amount]
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/exemplo/uProgramaExemplo.h"
#include "printing/uImpressao.h"
#include "textutil/uValor.h"

int main(int argc, char** argv) {
    const TProgramaExemplo programa(argc, argv, 1);
    if (!programa.Valido()) {
        return 2;
    }
    TDadosNota nota = NotaExemplo();
    if (argc == 3) {
        nota.Centavos = CentavosDoValor(argv[2]).value_or(0);
    }
    ImprimirNota(nota);
    return 0;
}
