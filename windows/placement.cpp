#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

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

QRect KeptOnScreen(const QRect& designed, const QMargins& frame) {
    QScreen* screen = QGuiApplication::screenAt(designed.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return designed;
    return FitInside(designed.marginsAdded(frame), screen->availableGeometry()).marginsRemoved(frame);
}

}  // namespace brawlvex
