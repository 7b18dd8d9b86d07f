// Any name the player types: shown as typed, on one line, the game plays, and a
// long one costs no more work than a short one.
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "conversions.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

std::string Repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes) text += piece;
    return text;
}

struct NameCase {
    const char* what;
    std::string name;
    bool inks;  // whether the label shows any mark
};

const NameCase kNames[] = {
    {"empty", "", false},
    {"blanks only", "    ", false},
    {"markup", "<b>x</b>", true},
    {"right to left", "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627", true},
    {"combining marks and emoji",
     "A\u0301\u0327e\u0308 \U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467", true},
    {"100 kB", Repeated("Sir Hero ", 100 * 1024), true},
    {"1 MB", std::string(1024 * 1024, 'W'), true},
};

bool HasInk(QWidget* label) {
    const QImage image = label->grab().toImage();
    const QColor fill = label->palette().color(QPalette::Window);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != fill) return true;
        }
    }
    return false;
}

TEST(Names, EachIsShownLiterallyAndTheGamePlays) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.what);
        OpenGame game(c.name);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.window));
        auto* label = game.child<QLabel>("lblname");
        EXPECT_EQ(label->text(), QString::fromStdString(c.name));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->pos(), QPoint(112, 168));
        EXPECT_EQ(HasInk(label), c.inks);

        const QString enemyBefore = game.child<QLabel>("eHealth")->text();
        QTest::mouseClick(game.child("Command3"), Qt::LeftButton);
        EXPECT_TRUE(game.child<QLabel>("battle")->text().startsWith("You did "));
        EXPECT_LT(NumberFromText(game.child<QLabel>("eHealth")->text().toStdString()),
                  NumberFromText(enemyBefore.toStdString()));
        EXPECT_EQ(label->text(), QString::fromStdString(c.name)) << "the name stays";
    }
}

std::string ThirtyLines() {
    std::string text = "Line 1";
    for (int i = 2; i <= 30; ++i) text += "\nLine " + std::to_string(i);
    return text;
}

// Names with line breaks and control characters, as pasted, and what the label
// shows of each.
const struct {
    const char* what;
    std::string name;
    const char* shown;
} kBreakingNames[] = {
    {"newline", "Ann\nBob", "Ann Bob"},
    {"carriage return", "Ann\rBob", "Ann Bob"},
    {"CR LF", "Ann\r\nBob", "Ann  Bob"},
    {"tab", "Ann\tBob", "Ann Bob"},
    {"NUL", std::string("Ann\0Bob", 7), "Ann Bob"},
    {"other C0 controls", "\x1B[1mAnn\x07\x0B\x0C", " [1mAnn   "},
    {"next line", "Ann\u0085Bob", "Ann Bob"},
    {"line separator", "Ann\u2028Bob", "Ann Bob"},
    {"paragraph separator", "Ann\u2029Bob", "Ann Bob"},
    {"thirty lines", ThirtyLines(),
     "Line 1 Line 2 Line 3 Line 4 Line 5 Line 6 Line 7 Line 8 Line 9 Line 10 Line 11 Line 12 "
     "Line 13 Line 14 Line 15 Line 16 Line 17 Line 18 Line 19 Line 20 Line 21 Line 22 Line 23 "
     "Line 24 Line 25 Line 26 Line 27 Line 28 Line 29 Line 30"},
};

TEST(Names, AnyNameStaysOnOneLineAndIsHeardAsShown) {
    for (const auto& c : kBreakingNames) {
        SCOPED_TRACE(c.what);
        OpenGame game(c.name);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.window));
        auto* label = game.child<QLabel>("lblname");
        const QString shown = QString::fromUtf8(c.shown);
        EXPECT_EQ(label->text(), shown);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->text(QAccessible::Name), shown);

        EXPECT_EQ(label->geometry().topLeft(), QPoint(112, 168));
        EXPECT_EQ(label->height(), 13) << "one line high, as designed";
        EXPECT_FALSE(label->geometry().intersects(game.child("yHealth")->geometry()))
            << "clear of the health number below, and so of the figure";
    }
}

TEST(Names, ALongNameReachesPastTheWindowsEdge) {
    // The client area is 556 pixels wide; the label starts at 112.
    for (const NameCase& c : {kNames[5], kNames[6]}) {
        SCOPED_TRACE(c.what);
        OpenGame game(c.name);
        EXPECT_GE(game.child("lblname")->geometry().right(), 555);
    }
}

// Counts the paints a widget receives: the work a name's length multiplies,
// since each one lays out the whole text.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The paints the name label receives over five attack clicks and their
// repaints.
int NamePaintsInAFight(const std::string& name) {
    OpenGame game(name);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&game.window));
    QCoreApplication::processEvents();
    PaintCounter counter(game.child<QLabel>("lblname"));
    QWidget* attack = game.child("Command3");
    for (int i = 0; i < 5; ++i) {
        Press(attack);
        QCoreApplication::processEvents();
        Release(attack);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(game.child<QLabel>("battle")->text().startsWith("You did "));
    return counter.paints;
}

// A long name costs a fight what a short one does: the label lays out its
// whole text when it is painted, and nothing in a fight repaints it. Counted,
// not timed, so that a busy machine cannot fail it.
TEST(Names, NoFightRepaintsTheName) {
    for (const NameCase& c : {kNames[0], kNames[2], kNames[6]}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NamePaintsInAFight(c.name), 0);
    }
}

}  // namespace
}  // namespace brawlvex::testing
