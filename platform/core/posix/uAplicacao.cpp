#include "platform/core/uAplicacao.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

std::string CaminhoExecutavel() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationFilePath().toStdString();
    }
    // Before the application exists (or without one), the kernel's link to
    // the running executable; a system without /proc answers none.
    std::error_code erro;
    const auto caminho = std::filesystem::read_symlink("/proc/self/exe", erro);
    if (!erro) {
        return caminho.string();
    }
    return {};
}
