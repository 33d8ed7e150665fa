#include "platform/core/uRecursoVersao.h"

#include "platform/core/win/uCaminhoWin.h"

#include <windows.h>

#include <vector>

bool LerVersaoFixa(const std::string& caminho, TVersaoArquivo& arquivo, TVersaoArquivo& produto) {
    // The wide calls take every folder name, accents included, where the
    // ANSI ones would only take the system code page's.
    const std::wstring largo = CaminhoLargo(caminho);
    DWORD descartado = 0;
    const DWORD tamanho = GetFileVersionInfoSizeW(largo.c_str(), &descartado);
    if (tamanho == 0) {
        return false;
    }
    std::vector<char> buffer(tamanho);
    if (!GetFileVersionInfoW(largo.c_str(), 0, tamanho, buffer.data())) {
        return false;
    }
    VS_FIXEDFILEINFO* fixa = nullptr;
    UINT tamanhoFixa = 0;
    if (!VerQueryValueW(buffer.data(), L"\\", reinterpret_cast<void**>(&fixa), &tamanhoFixa) ||
        fixa == nullptr || tamanhoFixa < sizeof(VS_FIXEDFILEINFO)) {
        return false;
    }
    arquivo = {fixa->dwFileVersionMS, fixa->dwFileVersionLS};
    produto = {fixa->dwProductVersionMS, fixa->dwProductVersionLS};
    return true;
}
