// Any bytes as catalogue text: reading, the format check and applying must
// neither crash nor trip a sanitizer, and what is applied obeys the rules.

#include "platform/core/uCatalogoPo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

TTabelaRecursos& Tabela() {
    static TTabelaRecursos tabela(
        "m", {{"a", "Alpha %s"}, {"b", "Beta\n"}, {"c", "%d of %d"}, {"sdoispontos", "Colon"}});
    return tabela;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
    TCatalogoPo catalogo;
    catalogo.Ler(texto);
    catalogo.VerificarFormatos();
    for (const TEntradaPo& entrada : catalogo.Entradas()) {
        // Only entries with an identifier and a translation are kept, and each
        // is found again under its own identifier.
        if (entrada.Identificador.empty() || entrada.Traducao.empty() ||
            catalogo.Procurar(entrada.Identificador) != &entrada) {
            std::abort();
        }
        (void)ArgumentosFormato(entrada.Original);
    }
    TTabelaRecursos& tabela = Tabela();
    tabela.RestaurarPadroes();
    AplicarCatalogo(catalogo, {&tabela});
    for (std::size_t i = 0; i < tabela.Quantidade(); ++i) {
        const TEntradaPo* entrada = catalogo.Procurar(tabela.Identificador(i));
        // A translation that changes its English text's format arguments
        // never reaches a message.
        if (entrada != nullptr && tabela.Atual(i) != TextoCandidato(nullptr, tabela.Padrao(i)) &&
            !FormatoCompativel(entrada->Original, entrada->Traducao)) {
            std::abort();
        }
    }
    return 0;
}
