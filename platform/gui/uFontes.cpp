/*
 * Chooses the window's font and decides, from the face the system really matches, whether a family
 * is drawn as named or by condensed Arial.
 */
#include "platform/gui/uFontes.h"

#include <QFont>
#include <QFontInfo>

namespace {

const QString kArialNarrow = QStringLiteral("Arial Narrow");
// Arial Narrow's letters are 82% as wide as Arial's.
constexpr int kLarguraArialNarrow = 82;

bool TemArialNarrow() {
    // QFontInfo reports the matched face, not the requested one. The answer is kept, so
    // substitutions must be in place before the first call.
    static const bool tem = QFontInfo(QFont(kArialNarrow))
                                .family()
                                .contains(QStringLiteral("Narrow"), Qt::CaseInsensitive);
    return tem;
}

} // namespace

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
