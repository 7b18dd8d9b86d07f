// The real brawlvex executable on a private X server, with no window manager,
// played through real X input events and judged by what reaches the screen.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "x_client_test.h"

namespace brawlvex::e2e {
namespace {

using namespace std::chrono_literals;

const std::string kOutputDir = BRAWLVEX_E2E_OUTPUT_DIR;

// The game is laid out in twips from the top-left corner of a window's client
// area; 15 twips make a pixel on the 96 dpi screen.
constexpr int Px(int twips) { return (twips * 2 + 15) / 30; }

struct ClientArea {
    QPoint origin;  // on the screen
    QSize size;
    QPoint at(int x, int y) const { return origin + QPoint(Px(x), Px(y)); }
    QRect box(int x, int y, int width, int height) const {
        return {at(x, y), QSize(Px(width), Px(height))};
    }
};

const ClientArea kStartup{{Px(3945), Px(3000)}, {Px(2790), Px(1770)}};  // (263, 200) 186 x 118
const ClientArea kMain{{Px(1065), Px(1710)}, {Px(8340), Px(6720)}};     // (71, 114) 556 x 448

constexpr QRgb kStartupBackground = 0xFFE0C0;
constexpr QRgb kBackground = 0xFFFFC0;
constexpr QRgb kBlack = 0x000000;

// The controls and places the test looks at, in twips.
const QRect kNameBox = kStartup.box(360, 600, 2055, 375);
const QRect kEnterButton = kStartup.box(240, 1320, 2415, 375);
const QRect kAttackButton = kMain.box(240, 5880, 1215, 495);
const QRect kBattleLog = kMain.box(1560, 5760, 1935, 855);
const QRect kPlayerName = kMain.box(1680, 2520, 1020, 195);
const QRect kPlayerHealth = kMain.box(1800, 2880, 330, 195);
const QPoint kBackLeg = kMain.at(1920, 5220);  // halfway along linedis, hip to foot
const QPoint kKickLeg = kMain.at(2820, 4620);  // halfway along attackline, clear of the Lion
// The battle log's second line of text, below the first.
const QRect kLogSecondLine = kBattleLog.adjusted(2, 14, -2, 28 - kBattleLog.height());

std::string Hex(QRgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFFu);
    return text;
}

std::string Describe(QPoint p) {
    return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
}

bool IsDark(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }

struct Shot {
    QImage image;
    std::string path;

    QRgb at(QPoint p) const { return image.valid(p) ? image.pixel(p) & 0xFFFFFFu : 0xFF000000u; }
    int count(const QRect& area, const std::function<bool(QRgb)>& match) const {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) found += match(at({x, y})) ? 1 : 0;
        }
        return found;
    }
    bool sameIn(const Shot& other, const QRect& area) const {
        return image.copy(area) == other.image.copy(area);
    }
};

::testing::AssertionResult Shows(const Shot& shot, QPoint p, QRgb colour, const std::string& what) {
    const QRgb got = shot.at(p);
    if (got == colour) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " at " << Describe(p) << " is " << Hex(got)
                                         << ", not " << Hex(colour) << "; screenshot " << shot.path;
}

// Whether /dev/input holds an event or joystick node this process can read,
// behind which a pad may be.
bool ReadableInputNode() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/input", error)) {
        const std::string name = entry.path().filename().string();
        if ((name.starts_with("event") || name.starts_with("js")) && access(entry.path().c_str(), R_OK) == 0) {
            return true;
        }
    }
    return false;
}

// The path of the first library mapped into process `pid` whose path holds
// `name`, or "".
std::string MappedLibrary(pid_t pid, const std::string& name) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(name) != std::string::npos) return line.substr(line.find('/'));
    }
    return "";
}

class RealProgram : public XClientTest {
protected:
    static void SetUpTestSuite() { StartSession(""); }

    bool waitUntilGone(const std::string& title, std::chrono::seconds limit) {
        return waitFor([&] { return shownWindows("--name", title).empty(); }, limit);
    }

    Shot grab(const std::string& name) {
        const Shot shot{grabScreen(), OutputFile(name + ".png")};
        shot.image.save(QString::fromStdString(shot.path));
        return shot;
    }

    // The screen once it satisfies `ready`, or as it stands when `limit` has
    // passed; saved under `name` either way.
    Shot waitForScreen(const std::string& name, const std::function<bool(const Shot&)>& ready,
                       std::chrono::milliseconds limit) {
        const auto deadline = Clock::now() + limit;
        for (;;) {
            const Shot shot{grabScreen(), OutputFile(name + ".png")};
            if (ready(shot) || Clock::now() >= deadline) {
                shot.image.save(QString::fromStdString(shot.path));
                return shot;
            }
            std::this_thread::sleep_for(30ms);
        }
    }
};

TEST_F(RealProgram, NameAttackAndExitFromTheFileMenu) {
    SCOPED_TRACE("screenshots and logs are in " + kOutputDir);
    Child game({BRAWLVEX_EXECUTABLE}, env_, gameLog_, false);
    ASSERT_TRUE(game.started()) << "could not start " << BRAWLVEX_EXECUTABLE;

    // The start-up window, in its place with its client area's size.
    const auto startup = waitForWindow("^Information Center$", 10s);
    ASSERT_TRUE(startup) << "no start-up window within 10 s; screenshot " << grab("no-startup").path
                         << ", the program's output in " << gameLog_;
    EXPECT_EQ(startup->rect, QRect(kStartup.origin, kStartup.size));
    const Shot asked = waitForScreen(
        "1-startup", [](const Shot& s) { return s.at(kStartup.at(30, 30)) == kStartupBackground; },
        5s);
    EXPECT_TRUE(Shows(asked, kStartup.at(30, 30), kStartupBackground, "the start-up window's background"));

    // A name typed into the box, then "On To The Game!".
    ASSERT_TRUE(click(kNameBox.center()));
    ASSERT_TRUE(input({"type", "--delay", "30", "Aria"}));
    ASSERT_TRUE(click(kEnterButton.center()));

    const auto main = waitForWindow("^Brawlvex$", 10s);
    ASSERT_TRUE(main) << "no main window within 10 s of the click; screenshot "
                      << grab("no-main-window").path;
    EXPECT_TRUE(waitUntilGone("^Information Center$", 10s)) << "the start-up window is still shown";
    // No pad can be behind a node this process cannot read: the game has not
    // loaded SDL for one.
    if (!ReadableInputNode()) {
        EXPECT_EQ(MappedLibrary(game.pid(), "libSDL2"), "") << "SDL is loaded with no pad to be had";
    }
    // The menu bar sits above the client area, inside the window.
    const int menuBar = main->rect.height() - kMain.size.height();
    EXPECT_GT(menuBar, 0) << "no room for the menu bar";
    EXPECT_EQ(QRect(main->rect.left(), main->rect.top() + menuBar, main->rect.width(),
                    main->rect.height() - menuBar),
              QRect(kMain.origin, kMain.size))
        << "the main window's client area; the window is at " << Describe(main->rect.topLeft())
        << " size " << main->rect.width() << " x " << main->rect.height();

    const QPoint head = kMain.at(2167, 3667);  // the centre of the head's box
    const Shot opened = waitForScreen("2-main", [&](const Shot& s) { return s.at(head) == 0xFF0000; }, 10s);
    struct Place {
        const char* what;
        QPoint at;
        QRgb colour;
    };
    const Place places[] = {
        {"the head's centre", head, 0xFF0000},
        {"the client area's top-left corner", kMain.at(0, 0), kBackground},
        {"the background between the training button and the counter", kMain.at(3500, 1800), kBackground},
        {"the background left of the status panel", kMain.at(5700, 1500), kBackground},
        {"the background inside the status panel, below the inventory", kMain.at(7000, 6200), kBackground},
        {"the counter Label1's fill", kMain.at(3855, 615), 0x00FF00},
        {"the back leg at rest", kBackLeg, kBlack},
        {"the place of the hidden kick leg", kKickLeg, kBackground},
    };
    for (const Place& place : places) EXPECT_TRUE(Shows(opened, place.at, place.colour, place.what));
    EXPECT_NE(opened.at(kMain.origin - QPoint(0, 1)), kBackground)
        << "the background reaches above the client area's top edge; screenshot " << opened.path;

    // The Attack! button's face, between its bevel and its centred caption.
    const QRect face(kAttackButton.left() + 4, kAttackButton.top() + 4, kAttackButton.width() / 5,
                     kAttackButton.height() - 8);
    const int facePixels = face.width() * face.height();
    EXPECT_GE(opened.count(face, [](QRgb c) { return c == 0xC0C0FF; }) * 2, facePixels)
        << "the Attack! button's face is not #C0C0FF: " << Hex(opened.at(face.topLeft())) << " at "
        << Describe(face.topLeft()) << ", " << Hex(opened.at(face.bottomLeft())) << " at "
        << Describe(face.bottomLeft()) << "; screenshot " << opened.path;

    // The typed name stands where "Your Health" was.
    EXPECT_GT(opened.count(kPlayerName, IsDark), 0) << "lblname shows no name; screenshot " << opened.path;
    EXPECT_GT(opened.count(kPlayerName, [](QRgb c) { return c == 0xFFFF80; }), 0)
        << "lblname's fill is missing; screenshot " << opened.path;
    EXPECT_EQ(opened.count(kLogSecondLine, IsDark), 0)
        << "the battle log has a second line before any attack; screenshot " << opened.path;

    // Holding the Attack! button down kicks; the attack itself waits for the release.
    const QPoint attack = kAttackButton.center();
    ASSERT_TRUE(input({"mousemove", std::to_string(attack.x()), std::to_string(attack.y()), "mousedown", "1"}));
    const Shot held = waitForScreen("3-attack-held", [](const Shot& s) { return s.at(kKickLeg) == kBlack; }, 10s);
    EXPECT_TRUE(Shows(held, kKickLeg, kBlack, "the kick leg while Attack! is held"));
    EXPECT_TRUE(Shows(held, kBackLeg, kBackground, "the back leg's place while Attack! is held"));
    EXPECT_TRUE(held.sameIn(opened, kBattleLog)) << "the battle log changed on the press; screenshot " << held.path;

    ASSERT_TRUE(input({"mouseup", "1"}));
    const Shot attacked = waitForScreen(
        "4-after-attack", [](const Shot& s) { return s.count(kLogSecondLine, IsDark) > 0; }, 10s);
    EXPECT_GT(attacked.count(kLogSecondLine, IsDark), 0)
        << "the battle log does not show the two hits on two lines; screenshot " << attacked.path;
    EXPECT_FALSE(attacked.sameIn(opened, kPlayerHealth))
        << "yHealth looks as before, yet the Lion always hits; screenshot " << attacked.path;
    EXPECT_TRUE(Shows(attacked, kBackLeg, kBlack, "the back leg after the release"));
    EXPECT_TRUE(Shows(attacked, kKickLeg, kBackground, "the kick leg's place after the release"));

    // File, then its access key E for Exit: the run ends at once, and well.
    const auto menus = shownWindows("--class", "^brawlvex$").size();
    ASSERT_TRUE(click({main->rect.left() + 18, main->rect.top() + menuBar / 2}));
    const auto deadline = Clock::now() + 10s;
    while (shownWindows("--class", "^brawlvex$").size() <= menus && Clock::now() < deadline) {
        std::this_thread::sleep_for(30ms);
    }
    const Shot menu = grab("5-file-menu");
    ASSERT_GT(shownWindows("--class", "^brawlvex$").size(), menus)
        << "the File menu did not open; screenshot " << menu.path;
    ASSERT_TRUE(input({"key", "e"}));
    const auto status = game.wait(Clock::now() + 5s);
    ASSERT_TRUE(status) << "still running 5 s after File > Exit; screenshot " << grab("6-after-exit").path;
    EXPECT_EQ(*status, 0) << "the program's output is in " << gameLog_;
}

// The training area: the counter Label1 with room for the widths its texts
// take, a place that only the button's large look covers, and places inside
// both looks.
const QRect kCounter = kMain.box(3840 - 150, 600 - 60, 1500, 420);
const QPoint kLargeLookOnly = kMain.at(240 + 2500, 240 + 1500);
// Inside the bevel and the dotted focus frame, which the button shows once it
// has the keyboard focus; at 4 px in, a dot of that frame was read as the face.
const QPoint kTrainFace = kMain.at(240, 240) + QPoint(12, 12);
const QPoint kTrainPress = kMain.at(240, 240) + QPoint(24, 30);
// Halfway along an arm line at rest (Lined1) and two of the training pose's.
const QPoint kRestArm = kMain.at(2340, 4140);
const QPoint kTrainArms[] = {kMain.at(1980, 4080), kMain.at(1920, 4380)};

class TrainingBurst : public RealProgram {
protected:
    // The main window, after the start-up window has taken a name.
    std::optional<Window> enterGame(const std::string& name) {
        if (!waitForWindow("^Information Center$", 10s)) return std::nullopt;
        waitForScreen("burst-startup",
                      [](const Shot& s) { return s.at(kStartup.at(30, 30)) == kStartupBackground; }, 5s);
        if (!click(kNameBox.center()) || !input({"type", "--delay", "30", name}) ||
            !click(kEnterButton.center())) {
            return std::nullopt;
        }
        return waitForWindow("^Brawlvex$", 10s);
    }

    // The screen once the training pose shows, held by a press on the training
    // button: input comes in order, so every click before the press has been
    // handled and drawn. The press ends off the button, which clicks nothing.
    Shot heldTraining(const std::string& name) {
        EXPECT_TRUE(input({"mousemove", std::to_string(kTrainPress.x()), std::to_string(kTrainPress.y()),
                           "mousedown", "1"}));
        const Shot shot = waitForScreen(name, [](const Shot& s) { return s.at(kTrainArms[0]) == kBlack; }, 5s);
        const QPoint away = kMain.at(3500, 1800);
        EXPECT_TRUE(input({"mousemove", std::to_string(away.x()), std::to_string(away.y()), "mouseup", "1"}));
        EXPECT_TRUE(Shows(waitForScreen(name + "-released",
                                        [](const Shot& s) { return s.at(kRestArm) == kBlack; }, 5s),
                          kRestArm, kBlack, "the arm at rest after the release off the button"));
        return shot;
    }

    // Opens the File menu and chooses the item with the access key `key`.
    ::testing::AssertionResult chooseFromFile(const Window& main, const std::string& key) {
        const int menuBar = main.rect.height() - kMain.size.height();
        const auto menus = shownWindows("--class", "^brawlvex$").size();
        if (!click({main.rect.left() + 18, main.rect.top() + menuBar / 2})) {
            return ::testing::AssertionFailure() << "could not click the File menu";
        }
        const auto deadline = Clock::now() + 10s;
        while (shownWindows("--class", "^brawlvex$").size() <= menus) {
            if (Clock::now() >= deadline) {
                return ::testing::AssertionFailure() << "the File menu did not open; screenshot "
                                                     << grab("burst-no-file-menu").path;
            }
            std::this_thread::sleep_for(30ms);
        }
        return input({"key", key});
    }

    ::testing::AssertionResult clickTraining(int times, int delayMs) {
        return input({"mousemove", std::to_string(kTrainPress.x()), std::to_string(kTrainPress.y()), "click",
                      "--repeat", std::to_string(times), "--delay", std::to_string(delayMs), "1"});
    }
};

// Sixty real clicks as fast as X takes them: the improvement box comes at the
// fiftieth, over a window that already shows "50", the training button's
// small look and the figure at rest; the clicks after it are taken by the box.
TEST_F(TrainingBurst, BringsTheBoxAtFiftyOverTheShownClick) {
    SCOPED_TRACE("screenshots and logs are in " + kOutputDir);
    Child game({BRAWLVEX_EXECUTABLE}, env_, gameLog_, false);
    ASSERT_TRUE(game.started()) << "could not start " << BRAWLVEX_EXECUTABLE;
    const auto main = enterGame("Aria");
    ASSERT_TRUE(main) << "no main window; screenshot " << grab("burst-no-main").path;
    const Shot opened = waitForScreen("burst-1-main", [](const Shot& s) { return s.at(kRestArm) == kBlack; }, 10s);
    ASSERT_TRUE(Shows(opened, kRestArm, kBlack, "the arm at rest"));

    ASSERT_TRUE(clickTraining(60, 1));
    const auto box = waitForWindow("^Skill Improvement$", 10s);
    const Shot atBox = grab("burst-2-box");
    ASSERT_TRUE(box) << "no improvement box after 60 clicks; screenshot " << atBox.path;
    for (const QPoint p : {kCounter.topLeft(), kCounter.bottomRight(), kLargeLookOnly, kTrainFace,
                           kRestArm, kTrainArms[0], kTrainArms[1]}) {
        ASSERT_FALSE(box->rect.contains(p)) << "the box covers " << Describe(p) << "; screenshot " << atBox.path;
    }
    EXPECT_TRUE(Shows(atBox, kLargeLookOnly, kBackground, "the place the large look would cover"));
    EXPECT_TRUE(Shows(atBox, kTrainFace, 0xFF0000, "the training button's face"));
    EXPECT_TRUE(Shows(atBox, kRestArm, kBlack, "the arm at rest"));
    for (const QPoint arm : kTrainArms) EXPECT_TRUE(Shows(atBox, arm, kBackground, "a training arm's place"));

    ASSERT_TRUE(input({"key", "Return"}));
    ASSERT_TRUE(waitUntilGone("^Skill Improvement$", 5s)) << "the box is still open; screenshot "
                                                         << grab("burst-3-box-open").path;
    const Shot afterBox = heldTraining("burst-3-after-box");
    EXPECT_TRUE(afterBox.sameIn(atBox, kCounter))
        << "the count changed after the box; screenshots " << atBox.path << ", " << afterBox.path;
    EXPECT_TRUE(shownWindows("--name", "^Skill Improvement$").empty()) << "a second box";

    // What "49" and "50" look like, counted slowly after a Restart: the next
    // improvement is then at 100, so no box comes.
    ASSERT_TRUE(chooseFromFile(*main, "r"));
    ASSERT_TRUE(clickTraining(49, 20));
    const Shot at49 = heldTraining("burst-4-at-49");
    ASSERT_TRUE(clickTraining(1, 20));
    const Shot at50 = heldTraining("burst-5-at-50");
    ASSERT_FALSE(at49.sameIn(at50, kCounter)) << "49 and 50 look the same; screenshots " << at49.path
                                              << ", " << at50.path;
    EXPECT_TRUE(atBox.sameIn(at50, kCounter))
        << "the counter under the box does not read 50; screenshots " << atBox.path << ", " << at50.path;
}

}  // namespace
}  // namespace brawlvex::e2e
