// Playing with a gamepad: SDL's virtual pads, through SDL's own event path,
// the game's pad object and the input it gives the windows.
#include <SDL.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "figure_widget.h"
#include "gamepad.h"
#include "pad_input.h"
#include "startup_window.h"
#include "virtual_pad.h"
#include "designed_poses.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

using enum FigureLine;


// A pad with the standard layout that exists only in SDL: plugged in when
// made, unplugged when gone. Each change is pumped as a device's file would.
class VirtualPad {
public:
    // The pad object has seen the new pad by the time the constructor returns, so a test may count
    // pads or press buttons at once. The Gamepad is held by reference and must outlive the pad,
    // which tests ensure by declaring it first.
    explicit VirtualPad(Gamepad& gamepad) : gamepad_(gamepad), joystick_(PlugVirtualPad(gamepad)) {
        EXPECT_NE(joystick_, nullptr) << SDL_GetError();
        // The instance id stays with the device, while its index can shift as other pads come and
        // go. unplug() therefore searches by id.
        id_ = SDL_JoystickInstanceID(joystick_);
        gamepad_.pump();
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    int id() const { return id_; }
    void press(SDL_GameControllerButton button) { setButton(button, SDL_PRESSED); }
    void release(SDL_GameControllerButton button) { setButton(button, SDL_RELEASED); }
    // Two separate pumps, one for each change. Set and cleared before a single pump, the button
    // would look as if it had never moved.
    void click(SDL_GameControllerButton button) {
        press(button);
        release(button);
    }
    // SDL's axes run from -32768 to 32767, with up and left negative.
    void tilt(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        gamepad_.pump();
    }
    // May be called more than once: the joystick pointer is cleared at the end, so a later call,
    // such as the destructor's, returns at once. Buttons still down are not released first, which
    // is what the unplugging tests rely on.
    void unplug() {
        if (!joystick_) return;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
        }
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        // Lets the pad object notice the loss now, before the test's next line looks at the
        // result.
        gamepad_.pump();
    }

private:
    void setButton(SDL_GameControllerButton button, Uint8 state) {
        SDL_JoystickSetVirtualButton(joystick_, button, state);
        gamepad_.pump();
    }

    Gamepad& gamepad_;
    SDL_Joystick* joystick_ = nullptr;
    int id_ = -1;
};

// What the pad object announced, in order.
struct Announced {
    // Records from its construction on, so a pad plugged in earlier leaves no "added" entry. The
    // connections end with `context`, and the lambdas write into this object, so it has to stay
    // where it was made.
    explicit Announced(Gamepad& gamepad) {
        QObject::connect(&gamepad, &Gamepad::padAdded, &context,
                         [this](int, const QString& name) { seen.push_back("added " + name.toStdString()); });
        QObject::connect(&gamepad, &Gamepad::padRemoved, &context, [this](int) { seen.push_back("removed"); });
        QObject::connect(&gamepad, &Gamepad::pressed, &context,
                         [this](int, PadButton b) { seen.push_back("pressed " + std::to_string(int(b))); });
        QObject::connect(&gamepad, &Gamepad::released, &context,
                         [this](int, PadButton b) { seen.push_back("released " + std::to_string(int(b))); });
    }
    QObject context;
    std::vector<std::string> seen;
};

// Spelled exactly as Announced records it, with the button's number, so that expected and seen
// lists compare as plain strings.
std::string Pressed(PadButton b) { return "pressed " + std::to_string(int(b)); }
std::string Released(PadButton b) { return "released " + std::to_string(int(b)); }

// The pad object and its input, as the program makes them.
struct Pads {
    // Declared ahead of the input, which is built on a reference to it and is destroyed first.
    Gamepad gamepad;
    PadInput input{gamepad};
};

// A game played with pads, its polls announced to a recording box.
struct PadGame : Pads {
    QString text(const char* label) const { return game.child<QLabel>(label)->text(); }
    const Figure& drawn() const { return game.child<FigureWidget>("figure")->figure(); }
    // Covers the training button and the four move buttons, so a test can tell that a press has
    // left none of them drawn down.
    bool anyButtonDown() const {
        for (const char* name : {"Command1", "Command3", "supkick", "highpun", "sac"}) {
            if (game.child<QPushButton>(name)->isDown()) return true;
        }
        return false;
    }

    // As a member of the derived struct, the game is made after the pad object and its input and
    // is gone before them.
    OpenGame game;
};

// A game whose polls show real modal boxes.
struct BoxedPadGame : Pads {
    BoxedPadGame() {
        window.show();
        // The pad acts in the active window, so the window has to be active before a test presses
        // anything.
        EXPECT_TRUE(Activate(&window));
    }
    MainWindow window{"Hero"};
};

TEST(GamepadDevices, APadMayBeBehindAReadableEventOrJoystickNodeOnly) {
    struct Case {
        const char* what;
        // A name ending in a slash asks for a folder instead of a file.
        std::vector<const char*> nodes;
        bool padMayBeThere;
    };
    const Case cases[] = {
        {"an empty folder", {}, false},
        {"a mouse's nodes", {"mice", "mouse0"}, false},
        {"an event node", {"mice", "event5"}, true},
        {"a joystick node", {"js0"}, true},
        {"a folder named like a node", {"by-id/"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        for (const QString node : c.nodes) {
            if (node.endsWith('/')) {
                // Makes by-id with an event0 folder inside it, so neither a subfolder nor an event
                // name further down may count as a node.
                ASSERT_TRUE(QDir(folder.path()).mkpath(node + "event0"));
                continue;
            }
            QFile file(folder.filePath(node));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(Gamepad::PadMayBeIn(folder.path()), c.padMayBeThere);
    }
    // A folder that does not exist answers no instead of failing.
    EXPECT_FALSE(Gamepad::PadMayBeIn("/nonexistent/input"));
    // A keyboard's node, as the player finds it; root reads every node.
    if (geteuid() != 0) {
        QTemporaryDir folder;
        QFile keyboard(folder.filePath("event0"));
        ASSERT_TRUE(keyboard.open(QIODevice::WriteOnly));
        // Write permission alone leaves a node that is there under the right name but cannot be
        // read, which must not count as a possible pad.
        ASSERT_TRUE(keyboard.setPermissions(QFile::WriteOwner));
        EXPECT_FALSE(Gamepad::PadMayBeIn(folder.path()));
    }
}

TEST(GamepadDevices, SdlStartsOnceAPadMayBeThereOrWhenAsked) {
    Gamepad gamepad;
    // The expected values are read from the machine itself, so the test holds with or without
    // input devices. The explicit start() below must succeed either way.
    EXPECT_EQ(gamepad.started(), Gamepad::PadMayBeIn("/dev/input"));
    EXPECT_EQ(gamepad.watchesDevices(), QFileInfo::exists("/dev/input"));
    EXPECT_TRUE(gamepad.start());
    EXPECT_TRUE(gamepad.started());
    EXPECT_EQ(gamepad.padCount(), 0);
}

TEST(GamepadDevices, PadsComeAndGoAndAnUnpluggedPadReleasesNothing) {
    Gamepad gamepad;
    Announced announced(gamepad);
    // Held by pointer so that it can be unplugged in the middle of the test while the second pad
    // stays.
    auto first = std::make_unique<VirtualPad>(gamepad);
    VirtualPad second(gamepad);
    EXPECT_EQ(gamepad.padCount(), 2);
    EXPECT_NE(first->id(), second.id());
    first->press(SDL_CONTROLLER_BUTTON_Y);
    first->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    // Y and the D-pad's left are still down here. The list below therefore has "removed" straight
    // after their two presses, and then the second pad's click, which shows that the remaining pad
    // still works.
    first.reset();
    EXPECT_EQ(gamepad.padCount(), 1);
    second.click(SDL_CONTROLLER_BUTTON_A);
    // The player let go of nothing: the held buttons go with the pad, unreleased.
    const std::vector<std::string> expected{
        "added Virtual pad",       "added Virtual pad", Pressed(PadButton::North), Pressed(PadButton::Left),
        "removed", Pressed(PadButton::South),  Released(PadButton::South),
    };
    EXPECT_EQ(announced.seen, expected);
}

TEST(GamepadDevices, EachButtonIsAnnouncedByItsPosition) {
    const std::pair<SDL_GameControllerButton, PadButton> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::South},
        {SDL_CONTROLLER_BUTTON_B, PadButton::East},
        {SDL_CONTROLLER_BUTTON_X, PadButton::West},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    };
    Gamepad gamepad;
    // Plugged in before the recorder is made, so its "added" is not among the recorded entries.
    VirtualPad pad(gamepad);
    Announced announced(gamepad);
    for (const auto& [sdl, expected] : cases) {
        SCOPED_TRACE(int(expected));
        announced.seen.clear();
        pad.click(sdl);
        // The whole list is compared, so a doubled press, a missing release or a second button
        // announced along with the right one fails too.
        EXPECT_EQ(announced.seen, (std::vector{Pressed(expected), Released(expected)}));
    }
    // Buttons the game does not use are not announced.
    announced.seen.clear();
    for (const auto unused : {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_GUIDE,
                              SDL_CONTROLLER_BUTTON_LEFTSTICK}) {
        pad.click(unused);
    }
    EXPECT_TRUE(announced.seen.empty());
}

// The stick leans a direction past half its travel, lets go of it under a
// quarter, and is one direction with the D-pad.
TEST(GamepadDevices, TheLeftStickIsTheDPadWithADeadZone) {
    Gamepad gamepad;
    VirtualPad pad(gamepad);
    Announced announced(gamepad);
    const auto right = Pressed(PadButton::Right), rightGone = Released(PadButton::Right);
    const auto up = Pressed(PadButton::Up), upGone = Released(PadButton::Up);
    const auto left = Pressed(PadButton::Left), leftGone = Released(PadButton::Left);
    const auto down = Pressed(PadButton::Down), downGone = Released(PadButton::Down);
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> announced;
    };
    // The steps build on each other: each begins where the one before left the stick and the
    // D-pad, so their order matters. Between a quarter and half of the travel, about 8192 to
    // 16384, the state stays as it was: 10000 presses nothing at first, yet 12000 keeps a
    // direction that 20000 had pressed. Swinging straight across releases the old direction before
    // pressing the new one. Stick and D-pad share one direction, released when the last of the two
    // lets go.
    const Step steps[] = {
        {"a small lean", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 10000); }, {}},
        {"past half", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 20000); }, {right}},
        {"further", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767); }, {}},
        {"back to a small lean", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 12000); }, {}},
        {"back under a quarter", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 4000); }, {rightGone}},
        {"straight across", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, -32768); }, {left}},
        {"across again", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767); }, {leftGone, right}},
        {"centred", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0); }, {rightGone}},
        {"up", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, -30000); }, {up}},
        {"the D-pad up too", [&] { pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP); }, {}},
        {"the stick let go, the D-pad still up", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, 0); }, {}},
        {"the D-pad let go", [&] { pad.release(SDL_CONTROLLER_BUTTON_DPAD_UP); }, {upGone}},
        {"down", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, 30000); }, {down}},
        {"the right stick moves nothing", [&] { pad.tilt(SDL_CONTROLLER_AXIS_RIGHTX, 32767); }, {}},
        {"the stick back up", [&] { pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, 0); }, {downGone}},
    };
    // The record is emptied before each step, so an empty expected list means that this step
    // announced nothing.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        announced.seen.clear();
        step.act();
        EXPECT_EQ(announced.seen, step.announced);
    }
}

// One row for each face button: the control it works, the pose while it is held, and what the
// labels read after the release.
struct FaceCase {
    const char* what;
    SDL_GameControllerButton button;
    const char* control;
    Figure whileHeld;
    const char* eHealth;  // after one move; "450" twice over would read "400"
    const char* battle;
};

// The enemy starts at 500, so one move leaves 500 - 50 = 450 for Attack! and High Punch, 500 - 200
// = 300 for Sacrifice and 500 - 150 = 350 for Superkick. Sacrifice has no pose of its own, so the
// figure stays at rest while East is held.
TEST(GamepadFaceButtons, EachRunsItsMoveOnceAndPosesOnlyWhileHeld) {
    const FaceCase cases[] = {
        {"South: Attack!", SDL_CONTROLLER_BUTTON_A, "Command3", kKick, "450", "You did 50 Damage!"},
        {"East: Sacrifice", SDL_CONTROLLER_BUTTON_B, "sac", kRest, "300",
         "You did 200 damage! You take 200 in return."},
        {"West: High Punch", SDL_CONTROLLER_BUTTON_X, "highpun", kPunch, "450",
         "You did 50 damage! You take 0 in return."},
        {"North: Superkick", SDL_CONTROLLER_BUTTON_Y, "supkick", kWideKick, "350",
         "You did 150 damage! You take 50 in return."},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game and pad for each row, so that health and scripted draws start afresh.
        PadGame play;
        VirtualPad pad(play.gamepad);
        // An attack of exactly 50 with these two draws; a third draw fails the test.
        play.game.game().state.skill = 99;
        Script(play.game.game(), {0.5f, 0.0f});
        pad.press(c.button);
        EXPECT_EQ(play.drawn(), c.whileHeld);
        EXPECT_TRUE(play.game.child<QPushButton>(c.control)->isDown()) << "drawn pressed";
        EXPECT_EQ(play.text("eHealth"), "500") << "the move runs at the release";
        pad.release(c.button);
        EXPECT_EQ(play.drawn(), kRest);
        EXPECT_FALSE(play.anyButtonDown());
        EXPECT_EQ(play.text("eHealth"), c.eHealth);
        // Just the beginning is compared, so the log may go on after the move's own message.
        EXPECT_TRUE(play.text("battle").startsWith(c.battle)) << play.text("battle").toStdString();
    }
}

TEST(GamepadShoulders, FiftyPressesBringTheSkillBoxOnceTheFiftiethClickIsShown) {
    PadGame play;
    VirtualPad pad(play.gamepad);
    // Stays null until the first press has been looked at, so the pose check below cannot pass on
    // a figure that was never taken.
    const Figure* poseAtPress = nullptr;
    Figure seenAtPress;
    QString counterAtBox;
    // Reads the counter at the moment the box opens. Read after the box has gone, it could not
    // show whether the fiftieth click was on screen in time.
    play.game.box.whileOpen = [&] { counterAtBox = play.text("Label1"); };
    for (int i = 1; i <= 50; ++i) {
        // Odd presses use the right shoulder and even ones the left, 25 each, so both must feed
        // the same counter.
        const auto shoulder = i % 2 ? SDL_CONTROLLER_BUTTON_RIGHTSHOULDER : SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
        pad.press(shoulder);
        if (i == 1) seenAtPress = play.drawn(), poseAtPress = &seenAtPress;
        pad.release(shoulder);
        QCoreApplication::processEvents();  // a player's presses come apart
        if (i == 49) {
            EXPECT_EQ(play.text("Label1"), "49");
            EXPECT_TRUE(play.game.box.shown.empty()) << "a box before the 50th click";
        }
    }
    ASSERT_NE(poseAtPress, nullptr);
    EXPECT_EQ(*poseAtPress, kTraining);
    // The box comes from a poll and not from the release itself, so the test gives it up to two
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !play.game.box.shown.empty(); }, 2000)) << "no skill box";
    EXPECT_EQ(play.game.box.shown, (std::vector<Shown>{{"Your Skill has improved!", "Skill Improvement"}}));
    EXPECT_EQ(counterAtBox, "50");
    EXPECT_EQ(play.drawn(), kRest);
}

// The training button goes down with the first shoulder and comes up with the last. Letting go of
// one while the other is held must not click, so the label still reads its initial "Counter" until
// the second release makes it "1".
TEST(GamepadShoulders, BothHeldHoldTheTrainingButtonDownOnceForOneClick) {
    PadGame play;
    VirtualPad pad(play.gamepad);
    pad.press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    pad.press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    pad.release(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_TRUE(play.game.child<QPushButton>("Command1")->isDown());
    EXPECT_EQ(play.drawn(), kTraining);
    EXPECT_EQ(play.text("Label1"), "Counter");
    pad.release(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(play.text("Label1"), "1");
    EXPECT_EQ(play.drawn(), kRest);
}

// A way to move from the open File menu to the Items menu, leaving the item to be chosen to South.
struct MenuWay {
    const char* what;
    std::function<void(VirtualPad&)> toItems;  // from the File menu to Items
};

TEST(GamepadMenus, StartTheDPadOrStickAndSouthChooseAPotion) {
    const MenuWay ways[] = {
        {"the D-pad", [](VirtualPad& p) { p.click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); }},
        {"the left stick",
         [](VirtualPad& p) {
             // Leaning and centring the stick is one press and one release of a direction, the
             // same as a D-pad click.
             p.tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
             p.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
         }},
        {"right, down and back up",
         [](VirtualPad& p) {
             // Down and up have to cancel out, so that South chooses the same potion as in the
             // other rows.
             p.click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
             p.click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
             p.click(SDL_CONTROLLER_BUTTON_DPAD_UP);
         }},
    };
    for (const MenuWay& way : ways) {
        SCOPED_TRACE(way.what);
        PadGame play;
        VirtualPad pad(play.gamepad);
        ASSERT_EQ(play.text("lblpot"), "2");
        pad.click(SDL_CONTROLLER_BUTTON_START);
        EXPECT_EQ(QApplication::activePopupWidget(), play.game.child<QMenu>("mnuFile"));
        way.toItems(pad);
        EXPECT_EQ(QApplication::activePopupWidget(), play.game.child<QMenu>("mnuItems"));
        pad.click(SDL_CONTROLLER_BUTTON_A);
        // The chosen item may take effect after the click has returned, so the count is waited
        // for: one potion used takes it from 2 to 1.
        EXPECT_TRUE(QTest::qWaitFor([&] { return play.text("lblpot") == "1"; }, 2000)) << play.text("lblpot").toStdString();
        EXPECT_EQ(play.text("yHealth"), "600");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // South is also Attack!, so an untouched enemy at 500 shows that the press went to the
        // menu alone.
        EXPECT_EQ(play.text("eHealth"), "500") << "South chose; it did not attack";
        EXPECT_EQ(play.drawn(), kRest);
    }
}

TEST(GamepadMenus, EastClosesAnOpenMenuAndOnlyTheMenuHearsThePad) {
    PadGame play;
    VirtualPad pad(play.gamepad);
    // A full copy to compare with once the menu has closed, covering both the rules' state and the
    // texts shown.
    const Game before = play.game.game();
    pad.click(SDL_CONTROLLER_BUTTON_START);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // The move buttons are menu keys or nothing while the menu is open.
    for (const auto button : {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
                              SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}) {
        // The figure is checked while the button is still down, since a pose would be gone again
        // after the release.
        pad.press(button);
        EXPECT_EQ(play.drawn(), kRest);
        pad.release(button);
    }
    EXPECT_EQ(QApplication::activePopupWidget(), play.game.child<QMenu>("mnuFile"));
    pad.click(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    EXPECT_EQ(play.game.game().state, before.state);
    EXPECT_EQ(play.game.game().display, before.display);
    // Afterwards the pad plays again.
    pad.click(SDL_CONTROLLER_BUTTON_B);
    // The button that has just closed the menu is Sacrifice again: 500 - 200 = 300.
    EXPECT_EQ(play.text("eHealth"), "300");
}

// One way to bring up a modal window, and the caption of the button that South has to press in it.
struct ModalCase {
    const char* what;
    std::function<void(BoxedPadGame&)> open;
    const char* button;  // the text of the button South presses
};

TEST(GamepadBoxes, SouthClosesAMessageBoxHelpAndAbout) {
    const ModalCase cases[] = {
        {"the level box",
         [](BoxedPadGame& g) {
             g.window.game().display.lblExp = "200";
             Child<QAction>(g.window, "mnuEasier")->trigger();  // a rule, after which the level poll looks
         },
         "OK"},
        {"the skill box",
         [](BoxedPadGame& g) {
             // Stands for 49 clicks at three ticks each, so the click on the next line is the
             // fiftieth and brings the box.
             g.window.game().state.trainTicks = 49 * 3;
             Child<QPushButton>(g.window, "Command1")->click();
         },
         "OK"},
        {"Help", [](BoxedPadGame& g) { Child<QAction>(g.window, "mnuHelp2")->trigger(); }, "Back!"},
        {"About", [](BoxedPadGame& g) { Child<QAction>(g.window, "mnuAbout")->trigger(); }, "Back!"},
    };
    for (const ModalCase& c : cases) {
        SCOPED_TRACE(c.what);
        BoxedPadGame play;
        VirtualPad pad(play.gamepad);
        // The starting values are the failing ones, so a callback that never ran cannot pass for a
        // success.
        bool seen = false, closedBySouth = false, gameMoved = true;
        QString pressedText;  // the text of the button South clicked
        // Has to be set up before the window opens: a modal window can run its own event loop
        // inside the call that opens it, and the presses must happen in there.
        WhenModalOpens([&](QWidget* open) {
            seen = true;
            // Closing may delete the window, and the guarded pointer then turns null instead of
            // dangling.
            QPointer<QWidget> box(open);
            // Taken now and not before opening, because bringing up the box can itself change the
            // game.
            const Game atOpening = play.window.game();
            // What South does not press, the box blocks from the game.
            for (const auto blocked : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
                                       SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_START}) {
                pad.click(blocked);
            }
            gameMoved = !(play.window.game().state == atOpening.state &&
                          play.window.game().display == atOpening.display);
            for (QPushButton* button : open->findChildren<QPushButton*>()) {
                // Connected after the blocked buttons have been tried, so the text recorded is
                // that of South's press. Had one of the others closed the window, the text would
                // be empty and the comparison below would fail.
                QObject::connect(button, &QPushButton::clicked, button, [&pressedText, button] {
                    pressedText = button->text();
                });
            }
            pad.click(SDL_CONTROLLER_BUTTON_A);
            closedBySouth = !box || !box->isVisible();
            if (box && box->isVisible()) box->close();  // so that a failure does not hang the run
        });
        c.open(play);
        // Waits for the window to have both opened and closed, so that one that never appears runs
        // into the limit.
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }, 5000));
        EXPECT_TRUE(closedBySouth);
        // The ampersand marks a keyboard mnemonic and is not part of the visible caption.
        EXPECT_EQ(pressedText.remove('&'), c.button);
        EXPECT_FALSE(gameMoved) << "a pad button reached the blocked window";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Child<FigureWidget>(play.window, "figure")->figure(), kRest);
    }
}

// The pad is read whether or not the game has the focus, so it is the input side that must drop
// the press: no pose, no button drawn down, no menu from Start and no change to the game.
TEST(GamepadFocus, APressWhileNoGameWindowIsActiveDoesNothing) {
    PadGame play;
    VirtualPad pad(play.gamepad);
    const Game before = play.game.game();
    OtherProgram other;
    ASSERT_TRUE(other.activate());
    for (const auto button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
                              SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                              SDL_CONTROLLER_BUTTON_START}) {
        pad.press(button);
        EXPECT_EQ(play.drawn(), kRest);
        EXPECT_FALSE(play.anyButtonDown());
        pad.release(button);
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(play.game.game().state, before.state);
    EXPECT_EQ(play.game.game().display, before.display);
}

TEST(GamepadFocus, APressHeldWhenTheGameLosesTheFocusIsLetGoWithoutAClick) {
    PadGame play;
    VirtualPad pad(play.gamepad);
    const Display before = play.game.game().display;
    // Held down across the change of focus; the check that follows makes sure there is a pose to
    // lose.
    pad.press(SDL_CONTROLLER_BUTTON_Y);
    ASSERT_EQ(play.drawn(), kWideKick);
    OtherProgram other;
    ASSERT_TRUE(other.activate());
    EXPECT_EQ(play.drawn(), kRest);
    EXPECT_FALSE(play.anyButtonDown());
    // The release arrives while another program is active. The press was already dropped, so
    // nothing is left for it to click.
    pad.release(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(play.game.game().display, before) << "no Superkick";
    // Back in the game, the pad plays as before.
    ASSERT_TRUE(Activate(&play.game.window));
    pad.click(SDL_CONTROLLER_BUTTON_Y);
    // One Superkick from the full 500 gives 350; had the dropped press counted as well, less would
    // be left.
    EXPECT_EQ(play.text("eHealth"), "350");
}

TEST(GamepadHotplug, AnUnpluggedPadLetsGoOfWhatItHeldAndNoMoveRuns) {
    struct Case {
        const char* what;
        std::vector<SDL_GameControllerButton> held;
    };
    // The rows cover one button, two buttons on different controls, and two buttons that share one
    // control, where a let-go must not be taken for the last release and so for a click.
    const Case cases[] = {
        {"North: Superkick", {SDL_CONTROLLER_BUTTON_Y}},
        {"South and West: two game buttons", {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X}},
        {"both shoulders: one training click", {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadGame play;
        auto pad = std::make_unique<VirtualPad>(play.gamepad);
        for (const auto button : c.held) pad->press(button);
        // Makes sure that something is held, since otherwise the checks after the unplugging would
        // prove nothing.
        ASSERT_NE(play.drawn(), kRest);
        // Copied while the buttons are down, so any difference later comes from the unplugging.
        const Game before = play.game.game();
        pad.reset();
        EXPECT_EQ(play.gamepad.padCount(), 0);
        EXPECT_EQ(play.drawn(), kRest);
        EXPECT_FALSE(play.anyButtonDown());
        EXPECT_EQ(play.game.game().state, before.state) << "a move ran";
        EXPECT_EQ(play.game.game().display, before.display) << "a move ran";
        // A pad plugged in afterwards plays.
        VirtualPad next(play.gamepad);
        next.press(SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(play.drawn(), kKick);
        next.release(SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(play.drawn(), kRest);
        // The draws are not scripted here, so the damage is left out of the comparison.
        EXPECT_TRUE(play.text("battle").startsWith("You did ")) << "the next pad's Attack!";
    }
}

TEST(GamepadHotplug, AButtonAnotherPadStillHoldsStaysDownForThatPadsRelease) {
    PadGame play;
    auto first = std::make_unique<VirtualPad>(play.gamepad);
    VirtualPad second(play.gamepad);
    first->press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    second.press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    // The first pad's hold ends, but the second still has the training button down. The pose must
    // stay, and the counter must wait for the second pad's release to read "1".
    first.reset();
    EXPECT_EQ(play.drawn(), kTraining);
    EXPECT_TRUE(play.game.child<QPushButton>("Command1")->isDown());
    EXPECT_EQ(play.text("Label1"), "Counter");
    second.release(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(play.text("Label1"), "1");
    EXPECT_EQ(play.drawn(), kRest);
}

TEST(GamepadHotplug, UnpluggedWhileSouthHoldsABoxsButtonTheBoxStaysOpen) {
    BoxedPadGame play;
    auto pad = std::make_unique<VirtualPad>(play.gamepad);
    // The flags carry the results out of the callback and start at the failing values: downAfter
    // begins true, the others false.
    bool seen = false, ready = false, downWhileHeld = false, openAfter = false, downAfter = true;
    WhenModalOpens([&](QWidget* box) {
        seen = true;
        // The pad plays only in the active window, on its focused button.
        ready = QTest::qWaitFor([box] { return QApplication::activeWindow() == box && box->focusWidget(); }, 5000);
        // Null if nothing got the focus in time. The uses below test for that, and the check of
        // `ready` after the box has closed gives the reason.
        auto* ok = qobject_cast<QPushButton*>(box->focusWidget());
        pad->press(SDL_CONTROLLER_BUTTON_A);
        downWhileHeld = ok && ok->isDown();
        // Unplugged from within the box's own callback, with South still down on its button. The
        // button has to come up without a click, since a click would close the box.
        pad.reset();
        openAfter = box->isVisible();
        downAfter = ok && ok->isDown();
        // Nothing else closes the box, and the wait below needs it gone.
        box->close();
    });
    play.window.game().state.trainTicks = 49 * 3;
    Child<QPushButton>(play.window, "Command1")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }, 5000));
    ASSERT_TRUE(ready) << "the box was not active with a focused button";
    EXPECT_TRUE(downWhileHeld);
    EXPECT_TRUE(openAfter) << "the unplug pressed the box's button";
    EXPECT_FALSE(downAfter);
}

TEST(GamepadHotplug, TwoPadsAtOnceBothPlay) {
    PadGame play;
    VirtualPad first(play.gamepad);
    VirtualPad second(play.gamepad);
    ASSERT_EQ(play.gamepad.padCount(), 2);
    first.press(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(play.drawn(), kPunch);
    // A whole click from one pad while the other still holds its own button. Sacrifice runs first,
    // 500 - 200 = 300, and the held High Punch follows at its release, 300 - 50 = 250.
    second.click(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(play.text("eHealth"), "300") << "the second pad's Sacrifice";
    first.release(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(play.text("eHealth"), "250") << "the first pad's High Punch";
    EXPECT_EQ(play.drawn(), kRest);
    // One game button held from both pads clicks once, at the last release.
    first.press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    // Now both pads hold the same game button, so the first release leaves it down and the counter
    // untouched.
    second.press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    first.release(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(play.drawn(), kTraining);
    EXPECT_EQ(play.text("Label1"), "Counter");
    second.release(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(play.text("Label1"), "1");
}

TEST(GamepadStartup, SouthPressesOnToTheGame) {
    Pads pads;
    VirtualPad pad(pads.gamepad);
    // The window may be deleted once the game has opened, and the guarded pointer then reads null.
    QPointer<StartupWindow> startup(new StartupWindow);
    startup->show();
    ASSERT_TRUE(Activate(startup));
    // The typed name is looked for in the game's label below, which ties the window found there to
    // this start.
    QTest::keyClicks(Child(*startup, "txtUser"), "Hero");
    pad.click(SDL_CONTROLLER_BUTTON_A);
    MainWindow* game = nullptr;
    // The startup window does not hand the game back to the test, so it is looked up among the
    // application's top-level windows.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget)) game = window;
    }
    ASSERT_NE(game, nullptr) << "no game";
    EXPECT_EQ(Child<QLabel>(*game, "lblname")->text(), "Hero");
    // The test ends the game it found, so that its window is not left over for later tests.
    delete game;
    delete startup;  // a no-op once the game has discarded it
    FlushDeletes();
}

}  // namespace
}  // namespace brawlvex::testing
