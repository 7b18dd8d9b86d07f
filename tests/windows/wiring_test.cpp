// Which event runs what: clicks, presses, releases, key presses and menu items.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "figure_widget.h"
#include "designed_poses.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

using enum FigureLine;

// Drives the game's main window with simulated input and compares the labels, the drawn figure and
// the underlying game state with fixed expectations. Most tests walk a table of cases and build a
// new game for each row, so counters and health from one row cannot reach the next. Some inputs go
// straight to a widget through Press, Release and SendKey, while the modal-box tests use
// SystemMouse on a BoxedGame, where an open box can block the window. Those tests must arm their
// WhenModalOpens callback before the box can appear, because the callback is what closes it.
QString Text(const OpenGame& game, const char* label) { return game.child<QLabel>(label)->text(); }

// The figure as the window draws it.
const Figure& Drawn(const OpenGame& game) { return game.child<FigureWidget>("figure")->figure(); }


struct ClickCase {
    const char* button;
    const char* label;
    QString shows;  // the label's text after the click; a trailing "*" matches any end
};

// Compares the exact message where the rule gives a fixed result. The attack on Command3 depends
// on rolls, so only its opening words are compared: "You did *" loses its star through chopped(1),
// and the label must start with "You did ".
TEST(Clicks, EachButtonRunsItsRule) {
    const ClickCase cases[] = {
        {"Command1", "Label1", "1"},
        {"Command3", "battle", "You did *"},
        {"supkick", "battle", "You did 150 damage! You take 50 in return."},
        {"highpun", "battle", "You did 50 damage! You take 0 in return."},
        {"sac", "battle", "You did 200 damage! You take 200 in return."},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.button);
        OpenGame game;
        QTest::mouseClick(game.child(c.button), Qt::LeftButton);
        if (c.shows.endsWith('*')) {
            EXPECT_TRUE(Text(game, c.label).startsWith(c.shows.chopped(1))) << Text(game, c.label).toStdString();
        } else {
            EXPECT_EQ(Text(game, c.label), c.shows);
        }
        // A click is a press and a release, so the pose set by the press must already be gone when
        // mouseClick returns.
        EXPECT_EQ(Drawn(game), kRest) << "the release ends every pose";
    }
}

// A QPushButton emits clicked for the left button only, so these clicks may move the figure but
// must leave the rules alone. All five buttons are tried on one game, and the state and display
// are compared with a copy taken beforehand, so a change from any of them shows at the end.
TEST(Clicks, OtherMouseButtonsPoseButClickNothing) {
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        OpenGame game;
        const Game before = game.game();
        for (const char* name : {"Command1", "Command3", "supkick", "highpun", "sac"}) {
            QTest::mouseClick(game.child(name), button);
        }
        EXPECT_EQ(game.game().state, before.state);
        EXPECT_EQ(game.game().display, before.display);
    }
}

TEST(Clicks, SpaceOnTheFocusedButtonClicksIt) {
    OpenGame game;
    QTest::keyClick(game.child("Command1"), Qt::Key_Space);
    EXPECT_EQ(Text(game, "Label1"), "1");
}

// The figure expected while the button is held. The row for sac expects kRest because its press
// has no pose of its own.
struct PressCase {
    const char* button;
    Figure pressed;
};

const PressCase kPresses[] = {
    {"Command1", kTraining}, {"Command3", kKick}, {"supkick", kWideKick},
    {"highpun", kPunch},     {"sac", kRest},
};

// Posing hangs on press and release rather than on clicked, so the right and middle buttons must
// pose exactly as the left one does. Five buttons times three mouse buttons gives fifteen separate
// games.
TEST(Presses, AnyMouseButtonPosesUntilTheRelease) {
    for (const PressCase& c : kPresses) {
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(std::string(c.button) + " with button " + std::to_string(button));
            OpenGame game;
            QWidget* target = game.child(c.button);
            Press(target, button);
            EXPECT_EQ(Drawn(game), c.pressed);
            Release(target, button);
            EXPECT_EQ(Drawn(game), kRest);
        }
    }
}

// Qt delivers the second press of a double click as a double-click event, which a handler for
// plain presses alone would miss. The figure must therefore be posed again after the second press,
// and must rest again after the second release.
TEST(Presses, TheSecondPressOfADoubleClickPosesToo) {
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.button);
        OpenGame game;
        QWidget* target = game.child(c.button);
        SystemMouse mouse;
        mouse.press(target);
        mouse.release(target);
        mouse.press(target, 20);  // Qt adds the double click
        EXPECT_EQ(Drawn(game), c.pressed);
        mouse.release(target);
        EXPECT_EQ(Drawn(game), kRest);
    }
}

// A game whose polls show real modal boxes, as a player gets them.
struct BoxedGame {
    BoxedGame() {
        window.show();
        // EXPECT rather than ASSERT, since a GoogleTest ASSERT returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(Activate(&window));
    }
    QWidget* child(const char* name) const { return Child(window, name); }

    MainWindow window{"Hero"};
    SystemMouse mouse;
};

// Closes whatever modal window opens next, once the mouse button held on
// `button` has been let go over the window it blocks.
void ReleasedWhileOpen(BoxedGame& game, const char* button) {
    // Only arms the callback, so call it before the box can open. The game is captured by
    // reference and must outlive the callback. The release has to come before close(): sent
    // afterwards, it would reach the button in the normal way and the test would prove nothing.
    WhenModalOpens([&game, button](QWidget* open) {
        game.mouse.release(game.child(button));
        open->close();
    });
}

// A box or a window of the game that opens while a button is held takes the
// release: once it has closed, that button and the pose of its press are at
// rest all the same, and stay so.
TEST(TakenReleases, LetGoOfTheButtonHeldAndItsPose) {
    struct Case {
        const char* what;
        std::function<void(BoxedGame&)> act;
        const char* label;
        QString shows;  // the label's text afterwards
    };
    const Case cases[] = {
        {"a double click on the 50th training click, its second press bringing the box",
         [](BoxedGame& g) {
             // 49 full clicks, then one more press and release, make the 50th. The second press of
             // the double click is the one during which the box opens, and it must not count as
             // training, so the label stays at "50".
             for (int i = 0; i < 49; ++i) g.mouse.click(g.child("Command1"));
             ReleasedWhileOpen(g, "Command1");
             g.mouse.press(g.child("Command1"));
             g.mouse.release(g.child("Command1"));
             g.mouse.press(g.child("Command1"), 20);  // the box opens and closes meanwhile
         },
         "Label1", "50"},
        {"Attack! held while the level box opens",
         [](BoxedGame& g) {
             g.mouse.press(g.child("Command3"));
             g.window.game().display.lblExp = "200";
        Child<QAction>(g.window, "mnuEasier")->trigger();  // a rule, after which the level poll looks
             ReleasedWhileOpen(g, "Command3");
             // The level box comes from a poll and not from the menu item itself, so the event
             // loop has to run until the level label changes. The callback armed just before
             // closes the box during this wait.
             EXPECT_TRUE(QTest::qWaitFor([&g] { return Child<QLabel>(g.window, "lblLevel")->text() == "2"; }, 2000));
         },
         "lblLevel", "2"},
        {"High Punch held while Help opens",
         [](BoxedGame& g) {
             g.mouse.press(g.child("highpun"));
             // Armed before the menu item is triggered, so that the callback is already waiting
             // when the window opens.
             ReleasedWhileOpen(g, "highpun");
             Child<QAction>(g.window, "mnuHelp2")->trigger();
             EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 2000));
         },
         "battle", "Battle Log"},
        {"Superkick held while About opens",
         [](BoxedGame& g) {
             g.mouse.press(g.child("supkick"));
             ReleasedWhileOpen(g, "supkick");
             Child<QAction>(g.window, "mnuAbout")->trigger();
             EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 2000));
         },
         "battle", "Battle Log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxedGame game;
        c.act(game);
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "the box is still open";
        // Delivers whatever was still queued when the box closed, so a late event that posed the
        // figure or pressed a button again would be caught by the checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(Child<FigureWidget>(game.window, "figure")->figure(), kRest);
        // Looks at all five buttons and not just the one held, so a release credited to the wrong
        // button is noticed too.
        for (const char* name : {"Command1", "Command3", "supkick", "highpun", "sac"}) {
            EXPECT_FALSE(Child<QPushButton>(game.window, name)->isDown()) << name << " drawn pressed";
        }
        EXPECT_EQ(Child<QLabel>(game.window, c.label)->text(), c.shows);
        // The next click poses and rests as ever.
        game.mouse.press(game.child("Command3"));
        EXPECT_EQ(Child<FigureWidget>(game.window, "figure")->figure(), kKick);
        game.mouse.release(game.child("Command3"));
        EXPECT_EQ(Child<FigureWidget>(game.window, "figure")->figure(), kRest);
    }
}

// Closes whatever modal window opens next, after `meanwhile`, and tells when
// it has.
std::shared_ptr<bool> ClosedWhenOpen(std::function<void()> meanwhile = {}) {
    // The flag is shared because both the waiting callback and the caller need it, and the
    // callback may run after this function has returned. It turns true only after close() has been
    // called.
    auto closed = std::make_shared<bool>(false);
    WhenModalOpens([closed, meanwhile = std::move(meanwhile)](QWidget* open) {
        // The default argument is an empty function, and calling an empty std::function throws.
        if (meanwhile) meanwhile();
        open->close();
        *closed = true;
    });
    return closed;
}

// Waits up to five seconds and returns false on timeout. The flag alone says that close() was
// called, and the absence of a modal widget alone would also hold before the box had opened, so
// both are required.
bool WaitForClosed(const std::shared_ptr<bool>& closed) {
    return QTest::qWaitFor([&closed] { return *closed && !QApplication::activeModalWidget(); }, 5000);
}

// A box takes only what it took: a kick started by a key is no press whose
// release a box can take, so it stays until a mouse release on a kick button.
TEST(TakenReleases, LeaveAKickStartedByAKey) {
    struct Case {
        const char* what;
        const char* keyOn;  // the button the key is pressed on
        std::function<void(BoxedGame&)> openAndClose;
        Figure kept;
    };
    const auto levelBox = [](BoxedGame& g) {
        // Armed before the experience is raised, so the poll cannot bring the box up unattended. A
        // failed ASSERT in these lambdas leaves only the lambda, and the test body goes on to its
        // own checks.
        const auto closed = ClosedWhenOpen();
        g.window.game().display.lblExp = "200";
        Child<QAction>(g.window, "mnuEasier")->trigger();  // a rule, after which the level poll looks
        ASSERT_TRUE(WaitForClosed(closed)) << "no level box";
        EXPECT_EQ(Child<QLabel>(g.window, "lblLevel")->text(), "2");
    };
    const auto menuWindow = [](const char* item) {
        // The returned lambda keeps the bare pointer, which works because the item names passed in
        // are string literals and live for the whole run.
        return [item](BoxedGame& g) {
            const auto closed = ClosedWhenOpen();
            Child<QAction>(g.window, item)->trigger();
            ASSERT_TRUE(WaitForClosed(closed)) << "no window from " << item;
        };
    };
    const Case cases[] = {
        {"the level box", "Command3", levelBox, kKick},
        {"the skill box after the 50th training click", "supkick",
         [](BoxedGame& g) {
             const auto closed = ClosedWhenOpen();
             // Each of the fifty clicks presses and releases the mouse on Command1. None of those
             // releases is on a kick button, so the kick begun by the key must outlast them as
             // well as the box.
             for (int i = 0; i < 50; ++i) g.mouse.click(g.child("Command1"));
             ASSERT_TRUE(WaitForClosed(closed)) << "no skill box";
             EXPECT_EQ(Child<QLabel>(g.window, "Label1")->text(), "50");
         },
         kWideKick},
        {"Help", "Command3", menuWindow("mnuHelp2"), kKick},
        {"About", "supkick", menuWindow("mnuAbout"), kWideKick},
        // The box takes the training press's release and lets its arms go, but
        // not the leg.
        {"the level box, Click to Train held", "Command3",
         [](BoxedGame& g) {
             g.mouse.press(g.child("Command1"));
             // The release is passed in to run while the box is open, before it closes. The figure
             // must then show kKick alone: the training pose ends with its button, and the kick
             // has no mouse press behind it that the box could end.
             const auto closed = ClosedWhenOpen([&g] { g.mouse.release(g.child("Command1")); });
             g.window.game().display.lblExp = "200";
        Child<QAction>(g.window, "mnuEasier")->trigger();  // a rule, after which the level poll looks
             ASSERT_TRUE(WaitForClosed(closed)) << "no level box";
             EXPECT_EQ(Child<QLabel>(g.window, "lblLevel")->text(), "2");
             EXPECT_FALSE(Child<QPushButton>(g.window, "Command1")->isDown());
         },
         kKick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxedGame game;
        // The A key does not activate a push button, so this starts the pose without also running
        // the attack. No key release follows, as the pose does not depend on one.
        SendKey(game.child(c.keyOn), QEvent::KeyPress, Qt::Key_A);
        c.openAndClose(game);
        QCoreApplication::processEvents();
        EXPECT_EQ(Child<FigureWidget>(game.window, "figure")->figure(), c.kept);
        // As designed, a mouse release on a kick button ends it.
        Release(game.child("supkick"));
        EXPECT_EQ(Child<FigureWidget>(game.window, "figure")->figure(), kRest);
    }
}

struct KeyCase {
    const char* button;
    Figure afterKey;
};

// Thirty games: five buttons, three keys, each as a first press and as an auto-repeat. A letter, a
// modifier and Return show that the handler does not choose by key. The key release is sent as
// well, and the pose must still be there afterwards.
TEST(KeyPresses, PoseOnlyTheAttackAndSuperkickButtonsForEveryKeyAndRepeat) {
    const KeyCase cases[] = {
        {"Command1", kRest}, {"Command3", kKick}, {"supkick", kWideKick},
        {"highpun", kRest},  {"sac", kRest},
    };
    for (const KeyCase& c : cases) {
        for (const int key : {int(Qt::Key_A), int(Qt::Key_Shift), int(Qt::Key_Return)}) {
            for (const bool repeat : {false, true}) {
                SCOPED_TRACE(std::string(c.button) + " key " + std::to_string(key) +
                             (repeat ? " repeated" : ""));
                OpenGame game;
                QWidget* target = game.child(c.button);
                SendKey(target, QEvent::KeyPress, key, repeat);
                EXPECT_EQ(Drawn(game), c.afterKey);
                SendKey(target, QEvent::KeyRelease, key, repeat);
                EXPECT_EQ(Drawn(game), c.afterKey) << "no key release handler";
            }
        }
    }
}

// The kick starts on Command3 in both rounds, so the round that releases on supkick shows that the
// two buttons share one leg. No mouse press precedes the release, which must end the pose all the
// same.
TEST(KeyPresses, AKickPoseByKeyEndsAtAMouseReleaseOnEitherKickButton) {
    for (const char* releasedOn : {"Command3", "supkick"}) {
        OpenGame game;
        SendKey(game.child("Command3"), QEvent::KeyPress, Qt::Key_A);
        Release(game.child(releasedOn));
        EXPECT_EQ(Drawn(game), kRest) << releasedOn;
    }
}

// The leg and its width end separately. The release on Command3 ends the kick but leaves the width
// set by supkick, so the next press of Command3 draws kWideKick, where a new game would draw
// kKick. Only the release on supkick brings the figure back to kRest.
TEST(KeyPresses, TheAttackKeepsTheSuperkicksWidthUntilTheSuperkickLetsGo) {
    OpenGame game;
    SendKey(game.child("supkick"), QEvent::KeyPress, Qt::Key_A);
    Release(game.child("Command3"));
    Press(game.child("Command3"));
    EXPECT_EQ(Drawn(game), kWideKick);
    Release(game.child("supkick"));
    EXPECT_EQ(Drawn(game), kRest);
}

TEST(PoseLimits, NoKicksOrPunchesLeftLeaveTheFigureAtRest) {
    OpenGame game;
    game.game().state.kicksLeft = 0;
    game.game().state.punchesLeft = 0;
    Press(game.child("supkick"));
    EXPECT_EQ(Drawn(game), kRest);
    // The width is checked on its own because it can outlast a pose: a superkick refused for want
    // of kicks must not leave later attacks drawn wide.
    EXPECT_EQ(Drawn(game).attackWidth(), 3);
    Press(game.child("highpun"));
    EXPECT_EQ(Drawn(game), kRest);
}

// The check belongs to the press, so neither input completes a click: the key is never released,
// and the right button does not click. With the Orc, health of "-20" becomes "0", the enemy shows
// "1500" again and the battle label reports the loss.
TEST(PressLossCheck, ASuperkickPressAtNoHealthLosesTheFightAgainstAnyEnemy) {
    // The enemy comes back with its own base health, as after a lost attack.
    const struct {
        const char* item;
        const char* baseHealth;
    } enemies[] = {{"mnuLion", "500"}, {"mnuOrc", "1500"}, {"mnuFireDevil", "1000"},
                   {"mnuDragon", "1200"}, {"mnuDemon", "3000"}};
    for (const auto [enemy, baseHealth] : enemies) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(enemy) + (byKey ? " by key" : " by mouse"));
            OpenGame game;
            Child<QAction>(game.window, enemy)->trigger();
            game.game().display.yHealth = "-20";
            // The health was written straight into the display, and render() carries it to the
            // labels before the press.
            game.window.render();
            if (byKey) {
                SendKey(game.child("supkick"), QEvent::KeyPress, Qt::Key_Space);
            } else {
                Press(game.child("supkick"), Qt::RightButton);
            }
            EXPECT_EQ(Text(game, "battle"), "You lose, please play again.");
            EXPECT_EQ(Text(game, "yHealth"), "0");
            EXPECT_EQ(Text(game, "eHealth"), baseHealth);
            EXPECT_EQ(game.game().surface.head, HeadColour::Red);
        }
    }
}

// One point of health is the edge case just above losing. The whole display is compared, so a
// press that touched any of its values would fail here.
TEST(PressLossCheck, ASuperkickPressWithHealthLeftChangesNoLabel) {
    OpenGame game;
    game.game().display.yHealth = "1";
    game.window.render();
    const Display before = game.game().display;
    Press(game.child("supkick"));
    EXPECT_EQ(game.game().display, before);
    EXPECT_EQ(Text(game, "eHealth"), "500");
}

struct MenuCase {
    const char* action;
    const char* label;
    const char* shows;
};

// Each item is triggered once on a new game, so the values are the first step from the starting
// state. For example the enemy starts at "500", and mnuharder takes it to "1000".
TEST(Menus, EachItemRunsItsRule) {
    const MenuCase cases[] = {
        {"mnuContinue", "battle", "You have 4 continues left."},
        {"mnuPlay", "lblLevel", "0"},
        {"mnuPotion", "yHealth", "600"},
        {"mnuSPotion", "yHealth", "650"},
        {"mnuPowerUp", "battle", "You have no more PowerUps!"},
        {"mnuLion", "eHealth", "500"},
        {"mnuOrc", "eHealth", "1500"},
        {"mnuFireDevil", "eHealth", "1000"},
        {"mnuDragon", "eHealth", "1200"},
        {"mnuDemon", "eHealth", "3000"},
        {"mnuharder", "eHealth", "1000"},
        {"mnuEasier", "battle", "I am sorry that is as easy as the Enemies will go!"},
        {"mnuInspect", "battle", "Your Enemy is not dead!"},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.action);
        OpenGame game;
        Child<QAction>(game.window, c.action)->trigger();
        EXPECT_EQ(Text(game, c.label), c.shows);
    }
}

// One game is kept throughout, so each choice also has to hide the picture of the one before. The
// Lion comes last, which makes its picture return after four others have been shown.
TEST(Menus, ChoosingAnEnemyShowsOnlyItsPicture) {
    const std::pair<const char*, const char*> enemies[] = {
        {"mnuOrc", "imgOrc"}, {"mnuFireDevil", "imgFireDevil"}, {"mnuDragon", "imgDragon"},
        {"mnuDemon", "imgDemon"}, {"mnuLion", "imgLion"},
    };
    OpenGame game;
    for (const auto& [item, shown] : enemies) {
        Child<QAction>(game.window, item)->trigger();
        for (const auto& [other, picture] : enemies) {
            // Both pointers come from the same table, so comparing them is enough to find the
            // chosen row. Names held in another array would need their text compared.
            EXPECT_EQ(game.child(picture)->isVisible(), picture == shown) << item << " " << picture;
        }
    }
}

TEST(Menus, TheHeadTurnsBlueOnALostAttackAndRedOnAContinue) {
    OpenGame game;
    game.game().display.yHealth = "1";
    // Fixes the rolls, so that with one point of health left the attack is certain to be lost.
    Script(game.game(), {0.5f, 0.5f});
    QTest::mouseClick(game.child("Command3"), Qt::LeftButton);
    auto* figure = game.child<FigureWidget>("figure");
    EXPECT_EQ(figure->head(), HeadColour::Blue);
    Child<QAction>(game.window, "mnuContinue")->trigger();
    EXPECT_EQ(figure->head(), HeadColour::Red);
}

// Triggers the menus' own actions, which are QActions like the items and could be wired to a rule
// by mistake. State and display must equal the copy taken at the start.
TEST(Menus, OpeningAMenuOrTheSeparatorRunsNothing) {
    OpenGame game;
    const Game before = game.game();
    for (const char* menu : {"mnuFile", "mnuItems", "mnuEnemy", "mnuHelp", "mnuSelect"}) {
        Child<QMenu>(game.window, menu)->menuAction()->trigger();
    }
    Child<QAction>(game.window, "S")->trigger();
    EXPECT_EQ(game.game().state, before.state);
    EXPECT_EQ(game.game().display, before.display);
}

// Clicks a menu's item as the window system hands the clicks over, `times`
// times, the second press 1 ms after the first release: a fast player's double
// click reaches the menu again before it has gone from the screen.
void ClickItemFast(QMenu* menu, QAction* item, int times) {
    menu->popup(QPoint(40, 40));
    // popup() returns at once, so the menu may not be on the screen yet. Its window handle and
    // item geometry are read only after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QPoint at = menu->actionGeometry(item).center();
    QWindow* window = menu->windowHandle();
    // The pointer travels onto the item first, as a player's does. Qt ignores
    // a pointer that has not moved since the menu opened, and on Qt 6.8 a press
    // that came with no travel at all closed the menu unchosen.
    for (int step = 8; step >= 0; --step) {
        // Nine moves, starting 24 pixels to the right of the item's centre and coming 3 pixels
        // closer each time, with the last one on the centre itself.
        const QPoint on = at + QPoint(step * 3, 0);
        QTest::lastMouseTimestamp += 1;
        qt_handleMouseEvent(window, on, menu->mapToGlobal(on), Qt::NoButton, Qt::NoButton, QEvent::MouseMove,
                            Qt::NoModifier, QTest::lastMouseTimestamp);
    }
    // A click chooses the active item, so the highlight must have arrived before the first press.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->activeAction() == item; })) << "the item is not highlighted";
    for (int i = 0; i < times; ++i) {
        // Every event gets a later time than the one before. If the last move came at t, the first
        // click is at t+1 and t+2 and the second press at t+3.
        QTest::lastMouseTimestamp += 1;
        qt_handleMouseEvent(window, at, menu->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, Qt::NoModifier, QTest::lastMouseTimestamp);
        QTest::lastMouseTimestamp += 1;
        qt_handleMouseEvent(window, at, menu->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, QTest::lastMouseTimestamp);
        // Lets the first choice take effect before the second press is sent, since that press is
        // meant to find a menu that has already chosen.
        QCoreApplication::processEvents();
    }
}

// The rules picked here add up, so a choice that ran twice would show in the label. With mnuharder
// the enemy goes from 500 to 1000, and a second run would add another 500.
TEST(Menus, AChoiceRunsOnceHoweverFastTheSecondClickFollows) {
    struct Case {
        const char* menu;
        const char* item;
        const char* label;
        const char* once;  // the label after one choice
    };
    const Case cases[] = {
        {"mnuItems", "mnuPotion", "lblpot", "1"},
        {"mnuEnemy", "mnuharder", "eHealth", "1000"},
        {"mnuFile", "mnuContinue", "battle", "You have 4 continues left."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        OpenGame game;
        ClickItemFast(Child<QMenu>(game.window, c.menu), Child<QAction>(game.window, c.item), 2);
        EXPECT_EQ(Text(game, c.label).toStdString(), c.once);
    }
}

// Each key goes to the menu opened by the previous one, so the test waits for that menu to be
// visible before typing on. The window must be active first, or Alt+N may not be taken as its
// shortcut.
TEST(Menus, AltNThenSThenRChoosesTheDragon) {
    OpenGame game;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
    QTest::keyClick(&game.window, Qt::Key_N, Qt::AltModifier);
    auto* enemy = Child<QMenu>(game.window, "mnuEnemy");
    ASSERT_TRUE(QTest::qWaitFor([enemy] { return enemy->isVisible(); }));
    QTest::keyClick(enemy, Qt::Key_S);
    auto* select = Child<QMenu>(game.window, "mnuSelect");
    ASSERT_TRUE(QTest::qWaitFor([select] { return select->isVisible(); }));
    QTest::keyClick(select, Qt::Key_R);
    EXPECT_TRUE(QTest::qWaitFor([&game] { return game.child("imgDragon")->isVisible(); }));
    EXPECT_EQ(Text(game, "eHealth"), "1200");
}

// Checks that the labels' size follows their text while the top left corner stays put. The enemy's
// value is worked out by the rules: the Demon's 3000 plus five steps of 500 gives "5500". The last
// part uses a name of forty wide letters to show that a long player name is not cut to a fixed
// width.
TEST(AutoSizeLabels, GrowToTheRightFromAFixedLeftEdge) {
    OpenGame game;
    auto* health = game.child<QLabel>("yHealth");
    const QRect before = health->geometry();
    Child<QAction>(game.window, "mnuDemon")->trigger();
    for (int i = 0; i < 5; ++i) Child<QAction>(game.window, "mnuharder")->trigger();
    game.game().display.yHealth = "12345";
    game.window.render();
    EXPECT_EQ(health->text(), "12345");
    EXPECT_EQ(health->geometry().topLeft(), before.topLeft());
    EXPECT_GT(health->width(), before.width());
    EXPECT_EQ(health->size(), health->sizeHint());

    auto* enemy = game.child<QLabel>("eHealth");
    EXPECT_EQ(enemy->text(), "5500");
    EXPECT_EQ(enemy->pos(), QPoint(280, 192));
    EXPECT_EQ(enemy->size(), enemy->sizeHint());

    OpenGame named(std::string(40, 'W'));
    auto* name = named.child<QLabel>("lblname");
    EXPECT_EQ(name->pos(), QPoint(112, 168));
    EXPECT_GT(name->width(), 200);
}

// The opposite of the labels above: the refusal that mnuEasier writes is much longer than the
// opening text, yet position and size must both stay the same.
TEST(FixedLabels, KeepTheirSizeWhateverTheText) {
    OpenGame game;
    auto* log = game.child<QLabel>("battle");
    const QRect before = log->geometry();
    Child<QAction>(game.window, "mnuEasier")->trigger();
    EXPECT_EQ(log->geometry(), before);
}

}  // namespace
}  // namespace brawlvex::testing
