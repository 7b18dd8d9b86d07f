#include "fonts.h"

#include <QStringList>

namespace brawlvex {

QFont GameFont(double points, bool bold, bool italic) {
    QFont font;
    // Set as families, not via a style hint, so no desktop's font settings apply.
    font.setFamilies({QString::fromLatin1(kGameFace), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace brawlvex
