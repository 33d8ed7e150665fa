#include "platform/core/uAplicacao.h"

#include <QFileInfo>
#include <QString>

std::string PastaExecutavel() {
    return QFileInfo(QString::fromStdString(CaminhoExecutavel())).absolutePath().toStdString();
}

std::string TituloAplicacao() {
    return QFileInfo(QString::fromStdString(CaminhoExecutavel())).completeBaseName().toStdString();
}
