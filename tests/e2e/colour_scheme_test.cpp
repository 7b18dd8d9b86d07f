// The real program under a desktop's dark colour scheme (qt6ct's "darker"),
// on a private X server: its text still reads dark on its light grounds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "../contrast.h"
#include "x_session.h"

namespace brawlvex::e2e {
namespace {

using namespace std::chrono_literals;
using testing::DarkTextContrast;
using testing::kReadable;

const std::string kOutputDir = BRAWLVEX_E2E_OUTPUT_DIR;

// Twips from a client area's top-left corner, 15 to a pixel at 96 dpi.
constexpr int Px(int twips) { return (twips * 2 + 15) / 30; }
QRect Box(QPoint origin, int x, int y, int width, int height) {
    return {origin + QPoint(Px(x), Px(y)), QSize(Px(width), Px(height))};
}

const QPoint kStartup(Px(3945), Px(3000));
const QPoint kMain(Px(1065), Px(1710));

class DarkDesktop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = XServer::Start(kOutputDir + "/scheme-xvfb.log", setupError_);
        if (!server_) return;
        qputenv("DISPLAY", QByteArray::fromStdString(server_->display()));
        qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "e2e_scheme_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    static void TearDownTestSuite() {
        app_.reset();
        server_.reset();
    }

    void SetUp() override {
        ASSERT_NE(server_, nullptr) << setupError_;
        ASSERT_FALSE(FindOnPath("xdotool").empty()) << "xdotool is missing (scripts/deps.sh installs it)";
        const QString plugin =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes/libqt6ct.so";
        ASSERT_TRUE(QFile::exists(plugin)) << "qt6ct is missing (scripts/deps.sh installs it)";
        // qt6ct's own settings: its "darker" scheme as the desktop's palette.
        const QString config = QString::fromStdString(kOutputDir) + "/scheme-config";
        QDir(config).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(config + "/qt6ct"));
        QFile settings(config + "/qt6ct/qt6ct.conf");
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Appearance]\n"
                       "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                       "custom_palette=true\n"
                       "style=Fusion\n");
        settings.close();
        env_ = Environment({"DISPLAY=" + server_->display(), "QT_QPA_PLATFORM=xcb",
                            "WAYLAND_DISPLAY=", "QT_QPA_PLATFORMTHEME=qt6ct",
                            "XDG_CONFIG_HOME=" + config.toStdString()});
    }

    ::testing::AssertionResult input(const std::vector<std::string>& args) {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        const CommandResult result = RunCommand(argv, env_, toolLog_, 5s);
        if (result.finished && result.status == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "xdotool " << args.front() << " failed; see " << toolLog_;
    }
    ::testing::AssertionResult click(QPoint p) {
        return input({"mousemove", std::to_string(p.x()), std::to_string(p.y()), "click", "1"});
    }

    std::vector<std::string> shown(const std::string& how, const std::string& pattern) {
        const CommandResult result =
            RunCommand({"xdotool", "search", "--onlyvisible", how, pattern}, env_, toolLog_, 5s);
        std::vector<std::string> ids;
        std::istringstream lines(result.output);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) ids.push_back(line);
        }
        return ids;
    }

    QRect geometry(const std::string& id) {
        const CommandResult result =
            RunCommand({"xdotool", "getwindowgeometry", "--shell", id}, env_, toolLog_, 5s);
        std::istringstream lines(result.output);
        int x = 0, y = 0, width = 0, height = 0;
        for (std::string line; std::getline(lines, line);) {
            const auto eq = line.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = line.substr(0, eq);
            const int value = std::atoi(line.c_str() + eq + 1);
            if (key == "X") x = value;
            if (key == "Y") y = value;
            if (key == "WIDTH") width = value;
            if (key == "HEIGHT") height = value;
        }
        return {x, y, width, height};
    }

    // Polls until `ready` holds or `limit` passes; says whether it held.
    static bool waitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
        const auto deadline = Clock::now() + limit;
        while (!ready()) {
            if (Clock::now() >= deadline) return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }

    QImage screen(const std::string& name) {
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
        lastShot_ = kOutputDir + "/scheme-" + name + ".png";
        image.save(QString::fromStdString(lastShot_));
        return image;
    }

    inline static std::unique_ptr<XServer> server_;
    inline static std::unique_ptr<QGuiApplication> app_;
    inline static std::string setupError_;
    std::vector<std::string> env_;
    std::string lastShot_;
    const std::string gameLog_ = kOutputDir + "/scheme-brawlvex.log";
    const std::string toolLog_ = kOutputDir + "/scheme-xdotool.log";
};

TEST_F(DarkDesktop, LabelsButtonsAndMenusKeepDarkTextOnTheirLightGrounds) {
    Child game({BRAWLVEX_EXECUTABLE}, env_, gameLog_, false);
    ASSERT_TRUE(game.started());

    ASSERT_TRUE(waitFor([&] { return shown("--name", "^Information Center$").size() == 1; }, 10s))
        << "no start-up window; the program's output is in " << gameLog_;
    // Painted once its ground shows.
    ASSERT_TRUE(waitFor([&] { return screen("startup").pixel(kStartup + QPoint(2, 60)) == 0xFFFFE0C0; }, 5s))
        << lastShot_;
    const QImage startup = screen("startup");
    const QRect prompt = Box(kStartup, 120, 120, 2055, 195);
    const QRect enter = Box(kStartup, 240, 1320, 2415, 375).adjusted(5, 5, -5, -5);
    EXPECT_GE(DarkTextContrast(startup.copy(prompt)), kReadable) << "the name prompt; " << lastShot_;
    EXPECT_GE(DarkTextContrast(startup.copy(enter)), kReadable) << "\"On To The Game!\"; " << lastShot_;

    ASSERT_TRUE(click(Box(kStartup, 360, 600, 2055, 375).center()));
    ASSERT_TRUE(input({"type", "--delay", "30", "Aria"}));
    ASSERT_TRUE(click(Box(kStartup, 240, 1320, 2415, 375).center()));
    std::vector<std::string> main;
    ASSERT_TRUE(waitFor([&] { return (main = shown("--name", "^Brawlvex$")).size() == 1; }, 10s))
        << "no main window";
    const QRect window = geometry(main.front());
    const QPoint client(window.left(), window.bottom() + 1 - Px(6720));
    ASSERT_TRUE(waitFor([&] { return screen("main").pixel(client + QPoint(Px(3500), Px(1800))) == 0xFFFFFFC0; }, 5s))
        << lastShot_;
    const QImage opened = screen("main");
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
    const auto windows = shown("--class", "^brawlvex$");
    ASSERT_TRUE(click({window.left() + 18, window.top() + (client.y() - window.top()) / 2}));
    std::vector<std::string> now;
    ASSERT_TRUE(waitFor([&] { return (now = shown("--class", "^brawlvex$")).size() > windows.size(); }, 3s))
        << "the File menu did not open";
    std::string menuId;
    for (const std::string& id : now) {
        if (std::find(windows.begin(), windows.end(), id) == windows.end()) menuId = id;
    }
    const QRect menu = geometry(menuId);
    std::this_thread::sleep_for(300ms);  // painted
    EXPECT_GE(DarkTextContrast(screen("file-menu").copy(menu.adjusted(2, 2, -2, -2))), kReadable)
        << "the File menu at " << menu.x() << "," << menu.y() << "; " << lastShot_;
    ASSERT_TRUE(input({"key", "Escape"}));
}

}  // namespace
}  // namespace brawlvex::e2e
