// The real program under a desktop's dark colour scheme (qt6ct's "darker"),
// on a private X server: its text still reads dark on its light grounds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <algorithm>
#include <thread>

#include "../contrast.h"
#include "x_client_test.h"

namespace brawlvex::e2e {
namespace {

using namespace std::chrono_literals;
using testing::DarkTextContrast;
using testing::kReadable;

// Twips from a client area's top-left corner, 15 to a pixel at 96 dpi.
constexpr int Px(int twips) { return (twips * 2 + 15) / 30; }
// Each argument is rounded to whole pixels on its own: the start-up prompt's 120, 120, 2055, 195
// become 8, 8, 137, 13 before the origin is added.
QRect Box(QPoint origin, int x, int y, int width, int height) {
    return {origin + QPoint(Px(x), Px(y)), QSize(Px(width), Px(height))};
}

const QPoint kStartup(Px(3945), Px(3000));

// Gives each test a freshly written qt6ct configuration and, in env_, an environment pointing to
// it; a test must pass env_ to the game it starts.
class DarkDesktop : public XClientTest {
protected:
    static void SetUpTestSuite() { StartSession("scheme-"); }

    void SetUp() override {
        XClientTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // checked for here.
        if (HasFatalFailure()) return;
        // Qt carries on without a platform theme it cannot load, so a missing plugin would leave
        // the game in its ordinary palette and prove nothing about the dark one.
        const QString plugin =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes/libqt6ct.so";
        ASSERT_TRUE(QFile::exists(plugin)) << "qt6ct is missing (scripts/deps.sh installs it)";
        // qt6ct's own settings: its "darker" scheme as the desktop's palette.
        const QString config = QString::fromStdString(OutputFile("config"));
        // Leftovers from an earlier run must not mix with the settings written below.
        QDir(config).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(config + "/qt6ct"));
        QFile settings(config + "/qt6ct/qt6ct.conf");
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Appearance]\n"
                       "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                       "custom_palette=true\n"
                       "style=Fusion\n");
        settings.close();
        env_ = SessionEnvironment({"QT_QPA_PLATFORMTHEME=qt6ct", "XDG_CONFIG_HOME=" + config.toStdString()});
    }

    // Repeated calls with one name overwrite the same PNG, so after polling, the file and
    // lastShot_ stand for the latest grab.
    QImage screen(const std::string& name) {
        const QImage image = grabScreen();
        lastShot_ = OutputFile(name + ".png");
        image.save(QString::fromStdString(lastShot_));
        return image;
    }

    std::string lastShot_;
};

TEST_F(DarkDesktop, LabelsButtonsAndMenusKeepDarkTextOnTheirLightGrounds) {
    Child game({BRAWLVEX_EXECUTABLE}, env_, gameLog_, false);
    ASSERT_TRUE(game.started());

    ASSERT_TRUE(waitFor([&] { return shownWindows("--name", "^Information Center$").size() == 1; }, 10s))
        << "no start-up window; the program's output is in " << gameLog_;
    // Painted once its ground shows.
    ASSERT_TRUE(waitFor([&] { return screen("startup").pixel(kStartup + QPoint(2, 60)) == 0xFFFFE0C0; }, 5s))
        << lastShot_;
    const QImage startup = screen("startup");
    const QRect prompt = Box(kStartup, 120, 120, 2055, 195);
    // Five pixels come off each side because a dark border would count as the darkest pixel and
    // pass for dark text.
    const QRect enter = Box(kStartup, 240, 1320, 2415, 375).adjusted(5, 5, -5, -5);
    EXPECT_GE(DarkTextContrast(startup.copy(prompt)), kReadable) << "the name prompt; " << lastShot_;
    EXPECT_GE(DarkTextContrast(startup.copy(enter)), kReadable) << "\"On To The Game!\"; " << lastShot_;

    ASSERT_TRUE(click(Box(kStartup, 360, 600, 2055, 375).center()));
    ASSERT_TRUE(input({"type", "--delay", "30", "Aria"}));
    ASSERT_TRUE(click(Box(kStartup, 240, 1320, 2415, 375).center()));
    const auto main = waitForWindow("^Brawlvex$", 10s);
    ASSERT_TRUE(main) << "no main window";
    const QRect window = main->rect;
    // The client area is measured up from the window's bottom, since the menu bar's height is not
    // known beforehand: 6720 twips are 448 pixels, and the 1 makes up for QRect::bottom() being
    // the last row inside.
    const QPoint client(window.left(), window.bottom() + 1 - Px(6720));
    ASSERT_TRUE(waitFor([&] { return screen("main").pixel(client + QPoint(Px(3500), Px(1800))) == 0xFFFFFFC0; }, 5s))
        << lastShot_;
    const QImage opened = screen("main");
    // Each area holds one text on one main ground, because the contrast takes a single most common
    // colour as the ground of the whole area.
    const struct {
        const char* what;
        QRect area;
    } texts[] = {
        {"the name, on its own fill", Box(client, 1680, 2520, 1020, 195)},
        // Below the divider that runs along its top edge.
        {"\"Experience:\", on the window's ground", Box(client, 6120, 2775, 840, 180)},
        {"\"Superkick\"", Box(client, 120, 3600, 1215, 375).adjusted(5, 5, -5, -5)},
        {"\"Attack!\"", Box(client, 240, 5880, 1215, 495).adjusted(5, 5, -5, -5)},
        {"the menu bar", QRect(window.left(), window.top(), 200, client.y() - window.top())},
    };
    for (const auto& t : texts) {
        EXPECT_GE(DarkTextContrast(opened.copy(t.area)), kReadable) << t.what << "; " << lastShot_;
    }

    // The File menu, open.
    const auto windows = shownWindows("--class", "^brawlvex$");
    ASSERT_TRUE(click({window.left() + 18, window.top() + (client.y() - window.top()) / 2}));
    std::vector<std::string> now;
    // The list is assigned inside the condition so that the one that ended the wait is still there
    // to search for the new window.
    ASSERT_TRUE(waitFor([&] { return (now = shownWindows("--class", "^brawlvex$")).size() > windows.size(); }, 10s))
        << "the File menu did not open";
    std::string menuId;
    // The menu is the window whose id was not listed before the click.
    for (const std::string& id : now) {
        if (std::find(windows.begin(), windows.end(), id) == windows.end()) menuId = id;
    }
    const auto menu = geometry(menuId);
    ASSERT_TRUE(menu) << "no place for the File menu";
    // Mapped is not yet painted: the contrast is read once the menu shows its items.
    double contrast = 0;
    // The wait's own result is ignored: on a timeout the last contrast measured fails the
    // expectation below, which then reports its value.
    waitFor([&] {
        contrast = DarkTextContrast(screen("file-menu").copy(menu->adjusted(2, 2, -2, -2)));
        return contrast >= kReadable;
    }, 10s);
    EXPECT_GE(contrast, kReadable) << "the File menu at " << menu->x() << "," << menu->y() << "; " << lastShot_;
    ASSERT_TRUE(input({"key", "Escape"}));
}

}  // namespace
}  // namespace brawlvex::e2e
