#include "textutil/uVersao.h"

#include "platform/core/uAplicacao.h"
#include "platform/core/uRecursoVersao.h"

#include <charconv>

void VersaoArquivo(const std::string& caminho, TVersaoArquivo& versao) {
    versao = TVersaoArquivo{};
    TVersaoFixa fixa;
    if (LerVersaoFixa(caminho, fixa)) {
        versao.VersaoMS = fixa.VersaoArquivoMS;
        versao.VersaoLS = fixa.VersaoArquivoLS;
    }
}

void VersaoPrograma(TVersaoArquivo& versao) {
    VersaoArquivo(CaminhoExecutavel(), versao);
}

std::string VersaoTexto(const TVersaoArquivo& versao, bool comBuild) {
    std::string texto;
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
