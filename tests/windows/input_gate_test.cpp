// While a box or a window of the game is open, no input of any kind reaches the
// main window, nor Help's or About's "Back!" under a box: not the window
// system's mouse and keys, which Qt blocks, nor what reaches a control
// directly, as an assistive tool's action does.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "figure_widget.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

// Every window of the game that is on the screen.
int WindowsShown() {
    int shown = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) shown += window->isVisible();
    return shown;
}

void ClickAt(MainWindow& window, const char* button) {
    QWidget* target = Child(window, button);
    const QPoint at = target->mapTo(&window, target->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

// An assistive tool's press, as the accessibility bus hands it over. Whether
// the button refused or took it, it is let go before this returns.
void AccessiblePress(MainWindow& window, const char* button) {
    auto* target = Child<QPushButton>(window, button);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    if (actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_TRUE(QTest::qWaitFor([target] { return !target->isDown(); }));
}

// The menu bar's item, or the item of one of its menus, as the bus reaches it.
QAccessibleInterface* AccessibleItem(MainWindow& window, const char* name) {
    return AccessibleMenuItem(QAccessible::queryAccessibleInterface(window.menuBar()),
                              QString::fromUtf8(name));
}

// An assistive tool's choice of a menu item, made whether or not the item
// offers it: a tool may run an action it read before the window was blocked.
void AccessibleChoice(MainWindow& window, const char* item) {
    QAccessibleInterface* accessible = AccessibleItem(window, item);
    ASSERT_NE(accessible, nullptr) << item;
    ASSERT_NE(accessible->actionInterface(), nullptr) << item;
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

struct InputPath {
    const char* what;
    std::function<void(MainWindow&)> send;
};

const InputPath kInputPaths[] = {
    {"a mouse click on Attack!", [](MainWindow& w) { ClickAt(w, "Command3"); }},
    {"a mouse click on Click to Train", [](MainWindow& w) { ClickAt(w, "Command1"); }},
    {"Space on the main window", [](MainWindow& w) { QTest::keyClick(w.windowHandle(), Qt::Key_Space); }},
    {"Alt+I, P on the main window",
     [](MainWindow& w) {
         QTest::keyClick(w.windowHandle(), Qt::Key_I, Qt::AltModifier);
         QTest::keyClick(w.windowHandle(), Qt::Key_P);
     }},
    {"a press and release handed to Superkick itself",
     [](MainWindow& w) {
         Press(Child(w, "supkick"));
         Release(Child(w, "supkick"));
     }},
    {"a key handed to Attack! itself",
     [](MainWindow& w) {
         SendKey(Child(w, "Command3"), QEvent::KeyPress, Qt::Key_Space);
         SendKey(Child(w, "Command3"), QEvent::KeyRelease, Qt::Key_Space);
     }},
    {"Items > Potion chosen", [](MainWindow& w) { Child<QAction>(w, "mnuPotion")->trigger(); }},
    {"File > Restart chosen", [](MainWindow& w) { Child<QAction>(w, "mnuPlay")->trigger(); }},
    {"Help > Help chosen", [](MainWindow& w) { Child<QAction>(w, "mnuHelp2")->trigger(); }},
    {"Help > About chosen", [](MainWindow& w) { Child<QAction>(w, "mnuAbout")->trigger(); }},
    {"an assistive tool's press on Attack!", [](MainWindow& w) { AccessiblePress(w, "Command3"); }},
    {"an assistive tool's press on Click to Train", [](MainWindow& w) { AccessiblePress(w, "Command1"); }},
    {"an assistive tool's choice of Items > Potion", [](MainWindow& w) { AccessibleChoice(w, "Potion"); }},
    {"an assistive tool's choice of Help > About", [](MainWindow& w) { AccessibleChoice(w, "About"); }},
};

// Sends every input path to the blocked window and checks that nothing of the
// game moved and no other window opened.
void ExpectEveryInputRefused(MainWindow& window) {
    for (const InputPath& path : kInputPaths) {
        SCOPED_TRACE(path.what);
        const Game before = window.game();
        const Figure figure = Child<FigureWidget>(window, "figure")->figure();
        const QString counter = Child<QLabel>(window, "Label1")->text();
        const int shown = WindowsShown();
        path.send(window);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.game().state, before.state);
        EXPECT_EQ(window.game().display, before.display);
        EXPECT_EQ(Child<FigureWidget>(window, "figure")->figure(), figure);
        EXPECT_EQ(Child<QLabel>(window, "Label1")->text(), counter);
        EXPECT_EQ(WindowsShown(), shown);
    }
}

enum class Blocker { LevelBox, SkillBox, Help, About };

struct BlockerCase {
    const char* what;
    Blocker blocker;
};

// The window opens with the game's real boxes, as the player sees them.
TEST(InputGate, NoInputPathReachesTheBlockedMainWindow) {
    const BlockerCase cases[] = {
        {"the level box", Blocker::LevelBox},
        {"the skill box", Blocker::SkillBox},
        {"Help", Blocker::Help},
        {"About", Blocker::About},
    };
    for (const BlockerCase& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow window("Hero");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        bool checked = false;
        const auto checkAndClose = [&](QWidget* open) {
            ExpectEveryInputRefused(window);
            checked = true;
            if (auto* box = qobject_cast<QMessageBox*>(open)) {
                box->button(QMessageBox::Ok)->click();
            } else {
                open->close();
            }
        };
        switch (c.blocker) {
        case Blocker::LevelBox:
            WhenModalOpens(checkAndClose);
            window.game().display.lblExp = "200";
            Child<QAction>(window, "mnuEasier")->trigger();  // any rule arms the poll
            break;
        case Blocker::SkillBox:
            WhenModalOpens(checkAndClose);
            window.game().state.trainTicks = 49 * 3;
            Child<QPushButton>(window, "Command1")->click();
            break;
        case Blocker::Help:
        case Blocker::About:
            Child<QAction>(window, c.blocker == Blocker::Help ? "mnuHelp2" : "mnuAbout")->trigger();
            ASSERT_NE(QApplication::activeModalWidget(), nullptr);
            checkAndClose(QApplication::activeModalWidget());
            break;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return checked; })) << "no box opened";
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
        FlushDeletes();

        // Closed, the window takes input again.
        const std::string potions = window.game().display.lblpot;
        AccessibleChoice(window, "Potion");
        EXPECT_EQ(window.game().display.lblpot, potions == "2" ? "1" : "0");
        AccessiblePress(window, "Command3");
        EXPECT_NE(Child<QLabel>(window, "battle")->text(), "Battle Log");
    }
}

// Whatever message box opens next, as soon as it shows: `check` sees it first.
// Help or About, open already, does not count.
void WhenBoxOpens(std::function<void(QMessageBox*)> check) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, check = std::move(check)] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            check(box);
        }
    });
    poll->start(5);
}

// What "Back!" offers an assistive tool, its first action's name or nothing.
std::string BackOffers(QDialog& window) {
    QAccessibleInterface* back = QAccessible::queryAccessibleInterface(Child(window, "Command1"));
    if (!back || !back->actionInterface()) return "missing";
    return back->actionInterface()->actionNames().value(0).toStdString();
}

// An assistive tool's press on "Back!", run whether or not offered: a tool may
// run an action it read before the box opened. Whether refused or taken, the
// button is let go, or gone with its window, before this returns.
void AccessibleBack(QDialog& window) {
    QPointer<QPushButton> back = Child<QPushButton>(window, "Command1");
    QAccessible::queryAccessibleInterface(back)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([back] { return !back || !back->isDown(); }));
}

struct BackPath {
    const char* what;
    std::function<void(QDialog&)> send;
};

const BackPath kBackPaths[] = {
    {"a mouse click on Back!",
     [](QDialog& w) {
         QWidget* back = Child(w, "Command1");
         QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, back->mapTo(&w, back->rect().center()));
     }},
    {"Space on the window", [](QDialog& w) { QTest::keyClick(w.windowHandle(), Qt::Key_Space); }},
    {"a key handed to Back! itself",
     [](QDialog& w) {
         SendKey(Child(w, "Command1"), QEvent::KeyPress, Qt::Key_Space);
         SendKey(Child(w, "Command1"), QEvent::KeyRelease, Qt::Key_Space);
     }},
    {"an assistive tool's press on Back!", AccessibleBack},
};

// A level box can open over Help or About: the level poll that an event made
// due ticks while the window is open. Under the box, "Back!" takes nothing by
// any path and offers an assistive tool nothing; once the box has closed, it
// closes its window again.
TEST(InputGate, NoInputPathReachesBackUnderABox) {
    const std::pair<const char*, const char*> windows[] = {{"mnuHelp2", "frmHelp"}, {"mnuAbout", "frmAbout"}};
    for (const auto& [item, name] : windows) {
        SCOPED_TRACE(name);
        MainWindow window("Hero");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.game().display.lblExp = "200";
        Child<QAction>(window, "mnuEasier")->trigger();  // any rule arms the level poll
        Child<QAction>(window, item)->trigger();
        QPointer<QDialog> open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        ASSERT_EQ(open->objectName(), name);
        EXPECT_EQ(BackOffers(*open), "Press") << "before the box";

        bool checked = false;
        // The box is closed however the checks come out, or the test would wait in it.
        WhenBoxOpens([&](QMessageBox* box) {
            EXPECT_EQ(BackOffers(*open), "");
            for (const BackPath& path : kBackPaths) {
                SCOPED_TRACE(path.what);
                path.send(*open);
                QCoreApplication::processEvents();
                EXPECT_EQ(QApplication::activeModalWidget(), box);
                if (!open || !open->isVisible()) {
                    ADD_FAILURE() << "the window under the box closed";
                    break;
                }
            }
            checked = true;
            box->button(QMessageBox::Ok)->click();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return checked; })) << "no level box opened";
        ASSERT_TRUE(QTest::qWaitFor([&] { return open && QApplication::activeModalWidget() == open; }));

        EXPECT_EQ(BackOffers(*open), "Press") << "after the box";
        AccessibleBack(*open);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
        FlushDeletes();
    }
}

// An assistive tool learns that a blocked button takes nothing, rather than
// being told that its press was done; the first action, which tools run, is
// the press whenever the window takes input.
TEST(InputGate, ABlockedButtonOffersAnAssistiveToolNoAction) {
    OpenGame game;
    const auto offered = [&game] {
        QStringList names;
        for (const char* button : {"Command1", "Command3", "supkick", "highpun", "sac"}) {
            const QStringList actions = QAccessible::queryAccessibleInterface(game.child(button))
                                            ->actionInterface()
                                            ->actionNames();
            names << QString::fromLatin1(button) + QLatin1Char(':') + actions.value(0);
        }
        return names.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(offered(), "Command1:Press Command3:Press supkick:Press highpun:Press sac:Press");
    Child<QAction>(game.window, "mnuAbout")->trigger();
    EXPECT_EQ(offered(), "Command1: Command3: supkick: highpun: sac:");
    QApplication::activeModalWidget()->close();
    EXPECT_EQ(offered(), "Command1:Press Command3:Press supkick:Press highpun:Press sac:Press");
}

// A menu item tells an assistive tool what it offers as Qt's own item does,
// and offers nothing at all while the window is blocked.
TEST(InputGate, ABlockedMenuItemOffersAnAssistiveToolNoAction) {
    struct ItemCase {
        const char* name;
        const char* offers;
        const char* accelerator;
    };
    const ItemCase items[] = {
        {"File", "ShowMenu", "Alt+F"},    {"Items", "ShowMenu", "Alt+I"},
        {"Potion", "Press", "Alt+P"},     {"PowerUp", "Press", "Alt+U"},
        {"Select Enemy", "ShowMenu", "Alt+S"}, {"Dragon", "Press", "Alt+R"},
        {"Exit", "Press", "Alt+E"},       {"About", "Press", "Alt+A"},
    };
    OpenGame game;
    const auto offered = [&game](const char* name) {
        QAccessibleInterface* item = AccessibleItem(game.window, name);
        if (!item || !item->actionInterface()) return std::string("missing");
        return item->actionInterface()->actionNames().join(QLatin1Char(',')).toStdString();
    };
    for (const ItemCase& item : items) {
        SCOPED_TRACE(item.name);
        QAccessibleInterface* accessible = AccessibleItem(game.window, item.name);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Accelerator).toStdString(), item.accelerator);
        EXPECT_EQ(offered(item.name), item.offers);
    }
    Child<QAction>(game.window, "mnuAbout")->trigger();
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    for (const ItemCase& item : items) EXPECT_EQ(offered(item.name), "") << item.name;
    QApplication::activeModalWidget()->close();
    for (const ItemCase& item : items) EXPECT_EQ(offered(item.name), item.offers) << item.name;
}

// Offered again, a menu's item opens its menu and closes it, as Qt's does.
TEST(InputGate, AMenusItemOpensAndClosesItsMenuForAnAssistiveTool) {
    OpenGame game;
    auto* items = Child<QMenu>(game.window, "mnuItems");
    QAccessibleActionInterface* actions = AccessibleItem(game.window, "Items")->actionInterface();
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(QTest::qWaitFor([items] { return !items->isVisible(); }));
}

}  // namespace
}  // namespace brawlvex::testing
