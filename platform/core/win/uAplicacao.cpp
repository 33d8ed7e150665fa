#include "platform/core/uAplicacao.h"

#include <QCoreApplication>

std::string CaminhoExecutavel() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationFilePath().toStdString();
    }
    return {};
}
