// The real program under openbox, which raises and focuses the window that is
// clicked, as most window managers do: Help, About and the rules' boxes stay in
// front of the main window they block, and minimising Help or About never
// leaves the main window shown alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "x_client_test.h"

namespace brawlvex::e2e {
namespace {

using namespace std::chrono_literals;

// The game is laid out in twips from the top-left corner of a window's client
// area; 15 twips make a pixel on the 96 dpi screen. The window manager keeps
// each client area where the game puts it and draws its frame around it.
constexpr int Px(int twips) { return (twips * 2 + 15) / 30; }
QPoint At(QPoint origin, int x, int y) { return origin + QPoint(Px(x), Px(y)); }

const QPoint kStartup = At({}, 3945, 3000);
const QPoint kNameBox = At(kStartup, 360 + 1000, 600 + 180);
const QPoint kEnterButton = At(kStartup, 240 + 1200, 1320 + 180);
const QPoint kMain = At({}, 1065, 1710);
// The training button's left end, which neither Help, About nor a box covers.
const QPoint kTrainingButton = At(kMain, 240, 240) + QPoint(8, 30);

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

    // The main window, once the game has started and taken a name.
    std::optional<Window> enterGame() {
        game_ = std::make_unique<Child>(std::vector<std::string>{BRAWLVEX_EXECUTABLE}, env_, gameLog_, false);
        if (!game_->started() || !waitForWindow("^Information Center$", 10s)) return std::nullopt;
        if (!click(kNameBox) || !input({"type", "--delay", "30", "Aria"}) || !click(kEnterButton)) {
            return std::nullopt;
        }
        auto main = waitForWindow("^Brawlvex$", 10s);
        if (main && !waitFor([&] { return active() == Id(*main); }, 5s)) return std::nullopt;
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
    bool inFrontAndFocused(const Window& window) {
        return active() == Id(window) && topmost() == Id(window) && !minimised(window);
    }

    // What the window manager says, for a failure's message.
    std::string described(const Window& main, const Window& other) {
        const auto state = [this](const Window& w) {
            return std::string(minimised(w) ? "minimised" : "shown");
        };
        return "main window " + main.id + " " + state(main) + ", " + other.id + " " + state(other) +
               "; " + property("root", "_NET_ACTIVE_WINDOW") + property("root", "_NET_CLIENT_LIST_STACKING");
    }

    std::unique_ptr<Child> game_;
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
        ASSERT_TRUE(main) << "no main window; logs in " << BRAWLVEX_E2E_OUTPUT_DIR;
        std::optional<Window> blocker;
        if (c.openKey) {
            blocker = openFromHelpMenu(c.openKey, c.title);
        } else {
            ASSERT_TRUE(input({"mousemove", std::to_string(kTrainingButton.x()),
                               std::to_string(kTrainingButton.y()), "click", "--repeat", "50", "--delay",
                               "5", "1"}));
            blocker = waitForWindow(c.title, 10s);
        }
        ASSERT_TRUE(blocker) << "it did not open";
        EXPECT_EQ(Ids(property(blocker->id, "WM_TRANSIENT_FOR")), std::vector{Id(*main)})
            << "not stated as the main window's transient";
        ASSERT_TRUE(waitFor([&] { return inFrontAndFocused(*blocker); }, 5s)) << described(*main, *blocker);

        ASSERT_TRUE(click(kTrainingButton));
        // The window manager raises and focuses what is clicked at once: a
        // second is ample for it to get that wrong.
        EXPECT_FALSE(waitFor([&] { return !inFrontAndFocused(*blocker); }, 1s))
            << "the main window came in front: " << described(*main, *blocker);

        // Its focused button closes it, and the main window takes over.
        ASSERT_TRUE(input({"key", "space"}));
        EXPECT_TRUE(waitFor([&] { return shownWindows("--name", c.title).empty() && active() == Id(*main); }, 5s))
            << described(*main, *blocker);
        game_.reset();
    }
}

TEST_F(UnderAWindowManager, MinimisingHelpOrAboutNeverLeavesTheMainWindowShownAlone) {
    const std::pair<const char*, const char*> windows[] = {{"h", "^Help$"}, {"a", "^About$"}};
    for (const auto& [key, title] : windows) {
        SCOPED_TRACE(title);
        const auto main = enterGame();
        ASSERT_TRUE(main) << "no main window; logs in " << BRAWLVEX_E2E_OUTPUT_DIR;
        const auto open = openFromHelpMenu(key, title);
        ASSERT_TRUE(open) << "it did not open";
        ASSERT_TRUE(waitFor([&] { return inFrontAndFocused(*open); }, 5s)) << described(*main, *open);

        ASSERT_TRUE(input({"windowminimize", open->id}));
        ASSERT_TRUE(waitFor([&] { return minimised(*open); }, 5s)) << described(*main, *open);
        EXPECT_TRUE(waitFor([&] { return minimised(*main); }, 5s))
            << "the main window is shown alone: " << described(*main, *open);

        // From a window list or a taskbar: the main window comes back with the
        // window that blocks it, which has the focus.
        ASSERT_TRUE(input({"windowactivate", main->id}));
        EXPECT_TRUE(waitFor([&] { return !minimised(*main) && inFrontAndFocused(*open); }, 5s))
            << described(*main, *open);

        ASSERT_TRUE(input({"key", "space"}));
        EXPECT_TRUE(waitFor([&] { return shownWindows("--name", title).empty() && active() == Id(*main); }, 5s))
            << described(*main, *open);
        game_.reset();
    }
}

}  // namespace
}  // namespace brawlvex::e2e
