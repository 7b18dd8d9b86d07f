// The windows on a 1280 x 1024 screen scaled by 2, as a dense screen shows
// them: laid out at twice the pixels, the pictures drawn from their denser
// files, and every window inside the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <iostream>

#include "about_window.h"
#include "application.h"
#include "placement.h"
#include "startup_window.h"
#include "one_line.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

TEST(FitInside, MovesAWindowOnlyAsFarAsItMustToLieInsideTheArea) {
    const QRect area(0, 30, 640, 482);  // a panel takes the screen's top 30 pixels
    const struct {
        const char* what;
        QRect window;
        QPoint placed;
    } cases[] = {
        {"inside: stays", {71, 40, 556, 400}, {71, 40}},
        {"touching the bottom edge: stays", {71, 43, 556, 469}, {71, 43}},
        {"over the bottom: up", {71, 93, 556, 470}, {71, 42}},
        {"over the right: left", {200, 100, 500, 100}, {140, 100}},
        {"above the area: down", {10, 0, 100, 100}, {10, 30}},
        {"left of the area: right", {-20, 100, 100, 100}, {0, 100}},
        {"over both: up and left", {600, 500, 100, 100}, {540, 412}},
        {"larger than the area: its top-left corner", {50, 50, 700, 600}, {0, 30}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitInside(c.window, area), QRect(c.placed, c.window.size())) << c.what;
    }
}

TEST(Scaled, TheScreenIsTheOneThisTestIsAbout) {
    QScreen* screen = QApplication::primaryScreen();
    EXPECT_EQ(screen->geometry(), QRect(0, 0, 640, 512));
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), 2.0);
}

TEST(Scaled, TheMainWindowMovesUpJustEnoughToShowAllOfItself) {
    OpenGame game;
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    const QRect window = game.window.geometry();
    EXPECT_TRUE(available.contains(window)) << "\"Attack!\" would be off the screen";
    EXPECT_EQ(window.left(), 71) << "it fits across, so it keeps its designed left edge";
    EXPECT_EQ(window.bottom(), available.bottom()) << "moved up no further than needed";

    QWidget* client = game.window.centralWidget();
    EXPECT_EQ(client->size(), QSize(556, 448));
    const QPixmap painted = client->grab();
    EXPECT_EQ(painted.size(), QSize(1112, 896)) << "drawn at twice the pixels";
    auto* attack = game.child("Command3");
    EXPECT_EQ(attack->geometry(), QRect(16, 392, 81, 33));
}

TEST(Scaled, TheStartupWindowFitsAndKeepsItsDesignedPlace) {
    StartupWindow startup;
    EXPECT_EQ(startup.geometry(), QRect(263, 200, 186, 118));
}

TEST(Scaled, TheAboutWindowsRightsNoticeStaysOneLine) {
    QWidget owner;
    AboutWindow about(&owner);
    about.show();
    auto* notice = Child<QLabel>(about, "Label2");
    EXPECT_EQ(notice->size(), QSize(241, 33));
    ExpectOneLine(*notice);
}

// The share of the dense file's drawn (opaque) pixels that the window shows
// unchanged: all of them when the picture is drawn from that file, few when
// its 1x pixels are blown up, smoothly or not.
double ShareShownAsDrawn(const QImage& painted, const QImage& dense) {
    int drawn = 0, same = 0;
    for (int y = 0; y < dense.height(); ++y) {
        for (int x = 0; x < dense.width(); ++x) {
            const QRgb d = dense.pixel(x, y);
            if (qAlpha(d) != 255) continue;
            ++drawn;
            if ((painted.pixel(x, y) & 0xFFFFFF) == (d & 0xFFFFFF)) ++same;
        }
    }
    return drawn ? double(same) / drawn : 0;
}

TEST(Scaled, PicturesAreDrawnFromTheirDenserFilesAtTheirDesignedSize) {
    OpenGame game;
    const struct {
        const char* name;
        const char* dense;
        QSize size;
    } pictures[] = {
        {"imgLion", ":/lion@2x.gif", {150, 94}},
        {"imgOrc", ":/orc@2x.gif", {130, 109}},
        {"imgFireDevil", ":/fire_devil@2x.gif", {124, 128}},
        {"imgDragon", ":/dragon@2x.gif", {143, 130}},
        {"imgDemon", ":/demon@2x.gif", {136, 160}},
        {"Image1", ":/portrait@2x.gif", {113, 128}},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        auto* picture = game.child<QLabel>(p.name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->size(), p.size);
        // As painted on the window, over its ground.
        picture->show();
        const QImage painted =
            game.window.centralWidget()->grab(picture->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(painted.size(), p.size * 2);
        const QImage dense = QImage(QString::fromLatin1(p.dense)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(dense.size(), p.size * 2) << "the denser file";
        const double share = ShareShownAsDrawn(painted, dense);
        std::cout << p.name << ": " << share * 100 << "% of the dense file's pixels shown as drawn\n";
        EXPECT_GE(share, 0.99);
    }
}

}  // namespace
}  // namespace brawlvex::testing

// Offscreen, on one 1280 x 1024 screen at 96 dpi, scaled by 2 unless the run
// asks for another platform or factor.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BRAWLVEX_SCREEN_CONFIG);
    }
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    brawlvex::ConfigureApplication(app);
    return RUN_ALL_TESTS();
}
