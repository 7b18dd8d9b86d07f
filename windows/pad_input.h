#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <utility>

#include "gamepad.h"

class QWidget;

namespace brawlvex {

// Plays the game with a pad by giving the windows the input a player's mouse
// and keyboard would, so that they run unchanged:
//
//   South           Attack!          (in the start-up window: On To The Game!)
//   East            Sacrifice
//   West            High Punch
//   North           Superkick
//   either shoulder Click to Train
//   Start           opens the menu bar at its first menu
//
// A button press is the left mouse button pressed on that game button, its
// release the mouse let go over it. While a menu is open the D-pad and the
// stick are the arrow keys, South is Enter and East is Escape; in a box or in
// Help or About, South presses the focused button. Nothing happens while no
// window of the game is active, and what a pad held when it was unplugged or
// the game lost the focus is let go without a click.
class PadInput : public QObject {
    Q_OBJECT

public:
    explicit PadInput(Gamepad& gamepad, QObject* parent = nullptr);
    ~PadInput() override;

    void press(int pad, PadButton button);
    void release(int pad, PadButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a press went, so that its release follows it there.
    struct Held {
        QPointer<QWidget> target;
        bool asMouse = false;  // a game button; otherwise a key to a box's button
    };

    QWidget* gameButton(const QWidget* window, PadButton button) const;
    bool mouseHeldOn(const QWidget* target) const;
    void letGo(const Held& held, bool overTheButton);
    static constexpr int kEveryPad = -1;
    void letGoWithoutAClick(int pad);

    std::map<std::pair<int, PadButton>, Held> held_;
};

}  // namespace brawlvex
