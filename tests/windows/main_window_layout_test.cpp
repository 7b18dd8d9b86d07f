// The main window as it opens: frame, controls, pictures, figure, menus, focus.
#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QImage>
#include <QPushButton>
#include <optional>

#include "figure_widget.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

// Opens the real main window and compares what its widgets report with designed values held here.
// Controls and menu entries are two tables, walked by one test apiece that looks widgets or
// actions up by object name, so those names are part of what is checked. The tests on the fixture
// read a window nobody has played in yet, and cover stacking, focus order, painted colours and
// accessible names besides. The last two tests open windows of their own, because they need
// particular player names. The kind declared here decides which columns of a control's row are
// compared.
enum class Kind { AutoSizeLabel, FixedLabel, Button, Picture };

// A row is read according to its kind. A Picture row is compared by position and size alone, so
// its font, colours and opening text are placeholders. A Button row must have a fill, since the
// test dereferences it without asking, and its text colour is not read. For an AutoSizeLabel the
// size in designed is not compared, only the position.
struct Control {
    const char* name;
    Kind kind;
    QRect designed;  // pixels; an auto-size label's size is its designed one
    double points;
    bool bold;
    std::optional<QRgb> fill;  // none: transparent, or a standard button
    std::optional<QRgb> text;  // none: the default text colour
    const char* opening;
};

// These carry no alpha byte. That is harmless as long as they go through QColor's QRgb
// constructor, which ignores alpha and makes the colour opaque; compared as raw numbers with a
// painted pixel, they would differ.
constexpr QRgb kYellowish = 0xFFFF80, kYellow = 0xFFFF00, kCyanish = 0x80FFFF;

// The main window's controls as designed, in pixels at 96 dpi.
const Control kControls[] = {
    {"Command1", Kind::Button, {16, 16, 201, 137}, 24, true, 0xFF0000, {}, "Click to Train"},
    {"Label1", Kind::AutoSizeLabel, {256, 40, 67, 20}, 12, true, 0x00FF00, 0x0000FF, "Counter"},
    {"lblname", Kind::AutoSizeLabel, {112, 168, 68, 13}, 8.25, true, kYellowish, {}, "Hero"},
    {"yHealth", Kind::AutoSizeLabel, {120, 192, 22, 13}, 8.25, true, kYellow, {}, "500"},
    {"Label3", Kind::AutoSizeLabel, {248, 168, 89, 13}, 8.25, true, kYellowish, {}, "Enemies Health"},
    {"eHealth", Kind::AutoSizeLabel, {280, 192, 22, 13}, 8.25, true, kYellow, {}, "500"},
    {"Label4", Kind::FixedLabel, {16, 168, 73, 25}, 9.75, true, 0xFFFFC0, {}, "Inventory"},
    {"supkick", Kind::Button, {8, 240, 81, 25}, 8.25, false, kCyanish, {}, "Superkick"},
    {"highpun", Kind::Button, {8, 272, 81, 25}, 8.25, false, kCyanish, {}, "High Punch"},
    {"sac", Kind::Button, {8, 304, 81, 25}, 8.25, false, kCyanish, {}, "Sacrifice"},
    {"Command3", Kind::Button, {16, 392, 81, 33}, 8.25, true, 0xC0C0FF, {}, "Attack!"},
    {"imgLion", Kind::Picture, {232, 240, 150, 94}, 0, false, {}, {}, ""},
    {"imgOrc", Kind::Picture, {232, 224, 130, 109}, 0, false, {}, {}, ""},
    {"imgFireDevil", Kind::Picture, {232, 224, 124, 128}, 0, false, {}, {}, ""},
    {"imgDragon", Kind::Picture, {232, 216, 143, 130}, 0, false, {}, {}, ""},
    {"imgDemon", Kind::Picture, {224, 216, 136, 160}, 0, false, {}, {}, ""},
    {"battle", Kind::FixedLabel, {104, 384, 129, 57}, 8.25, false, 0xC0FFC0, {}, "Battle Log"},
    {"Label6", Kind::AutoSizeLabel, {448, 24, 44, 16}, 9.75, true, {}, {}, "Status"},
    {"Image1", Kind::Picture, {416, 48, 113, 128}, 0, false, {}, {}, ""},
    {"Label7", Kind::AutoSizeLabel, {408, 184, 56, 13}, 8.25, false, {}, {}, "Experience:"},
    {"lblExp", Kind::AutoSizeLabel, {472, 184, 9, 16}, 9.75, true, {}, {}, "0"},
    {"Label9", Kind::AutoSizeLabel, {408, 200, 29, 13}, 8.25, false, {}, {}, "Level:"},
    {"lblLevel", Kind::AutoSizeLabel, {472, 200, 9, 16}, 9.75, true, {}, {}, "1"},
    {"Label2", Kind::AutoSizeLabel, {432, 224, 64, 16}, 9.75, true, {}, {}, "Inventory"},
    {"Label8", Kind::AutoSizeLabel, {408, 248, 38, 13}, 8.25, false, {}, {}, "Potions:"},
    {"lblpot", Kind::AutoSizeLabel, {456, 248, 14, 13}, 8.25, false, {}, {}, "2"},
    {"Label10", Kind::AutoSizeLabel, {408, 272, 66, 13}, 8.25, false, {}, {}, "SuperPotions:"},
    {"lblspot", Kind::AutoSizeLabel, {480, 272, 6, 13}, 8.25, false, {}, {}, "1"},
    {"Label5", Kind::AutoSizeLabel, {408, 296, 52, 13}, 8.25, false, {}, {}, "PowerUps:"},
    {"lblpu", Kind::AutoSizeLabel, {464, 296, 6, 13}, 8.25, false, {}, {}, "0"},
    {"Label11", Kind::AutoSizeLabel, {408, 320, 79, 13}, 8.25, false, {}, {}, "Armor Upgrades:"},
    {"lblarmor", Kind::AutoSizeLabel, {496, 320, 6, 13}, 8.25, false, {}, {}, "0"},
    {"Label12", Kind::AutoSizeLabel, {408, 344, 93, 13}, 8.25, false, {}, {}, "Weapon Upgrades:"},
    {"lblweapon", Kind::AutoSizeLabel, {512, 344, 6, 13}, 8.25, false, {}, {}, "0"},
};

// GoogleTest builds a new fixture object for each test, so every test here gets its own window,
// and a focus moved by one is not seen by the next.
class MainWindowOpening : public ::testing::Test {
protected:
    // Opened without a name, which must give the player the name "Hero": the lblname row of
    // kControls expects it.
    OpenGame game;
};

TEST_F(MainWindowOpening, FrameIsFixedAndTitledWithTheClientAreaBelowTheMenuBar) {
    MainWindow& window = game.window;
    EXPECT_EQ(window.objectName(), "frmMain");
    EXPECT_EQ(window.windowTitle(), "Brawlvex");
    for (const QSize size : {QSize(32, 32), QSize(64, 64)}) {
        EXPECT_TRUE(window.windowIcon().availableSizes().contains(size)) << size.width();
        EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(size))
            << "also the application's icon, " << size.width();
    }

    // The size is that of the area below the menu bar, not of the whole window. The position is in
    // screen coordinates, so it depends on where the window is placed as well as on the height of
    // what lies above the client area.
    QWidget* client = window.centralWidget();
    EXPECT_EQ(client->size(), QSize(556, 448));
    EXPECT_EQ(client->mapToGlobal(QPoint(0, 0)), QPoint(71, 114));
    // QRect's bottom() is the last row inside the rectangle, top + height - 1, hence the + 1: a
    // bar at 0 that is 20 high ends at row 19, and the client area must begin at 20. Both
    // rectangles are in the window's coordinates.
    EXPECT_EQ(window.menuBar()->geometry().bottom() + 1, client->geometry().top());
    EXPECT_FALSE(window.menuBar()->isNativeMenuBar());

    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the user must not resize it";
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The two checks belong together: the palette holds the colour, but a plain child widget
    // paints it as its background only when auto-fill is on.
    EXPECT_TRUE(client->autoFillBackground());
    EXPECT_EQ(client->palette().color(QPalette::Window), QColor(0xFFFFC0));
}

// Walks kControls once. The place is checked for all kinds; pictures and buttons then leave the
// loop early, so that what follows each continue applies to the remaining kinds only.
TEST_F(MainWindowOpening, EveryControlHasItsDesignedPlaceLookAndContent) {
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = game.child(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->pos(), c.designed.topLeft());
        if (c.kind == Kind::Picture) {
            const QPixmap picture = qobject_cast<QLabel*>(widget)->pixmap();
            EXPECT_EQ(picture.size(), c.designed.size()) << "shown at its natural size";
            EXPECT_EQ(widget->size(), c.designed.size());
            continue;
        }
        if (c.kind == Kind::AutoSizeLabel) {
            // Compared with the label's own hint rather than the table, so the check holds for
            // whatever width the text has in the font in use, and fails if a label was not resized
            // after its text was set.
            EXPECT_EQ(widget->size(), widget->sizeHint()) << "sized to its text";
        } else {
            EXPECT_EQ(widget->size(), c.designed.size());
        }

        const QFont font = widget->font();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(font.bold(), c.bold);
        // Italic has no column of its own: the 24 point button, Command1, is the one row that must
        // have it.
        EXPECT_EQ(font.italic(), c.kind == Kind::Button && c.points == 24);
        // QFont gives back the family that was asked for, while QFontInfo tells which one was
        // matched. The check therefore fails on a machine where that font cannot be found, even if
        // the window asks for it correctly.
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans Narrow");

        if (c.kind == Kind::Button) {
            auto* button = qobject_cast<QPushButton*>(widget);
            EXPECT_EQ(button->text(), c.opening);
            EXPECT_EQ(button->palette().color(QPalette::Button), QColor(*c.fill));
            continue;
        }
        auto* label = qobject_cast<QLabel*>(widget);
        EXPECT_EQ(label->text(), c.opening);
        EXPECT_EQ(label->wordWrap(), c.kind == Kind::FixedLabel);
        EXPECT_EQ(label->autoFillBackground(), c.fill.has_value());
        if (c.fill) {
            EXPECT_EQ(label->palette().color(QPalette::Window), QColor(*c.fill));
        }
        // A row without a text colour expects black, so the result also depends on the palette the
        // application runs with.
        const QColor text = c.text ? QColor(*c.text) : QColor(Qt::black);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), text);
    }
    EXPECT_EQ(qobject_cast<QLabel*>(game.child("Label1"))->alignment(), Qt::AlignCenter);
}

TEST_F(MainWindowOpening, TheFirstSkillPollHasAlreadyWrittenTheSkillLine) {
    const QRect designed(240, 384, 147, 57);
    auto* skills = game.child<QLabel>("lblskills");
    EXPECT_EQ(skills->geometry(), designed);
    EXPECT_EQ(skills->palette().color(QPalette::Window), QColor(0x00FFFF));
    EXPECT_TRUE(skills->wordWrap());
    // The number is taken from the game's state because the opening skill is not one fixed value;
    // polls_test.cpp accepts 40 to 61. The empty box list below shows that this first improvement
    // is granted silently.
    EXPECT_EQ(skills->text(),
              QString("Your Skill as of now is %1").arg(game.game().state.skill));
    EXPECT_TRUE(game.box.shown.empty());
}

TEST_F(MainWindowOpening, OnlyTheLionIsShownAndTheFigureStandsAtRestWithARedHead) {
    for (const char* hidden : {"imgOrc", "imgFireDevil", "imgDragon", "imgDemon"}) {
        EXPECT_FALSE(game.child(hidden)->isVisible()) << hidden;
    }
    EXPECT_TRUE(game.child("imgLion")->isVisible());
    EXPECT_TRUE(game.child("Image1")->isVisible());

    auto* figure = game.child<FigureWidget>("figure");
    EXPECT_EQ(figure->figure(), Figure());
    EXPECT_EQ(figure->head(), HeadColour::Red);
    // At rest the first seven entries of kFigureLines, indexes 0 to 6, are shown and the rest
    // hidden. The order of that table therefore matters here: a line inserted among the first
    // seven shifts which ones are expected.
    for (std::size_t i = 0; i < kFigureLineCount; ++i) {
        EXPECT_EQ(figure->figure().shown(static_cast<FigureLine>(i)), i < 7) << kFigureLines[i].name;
    }
    EXPECT_EQ(figure->figure().attackWidth(), 3);
}

TEST_F(MainWindowOpening, TheFigureIsDrawnOverThePicturesButTakesNoMouseInput) {
    QWidget* client = game.window.centralWidget();
    auto* figure = game.child<FigureWidget>("figure");
    // Qt keeps sibling widgets in this list from bottom to top, so a higher index means painted
    // later, over the others. The comparison works because the figure and the pictures are looked
    // up in the same parent's list.
    const QObjectList& stacking = client->children();
    for (const char* picture : {"imgLion", "imgOrc", "imgFireDevil", "imgDragon", "imgDemon"}) {
        EXPECT_GT(stacking.indexOf(figure), stacking.indexOf(game.child(picture))) << picture;
    }
    EXPECT_TRUE(figure->testAttribute(Qt::WA_TransparentForMouseEvents));
    for (const char* button : {"Command1", "Command3", "supkick", "highpun", "sac"}) {
        QWidget* target = game.child(button);
        // childAt passes over widgets that are transparent for mouse events, so it finds the
        // button even where the figure's rectangle covers it. Without the attribute, the figure
        // would be returned at such a spot and would swallow the click.
        EXPECT_EQ(client->childAt(target->geometry().center()), target) << button;
    }
}

TEST_F(MainWindowOpening, OnlyTheFiveButtonsTakeTheFocusInTheirTabOrder) {
    const QList<QWidget*> buttons = {game.child("Command1"), game.child("Command3"),
                                     game.child("supkick"), game.child("highpun"),
                                     game.child("sac")};
    for (QWidget* widget : game.window.findChildren<QWidget*>()) {
        // isVisibleTo leaves out widgets that would stay hidden even with the window shown; they
        // cannot be reached by Tab, so their focus policy does not matter.
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(&game.window)) continue;
        EXPECT_TRUE(buttons.contains(widget)) << widget->objectName().toStdString();
    }
    EXPECT_EQ(game.window.focusWidget(), buttons[0]);

    // The application has a focus widget only while one of its windows is active, and the loop
    // below sends its keys to that widget, so activation has to come first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
    for (int i = 1; i <= 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The list stands in tab order and the focus starts at index 0. Tab 1 must reach index 1,
        // Command3, and Tab 4 index 4, sac; Tab 5 gives 5 % 5 = 0, so the focus must wrap round to
        // Command1.
        EXPECT_EQ(QApplication::focusWidget(), buttons[i % 5]) << "Tab number " << i;
    }
}

// The face must be painted in its colour, not merely carry it in the palette:
// a style's gradient would show a red face as pink.
TEST_F(MainWindowOpening, FilledButtonsArePaintedInTheirFaceColour) {
    // The faces repeat the fills of the button rows in kControls, so a colour changed in one place
    // must be changed in the other.
    const struct {
        const char* name;
        QRgb face;
    } filled[] = {{"Command1", 0xFF0000}, {"supkick", 0x80FFFF}, {"highpun", 0x80FFFF},
                  {"sac", 0x80FFFF},      {"Command3", 0xC0C0FF}};
    for (const auto& f : filled) {
        auto* button = game.child<QPushButton>(f.name);
        const QImage face = button->grab().toImage();
        // The sample points are measured from the grabbed image. For an 81 x 25 button grabbed at
        // one device pixel per pixel they are (3,3), (77,3), (3,21), (40,3) and (77,12).
        const int w = face.width();
        const int h = face.height();
        // Inside the bevel, clear of the caption and the focus rectangle.
        for (const QPoint at : {QPoint(3, 3), QPoint(w - 4, 3), QPoint(3, h - 4), QPoint(w / 2, 3),
                                QPoint(w - 4, h / 2)}) {
            // Both sides go through QColor to drop the alpha: the pixel comes back opaque, while
            // the face in the table has a zero alpha byte.
            EXPECT_EQ(QColor(face.pixel(at)), QColor(f.face)) << f.name << " at " << at.x() << "," << at.y();
        }
    }
}

TEST_F(MainWindowOpening, NoButtonIsADefaultButton) {
    // Both properties are checked because an auto-default button can become the default one merely
    // by taking the focus in a dialog.
    for (QPushButton* button : game.window.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
    }
}

// The values read with what they are (accessibility_test.cpp); every other
// label, the counter's "Counter" among them, reads as it shows.
TEST_F(MainWindowOpening, EveryLabelButAValueIsNamedByItsText) {
    const QStringList values = {"yHealth", "eHealth", "lblExp",   "lblLevel", "lblpot",
                                "lblspot", "lblpu",   "lblarmor", "lblweapon"};
    for (QLabel* label : game.window.findChildren<QLabel*>()) {
        // Labels without text are passed over, which covers those showing a pixmap, since QLabel
        // then has no text to be named by.
        if (label->text().isEmpty() || values.contains(label->objectName())) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), label->text()) << label->objectName().toStdString();
    }
}

struct MenuEntry {
    const char* name;  // the menu, or the item
    const char* caption;
    const char* menu;  // the menu it lies in; none for the bar's menus
};

// The order of the rows is part of the test: entries of one menu must stand in the order they are
// displayed. A submenu has a row under its parent, as mnuSelect has under mnuEnemy, and its own
// items name it in turn.
const MenuEntry kMenuTree[] = {
    {"mnuFile", "&File", nullptr},
    {"mnuContinue", "&Continue", "mnuFile"},
    {"mnuPlay", "&Restart", "mnuFile"},
    {"S", "", "mnuFile"},
    {"mnuExit", "&Exit", "mnuFile"},
    {"mnuItems", "&Items", nullptr},
    {"mnuPotion", "&Potion", "mnuItems"},
    {"mnuSPotion", "&Super Potion", "mnuItems"},
    {"mnuPowerUp", "Power&Up", "mnuItems"},
    {"mnuEnemy", "E&nemy", nullptr},
    {"mnuSelect", "&Select Enemy", "mnuEnemy"},
    {"mnuLion", "&Lion", "mnuSelect"},
    {"mnuOrc", "&Orc", "mnuSelect"},
    {"mnuFireDevil", "&Fire Devil", "mnuSelect"},
    {"mnuDragon", "D&ragon", "mnuSelect"},
    {"mnuDemon", "&Demon", "mnuSelect"},
    {"mnuharder", "&Harder Enemies", "mnuEnemy"},
    {"mnuEasier", "&Easier Enemies", "mnuEnemy"},
    {"mnuInspect", "&Inspect Dead Body", "mnuEnemy"},
    {"mnuHelp", "&Help", nullptr},
    {"mnuHelp2", "&Help", "mnuHelp"},
    {"mnuAbout", "&About", "mnuHelp"},
};

// The action a menu entry shows as: a menu's own action, or the item.
QAction* EntryAction(const MainWindow& window, const char* name) {
    // Menus are tried first because the name belongs to the QMenu, while the parent menu or the
    // bar lists the menu's own action. The result is null if neither a menu nor an item has the
    // name, so callers must check it.
    if (auto* menu = window.findChild<QMenu*>(QString::fromLatin1(name))) return menu->menuAction();
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

TEST_F(MainWindowOpening, MenusFormTheDesignedTreeWithAccessKeysAndNoShortcuts) {
    // Gathers the actions found under the name of the menu they should lie in, with the empty
    // string standing for the menu bar.
    std::map<std::string, QList<QAction*>> expected;
    for (const MenuEntry& entry : kMenuTree) {
        SCOPED_TRACE(entry.name);
        QAction* action = EntryAction(game.window, entry.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), entry.caption);
        // A string_view compares the characters; comparing the two pointers would not. The entry
        // named S is the one separator, and its caption is empty.
        EXPECT_EQ(action->isSeparator(), std::string_view(entry.name) == "S");
        EXPECT_TRUE(action->shortcut().isEmpty());
        EXPECT_FALSE(action->isCheckable());
        EXPECT_TRUE(action->isEnabled());
        EXPECT_TRUE(action->isVisible());
        expected[entry.menu ? entry.menu : ""].append(action);
    }
    // Whole lists of action pointers are compared, so an extra, lacking or misplaced entry fails
    // as well. The bar must hold exactly File, Items, Enemy and Help, in that order.
    EXPECT_EQ(game.window.menuBar()->actions(), expected[""]);
    for (const auto& [menu, actions] : expected) {
        if (menu.empty()) continue;
        EXPECT_EQ(Child<QMenu>(game.window, menu.c_str())->actions(), actions) << menu;
    }
}

TEST(MainWindowName, IsShownAsTypedNeverAsMarkup) {
    for (const char* name : {"<b>x</b>", "<img src=\":/lion.gif\">", "a &amp; b"}) {
        OpenGame game(name);
        auto* label = game.child<QLabel>("lblname");
        EXPECT_EQ(label->text(), name);
        // Read as markup, "<b>x</b>" would need the width of a single letter. Requiring the width
        // of all eight characters, less 2 pixels of tolerance, shows that the label was laid out
        // for the literal text.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(QString(name)) - 2)
            << "the markup itself takes the room, as plain text";
        for (QLabel* any : game.window.findChildren<QLabel*>()) {
            EXPECT_EQ(any->textFormat(), Qt::PlainText) << any->objectName().toStdString();
        }
    }
}

TEST(MainWindowName, AnEmptyNameLeavesTheNameLabelEmpty) {
    // An empty name given explicitly must stay empty and not be replaced by the one used when no
    // name is given.
    OpenGame game("");
    EXPECT_EQ(game.child<QLabel>("lblname")->text(), "");
}

}  // namespace
}  // namespace brawlvex::testing
