#pragma once
// Reads the fixed version record that an executable carries: the VERSIONINFO
// resource on Windows, the note ".note.quiravel" of an ELF file elsewhere.
// The ELF note has the name "Quiravel" and type 1; its descriptor is the same
// thirteen 32-bit words as the Windows fixed file information, in the file's
// byte order, starting with the signature 0xFEEF04BD.

#include <cstdint>
#include <string>

// One version of the record, four 16-bit numbers in two words.
struct TVersaoArquivo {
    uint32_t VersaoMS = 0; // first number in the high half, second in the low half
    uint32_t VersaoLS = 0; // third number in the high half, build number in the low half
};

inline constexpr uint32_t AssinaturaVersaoFixa = 0xFEEF04BDu;
inline constexpr uint32_t TipoNotaVersao = 1;
inline constexpr char NomeNotaVersao[] = "Quiravel";

// The record's file version and product version. False, leaving both as they
// were, when the file is missing, unreadable or carries no such record.
bool LerVersaoFixa(const std::string& caminho, TVersaoArquivo& arquivo, TVersaoArquivo& produto);
