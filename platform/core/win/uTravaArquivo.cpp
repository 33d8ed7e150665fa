#include "platform/core/uTravaArquivo.h"

#include "platform/core/win/uCaminhoWin.h"

#include <windows.h>

TTravaArquivo::TTravaArquivo(const std::string& caminho, TModo modo) {
    const std::wstring largo = CaminhoLargo(caminho);
    // Shared every way, so that any copy opens it; a link (reparse point) is
    // opened itself, never followed.
    HANDLE arquivo =
        ::CreateFileW(largo.c_str(), GENERIC_READ | GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (arquivo == INVALID_HANDLE_VALUE) {
        erro_ = static_cast<int>(::GetLastError());
        return;
    }
    aberta_ = true;
    sistema_ = arquivo;
    OVERLAPPED posicao{};
    const DWORD opcoes =
        LOCKFILE_FAIL_IMMEDIATELY | (modo == TModo::Exclusiva ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    obtida_ = ::LockFileEx(arquivo, opcoes, 0, 1, 0, &posicao) != 0;
    if (!obtida_ && ::GetLastError() != ERROR_LOCK_VIOLATION) {
        erro_ = static_cast<int>(::GetLastError());
    }
}

TTravaArquivo::~TTravaArquivo() {
    if (aberta_) {
        // Closing the handle lets the lock go.
        ::CloseHandle(static_cast<HANDLE>(sistema_));
    }
}
