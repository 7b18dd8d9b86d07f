// The start-up window, the way into the game, and the ways out of the run.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "startup_window.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

// The main windows open now, as EnterGame leaves them.
QList<MainWindow*> MainWindows() {
    QList<MainWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The cast gives null for every other kind of top-level widget, the start-up window among
        // them, so only main windows are counted, hidden ones included.
        if (auto* window = qobject_cast<MainWindow*>(widget)) found.append(window);
    }
    return found;
}

// A start-up window as main() opens it; it discards itself when the game starts.
struct Startup {
    // On the heap, because the window deletes itself when the game starts; a member held by value
    // would then be destroyed twice.
    Startup() : window(new StartupWindow) {
        window->show();
        EXPECT_TRUE(Activate(window));
    }
    ~Startup() {
        delete window;  // a no-op once the game has discarded it
        // The main windows have no owner in the test. Left alive, they would add to the count in
        // the next case, where a loop such as the one over typed names expects exactly one each
        // time round.
        qDeleteAll(MainWindows());
    }
    template <typename T = QWidget>
    T* child(const char* name) const {
        return Child<T>(*window, name);
    }

    // Turns null by itself when the window is destroyed, which makes the destructor's delete
    // harmless and lets a test see that the window is gone.
    QPointer<StartupWindow> window;
};

TEST(StartupWindow, OpensAsDesigned) {
    Startup startup;
    StartupWindow& window = *startup.window;
    EXPECT_EQ(window.objectName(), "frmStartup");
    EXPECT_EQ(window.windowTitle(), "Information Center");
    EXPECT_EQ(window.geometry(), QRect(263, 200, 186, 118));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Qt fixes a window's size by making its minimum and maximum equal, so a difference means it
    // can be resized.
    EXPECT_NE(window.minimumSize(), window.maximumSize()) << "its border is resizable";
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xFFE0C0));

    auto* prompt = startup.child<QLabel>("Label1");
    EXPECT_EQ(prompt->text(), "Enter Your Character's Name");
    EXPECT_EQ(prompt->pos(), QPoint(8, 8));
    EXPECT_FALSE(prompt->autoFillBackground());
    EXPECT_EQ(prompt->textFormat(), Qt::PlainText);

    auto* name = startup.child<QLineEdit>("txtUser");
    EXPECT_EQ(name->geometry(), QRect(24, 40, 137, 25));
    EXPECT_EQ(name->text(), "");
    // 32767 is QLineEdit's default limit, beyond which text is cut, so a greater value shows that
    // the window raised it.
    EXPECT_GT(name->maxLength(), 32767) << "no length limit of its own";

    auto* enter = startup.child<QPushButton>("Command1");
    EXPECT_EQ(enter->geometry(), QRect(16, 88, 161, 25));
    EXPECT_EQ(enter->text(), "On To The Game!");
    // In a dialog, Enter typed in a text box presses a default or auto-default button; both flags
    // are off so that Enter can't start the game.
    EXPECT_FALSE(enter->isDefault());
    EXPECT_FALSE(enter->autoDefault());

    for (QWidget* control : {static_cast<QWidget*>(prompt), static_cast<QWidget*>(name),
                             static_cast<QWidget*>(enter)}) {
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 8.25);
        EXPECT_FALSE(control->font().bold());
    }
    // Asks the window, not the application, so the answer holds even when the window isn't the
    // active one.
    EXPECT_EQ(window.focusWidget(), name);
    EXPECT_TRUE(MainWindows().isEmpty()) << "nothing runs before the player acts";
}

TEST(StartupWindow, EnterInTheTextBoxOpensNothing) {
    Startup startup;
    auto* name = startup.child<QLineEdit>("txtUser");
    QTest::keyClicks(name, "Hero");
    // Return is the main key and Enter the keypad's; Qt reports them as different keys.
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(name, Qt::Key_Enter);
    EXPECT_TRUE(MainWindows().isEmpty());
    EXPECT_TRUE(startup.window->isVisible());
}

TEST(StartupWindow, TabToTheButtonAndSpaceOpensTheGame) {
    Startup startup;
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // check after Tab depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(startup.window));
    QTest::keyClicks(startup.child("txtUser"), "Hero");
    QTest::keyClick(startup.child("txtUser"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), startup.child("Command1"));
    QTest::keyClick(startup.child("Command1"), Qt::Key_Space);
    ASSERT_EQ(MainWindows().size(), 1);
    EXPECT_EQ(Child<QLabel>(*MainWindows()[0], "lblname")->text(), "Hero");
}

TEST(EnterGame, TheNameReachesTheGameExactlyAsTyped) {
    // An empty name, outer spaces and markup would come out changed if the name were given a
    // default, trimmed or escaped on the way.
    for (const char* typed : {"", "  Sir Hero  ", "<i>x</i>"}) {
        SCOPED_TRACE(typed);
        Startup startup;
        startup.child<QLineEdit>("txtUser")->setText(typed);
        QTest::mouseClick(startup.child("Command1"), Qt::LeftButton);
        ASSERT_EQ(MainWindows().size(), 1);
        EXPECT_EQ(Child<QLabel>(*MainWindows()[0], "lblname")->text(), typed);
    }
}

TEST(EnterGame, APastedNameWithLineBreaksReachesTheGameOnOneLine) {
    // Each break or control character becomes one space, with none merged or trimmed: the tab
    // gives one space before Ann, CR and LF give two before Bob. The NUL case passes its length,
    // 7, because a search for the terminator would stop after Ann.
    const struct {
        const char* what;
        QString pasted;
        QString shown;
    } cases[] = {
        {"newline", QStringLiteral("Ann\nBob"), QStringLiteral("Ann Bob")},
        {"CR LF and tab", QStringLiteral("\tAnn\r\nBob"), QStringLiteral(" Ann  Bob")},
        {"NUL", QString::fromUtf16(u"Ann\0Bob", 7), QStringLiteral("Ann Bob")},
        {"paragraph separator", QStringLiteral("Ann\u2029Bob"), QStringLiteral("Ann Bob")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Startup startup;
        QApplication::clipboard()->setText(c.pasted);
        auto* box = startup.child<QLineEdit>("txtUser");
        box->paste();
        // The spaces therefore come in after the box, between its text and the main window's
        // label.
        EXPECT_EQ(box->text(), c.pasted) << "the box keeps what was pasted";
        QTest::mouseClick(startup.child("Command1"), Qt::LeftButton);
        ASSERT_EQ(MainWindows().size(), 1);
        EXPECT_EQ(Child<QLabel>(*MainWindows()[0], "lblname")->text(), c.shown);
    }
}

TEST(EnterGame, TheStartupWindowIsGoneWhenTheMainWindowShows) {
    Startup startup;
    QTest::mouseClick(startup.child("Command1"), Qt::LeftButton);
    ASSERT_EQ(MainWindows().size(), 1);
    MainWindow* game = MainWindows()[0];
    EXPECT_TRUE(game->isVisible());
    // After the click the window is hidden but still exists; the pointer turns null only once the
    // pending deletions have run.
    ASSERT_FALSE(startup.window.isNull());
    EXPECT_FALSE(startup.window->isVisible());
    FlushDeletes();
    EXPECT_TRUE(startup.window.isNull()) << "discarded, never to come back";
    EXPECT_TRUE(game->testAttribute(Qt::WA_DeleteOnClose));
}

TEST(EndOfRun, ClosingTheStartupWindowEndsTheRunWithoutAGame) {
    Startup startup;
    EXPECT_EQ(RunUntilExit([&] { startup.window->close(); }), 0);
    EXPECT_TRUE(MainWindows().isEmpty());
}

TEST(EndOfRun, ExitEndsTheRunAtOnce) {
    Startup startup;
    QTest::mouseClick(startup.child("Command1"), Qt::LeftButton);
    // value(0) gives null for an empty list, where [0] would be out of range, so the assertion
    // below can report a missing game.
    QPointer<MainWindow> game = MainWindows().value(0);
    ASSERT_FALSE(game.isNull());
    EXPECT_EQ(RunUntilExit([&] { Child<QAction>(*game, "mnuExit")->trigger(); }), 0);
    // Either state will do: the window may already be deleted, or be closed with its deletion
    // still pending.
    EXPECT_TRUE(game.isNull() || !game->isVisible());
}

TEST(EndOfRun, ClosingTheMainWindowEndsTheRun) {
    Startup startup;
    QTest::mouseClick(startup.child("Command1"), Qt::LeftButton);
    QPointer<MainWindow> game = MainWindows().value(0);
    ASSERT_FALSE(game.isNull());
    EXPECT_EQ(RunUntilExit([&] { game->close(); }), 0);
    // Qt::WA_DeleteOnClose deletes through deleteLater(), so the pointer can be relied on to be
    // null only after this.
    FlushDeletes();
    EXPECT_TRUE(game.isNull()) << "discarded with the whole game";
}

}  // namespace
}  // namespace brawlvex::testing
