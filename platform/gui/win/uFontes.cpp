#include "platform/gui/uFontes.h"

#include <QApplication>
#include <QFont>
#include <QString>
#include <QStringList>

void PrepararFontes() {
    // The window is designed for MS Sans Serif. Windows has it only as a
    // bitmap font, which Qt does not draw: its TrueType successor takes its
    // place. A Windows without the usual faces (Wine with the host's fonts,
    // say) may still have their metric twins.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                                QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                              QStringLiteral("Liberation Sans Narrow"));
    // Without this the dialogs take the system's default face, which on a
    // Windows without the usual fonts (Wine, say) is a serif one.
    QApplication::setFont(FonteDaJanela());
}
