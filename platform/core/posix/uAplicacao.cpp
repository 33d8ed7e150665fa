#include "platform/core/uAplicacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <pwd.h>
#include <unistd.h>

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

std::string PastaUsuario() {
    // The XDG base directory rule: a relative XDG_CONFIG_HOME is ignored.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    QString base;
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) {
        base = xdg;
    } else {
        QString casa = qEnvironmentVariable("HOME");
        if (casa.isEmpty()) {
            if (const passwd* usuario = ::getpwuid(::getuid())) {
                casa = QString::fromLocal8Bit(usuario->pw_dir);
            }
        }
        base = casa + QStringLiteral("/.config");
    }
    return QDir::cleanPath(base + QStringLiteral("/quiravel")).toStdString();
}
