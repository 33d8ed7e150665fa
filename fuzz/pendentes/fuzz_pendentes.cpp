// Fuzz target of the reader of the file of kept jobs (quiravel-pendentes.ini),
// the notes that printed while the register could not take them. The file is
// outside input when it is read back: any bytes must be either refused as
// damaged (EPendentesDanificado) or taken as jobs that this program would
// write as that very text, and that read back to the same jobs. Nothing else
// may come out of it: no other exception, crash, leak or hang.
//
// The seeds in corpus/ are files this program wrote: a single note with
// every text a user may type (quotes, ";", "=", "%", blanks at the ends,
// accents, an emoji) and a carnê of three installments, also with the late
// charges its notes were printed with.

#include "fuzz/comum/uFuzzArquivos.h"
#include "registro/uPendentes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using fuzz::Exigir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    std::vector<TTrabalhoImpresso> trabalhos;
    try {
        trabalhos = LerPendentes(bytes);
    } catch (const EPendentesDanificado&) {
        return 0;
    }
    const std::string texto = TextoPendentes(trabalhos);
    // The text determines every field of every note, so equal texts are equal jobs.
    const std::vector<TTrabalhoImpresso> deNovo = LerPendentes(texto);
    Exigir(TextoPendentes(deNovo) == texto, "os trabalhos lidos de novo são outros");
    Exigir(deNovo.size() == trabalhos.size(), "outra quantidade de trabalhos");
    for (std::size_t i = 0; i < trabalhos.size(); ++i) {
        Exigir(deNovo[i].Chave == trabalhos[i].Chave, "outra chave");
        Exigir(deNovo[i].Encargos == trabalhos[i].Encargos, "outros encargos");
        Exigir(deNovo[i].Notas.size() == trabalhos[i].Notas.size(), "outras notas");
        Exigir(!trabalhos[i].Notas.empty(), "um trabalho sem notas");
    }
    return 0;
}
