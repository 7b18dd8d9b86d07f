// The designed colours hold when the desktop brings a dark colour scheme: text
// stays dark on the game's light grounds, in the windows, menus and boxes.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <optional>

#include "../contrast.h"
#include "application.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

// A dark scheme such as a desktop sets: light text on dark grounds.
QPalette DarkScheme() {
    QPalette dark;
    const QColor ground(0x2B, 0x2B, 0x2B), light(0xF0, 0xF0, 0xF0);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button,
                                           QPalette::AlternateBase, QPalette::ToolTipBase}) {
        dark.setColor(role, ground);
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                           QPalette::ToolTipText, QPalette::BrightText}) {
        dark.setColor(role, light);
    }
    return dark;
}

// What a control paints in its place on the window, parents' grounds included.
QImage Painted(QWidget* control, QRect area = {}) {
    if (area.isNull()) area = control->rect();
    QWidget* parent = control->parentWidget();
    return parent->grab(area.translated(control->pos())).toImage();
}

class UnderADarkScheme : public ::testing::Test {
protected:
    void SetUp() override {
        designed_ = QApplication::palette();
        QApplication::setPalette(DarkScheme());
        ConfigureApplication(*qApp);
    }
    void TearDown() override { QApplication::setPalette(designed_); }

private:
    QPalette designed_;
};

TEST_F(UnderADarkScheme, TheDefaultTextColourIsStillBlack) {
    const QPalette palette = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            EXPECT_EQ(palette.color(group, role).name(), "#000000") << group << " " << role;
        }
    }
}

TEST_F(UnderADarkScheme, LabelsAndButtonCaptionsPaintDarkTextOnTheirGrounds) {
    OpenGame game;
    struct Case {
        const char* control;
        QRect area;  // within the control; empty: all of it
    };
    const Case cases[] = {
        {"lblname", {}},               // filled #FFFF80
        {"Label7", {0, 1, 50, 11}},    // transparent on #FFFFC0, below a divider
        {"battle", {}},                // filled #C0FFC0
        {"supkick", {5, 5, 71, 15}},   // the caption inside the bevel, on #80FFFF
        {"Command3", {5, 5, 71, 23}},  // on #C0C0FF
    };
    for (const Case& c : cases) {
        const QImage painted = Painted(game.child(c.control), c.area);
        EXPECT_GE(DarkTextContrast(painted), kReadable) << c.control;
    }
}

TEST_F(UnderADarkScheme, MenusPaintDarkTextOnALightGround) {
    OpenGame game;
    EXPECT_GE(DarkTextContrast(game.window.menuBar()->grab().toImage()), kReadable) << "the menu bar";
    auto* file = game.child<QMenu>("mnuFile");
    file->popup(game.window.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    EXPECT_GE(DarkTextContrast(file->grab().toImage()), kReadable) << "the File menu";
    file->close();
}

TEST_F(UnderADarkScheme, TheRulesMessageBoxPaintsDarkTextOnALightGround) {
    MainWindow window("Hero");
    window.show();
    window.game().state.trainTicks = 49 * 3;
    std::optional<double> contrast;
    WhenModalOpens([&](QWidget* open) {
        auto* box = qobject_cast<QMessageBox*>(open);
        ASSERT_NE(box, nullptr);
        contrast = DarkTextContrast(Painted(Child<QLabel>(*box, "qt_msgbox_label")));
        box->button(QMessageBox::Ok)->click();
    });
    Child<QPushButton>(window, "Command1")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return contrast.has_value(); }, 2000)) << "no box";
    EXPECT_GE(*contrast, kReadable) << "\"Your Skill has improved!\"";
}

}  // namespace
}  // namespace brawlvex::testing
