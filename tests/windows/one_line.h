#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

namespace brawlvex::testing {

// A label's text stays on one line within the label's width, as the label's
// own font measures it on the label's screen.
inline void ExpectOneLine(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(label.text()), label.width())
        << label.text().toStdString() << " overflows its " << label.width() << " pixels";
    EXPECT_LT(label.heightForWidth(label.width()), 2 * metrics.lineSpacing())
        << label.text().toStdString() << " breaks onto a second line";
}

}  // namespace brawlvex::testing
