#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace brawlvex {

// Qt only keeps windows on the screen that it places itself (a dialog centred
// on its owner); a window with a place of its own is taken as given.
QRect FitInside(const QRect& window, const QRect& area) {
    const auto fit = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {QPoint(fit(window.left(), window.width(), area.left(), area.width()),
                   fit(window.top(), window.height(), area.top(), area.height())),
            window.size()};
}

namespace {

// The available area of the screen at `point`, or of the primary screen; none
// without a screen.
std::optional<QRect> AvailableAreaAt(const QPoint& point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    return screen->availableGeometry();
}

}  // namespace

QRect KeptOnScreen(const QRect& designed, const QMargins& frame) {
    const auto area = AvailableAreaAt(designed.topLeft());
    return area ? FitInside(designed.marginsAdded(frame), *area).marginsRemoved(frame) : designed;
}

// setGeometry() places the client area and move() the frame, which Qt hands
// to the window manager by the window's gravity once the frame is known.
void PlaceOnScreen(QWidget* window, const QRect& designed) {
    const QRect kept = KeptOnScreen(designed);
    const auto area = AvailableAreaAt(designed.topLeft());
    if (!area || kept == designed || (kept.left() > area->left() && kept.top() > area->top())) {
        window->setGeometry(kept);
        return;
    }
    window->resize(kept.size());
    window->move(kept.topLeft());
}

}  // namespace brawlvex
