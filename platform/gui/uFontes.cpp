#include "platform/gui/uFontes.h"

#include <QFont>
#include <QString>

void PrepararFontes() {
    // The window is designed for MS Sans Serif; where it is missing, the
    // metric-compatible Liberation Sans stands in rather than a wider default.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
