#include "platform/core/uDestinoArquivo.h"

#include "platform/core/uArquivoIni.h"
#include "platform/core/win/uCaminhoWin.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// The path itself, as the settings file's rules have it on Windows: a folder
// in its place is refused, the read-only attribute keeps the file as it is.
TDestinoArquivo DestinoArquivo(const std::string& caminho) {
    TDestinoArquivo destino;
    destino.Caminho = caminho;
    const std::wstring nome = CaminhoLargo(caminho);
    const DWORD atributos = GetFileAttributesW(nome.c_str());
    if (atributos == INVALID_FILE_ATTRIBUTES) {
        // Nothing there, or nothing this user may see: opening it will tell.
        return destino;
    }
    destino.Existe = true;
    if ((atributos & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        destino.Recusado = true;
        destino.Motivo = &sMotivoNaoComum;
        return destino;
    }
    destino.SomenteLeitura = (atributos & FILE_ATTRIBUTE_READONLY) != 0;
    return destino;
}

const TRecursoTexto* MotivoErroSistema(int codigo) {
    switch (static_cast<DWORD>(codigo)) {
    case ERROR_ACCESS_DENIED:
        return &sMotivoSemPermissao;
    case ERROR_WRITE_PROTECT:
        return &sMotivoDiscoSomenteLeitura;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return &sMotivoDiscoCheio;
    default:
        return nullptr;
    }
}

TCriacaoArquivo CriarArquivoVazio(const std::string& caminho) {
    const std::wstring nome = CaminhoLargo(caminho);
    const HANDLE arquivo = CreateFileW(nome.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (arquivo != INVALID_HANDLE_VALUE) {
        CloseHandle(arquivo);
        return {true, nullptr};
    }
    const DWORD erro = GetLastError();
    return {false, erro == ERROR_ACCESS_DENIED ? &sMotivoPastaSemPermissao
                                               : MotivoErroSistema(static_cast<int>(erro))};
}
