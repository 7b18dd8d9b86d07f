// What a screen reader learns from the windows: names, values with what they
// are, and menu actions that answer at once.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "startup_window.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(found, nullptr);
    return found;
}

std::string NameOf(QAccessibleInterface* accessible) {
    return accessible->text(QAccessible::Name).toStdString();
}

TEST(ScreenReader, TheNameBoxIsAnnouncedByItsPrompt) {
    StartupWindow window;
    auto* box = Child<QLineEdit>(window, "txtUser");
    QAccessibleInterface* accessible = Accessible(box);
    EXPECT_EQ(NameOf(accessible), "Enter Your Character's Name");
    const auto labels = accessible->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1) << "the box is labelled by its prompt";
    EXPECT_EQ(labels.front().first->object(), Child<QLabel>(window, "Label1"));
}

TEST(ScreenReader, EachPictureIsNamedByWhatItShows) {
    OpenGame game;
    const std::pair<const char*, const char*> pictures[] = {
        {"imgLion", "Lion"},   {"imgOrc", "Orc"},     {"imgFireDevil", "Fire Devil"},
        {"imgDragon", "Dragon"}, {"imgDemon", "Demon"}, {"Image1", "Portrait"},
    };
    for (const auto& [name, shows] : pictures) {
        QAccessibleInterface* accessible = Accessible(game.child(name));
        EXPECT_EQ(accessible->role(), QAccessible::Graphic) << name;
        EXPECT_EQ(NameOf(accessible), shows) << name;
    }
}

// The object a relation of this kind points to, or null when there is none.
QObject* RelatedBy(QAccessibleInterface* accessible, QAccessible::Relation kind) {
    const auto related = accessible->relations(kind);
    EXPECT_LE(related.size(), 1);
    return related.isEmpty() ? nullptr : related.front().first->object();
}

// A screen reader reads each value with what it is, not a bare number, and
// finds it tied to the caption beside it; the window still shows the bare
// number. The player's health has no caption to tie to: its heading is the
// player's name.
TEST(ScreenReader, EachValueReadsWithWhatItIs) {
    struct ValueCase {
        const char* label;
        const char* caption;  // none for a value shown without one
        const char* shows;
        const char* named;
    };
    const ValueCase values[] = {
        {"yHealth", nullptr, "500", "Your health 500"},
        {"eHealth", "Label3", "500", "Enemy's health 500"},
        {"lblExp", "Label7", "0", "Experience 0"},
        {"lblLevel", "Label9", "1", "Level 1"},
        {"lblpot", "Label8", "2", "Potions 2"},
        {"lblspot", "Label10", "1", "Super potions 1"},
        {"lblpu", "Label5", "0", "Power-ups 0"},
        {"lblarmor", "Label11", "0", "Armour upgrades 0"},
        {"lblweapon", "Label12", "0", "Weapon upgrades 0"},
        {"Label1", nullptr, "Counter", "Counter"},
    };
    OpenGame game;
    for (const ValueCase& value : values) {
        SCOPED_TRACE(value.label);
        auto* label = game.child<QLabel>(value.label);
        EXPECT_EQ(label->text().toStdString(), value.shows);
        QAccessibleInterface* accessible = Accessible(label);
        EXPECT_EQ(NameOf(accessible), value.named);
        QObject* caption = value.caption ? game.child(value.caption) : nullptr;
        EXPECT_EQ(RelatedBy(accessible, QAccessible::Label), caption) << "labelled by";
        if (caption) {
            EXPECT_EQ(RelatedBy(Accessible(caption), QAccessible::Labelled), label) << "labels";
        }
    }

    // Each rule's change renames the value; the counter's word is read as it is.
    game.game().display.yHealth = "391";
    game.game().display.eHealth = "388";
    game.window.render();
    EXPECT_EQ(NameOf(Accessible(game.child("yHealth"))), "Your health 391");
    EXPECT_EQ(NameOf(Accessible(game.child("eHealth"))), "Enemy's health 388");
    game.child<QAction>("mnuPotion")->trigger();
    EXPECT_EQ(NameOf(Accessible(game.child("lblpot"))), "Potions 1");
    EXPECT_EQ(NameOf(Accessible(game.child("yHealth"))), "Your health 491");
    game.child<QPushButton>("Command1")->click();
    EXPECT_EQ(game.child<QLabel>("Label1")->text(), "1");
    EXPECT_EQ(NameOf(Accessible(game.child("Label1"))), "Training clicks 1");
    game.child<QAction>("mnuPlay")->trigger();
    EXPECT_EQ(NameOf(Accessible(game.child("Label1"))), "Counter");
    EXPECT_EQ(NameOf(Accessible(game.child("lblLevel"))), "Level 0");
}

// A window list reads each window by its title, minimised or not.
TEST(ScreenReader, AMinimisedWindowKeepsItsName) {
    OpenGame game;
    const auto nameOf = [](QWidget* window) { return NameOf(Accessible(window)); };
    game.window.showMinimized();
    ASSERT_TRUE(game.window.isMinimized());
    EXPECT_EQ(nameOf(&game.window), "Brawlvex");
    game.window.showNormal();

    const std::pair<const char*, const char*> items[] = {{"mnuHelp2", "Help"}, {"mnuAbout", "About"}};
    for (const auto& [item, title] : items) {
        SCOPED_TRACE(title);
        game.child<QAction>(item)->trigger();
        QWidget* open = QApplication::activeModalWidget();
        ASSERT_NE(open, nullptr);
        open->showMinimized();  // takes the main window along
        ASSERT_TRUE(open->isMinimized());
        ASSERT_TRUE(game.window.isMinimized());
        EXPECT_EQ(nameOf(open), title);
        EXPECT_EQ(nameOf(&game.window), "Brawlvex");
        game.window.showNormal();
        open->close();
        FlushDeletes();
    }

    StartupWindow startup;
    startup.show();
    startup.showMinimized();
    EXPECT_EQ(nameOf(&startup), "Information Center");
}

TEST(ScreenReader, HelpAndAboutAnswerTheirPressWhileTheirWindowIsOpen) {
    const std::pair<const char*, const char*> items[] = {{"Help", "frmHelp"}, {"About", "frmAbout"}};
    for (const auto& [item, window] : items) {
        SCOPED_TRACE(item);
        OpenGame game;
        QAccessibleInterface* accessible =
            AccessibleMenuItem(AccessibleMenuItem(Accessible(game.window.menuBar()), "Help"), item);
        ASSERT_NE(accessible, nullptr) << "no Help > " << item << " in the menu bar's tree";
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        // Should the press wait for the window to close, this lets it go.
        QTimer failsafe;
        failsafe.setSingleShot(true);
        QObject::connect(&failsafe, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        failsafe.start(3000);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QWidget* open = QApplication::activeModalWidget();
        ASSERT_NE(open, nullptr) << "the press returned with no window open";
        EXPECT_EQ(open->objectName(), window);
        open->close();
        FlushDeletes();
    }
}

}  // namespace
}  // namespace brawlvex::testing
