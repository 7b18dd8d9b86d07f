/*
 * Gives a suite its own Xvfb, an optional openbox and an in-process Qt client, then drives and
 * inspects windows through short-lived xdotool and xprop processes. StartSession has to run first,
 * because the file prefix and the display it sets are used by nearly everything after it. Setup
 * failures are not thrown but kept in the static setupError_, which SetUp turns into a failed
 * test. Lookups parse the text the tools print, and waitFor does the polling where a result takes
 * time to appear.
 */
#include "x_client_test.h"

#include <QPixmap>
#include <QScreen>
#include <sstream>
#include <thread>

namespace brawlvex::e2e {

using namespace std::chrono_literals;

void XClientTest::StartSession(const std::string& prefix, const std::string& screen) {
    // OutputFile reads prefix_, so it has to be set before the server's log path is built.
    prefix_ = prefix;
    server_ = XServer::Start(OutputFile("xvfb.log"), setupError_, screen);
    if (!server_) return;
    // Qt picks its platform and display while the application object is constructed, so both
    // variables must be in this process's environment before app_ is made.
    qputenv("DISPLAY", QByteArray::fromStdString(server_->display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    // QGuiApplication keeps referring to argc and argv for its whole life, which is longer than
    // this function, hence the statics.
    static int argc = 1;
    static char name[] = "e2e_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
}

void XClientTest::StartWindowManager() {
    // Keeps the error StartSession left, and SessionEnvironment below would dereference the null
    // server_.
    if (!server_) return;
    if (FindOnPath("openbox").empty()) {
        setupError_ = "openbox is not on PATH (scripts/deps.sh installs package openbox)";
        return;
    }
    const std::vector<std::string> env = SessionEnvironment({});
    const std::string log = OutputFile("openbox.log");
    // Openbox names its check window on the root long before it has started:
    // a window mapped in between is never managed, and stays unmapped. It runs
    // its --startup command once it has started, which marks the root.
    windowManager_ = std::make_unique<Child>(
        std::vector<std::string>{"openbox", "--sm-disable", "--startup",
                                 "xprop -root -f _BRAWLVEX_WM_STARTED 32c -set _BRAWLVEX_WM_STARTED 1"},
        env, log, false);
    const bool managing = waitFor(
        [&] {
            const CommandResult result = RunCommand({"xprop", "-root", "_BRAWLVEX_WM_STARTED"}, env, log, 5s);
            // The printed value is checked as well as the status, so an answer that the property
            // is not set yet does not count as started.
            return result.finished && result.status == 0 &&
                   result.output.find("_BRAWLVEX_WM_STARTED(CARDINAL) = 1") != std::string::npos;
        },
        10s);
    if (!managing) setupError_ = "openbox did not start within 10 s; see " + log;
}

void XClientTest::TearDownTestSuite() {
    // Stopped first, while the display it is connected to still exists.
    windowManager_.reset();
    app_.reset();  // leaves the display before the server goes
    server_.reset();
}

void XClientTest::SetUp() {
    // This check comes before SessionEnvironment, which dereferences server_. A fatal failure here
    // also keeps the test body from running.
    ASSERT_NE(server_, nullptr) << setupError_;
    ASSERT_TRUE(setupError_.empty()) << setupError_;
    ASSERT_FALSE(FindOnPath("xdotool").empty()) << "xdotool is not on PATH (scripts/deps.sh installs it)";
    env_ = SessionEnvironment({});
}

std::vector<std::string> XClientTest::SessionEnvironment(const std::vector<std::string>& changes) {
    // An empty value makes Environment remove the variable, so the program does not see a Wayland
    // session of the desktop. The caller's changes are applied last and win:
    // "QT_QPA_PLATFORM=offscreen" would replace xcb.
    std::vector<std::string> all{"DISPLAY=" + server_->display(), "QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY="};
    all.insert(all.end(), changes.begin(), changes.end());
    return Environment(all);
}

std::string XClientTest::OutputFile(const std::string& name) {
    return std::string(BRAWLVEX_E2E_OUTPUT_DIR) + "/" + prefix_ + name;
}

CommandResult XClientTest::xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return RunCommand(args, env_, toolLog_, 5s);
}

::testing::AssertionResult XClientTest::input(const std::vector<std::string>& args) {
    const CommandResult result = xdotool(args);
    if (result.finished && result.status == 0) return ::testing::AssertionSuccess();
    std::ostringstream command;
    for (const std::string& arg : args) command << ' ' << arg;
    return ::testing::AssertionFailure()
           << "xdotool" << command.str()
           << (result.finished ? " failed with status " + std::to_string(result.status)
                               : std::string(" did not finish within 5 s"))
           << "; see " << toolLog_;
}

::testing::AssertionResult XClientTest::click(QPoint p) {
    // A single xdotool run carries out both commands in order, so button 1 is pressed only after
    // the pointer has moved. The point is in screen coordinates.
    return input({"mousemove", std::to_string(p.x()), std::to_string(p.y()), "click", "1"});
}

std::vector<std::string> XClientTest::shownWindows(const std::string& how, const std::string& pattern) {
    // The status is not looked at: a search that prints nothing, for whatever reason, gives an
    // empty list.
    const CommandResult result = xdotool({"search", "--onlyvisible", how, pattern});
    std::vector<std::string> ids;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) ids.push_back(line);
    }
    return ids;
}

std::optional<QRect> XClientTest::geometry(const std::string& id) {
    const CommandResult result = xdotool({"getwindowgeometry", "--shell", id});
    if (!result.finished || result.status != 0) return std::nullopt;
    std::istringstream lines(result.output);
    int x = 0, y = 0, width = 0, height = 0;
    for (std::string line; std::getline(lines, line);) {
        // With --shell the answer is one NAME=value pair per line, so "WIDTH=800" splits into the
        // key WIDTH and the number 800. Other keys are passed over.
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X") x = value;
        if (key == "Y") y = value;
        if (key == "WIDTH") width = value;
        if (key == "HEIGHT") height = value;
    }
    return QRect(x, y, width, height);
}

std::optional<Window> XClientTest::waitForWindow(const std::string& title, std::chrono::milliseconds limit) {
    std::optional<Window> window;
    waitFor(
        [&] {
            const auto ids = shownWindows("--name", title);
            // Two matching windows count as not ready, so an ambiguous title runs into the limit
            // and gives nothing. A window that vanishes between the two calls has no geometry and
            // is looked up again on the next poll.
            const auto rect = ids.size() == 1 ? geometry(ids.front()) : std::nullopt;
            if (rect) window = Window{ids.front(), *rect};
            return rect.has_value();
        },
        limit);
    return window;
}

std::string XClientTest::property(const std::string& id, const std::string& name) {
    std::vector<std::string> args{"xprop"};
    if (id == "root") {
        args.push_back("-root");
    } else {
        args.insert(args.end(), {"-id", id});
    }
    args.push_back(name);
    const CommandResult result = RunCommand(args, env_, toolLog_, 5s);
    return result.finished && result.status == 0 ? result.output : std::string();
}

bool XClientTest::waitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    // The condition is tried before the clock, so it runs at least once even with a zero limit. A
    // call in progress is not cut short: a slow condition can carry the wait past the limit. With
    // an instant one and 120 ms, the tries come at about 0, 50, 100 and 150 ms.
    while (!ready()) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

QImage XClientTest::grabScreen() {
    // Window 0 stands for the whole screen. primaryScreen needs the application made by
    // StartSession, and the fixed format gives callers the same pixel layout whatever the screen's
    // depth.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace brawlvex::e2e
