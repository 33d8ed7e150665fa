/*
 * Finds the program's own path and the user's settings folder, both as UTF-8 text with forward
 * slashes.
 */
#include "platform/core/uAplicacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

std::string CaminhoExecutavel() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationFilePath().toStdString();
    }
    return {};
}

std::string PastaUsuario() {
    // The roaming application data of the user (%APPDATA%).
    QString base = qEnvironmentVariable("APPDATA");
    // A relative APPDATA would make the folder depend on the current directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/AppData/Roaming");
    }
    return QDir::cleanPath(base + QStringLiteral("/Quiravel")).toStdString();
}
