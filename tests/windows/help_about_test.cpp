// The Help and About windows: their content, and how they open and close.
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "about_window.h"
#include "help_window.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

TEST(HelpText, IsFourPassagesEachFollowedByItsRunOfBlanks) {
    const QString text = HelpText();
    EXPECT_EQ(text.size(), 882);
    const QRegularExpression passageAndBlanks(QStringLiteral("(\\S+(?: \\S+)*)( +)"));
    std::vector<std::pair<qsizetype, qsizetype>> found;
    qsizetype covered = 0;
    for (const QRegularExpressionMatch& m : passageAndBlanks.globalMatch(text)) {
        EXPECT_EQ(m.capturedStart(), covered);
        covered = m.capturedEnd();
        found.emplace_back(m.capturedLength(1), m.capturedLength(2));
    }
    EXPECT_EQ(covered, text.size());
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
    for (const int width : {417, 200, 60}) {
        SCOPED_TRACE(width);
        const QStringList lines = BreakAtBlanks(text, metrics, width);
        EXPECT_EQ(lines.join(QString()), text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const QString seen = line.endsWith(' ') ? line.chopped(1) : line;
            EXPECT_LE(metrics.horizontalAdvance(seen), width) << line.toStdString();
            if (i > 0 && line.startsWith(' ')) {
                EXPECT_TRUE(lines[i - 1].endsWith(' '))
                    << "only a break inside a run of blanks starts a line with one";
            }
        }
    }
}

TEST(BreakAtBlanks, ALongRunOfBlanksCarriesOnOntoTheNextLine) {
    const QFontMetrics metrics(QApplication::font());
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
    EXPECT_GT(lines.size(), 2);
}

struct DialogCase {
    const char* name;
    const char* title;
    QRect client;
    QRect back;
};

const DialogCase kHelp{"frmHelp", "Help", {122, 97, 436, 303}, {160, 256, 81, 33}};
const DialogCase kAbout{"frmAbout", "About", {113, 103, 439, 218}, {168, 160, 81, 33}};

void ExpectFrameAndBackButton(QDialog& dialog, const DialogCase& c) {
    EXPECT_EQ(dialog.objectName(), c.name);
    EXPECT_EQ(dialog.windowTitle(), c.title);
    EXPECT_EQ(dialog.geometry(), c.client);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xFFE0C0));
    const Qt::WindowFlags flags = dialog.windowFlags();
    for (const Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                      Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint}) {
        EXPECT_TRUE(flags.testFlag(hint)) << hint;
    }
    auto* back = Child<QPushButton>(dialog, "Command1");
    EXPECT_EQ(back->text(), "Back!");
    EXPECT_EQ(back->geometry(), c.back);
    EXPECT_FALSE(back->isDefault());
    EXPECT_FALSE(back->autoDefault());
    EXPECT_EQ(dialog.focusWidget(), back);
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
    EXPECT_EQ(label->text(), HelpText());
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
    const std::tuple<const char*, QRect, const char*> labels[] = {
        {"Label1", {64, 48, 273, 33}, "Designed and programmed by the Brawlvex developers."},
        {"Label2", {64, 104, 241, 33}, "All rights to Brawlvex belong to the Brawlvex developers."},
    };
    for (const auto& [name, rect, text] : labels) {
        auto* label = Child<QLabel>(about, name);
        EXPECT_EQ(label->geometry(), rect) << name;
        EXPECT_EQ(label->text(), text);
        EXPECT_FALSE(label->autoFillBackground());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
    }
    about.show();
    const QImage shown = about.grab().toImage();
    EXPECT_EQ(shown.pixelColor(200, 88), QColor(Qt::black)) << "Line1, 240,1320 to 5520,1320";
    EXPECT_EQ(shown.pixelColor(200, 87), QColor(0xFFE0C0));
    EXPECT_EQ(shown.pixelColor(370, 88), QColor(0xFFE0C0)) << "the line ends at x 368";
}

enum class Closing { Back, Space, CloseBox };

struct OpeningCase {
    const char* item;
    const char* window;
    Closing closing;
};

// Opens a window from the Help menu and closes it the given way, from inside
// its modal run; returns whether it was open, modal, and got closed.
bool OpenAndClose(OpenGame& game, const OpeningCase& c) {
    bool sawIt = false;
    WhenModalOpens([&](QWidget* open) {
        sawIt = open->objectName() == c.window && open->isModal();
        auto* back = Child<QPushButton>(*open, "Command1");
        switch (c.closing) {
        case Closing::Back: QTest::mouseClick(back, Qt::LeftButton); break;
        case Closing::Space: QTest::keyClick(back, Qt::Key_Space); break;
        case Closing::CloseBox: open->close(); break;
        }
    });
    Child<QAction>(game.window, c.item)->trigger();  // returns when the window has closed
    return sawIt;
}

TEST(HelpMenu, OpensEachWindowModallyAndEveryWayOfClosingDiscardsIt) {
    for (const char* item : {"mnuHelp2", "mnuAbout"}) {
        for (const Closing closing : {Closing::Back, Closing::Space, Closing::CloseBox}) {
            const OpeningCase c{item, std::string_view(item) == "mnuHelp2" ? "frmHelp" : "frmAbout",
                                closing};
            SCOPED_TRACE(std::string(item) + " closed by " + std::to_string(int(closing)));
            OpenGame game;
            const Game before = game.game();
            EXPECT_TRUE(OpenAndClose(game, c));
            FlushDeletes();
            EXPECT_EQ(game.window.findChild<QDialog*>(), nullptr);
            EXPECT_EQ(game.game().state, before.state);
            EXPECT_EQ(game.game().display, before.display);
        }
    }
}

TEST(HelpMenu, OpeningTwiceShowsTheSameContent) {
    OpenGame game;
    QStringList texts;
    for (int i = 0; i < 2; ++i) {
        WhenModalOpens([&](QWidget* open) {
            texts << Child<QLabel>(*open, "Label1")->text();
            QTest::mouseClick(Child<QPushButton>(*open, "Command1"), Qt::LeftButton);
        });
        Child<QAction>(game.window, "mnuHelp2")->trigger();
    }
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(texts[0], HelpText());
}

TEST(HelpMenu, EscapeAndEnterLeaveTheWindowOpen) {
    OpenGame game;
    bool stillOpen = false;
    WhenModalOpens([&](QWidget* open) {
        QTest::keyClick(open, Qt::Key_Escape);
        QTest::keyClick(open, Qt::Key_Return);
        stillOpen = open->isVisible();
        open->close();
    });
    Child<QAction>(game.window, "mnuAbout")->trigger();
    EXPECT_TRUE(stillOpen);
}

TEST(HelpMenu, TheMainWindowTakesNoInputWhileAWindowIsOpen) {
    OpenGame game;
    QWidget* train = game.child("Command1");
    const QPoint onTrain = train->mapTo(&game.window, train->rect().center());
    WhenModalOpens([&](QWidget* open) {
        // As the window system delivers it, so that modality applies.
        QTest::mouseClick(game.window.windowHandle(), Qt::LeftButton, {}, onTrain);
        open->close();
    });
    Child<QAction>(game.window, "mnuHelp2")->trigger();
    EXPECT_EQ(game.child<QLabel>("Label1")->text(), "Counter");
    QTest::mouseClick(game.window.windowHandle(), Qt::LeftButton, {}, onTrain);
    EXPECT_EQ(game.child<QLabel>("Label1")->text(), "1") << "and takes it again once closed";
}

}  // namespace
}  // namespace brawlvex::testing
