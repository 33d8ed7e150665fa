/*
 * Carries paths between the program's UTF-8 text with forward slashes and the wide, backslashed
 * text of Windows, and renames files through the latter.
 */
#include "platform/core/uCaminho.h"

#include "platform/core/win/uCaminhoWin.h"

#include <QDir>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

std::wstring CaminhoLargo(std::string_view caminho) {
    // The size goes along because a string_view need not end in a zero; "C:/a/b.ini" becomes
    // "C:\a\b.ini".
    return QDir::toNativeSeparators(
               QString::fromUtf8(caminho.data(), static_cast<qsizetype>(caminho.size())))
        .toStdWString();
}

// Wide text: std::filesystem::path keeps it as it is, where a narrow one
// would be read in the ANSI code page.
std::filesystem::path CaminhoSistema(std::string_view caminho) {
    return std::filesystem::path(CaminhoLargo(caminho));
}

std::string CaminhoUtf8(const std::filesystem::path& caminho) {
    return QDir::fromNativeSeparators(QString::fromStdWString(caminho.native())).toStdString();
}

int RenomearArquivo(const std::string& de, const std::string& para) {
    const std::wstring origem = CaminhoLargo(de);
    const std::wstring destino = CaminhoLargo(para);
    // Without MOVEFILE_COPY_ALLOWED, a move to another volume fails instead of turning into a
    // copy.
    if (MoveFileExW(origem.c_str(), destino.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    // Read straight after the failed call, before another one can overwrite it.
    return static_cast<int>(GetLastError());
}
