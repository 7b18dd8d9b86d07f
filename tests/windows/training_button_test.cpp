// The training button shows each look that a click gives it.
#include <QFontInfo>
#include <QPushButton>
#include <cmath>

#include "window_support.h"

namespace brawlvex::testing {
namespace {

// 15 twips make a pixel at 96 dpi.
int Pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

struct Look {
    int width, height;  // twips
    const char* caption;
    double points;
    bool bold, italic;
};

// Through Pixels, 3000 by 2000 twips becomes 200 by 133 pixels (2000 / 15 = 133.33), and the small
// look's 2000 by 1000 becomes 133 by 67, since 66.67 rounds up.
const Look kLarge{3000, 2000, "Click to Train", 24, true, true};
const Look kSmall{2000, 1000, "Click to train", 8, false, false};

// Each check is an EXPECT, so one wrong property doesn't hide the others.
void ExpectLook(QPushButton* button, const Look& look) {
    EXPECT_EQ(button->pos(), QPoint(16, 16)) << "the top-left corner stays";
    EXPECT_EQ(button->size(), QSize(Pixels(look.width), Pixels(look.height)));
    EXPECT_EQ(button->text(), look.caption);
    const QFont font = button->font();
    EXPECT_DOUBLE_EQ(font.pointSizeF(), look.points);
    EXPECT_EQ(font.bold(), look.bold);
    EXPECT_EQ(font.italic(), look.italic);
    // QFontInfo reports the face Qt actually resolved; font.family() would only repeat the one
    // requested.
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans Narrow") << "the face does not change";
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0xFF0000)) << "nor the face colour";
}

TEST(TrainingButton, TakesTheLargeThenTheSmallThenTheLargeLookClickByClick) {
    OpenGame game;
    auto* button = game.child<QPushButton>("Command1");
    // Four clicks rather than two, so that both looks are also reached a second time, each from
    // the other.
    const Look* const afterClick[] = {&kLarge, &kSmall, &kLarge, &kSmall};
    for (std::size_t i = 0; i < std::size(afterClick); ++i) {
        // Failures are reported at lines inside ExpectLook, which are the same for every pass; the
        // trace adds which click it was.
        SCOPED_TRACE("after click " + std::to_string(i + 1));
        QTest::mouseClick(button, Qt::LeftButton);
        ExpectLook(button, *afterClick[i]);
    }
}

}  // namespace
}  // namespace brawlvex::testing
