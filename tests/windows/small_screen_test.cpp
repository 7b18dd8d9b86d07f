// Help and About on a 400 x 300 screen, smaller than either: each keeps its
// frame, title bar included, on the screen, moved only as far as it must be.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWindow>

#include "application.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

TEST(SmallScreen, TheScreenIsTheOneThisTestIsAbout) {
    EXPECT_EQ(QApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 400, 300));
}

TEST(SmallScreen, HelpAndAboutKeepTheirTitleBarsOnTheScreen) {
    struct Case {
        const char* item;
        QPoint client;  // the client area's top-left corner on the screen
        QRect frame;
    };
    // The offscreen platform frames a window with 2 pixels all round. Help,
    // 436 x 303, is larger than the screen both ways; About, 439 x 218,
    // fits in height and moves up from its designed 103 just far enough.
    const Case cases[] = {
        {"mnuHelp2", {2, 2}, {0, 0, 440, 307}},
        {"mnuAbout", {2, 80}, {0, 78, 443, 222}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        OpenGame game;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.window));
        Child<QAction>(game.window, c.item)->trigger();
        auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->geometry().topLeft(), c.client);
        EXPECT_EQ(open->frameGeometry(), c.frame);
        open->close();
    }
}

}  // namespace
}  // namespace brawlvex::testing

// Offscreen, on one 400 x 300 screen at 96 dpi, unless the run asks for
// another platform.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BRAWLVEX_SCREEN_CONFIG);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    brawlvex::ConfigureApplication(app);
    return RUN_ALL_TESTS();
}
