#include "platform/gui/uFontes.h"

#include <QApplication>
#include <QFont>
#include <QString>

void PrepararFontes() {
    // The window is designed for MS Sans Serif. Linux lacks it: the
    // metric-compatible Liberation Sans stands in rather than a wider default.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // The dialogs take the window's font rather than the system's default face.
    QApplication::setFont(FonteDaJanela());
}
