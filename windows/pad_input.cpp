#include "pad_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

namespace brawlvex {

namespace {

struct Binding {
    const char* window;
    PadButton button;
    const char* control;
};

// The unlimited Attack! under the thumb's resting button, the three limited
// moves around it, training on the shoulders for fast repeated presses.
constexpr Binding kBindings[] = {
    {"frmMain", PadButton::South, "Command3"},
    {"frmMain", PadButton::East, "sac"},
    {"frmMain", PadButton::West, "highpun"},
    {"frmMain", PadButton::North, "supkick"},
    {"frmMain", PadButton::LeftShoulder, "Command1"},
    {"frmMain", PadButton::RightShoulder, "Command1"},
    {"frmStartup", PadButton::South, "Command1"},  // On To The Game!
};

// Near the top-left corner, which stays put when the training button changes
// its look; the release of a press given up lands outside, so nothing clicks.
const QPoint kOnTheButton(4, 4);
const QPoint kOffTheButton(-1, -1);

void SendMouse(QWidget* target, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, target->mapTo(target->window(), at), target->mapToGlobal(at),
                      Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void SendKey(QWidget* target, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void ClickKey(QWidget* target, int key) {
    SendKey(target, QEvent::KeyPress, key);
    SendKey(target, QEvent::KeyRelease, key);
}

// The D-pad and the stick walk the menus, South chooses, East backs out one
// menu and Start closes them all.
void NavigateMenu(QWidget* popup, PadButton button) {
    switch (button) {
    case PadButton::Up: ClickKey(popup, Qt::Key_Up); break;
    case PadButton::Down: ClickKey(popup, Qt::Key_Down); break;
    case PadButton::Left: ClickKey(popup, Qt::Key_Left); break;
    case PadButton::Right: ClickKey(popup, Qt::Key_Right); break;
    case PadButton::South: ClickKey(popup, Qt::Key_Return); break;
    case PadButton::East: ClickKey(popup, Qt::Key_Escape); break;
    case PadButton::Start:
        for (int open = 0; open < 8 && QApplication::activePopupWidget(); ++open) {
            QApplication::activePopupWidget()->close();
        }
        break;
    default: break;
    }
}

// The first menu open with its first item chosen, as Alt and the first
// menu's letter would leave it.
void OpenMenuBar(QWidget* window) {
    auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar) return;
    for (QAction* menu : bar->actions()) {
        if (!menu->isVisible() || !menu->isEnabled()) continue;
        bar->setActiveAction(menu);
        if (QWidget* popup = QApplication::activePopupWidget()) ClickKey(popup, Qt::Key_Down);
        return;
    }
}

// The button a box's South presses: the focused one, or else its default.
QWidget* BoxButton(QWidget* box) {
    if (QWidget* focus = box->focusWidget()) return focus;
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible()) return button;
    }
    return nullptr;
}

}  // namespace

PadInput::PadInput(Gamepad& gamepad, QObject* parent) : QObject(parent) {
    connect(&gamepad, &Gamepad::pressed, this, &PadInput::press);
    connect(&gamepad, &Gamepad::released, this, &PadInput::release);
    connect(&gamepad, &Gamepad::padRemoved, this, [this](int pad) { letGoWithoutAClick(pad); });
}

PadInput::~PadInput() = default;

void PadInput::press(int pad, PadButton button) {
    QWidget* window = QApplication::activeWindow();
    const auto key = std::make_pair(pad, button);
    if (!window || held_.count(key)) return;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        NavigateMenu(popup, button);
        return;
    }
    // A modal window blocks the rest of the game, as it blocks the mouse.
    if (QWidget* box = QApplication::activeModalWidget()) {
        QWidget* target = button == PadButton::South ? BoxButton(box) : nullptr;
        if (!target) return;
        held_[key] = {target, false};
        SendKey(target, QEvent::KeyPress, Qt::Key_Space);
        return;
    }
    if (button == PadButton::Start) {
        OpenMenuBar(window);
        return;
    }
    QWidget* target = gameButton(window, button);
    if (!target) return;
    // Two pad buttons on one game button hold it down once, like one mouse.
    const bool alreadyDown = mouseHeldOn(target);
    qApp->installEventFilter(this);  // once, however often
    held_[key] = {target, true};
    if (!alreadyDown) SendMouse(target, QEvent::MouseButtonPress, kOnTheButton);
}

void PadInput::release(int pad, PadButton button) {
    const auto found = held_.find(std::make_pair(pad, button));
    if (found == held_.end()) return;
    const Held held = found->second;
    held_.erase(found);
    if (held_.empty()) qApp->removeEventFilter(this);
    if (!held.target) return;
    if (!held.asMouse) {
        SendKey(held.target, QEvent::KeyRelease, Qt::Key_Space);
        return;
    }
    if (mouseHeldOn(held.target)) return;
    QWidget* box = QApplication::activeModalWidget();
    if (box && held.target->window() != box) {
        // The box took the release; the window lets go of the button when the
        // box closes, as after a mouse release over the box.
        return;
    }
    // Over an open menu the release clicks nothing, as the menu would take it.
    letGo(held, !QApplication::activePopupWidget());
}

QWidget* PadInput::gameButton(const QWidget* window, PadButton button) const {
    for (const Binding& binding : kBindings) {
        if (binding.button != button || window->objectName() != QLatin1String(binding.window)) continue;
        auto* control = window->findChild<QPushButton*>(QLatin1String(binding.control));
        if (control && control->isVisible() && control->isEnabled()) return control;
    }
    return nullptr;
}

bool PadInput::mouseHeldOn(const QWidget* target) const {
    for (const auto& [key, held] : held_) {
        if (held.asMouse && held.target == target) return true;
    }
    return false;
}

void PadInput::letGo(const Held& held, bool overTheButton) {
    SendMouse(held.target, QEvent::MouseButtonRelease, overTheButton ? kOnTheButton : kOffTheButton);
}

// What `pad` held (every pad's, given kEveryPad) is let go without a click: the
// game lost the focus, or the pad was unplugged, and no pose may wait for a
// release that will not come; yet no move runs that the player did not finish.
// A game button another pad still holds stays down for that pad's release.
void PadInput::letGoWithoutAClick(int pad) {
    std::vector<Held> dropped;
    for (auto it = held_.begin(); it != held_.end();) {
        if (pad != kEveryPad && it->first.first != pad) {
            ++it;
            continue;
        }
        dropped.push_back(it->second);
        it = held_.erase(it);
    }
    if (held_.empty()) qApp->removeEventFilter(this);
    std::vector<QWidget*> letGoOf;
    for (const Held& held : dropped) {
        if (!held.target) continue;
        if (!held.asMouse) {
            // A key release would click the box's button; it only stops looking pressed.
            if (auto* button = qobject_cast<QAbstractButton*>(held.target.data())) button->setDown(false);
            continue;
        }
        if (mouseHeldOn(held.target) || std::ranges::count(letGoOf, held.target.data())) continue;
        letGoOf.push_back(held.target);
        letGo(held, false);
    }
}

// Watched only while a pad holds something down.
bool PadInput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && !QApplication::activeWindow()) letGoWithoutAClick(kEveryPad);
    return QObject::eventFilter(watched, event);
}

}  // namespace brawlvex
