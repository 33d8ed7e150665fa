#pragma once
// The fixed file version an executable carries, and its dotted text.

#include <cstdint>
#include <string>

struct TVersaoArquivo {
    uint32_t VersaoMS = 0; // first number in the high half, second in the low half
    uint32_t VersaoLS = 0; // third number in the high half, build number in the low half
};

void VersaoArquivo(const std::string& caminho, TVersaoArquivo& versao);
void VersaoPrograma(TVersaoArquivo& versao);
std::string VersaoTexto(const TVersaoArquivo& versao, bool comBuild);
