// What a screen reader learns from the windows: names, and menu actions that
// answer at once.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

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
