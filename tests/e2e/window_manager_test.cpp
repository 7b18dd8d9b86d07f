// The real program under openbox, which raises and focuses the window that is
// clicked, as most window managers do: Help, About and the rules' boxes stay in
// front of the main window they block, minimising Help or About never leaves
// the main window shown alone, and on a screen smaller than they are their
// frames, title bars included, stay on it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "x_client_test.h"

namespace brawlvex::e2e {
namespace {

using namespace std::chrono_literals;

// The game is laid out in twips from the top-left corner of a window's client
// area; 15 twips make a pixel on the 96 dpi screen. The window manager keeps
// each client area where the game puts it and draws its frame around it.
constexpr int Px(int twips) { return (twips * 2 + 15) / 30; }
QPoint At(QPoint origin, int x, int y) { return origin + QPoint(Px(x), Px(y)); }

const QPoint kMain = At({}, 1065, 1710);
// The training button's left end, which neither Help, About nor a box covers.
const QPoint kTrainingButton = At(kMain, 240, 240) + QPoint(8, 30);
// The training button's looks: a place only the large look (3000 x 2000)
// covers, and one that only the opening look (3015 x 2055) covers.
const QPoint kLargeLookOnly = At(kMain, 240 + 2500, 240 + 1500);
const QPoint kOpeningLookOnly = At(kMain, 240 + 2500, 240 + 2030);
constexpr QRgb kBackground = 0xFFFFC0;

// The window ids an xprop line lists, in its order.
std::vector<unsigned long> Ids(const std::string& line) {
    static const std::regex hex("0x[0-9a-fA-F]+");
    std::vector<unsigned long> ids;
    for (auto m = std::sregex_iterator(line.begin(), line.end(), hex); m != std::sregex_iterator(); ++m) {
        ids.push_back(std::stoul(m->str(), nullptr, 16));
    }
    return ids;
}

unsigned long Id(const Window& window) { return std::stoul(window.id); }

class UnderAWindowManager : public XClientTest {
protected:
    static void SetUpTestSuite() {
        StartSession("wm-");
        StartWindowManager();
    }

    // The main window, once the game has started and taken a name: typed
    // into the start-up window's box, which has the focus, then Tab to "On To
    // The Game!" and Space. Without one, notEntered_ says which step failed.
    std::optional<Window> enterGame() {
        const auto fail = [this](const std::string& why) {
            notEntered_ = why + "; logs in " + BRAWLVEX_E2E_OUTPUT_DIR;
            return std::optional<Window>();
        };
        game_ = std::make_unique<Child>(std::vector<std::string>{BRAWLVEX_EXECUTABLE}, env_, gameLog_, false);
        if (!game_->started()) return fail("the game did not start");
        const auto startup = waitForWindow("^Information Center$", 10s);
        if (!startup) return fail("no start-up window within 10 s");
        if (!waitFor([&] { return active() == Id(*startup); }, 10s)) {
            return fail("the start-up window was not active within 10 s: " + property("root", "_NET_ACTIVE_WINDOW"));
        }
        for (const std::vector<std::string>& keys :
             {std::vector<std::string>{"type", "--delay", "30", "Aria"}, {"key", "Tab", "space"}}) {
            if (auto typed = input(keys); !typed) return fail(typed.message());
        }
        auto main = waitForWindow("^Brawlvex$", 10s);
        if (!main) return fail("no main window within 10 s of the name");
        if (!waitFor([&] { return active() == Id(*main); }, 10s)) {
            return fail("the main window was not active within 10 s: " + property("root", "_NET_ACTIVE_WINDOW"));
        }
        return main;
    }

    // Chooses an item of the Help menu by its access key and returns the
    // window it opens.
    std::optional<Window> openFromHelpMenu(const std::string& key, const std::string& title) {
        if (!input({"key", "alt+h"}) || !input({"key", key})) return std::nullopt;
        return waitForWindow(title, 5s);
    }

    unsigned long active() {
        const auto ids = Ids(property("root", "_NET_ACTIVE_WINDOW"));
        return ids.empty() ? 0 : ids.front();
    }
    // The window the window manager stacks above all others of the game.
    unsigned long topmost() {
        const auto ids = Ids(property("root", "_NET_CLIENT_LIST_STACKING"));
        return ids.empty() ? 0 : ids.back();
    }
    bool minimised(const Window& window) {
        return property(window.id, "WM_STATE").find("window state: Iconic") != std::string::npos;
    }
    // Nothing when xprop could not tell, as on a busy machine that keeps it
    // past its time limit: such a reading proves neither way.
    std::optional<bool> inFrontAndFocused(const Window& window) {
        const unsigned long focused = active();
        const unsigned long top = topmost();
        if (focused == 0 || top == 0) return std::nullopt;
        return focused == Id(window) && top == Id(window) && !minimised(window);
    }

    // Whether the game has drawn Help or About: their background shows at the
    // top-left corner of the client area, where neither has a control.
    bool drawn(const Window& window) {
        return (grabScreen().pixel(window.rect.topLeft() + QPoint(2, 2)) & 0xFFFFFFu) == 0xFFE0C0u;
    }

    // What the window manager says, for a failure's message.
    std::string described(const Window& main, const Window& other) {
        const auto state = [this](const Window& w) {
            return std::string(minimised(w) ? "minimised" : "shown");
        };
        return "main window " + main.id + " " + state(main) + ", " + other.id + " " + state(other) +
               "; " + property("root", "_NET_ACTIVE_WINDOW") + property("root", "_NET_CLIENT_LIST_STACKING") +
               "main window " + property(main.id, "_NET_WM_STATE") + other.id + " " + property(other.id, "_NET_WM_STATE");
    }

    // Clicks the training button `times` times, each once the game has drawn
    // the click before it: its look alternates, large after an odd click and
    // small after an even one. Openbox grabs the pointer at every press and
    // the X server waits for its answer, so a burst of clicks at a game slowed
    // by other work loses some; one click at a time loses none.
    ::testing::AssertionResult clickTraining(int times) {
        for (int n = 1; n <= times; ++n) {
            if (auto clicked = click(kTrainingButton); !clicked) return clicked;
            if (n == times) break;  // the last click may bring a box over the button
            const auto drawn = [n](const QImage& screen) {
                const auto at = [&](QPoint p) { return screen.pixel(p) & 0xFFFFFFu; };
                if (n == 1) return at(kOpeningLookOnly) == kBackground;
                return (at(kLargeLookOnly) == kBackground) == (n % 2 == 0);
            };
            if (!waitFor([&] { return drawn(grabScreen()); }, 10s)) {
                return ::testing::AssertionFailure() << "click " << n << " of the training button was not drawn";
            }
        }
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<Child> game_;
    std::string notEntered_;
};

TEST_F(UnderAWindowManager, AClickOnTheBlockedMainWindowLeavesTheWindowThatBlocksItInFront) {
    struct Case {
        const char* what;
        const char* title;
        const char* openKey;  // its Help menu item's access key; none for the box
    };
    const Case cases[] = {
        {"Help", "^Help$", "h"},
        {"About", "^About$", "a"},
        {"the training improvement box", "^Skill Improvement$", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto main = enterGame();
        ASSERT_TRUE(main) << notEntered_;
        std::optional<Window> blocker;
        if (c.openKey) {
            blocker = openFromHelpMenu(c.openKey, c.title);
        } else {
            ASSERT_TRUE(clickTraining(50));
            blocker = waitForWindow(c.title, 10s);
        }
        ASSERT_TRUE(blocker) << "it did not open";
        EXPECT_EQ(Ids(property(blocker->id, "WM_TRANSIENT_FOR")), std::vector{Id(*main)})
            << "not stated as the main window's transient";
        ASSERT_TRUE(waitFor([&] { return inFrontAndFocused(*blocker) == true; }, 10s)) << described(*main, *blocker);

        ASSERT_TRUE(click(kTrainingButton));
        // The window manager raises and focuses what is clicked at once: a
        // second is ample for it to get that wrong.
        EXPECT_FALSE(waitFor([&] { return inFrontAndFocused(*blocker) == false; }, 1s))
            << "the main window came in front: " << described(*main, *blocker);

        // Its focused button closes it, and the main window takes over.
        ASSERT_TRUE(input({"key", "space"}));
        EXPECT_TRUE(waitFor([&] { return shownWindows("--name", c.title).empty() && active() == Id(*main); }, 10s))
            << described(*main, *blocker);
        game_.reset();
    }
}

// However the two windows are minimised and brought back, from a window list
// or a taskbar, the main window is never shown without the window that blocks
// it in front of it, with the focus.
TEST_F(UnderAWindowManager, MinimisingHelpOrAboutNeverLeavesTheMainWindowShownAlone) {
    struct Path {
        const char* what;
        bool minimiseTheOpenWindow;  // else the main window
        bool activateTheOpenWindow;  // else the main window
    };
    const Path paths[] = {
        {"the window minimised, the main window activated", true, false},
        {"the window minimised, the window activated", true, true},
        {"the main window minimised, the main window activated", false, false},
        {"the main window minimised, the window activated", false, true},
    };
    const std::pair<const char*, const char*> windows[] = {{"h", "^Help$"}, {"a", "^About$"}};
    for (const auto& [key, title] : windows) {
        for (const Path& path : paths) {
            SCOPED_TRACE(std::string(title) + ", " + path.what);
            const auto main = enterGame();
            ASSERT_TRUE(main) << notEntered_;
            const auto open = openFromHelpMenu(key, title);
            ASSERT_TRUE(open) << "it did not open";
            ASSERT_TRUE(waitFor([&] { return inFrontAndFocused(*open) == true; }, 10s)) << described(*main, *open);
            // The window manager shows and focuses the window before the game has
            // taken in that it is shown; the game then asks for it to be
            // activated, which would bring back a window minimised meanwhile.
            // Drawn, it has been taken in.
            ASSERT_TRUE(waitFor([&] { return drawn(*open); }, 10s)) << "it was not drawn";

            ASSERT_TRUE(input({"windowminimize", path.minimiseTheOpenWindow ? open->id : main->id}));
            ASSERT_TRUE(waitFor([&] { return minimised(*open); }, 10s)) << described(*main, *open);
            EXPECT_TRUE(waitFor([&] { return minimised(*main); }, 10s))
                << "the main window is shown alone: " << described(*main, *open);

            ASSERT_TRUE(input({"windowactivate", path.activateTheOpenWindow ? open->id : main->id}));
            EXPECT_TRUE(waitFor([&] { return !minimised(*main) && inFrontAndFocused(*open) == true; }, 10s))
                << described(*main, *open);

            ASSERT_TRUE(input({"key", "space"}));
            EXPECT_TRUE(waitFor([&] { return shownWindows("--name", title).empty() && active() == Id(*main); }, 10s))
                << described(*main, *open);
            game_.reset();
        }
    }
}

// Sends the window system's close request to the game's window, as a window
// manager does for its close box: WM_DELETE_WINDOW in a WM_PROTOCOLS message.
// Returns once the X server has queued it for the game.
void RequestClose(const Window& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(Id(window));
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));  // a round trip
}

// What the game wrote on its log since `from` bytes.
std::string LogSince(const std::string& path, std::streamoff from) {
    std::ifstream log(path);
    log.seekg(from);
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
}

// A player on a stalled game clicks Help's Back! and then the main window's
// close box: they asked a window that Help still blocked. Once the game runs
// again it closes Help and refuses that request, rather than honouring it as
// soon as Help is gone; the next request ends the run. Each way is told on the
// run's trace.
TEST_F(UnderAWindowManager, ACloseRequestToTheBlockedMainWindowIsNotActedOnOnceHelpCloses) {
    env_ = SessionEnvironment({"QT_LOGGING_RULES=brawlvex.end.info=true"});
    const std::streamoff logStart = std::ifstream(gameLog_, std::ios::ate).tellg();
    const auto main = enterGame();
    ASSERT_TRUE(main) << notEntered_;
    const auto help = openFromHelpMenu("h", "^Help$");
    ASSERT_TRUE(help) << "Help did not open";
    ASSERT_TRUE(waitFor([&] { return inFrontAndFocused(*help) == true; }, 10s)) << described(*main, *help);

    ASSERT_EQ(kill(game_->pid(), SIGSTOP), 0);
    ASSERT_TRUE(input({"key", "space"}));  // Back! has the focus
    RequestClose(*main);
    ASSERT_EQ(kill(game_->pid(), SIGCONT), 0);

    const auto logged = [&](const std::string& line) {
        return LogSince(gameLog_, std::max<std::streamoff>(logStart, 0)).find(line) != std::string::npos;
    };
    ASSERT_TRUE(waitFor([&] { return shownWindows("--name", "^Help$").empty(); }, 10s)) << "Back! did not close Help";
    ASSERT_TRUE(waitFor([&] { return logged("brawlvex.end: refused the window system's close request"); }, 10s))
        << LogSince(gameLog_, std::max<std::streamoff>(logStart, 0));
    EXPECT_FALSE(game_->wait(Clock::now())) << "the game ended";
    EXPECT_EQ(shownWindows("--name", "^Brawlvex$"), std::vector{main->id});

    RequestClose(*main);
    EXPECT_EQ(game_->wait(Clock::now() + 10s), 0);
    EXPECT_TRUE(logged("brawlvex.end: the main window closed by the window system's close request"))
        << LogSince(gameLog_, std::max<std::streamoff>(logStart, 0));
    game_.reset();
}

// A client area's place on the screen and the frame the window manager put
// around it.
struct Framed {
    QRect client;
    QMargins frame;
    QRect outer() const { return client.marginsAdded(frame); }
};

class OnASmallScreen : public UnderAWindowManager {
protected:
    static void SetUpTestSuite() {
        StartSession("wm-small-", "400x300x24");
        StartWindowManager();
    }

    std::optional<Framed> framed(const Window& window) {
        const CommandResult info = RunCommand({"xwininfo", "-id", window.id}, env_, toolLog_, 5s);
        const auto number = [&](const std::string& label) {
            const auto at = info.output.find(label);
            return at == std::string::npos ? -1 : std::atoi(info.output.c_str() + at + label.size());
        };
        const std::string line = property(window.id, "_NET_FRAME_EXTENTS");
        int left = 0, right = 0, top = 0, bottom = 0;
        const auto eq = line.find('=');
        if (eq == std::string::npos ||
            std::sscanf(line.c_str() + eq + 1, "%d, %d, %d, %d", &left, &right, &top, &bottom) != 4) {
            return std::nullopt;
        }
        return Framed{{number("Absolute upper-left X:"), number("Absolute upper-left Y:"),
                       number("Width:"), number("Height:")},
                      {left, top, right, bottom}};
    }
};

// Both are wider than the screen, so each keeps its frame's left edge at the
// screen's; Help is taller too and keeps its title bar at the top, and About
// moves up just far enough to show its frame whole. The frame is read from the
// window manager: the height of openbox's title bar follows the face that its
// theme's "sans" resolves to (DejaVu Sans gives 20, Nimbus Sans 18).
TEST_F(OnASmallScreen, HelpAndAboutKeepTheirFramesOnTheScreenTitleBarIncluded) {
    const QRect screen(0, 0, 400, 300);
    struct Case {
        const char* key;
        const char* title;
        int clientHeight;  // 4545 and 3270 twips
        bool tallerThanTheScreen;
        int backTop;  // "Back!"'s top edge in the client area
    };
    const Case cases[] = {{"h", "^Help$", 303, true, 256}, {"a", "^About$", 218, false, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const auto main = enterGame();
        ASSERT_TRUE(main) << notEntered_;
        const auto open = openFromHelpMenu(c.key, c.title);
        ASSERT_TRUE(open) << "it did not open";
        std::optional<Framed> placed;
        ASSERT_TRUE(waitFor([&] { return (placed = framed(*open)) && !placed->frame.isNull(); }, 10s));
        const QRect outer = placed->outer();
        EXPECT_EQ(placed->client.height(), c.clientHeight);
        EXPECT_EQ(outer.left(), 0);
        EXPECT_GE(outer.top(), 0) << "the title bar is above the screen";
        if (c.tallerThanTheScreen) {
            EXPECT_EQ(outer.top(), 0) << "frame " << placed->frame.top() << " above";
        } else {
            EXPECT_EQ(outer.bottom(), screen.bottom()) << "not moved up just far enough: frame "
                                                       << placed->frame.top() << " above";
        }
        EXPECT_LE(placed->client.top() + c.backTop + 10, screen.bottom()) << "\"Back!\" is out of reach";
        game_.reset();
    }
}

// Neither fits on this screen. The main window is taller and wider than it and
// keeps its frame's top-left corner, title bar included, at the screen's; the
// start-up window moves up and left only as far as needed: its client area
// against the screen's bottom-right corner, its frame's title bar on the
// screen whatever its height.
TEST_F(OnASmallScreen, TheStartUpAndMainWindowsKeepTheirTitleBarsOnTheScreen) {
    const auto placedOnTheScreen = [this](const Window& window) {
        std::optional<Framed> placed;
        EXPECT_TRUE(waitFor([&] { return (placed = framed(window)) && !placed->frame.isNull(); }, 10s));
        if (placed) {
            EXPECT_GE(placed->outer().left(), 0) << "the frame is left of the screen";
            EXPECT_GE(placed->outer().top(), 0) << "the title bar is above the screen";
        }
        return placed;
    };
    game_ = std::make_unique<Child>(std::vector<std::string>{BRAWLVEX_EXECUTABLE}, env_, gameLog_, false);
    ASSERT_TRUE(game_->started());
    const auto startup = waitForWindow("^Information Center$", 10s);
    ASSERT_TRUE(startup) << "no start-up window; logs in " << BRAWLVEX_E2E_OUTPUT_DIR;
    {
        SCOPED_TRACE("the start-up window");
        const auto placed = placedOnTheScreen(*startup);
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->client, QRect(400 - 186, 300 - 118, 186, 118));  // 2790 x 1770 twips
    }
    game_.reset();

    const auto main = enterGame();
    ASSERT_TRUE(main) << notEntered_;
    SCOPED_TRACE("the main window");
    const auto placed = placedOnTheScreen(*main);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->outer().topLeft(), QPoint(0, 0));
}

}  // namespace
}  // namespace brawlvex::e2e
