#include "printing/uArquivoImpressao.h"

TVigiaParaArquivo::TVigiaParaArquivo() = default;
TVigiaParaArquivo::~TVigiaParaArquivo() = default;

bool TVigiaParaArquivo::Marcada() const {
    return false;
}

// Qt's print dialog asks for the file itself.
bool NomearArquivoImpressao(QPrinter&, const TVigiaParaArquivo&) {
    return true;
}
