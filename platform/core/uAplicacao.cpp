/*
 * Derives the folder, the title and the data folder from the executable's path; a marker file
 * beside the executable decides which data folder is used.
 */
#include "platform/core/uAplicacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

std::string PastaExecutavel() {
    return QFileInfo(QString::fromStdString(CaminhoExecutavel())).absolutePath().toStdString();
}

std::string TituloAplicacao() {
    return QFileInfo(QString::fromStdString(CaminhoExecutavel())).completeBaseName().toStdString();
}

bool CopiaInstalada() {
    return QFileInfo::exists(QString::fromStdString(PastaExecutavel()) + QLatin1Char('/') +
                             QLatin1String(MarcaInstalada));
}

std::string PastaDados() {
    if (!CopiaInstalada()) {
        return PastaExecutavel();
    }
    const QString pasta = QString::fromStdString(PastaUsuario());
    // A folder that already exists keeps its permissions; if creation fails, the path is returned
    // all the same.
    if (!QFileInfo(pasta).isDir() && QDir().mkpath(pasta)) {
        // Settings and the register are the user's alone.
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return pasta.toStdString();
}
