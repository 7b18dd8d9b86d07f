#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>

#include "../rules/test_support.h"
#include "main_window.h"

namespace brawlvex::testing {

// The named child, failing the test when it is missing.
template <typename T = QWidget>
T* Child(const QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << "no " << name;
    return child;
}

inline void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button) {
    const QPointF at(4, 4);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
inline void Press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(widget, QEvent::MouseButtonPress, button);
}
inline void Release(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(widget, QEvent::MouseButtonRelease, button);
}
// Mouse events as the window system hands them over, `afterMs` after the one
// before: Qt keeps track of the buttons held, lets a modal window block them,
// and makes a press soon after a click on the same spot a double click. They
// land near a widget's top-left corner, which stays put when the training
// button changes its look.
class SystemMouse {
public:
    // A press comes too late for a double click unless asked to come sooner.
    void press(QWidget* on, int afterMs = QTest::mouseDoubleClickInterval,
               Qt::MouseButton button = Qt::LeftButton) {
        held_ |= button;
        send(on, QEvent::MouseButtonPress, button, afterMs);
    }
    void release(QWidget* on, int afterMs = 20, Qt::MouseButton button = Qt::LeftButton) {
        held_ &= ~Qt::MouseButtons(button);
        send(on, QEvent::MouseButtonRelease, button, afterMs);
    }
    void click(QWidget* on) {
        press(on);
        release(on);
    }

private:
    void send(QWidget* on, QEvent::Type type, Qt::MouseButton button, int afterMs) {
        QWidget* window = on->window();
        const QPoint at(8, 8);
        QTest::lastMouseTimestamp += afterMs;
        qt_handleMouseEvent(window->windowHandle(), on->mapTo(window, at), on->mapToGlobal(at), held_,
                            button, type, Qt::NoModifier, QTest::lastMouseTimestamp);
    }

    Qt::MouseButtons held_;
};

inline void SendKey(QWidget* widget, QEvent::Type type, int key, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

// Runs the application's event loop until something ends it, after `act` has
// run from inside it, and returns its exit status. A run that nothing ends is
// stopped after a few seconds with status 99.
inline int RunUntilExit(const std::function<void()>& act) {
    QTimer::singleShot(0, act);
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    failsafe.start(5000);
    return QApplication::exec();
}

// Whatever modal window opens next, as soon as it shows: `check` sees it first.
inline void WhenModalOpens(std::function<void(QWidget*)> check) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, check = std::move(check)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            check(modal);
        }
    });
    poll->start(5);
}

// Makes `window` the active window, as a click on it does under a window
// manager, and waits until Qt has made it so.
inline bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Another program's window: a bare QWindow belongs to no widget, so while it
// has the focus no window of the game is active.
struct OtherProgram {
    // Takes the focus from the game and waits until the game has seen it go.
    bool activate() {
        window.resize(40, 40);
        window.show();
        window.requestActivate();
        return QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; });
    }
    QWindow window;
};

// Deletes what deleteLater() left behind, as returning to the event loop would.
inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A menu item as the accessibility bus reaches it: through the menu bar's tree
// of items and menus, not through the window's own objects.
inline QAccessibleInterface* AccessibleMenuItem(QAccessibleInterface* under, const QString& name) {
    for (int i = 0; under && i < under->childCount(); ++i) {
        QAccessibleInterface* child = under->child(i);
        if (!child) continue;
        if (child->role() == QAccessible::MenuItem && child->text(QAccessible::Name) == name) {
            return child;
        }
        if (QAccessibleInterface* found = AccessibleMenuItem(child, name)) return found;
    }
    return nullptr;
}

// A main window whose polls announce to a recording box, shown and active.
struct OpenGame {
    explicit OpenGame(const std::string& name = "Hero") : window(name, nullptr, &box) {
        window.show();
        EXPECT_TRUE(Activate(&window));
    }
    template <typename T = QWidget>
    T* child(const char* name) const {
        return Child<T>(window, name);
    }
    Game& game() { return window.game(); }

    RecordingBox box;
    MainWindow window;
};

}  // namespace brawlvex::testing
