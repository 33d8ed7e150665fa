#include "platform/gui/uFontes.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStringList>

namespace {

const QString kArialNarrow = QStringLiteral("Arial Narrow");
// Arial Narrow's letters are 82% as wide as Arial's.
constexpr int kLarguraArialNarrow = 82;

bool TemArialNarrow() {
    static const bool tem = QFontInfo(QFont(kArialNarrow))
                                .family()
                                .contains(QStringLiteral("Narrow"), Qt::CaseInsensitive);
    return tem;
}

} // namespace

void PrepararFontes() {
    // The window is designed for MS Sans Serif. Linux lacks it: the
    // metric-compatible Liberation Sans stands in rather than a wider default.
    // Windows has it only as a bitmap font, which Qt does not draw: its
    // TrueType successor takes its place.
#ifdef _WIN32
    // A Windows without the usual faces (Wine with the host's fonts, say) may
    // still have their metric twins.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                                QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(kArialNarrow, QStringLiteral("Liberation Sans Narrow"));
#else
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
#endif
    // Without this the dialogs take the system's default face, which on a
    // Windows without the usual fonts (Wine, say) is a serif one.
    QApplication::setFont(FonteDaJanela());
}

QFont FonteDaJanela() {
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPixelSize(13);
    return fonte;
}

TFaceFonte FaceDaFonte(const QString& familia) {
    if (familia.compare(kArialNarrow, Qt::CaseInsensitive) == 0 && !TemArialNarrow()) {
        return {QStringLiteral("Arial"), kLarguraArialNarrow};
    }
    return {familia, QFont::AnyStretch};
}
