#include "printing/uArquivoImpressao.h"

// Qt's print dialog asks for the file itself.
bool NomearArquivoImpressao(QPrinter&) {
    return true;
}
