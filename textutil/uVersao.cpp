/*
 * Reads a file's fixed version into the caller's struct and turns its two 32-bit words, each
 * holding two 16-bit parts, into dotted text.
 */
#include "textutil/uVersao.h"

#include "platform/core/uAplicacao.h"

#include <charconv>

void VersaoArquivo(const std::string& caminho, TVersaoArquivo& versao) {
    versao = TVersaoArquivo{};
    TVersaoArquivo produto;
    LerVersaoFixa(caminho, versao, produto);
}

void VersaoPrograma(TVersaoArquivo& versao) {
    VersaoArquivo(CaminhoExecutavel(), versao);
}

std::string VersaoTexto(const TVersaoArquivo& versao, bool comBuild) {
    std::string texto;
    // The mask leaves 16 bits, so at most five digits (65535) go into the buffer; a VersaoMS of
    // 0x00010002 gives "1.2".
    auto numero = [&texto](uint32_t n) {
        char buffer[8];
        texto.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n & 0xFFFFu).ptr);
    };
    numero(versao.VersaoMS >> 16);
    texto += '.';
    numero(versao.VersaoMS);
    texto += '.';
    numero(versao.VersaoLS >> 16);
    if (comBuild) {
        texto += '.';
        numero(versao.VersaoLS);
    }
    return texto;
}
