#pragma once

// A test fixture for the real program on a private X server: the server and a
// Qt client of our own on it (for screenshots) last the whole suite, and
// xdotool drives the program through real X input events.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "x_session.h"

namespace brawlvex::e2e {

struct Window {
    std::string id;
    QRect rect;  // on the screen; with no window manager there is no frame
};

class XClientTest : public ::testing::Test {
protected:
    // For a fixture's SetUpTestSuite. Every file the suite writes has a name
    // starting with `prefix`, so test programs running at once keep theirs apart.
    static void StartSession(const std::string& prefix);
    // For a fixture's SetUpTestSuite, after StartSession: openbox on the
    // session's display, a window manager that raises what is clicked and
    // focuses what it raises, as most do. Without it the windows have no frame.
    static void StartWindowManager();
    static void TearDownTestSuite();

    // Fails when the session or its window manager could not start, or there
    // is no xdotool; the program's environment is then the session's display.
    void SetUp() override;

    // The environment a program runs in on the session's display, with
    // `changes` ("NAME=value") applied.
    static std::vector<std::string> SessionEnvironment(const std::vector<std::string>& changes);
    // Where a file of this suite goes.
    static std::string OutputFile(const std::string& name);

    // Real input: pointer moves, clicks and keys through the XTEST extension.
    ::testing::AssertionResult input(const std::vector<std::string>& args);
    ::testing::AssertionResult click(QPoint p);

    // The ids of the shown windows that match, by title (--name) or class.
    std::vector<std::string> shownWindows(const std::string& how, const std::string& pattern);
    // A window's place on the screen; nothing when xdotool cannot tell.
    std::optional<QRect> geometry(const std::string& id);
    // The one shown window with a title matching `title`, once there is one.
    std::optional<Window> waitForWindow(const std::string& title, std::chrono::milliseconds limit);
    // A property of a window, or of the root window for id "root", as xprop
    // prints it; empty when xprop cannot tell.
    std::string property(const std::string& id, const std::string& name);

    // Polls until `ready` holds or `limit` passes; says whether it held.
    static bool waitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit);

    // The whole screen as our own client sees it.
    static QImage grabScreen();

    std::vector<std::string> env_;
    const std::string gameLog_ = OutputFile("brawlvex.log");
    const std::string toolLog_ = OutputFile("xdotool.log");

private:
    CommandResult xdotool(std::vector<std::string> args);

    inline static std::string prefix_;
    inline static std::unique_ptr<XServer> server_;
    inline static std::unique_ptr<Child> windowManager_;
    inline static std::unique_ptr<QGuiApplication> app_;
    inline static std::string setupError_;
};

}  // namespace brawlvex::e2e
