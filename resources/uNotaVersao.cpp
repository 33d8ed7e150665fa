// The fixed version record of the executable as an ELF note, so that the
// program can read its own version back from its file, as it does on Windows
// from the VERSIONINFO resource. Linked into the executable as an object file,
// so the linker keeps it; "used" keeps it past the optimiser.

#include "resources/versao.h"

#include <cstdint>

namespace {

constexpr uint32_t Palavras(uint16_t alto, uint16_t baixo) {
    return (static_cast<uint32_t>(alto) << 16) | baixo;
}

constexpr uint32_t ArquivoMS(uint16_t a, uint16_t b, uint16_t, uint16_t) {
    return Palavras(a, b);
}
constexpr uint32_t ArquivoLS(uint16_t, uint16_t, uint16_t c, uint16_t d) {
    return Palavras(c, d);
}

struct TNotaVersao {
    uint32_t TamanhoNome;
    uint32_t TamanhoDescritor;
    uint32_t Tipo;
    char Nome[12]; // "Quiravel" with its NUL, padded to four bytes
    uint32_t Descritor[13];
};

// Same layout as the Windows fixed file information: signature, structure
// version, file version, product version, flags mask, flags, operating system,
// file type, subtype, date.
[[gnu::used, gnu::section(".note.quiravel"), gnu::aligned(4)]] const TNotaVersao NotaVersao = {
    9,
    13 * 4,
    1,
    {'Q', 'u', 'i', 'r', 'a', 'v', 'e', 'l', '\0', '\0', '\0', '\0'},
    {0xFEEF04BDu, 0x00010000u, ArquivoMS(QUIRAVEL_VERSAO_ARQUIVO),
     ArquivoLS(QUIRAVEL_VERSAO_ARQUIVO), ArquivoMS(QUIRAVEL_VERSAO_PRODUTO),
     ArquivoLS(QUIRAVEL_VERSAO_PRODUTO), 0x3Fu, 0u, 0x40004u, 1u, 0u, 0u, 0u},
};

} // namespace
