// The Help and About windows: their content, and how they open and close.
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>

#include "about_window.h"
#include "help_window.h"
#include "one_line.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

// Checks the wording, line breaking and layout of the Help and About windows, then drives them
// through the Help menu of a running game. The text tests need no window, and the content tests
// build a window directly on a bare owner widget. The menu tests share one path: Choose triggers
// an action and returns the modal dialog it left open, and Close or close() ends it. FlushDeletes
// then runs before a test expects the dialog object to be gone. A QPointer holds the dialog
// throughout, because it turns null on deletion and so can prove that the window was discarded.
TEST(HelpText, IsFourPassagesEachFollowedByItsRunOfBlanks) {
    const QString text = HelpText();
    EXPECT_EQ(text.size(), 882);
    // Group 1 is a passage whose words are parted by single blanks, group 2 the run of blanks
    // after it. Two blanks in a row inside a passage would end it early and add a pair to the
    // list.
    const QRegularExpression passageAndBlanks(QStringLiteral("(\\S+(?: \\S+)*)( +)"));
    std::vector<std::pair<qsizetype, qsizetype>> found;
    qsizetype covered = 0;
    for (const QRegularExpressionMatch& m : passageAndBlanks.globalMatch(text)) {
        // Each match must start where the last one ended, so a character that fits neither group,
        // such as a newline or a leading blank, shows up as a gap.
        EXPECT_EQ(m.capturedStart(), covered);
        covered = m.capturedEnd();
        found.emplace_back(m.capturedLength(1), m.capturedLength(2));
    }
    EXPECT_EQ(covered, text.size());
    // The lengths add up to the size checked above: 89 + 195 + 360 + 238 = 882. A change to the
    // wording has to change both.
    EXPECT_EQ(found, (std::vector<std::pair<qsizetype, qsizetype>>{
                         {82, 7}, {125, 70}, {282, 78}, {197, 41}}));
    EXPECT_TRUE(text.startsWith("Attacking: To Attack you can either use"));
    EXPECT_TRUE(text.contains("The armor and weapon upgrade's are automatically used when you get them."));
}

TEST(BreakAtBlanks, LinesJoinToTheTextAndFitTheWidth) {
    QFont font = QApplication::font();
    font.setPointSizeF(9.75);
    const QFontMetrics metrics(font);
    const QString text = HelpText();
    // 417 is the width of the Help label; the narrower widths force more breaks in the same text.
    for (const int width : {417, 200, 60}) {
        SCOPED_TRACE(width);
        const QStringList lines = BreakAtBlanks(text, metrics, width);
        // Joining with nothing between the lines proves that no blank is dropped at a break and no
        // newline is added.
        EXPECT_EQ(lines.join(QString()), text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            // One blank at the end of a line may hang past the width, so it is left out of the
            // measure. Further blanks before it still have to fit.
            const QString seen = line.endsWith(' ') ? line.chopped(1) : line;
            EXPECT_LE(metrics.horizontalAdvance(seen), width) << line.toStdString();
            // Between two words parted by one blank, the break comes after the blank, which stays
            // on the upper line.
            if (i > 0 && line.startsWith(' ')) {
                EXPECT_TRUE(lines[i - 1].endsWith(' '))
                    << "only a break inside a run of blanks starts a line with one";
            }
        }
    }
}

TEST(BreakAtBlanks, ALongRunOfBlanksCarriesOnOntoTheNextLine) {
    const QFontMetrics metrics(QApplication::font());
    // The width is measured from the font in use, so the test does not depend on which font the
    // machine has.
    const int width = metrics.horizontalAdvance("word word word");
    const QString text = "word" + QString(40, ' ') + "next";
    const QStringList lines = BreakAtBlanks(text, metrics, width);
    EXPECT_EQ(lines.join(QString()), text);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.first().startsWith("word"));
    EXPECT_LT(lines.first().count(' '), 40) << "the run must not hang whole past the edge";
}

TEST(BreakAtBlanks, SplitsAWordWiderThanTheLine) {
    const QFontMetrics metrics(QApplication::font());
    const QStringList lines = BreakAtBlanks("abcdefghij", metrics, metrics.horizontalAdvance("abc"));
    EXPECT_EQ(lines.join(QString()), "abcdefghij");
    // Only a lower bound is checked, because the letters differ in width: at about three a line,
    // ten letters take around four lines.
    EXPECT_GT(lines.size(), 2);
}

// What differs between the two windows' frames. The client rectangle is in screen coordinates and
// leaves out the window frame; the button's rectangle is relative to the dialog.
struct DialogCase {
    const char* name;
    const char* title;
    QRect client;
    QRect back;
};

const DialogCase kHelp{"frmHelp", "Help", {122, 97, 436, 303}, {160, 256, 81, 33}};
const DialogCase kAbout{"frmAbout", "About", {113, 103, 439, 218}, {168, 160, 81, 33}};

// Holds the checks common to both windows. It works on a dialog that has not been shown, since
// geometry, flags and the dialog's own focus widget can be read before that.
void ExpectFrameAndBackButton(QDialog& dialog, const DialogCase& c) {
    EXPECT_EQ(dialog.objectName(), c.name);
    EXPECT_EQ(dialog.windowTitle(), c.title);
    EXPECT_EQ(dialog.geometry(), c.client);
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal) << "modal to the whole game";
    // Only a dialog is stated to the window manager as its owner's transient.
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xFFE0C0));
    const Qt::WindowFlags flags = dialog.windowFlags();
    // A QDialog does not ask for minimise and maximise buttons by default, so these hints have to
    // be set explicitly.
    for (const Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                      Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint}) {
        EXPECT_TRUE(flags.testFlag(hint)) << hint;
    }
    auto* back = Child<QPushButton>(dialog, "Command1");
    EXPECT_EQ(back->text(), "Back!");
    EXPECT_EQ(back->geometry(), c.back);
    // A push button in a QDialog is autoDefault unless told otherwise, and Enter would then press
    // it. Both properties must be off for Enter to leave the window open.
    EXPECT_FALSE(back->isDefault());
    EXPECT_FALSE(back->autoDefault());
    EXPECT_EQ(dialog.focusWidget(), back);
    // No other widget may take the focus, so the keyboard stays with the button and Space keeps
    // working on it.
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget == back) continue;
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << widget->objectName().toStdString();
    }
}

TEST(HelpWindow, ShowsTheHelpTextVerbatim) {
    QWidget owner;
    HelpWindow help(&owner);
    ExpectFrameAndBackButton(help, kHelp);
    auto* label = Child<QLabel>(help, "Label1");
    // The label keeps the text whole, without line breaks put into it, so assistive tools and this
    // check see the same string as HelpText() returns.
    EXPECT_EQ(label->text(), HelpText());
    // Rich text would collapse the long runs of blanks that are part of the text.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->geometry(), QRect(8, 8, 417, 233));
    EXPECT_FALSE(label->autoFillBackground());
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.75);
    EXPECT_TRUE(label->font().bold());
}

TEST(AboutWindow, ShowsACreditLineAndARightsNotice) {
    QWidget owner;
    AboutWindow about(&owner);
    ExpectFrameAndBackButton(about, kAbout);
    // Name, rectangle within the window and exact text of each label.
    const std::tuple<const char*, QRect, const char*> labels[] = {
        {"Label1", {64, 48, 273, 33}, "Designed and programmed by the Brawlvex developers."},
        {"Label2", {64, 104, 241, 33}, "© 2026 The Brawlvex developers, GPL-3.0-or-later"},
    };
    for (const auto& [name, rect, text] : labels) {
        auto* label = Child<QLabel>(about, name);
        EXPECT_EQ(label->geometry(), rect) << name;
        EXPECT_EQ(label->text(), text);
        EXPECT_FALSE(label->autoFillBackground());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
    }
    ExpectOneLine(*Child<QLabel>(about, "Label2"));
    about.show();
    const QImage shown = about.grab().toImage();
    // At 15 twips to a pixel the line runs from x 16 to x 368 at y 88. The three samples lie on
    // it, one pixel above it and two pixels past its end.
    EXPECT_EQ(shown.pixelColor(200, 88), QColor(Qt::black)) << "Line1, 240,1320 to 5520,1320";
    EXPECT_EQ(shown.pixelColor(200, 87), QColor(0xFFE0C0));
    EXPECT_EQ(shown.pixelColor(370, 88), QColor(0xFFE0C0)) << "the line ends at x 368";
}

// The order matters for reading failures: the trace prints the number, so 0 is Back, 1 is Space
// and 2 is CloseBox.
enum class Closing { Back, Space, CloseBox };

// Chooses a Help menu item and returns the window that is open once the action
// has returned. An action that waited for the window to close would be let go
// by the failsafe, and then finds no window open.
QPointer<QDialog> Choose(OpenGame& game, const char* item) {
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    // The timer can fire only if trigger() runs an event loop of its own. It is destroyed when
    // this function returns, so it cannot close a window that a test is still using.
    failsafe.start(3000);
    Child<QAction>(game.window, item)->trigger();
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

// Needs an open dialog that has the button, even for CloseBox, because the button is looked up
// first. Deletion may still be pending on return, so callers run FlushDeletes before testing for
// it.
void Close(QDialog* open, Closing closing) {
    auto* back = Child<QPushButton>(*open, "Command1");
    switch (closing) {
    case Closing::Back: QTest::mouseClick(back, Qt::LeftButton); break;
    case Closing::Space: QTest::keyClick(back, Qt::Key_Space); break;
    case Closing::CloseBox: open->close(); break;
    }
}

TEST(HelpMenu, OpensEachWindowModallyAndEveryWayOfClosingDiscardsIt) {
    const std::pair<const char*, const char*> items[] = {{"mnuHelp2", "frmHelp"},
                                                         {"mnuAbout", "frmAbout"}};
    for (const auto& [item, window] : items) {
        for (const Closing closing : {Closing::Back, Closing::Space, Closing::CloseBox}) {
            SCOPED_TRACE(std::string(item) + " closed by " + std::to_string(int(closing)));
            OpenGame game;
            // A copy, so that the comparison at the end is with the state before the window
            // opened.
            const Game before = game.game();
            const QPointer<QDialog> open = Choose(game, item);
            ASSERT_NE(open, nullptr) << "the action returned with no window open";
            EXPECT_EQ(open->objectName(), window);
            EXPECT_TRUE(open->isVisible());
            EXPECT_EQ(open->windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(open->parentWidget(), &game.window) << "modal over the main window";
            // The parent is Qt's own ownership; the transient parent is what the window system is
            // told, and it is checked separately.
            EXPECT_EQ(open->windowHandle()->transientParent(), game.window.windowHandle());
            Close(open, closing);
            FlushDeletes();
            EXPECT_TRUE(open.isNull()) << "closed but not discarded";
            // The main window owns its dialogs, so one that was merely hidden would still be found
            // here and would pile up with each opening.
            EXPECT_EQ(game.window.findChild<QDialog*>(), nullptr);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_EQ(game.game().state, before.state);
            EXPECT_EQ(game.game().display, before.display);
        }
    }
}

TEST(HelpMenu, EachOpeningMakesANewWindowWithTheSameContent) {
    OpenGame game;
    const QPointer<QDialog> first = Choose(game, "mnuHelp2");
    ASSERT_NE(first, nullptr);
    // The string is kept by value, since the label goes with the first window.
    const QString firstText = Child<QLabel>(*first, "Label1")->text();
    Close(first, Closing::Back);
    FlushDeletes();
    EXPECT_TRUE(first.isNull());

    const QPointer<QDialog> second = Choose(game, "mnuHelp2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Child<QLabel>(*second, "Label1")->text(), firstText);
    EXPECT_EQ(firstText, HelpText());
    Close(second, Closing::Back);
}

TEST(HelpMenu, EscapeAndEnterLeaveTheWindowOpen) {
    OpenGame game;
    const QPointer<QDialog> open = Choose(game, "mnuAbout");
    ASSERT_NE(open, nullptr);
    // The keys go to the dialog itself, where a plain QDialog would reject on Escape and click its
    // default button on Enter.
    QTest::keyClick(open, Qt::Key_Escape);
    QTest::keyClick(open, Qt::Key_Return);
    EXPECT_TRUE(open->isVisible());
    open->close();
}

TEST(HelpMenu, TheMainWindowTakesNoInputWhileAWindowIsOpen) {
    OpenGame game;
    QWidget* train = game.child("Command1");
    // The click is sent to the native window below, so the button's centre has to be given in main
    // window coordinates.
    const QPoint onTrain = train->mapTo(&game.window, train->rect().center());
    const QPointer<QDialog> open = Choose(game, "mnuHelp2");
    ASSERT_NE(open, nullptr);
    // As the window system delivers it, so that modality applies.
    QTest::mouseClick(game.window.windowHandle(), Qt::LeftButton, {}, onTrain);
    EXPECT_EQ(game.child<QLabel>("Label1")->text(), "Counter");
    open->close();
    FlushDeletes();
    QTest::mouseClick(game.window.windowHandle(), Qt::LeftButton, {}, onTrain);
    // The count is 1 and not 2, so the blocked click was dropped rather than held back until the
    // window closed.
    EXPECT_EQ(game.child<QLabel>("Label1")->text(), "1") << "and takes it again once closed";
}

// A fast double click on a menu item can choose it again before the window it
// opened has shown and blocked the menu.
TEST(HelpMenu, OnlyOneWindowIsEverOpen) {
    const std::pair<const char*, const char*> choices[] = {
        {"mnuHelp2", "mnuHelp2"}, {"mnuHelp2", "mnuAbout"}, {"mnuAbout", "mnuAbout"}, {"mnuAbout", "mnuHelp2"}};
    for (const auto& [first, second] : choices) {
        SCOPED_TRACE(std::string(first) + " then " + second);
        OpenGame game;
        const QPointer<QDialog> open = Choose(game, first);
        ASSERT_NE(open, nullptr);
        // Triggering the action directly goes round the modal block, as a second choice made
        // before the window shows would.
        Child<QAction>(game.window, second)->trigger();
        const QList<QDialog*> windows = game.window.findChildren<QDialog*>();
        EXPECT_EQ(windows.size(), 1);
        // The window left must be the first one: a second choice neither replaces it nor swaps
        // Help for About.
        EXPECT_TRUE(windows.contains(open.data()));
        open->close();
        FlushDeletes();
        EXPECT_NE(Choose(game, second), nullptr) << "once it is closed, either opens again";
        QApplication::activeModalWidget()->close();
        FlushDeletes();
    }
}

// The window manager learns each window's least size, its designed client area,
// and a shrink asked for stops there, so "Back!" stays in sight; the windows
// still grow.
TEST(HelpMenu, EachWindowKeepsAtLeastItsDesignedSize) {
    const std::pair<const char*, QSize> windows[] = {
        {"mnuHelp2", QSize(436, 303)},  // 6540 x 4545 twips
        {"mnuAbout", QSize(439, 218)},  // 6585 x 3270 twips
    };
    for (const auto& [item, designed] : windows) {
        SCOPED_TRACE(item);
        OpenGame game;
        const QPointer<QDialog> open = Choose(game, item);
        ASSERT_NE(open, nullptr);
        // The window handle carries the limit handed to the window system, while the resize below
        // tests the limit Qt applies itself.
        EXPECT_EQ(open->windowHandle()->minimumSize(), designed);
        open->resize(1, 1);
        EXPECT_EQ(open->size(), designed);
        // Growing Help gives 536 x 353, which a fixed size would refuse.
        open->resize(designed + QSize(100, 50));
        EXPECT_EQ(open->size(), designed + QSize(100, 50));
        open->close();
    }
}

// Waits until `window` is the active window; says whether it became so.
bool BecomesActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

// The main window is never shown without the window that blocks it in front:
// minimising the window minimises both, bringing the main window back brings
// the window back in front of it, and activating the main window activates the
// window instead.
TEST(HelpMenu, TheOpenWindowStaysInFrontOfTheMainWindowItBlocks) {
    struct Case {
        const char* what;
        std::function<void(MainWindow&, QDialog&)> act;
    };
    const Case cases[] = {
        {"the main window activated", [](MainWindow& main, QDialog&) { main.activateWindow(); }},
        {"the window minimised, then the main window shown again",
         [](MainWindow& main, QDialog& open) {
             open.showMinimized();
             // There is no wait before this check, so the main window has to be minimised by the
             // time showMinimized() returns.
             EXPECT_TRUE(main.isMinimized()) << "the main window stays shown alone";
             main.showNormal();
         }},
    };
    for (const char* item : {"mnuHelp2", "mnuAbout"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(item) + ", " + c.what);
            OpenGame game;
            const QPointer<QDialog> open = Choose(game, item);
            ASSERT_NE(open, nullptr);
            // The first activation must have arrived before the action runs, or a late one could
            // be mistaken for the window coming back to the front.
            ASSERT_TRUE(BecomesActive(open));
            c.act(game.window, *open);
            EXPECT_FALSE(open->isMinimized());
            EXPECT_TRUE(open->isVisible());
            EXPECT_TRUE(BecomesActive(open));
            // The focus has to come back to the button along with the activation, so that Space
            // still closes the window.
            EXPECT_EQ(QApplication::focusWidget(), Child(*open, "Command1"));
            open->close();
        }
    }
}

}  // namespace
}  // namespace brawlvex::testing
