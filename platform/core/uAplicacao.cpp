#include "platform/core/uAplicacao.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

std::string CaminhoExecutavel() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationFilePath().toStdString();
    }
#ifdef Q_OS_LINUX
    std::error_code erro;
    const auto caminho = std::filesystem::read_symlink("/proc/self/exe", erro);
    if (!erro) {
        return caminho.string();
    }
#endif
    return {};
}

std::string PastaExecutavel() {
    return QFileInfo(QString::fromStdString(CaminhoExecutavel())).absolutePath().toStdString();
}

std::string TituloAplicacao() {
    return QFileInfo(QString::fromStdString(CaminhoExecutavel())).completeBaseName().toStdString();
}
