#pragma once
// Reads the fixed version record that an executable carries: the VERSIONINFO
// resource on Windows, the note ".note.quiravel" of an ELF file elsewhere.
// The ELF note has the name "Quiravel" and type 1; its descriptor is the same
// thirteen 32-bit words as the Windows fixed file information, in the file's
// byte order, starting with the signature 0xFEEF04BD.

#include <cstdint>
#include <string>

struct TVersaoFixa {
    uint32_t VersaoArquivoMS = 0;
    uint32_t VersaoArquivoLS = 0;
    uint32_t VersaoProdutoMS = 0;
    uint32_t VersaoProdutoLS = 0;
};

inline constexpr uint32_t AssinaturaVersaoFixa = 0xFEEF04BDu;
inline constexpr uint32_t TipoNotaVersao = 1;
inline constexpr char NomeNotaVersao[] = "Quiravel";

// False when the file is missing, unreadable or carries no such record.
bool LerVersaoFixa(const std::string& caminho, TVersaoFixa& versao);
