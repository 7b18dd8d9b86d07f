#pragma once

#include <QObject>
#include <functional>
#include <optional>

namespace brawlvex {

// Runs a call once the event in hand is over, its release handler and render
// included: at the next turn of the event loop, or at once when the player
// presses a mouse button or a key first. Qt hands a burst of window-system
// events over in one go, so a queued call alone could come after the next
// click; the press that overtakes it is dropped, as the box the call shows
// would have taken it.
class AfterEvent : public QObject {
public:
    // One call waits at a time; a second post while one waits is dropped.
    void post(std::function<void()> call);
    // Runs the waiting call now, if there is one.
    void runWaiting();
    // Whether a mouse event of this time stands for the last press taken: Qt
    // follows the second press of a double click with a double-click event of
    // the same time, after the press has been handled and the box shown.
    bool tookPressAt(quint64 timestamp) const { return takenPress_ == timestamp; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> call_;
    std::optional<quint64> takenPress_;
};

}  // namespace brawlvex
