#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace brawlvex {

// A window's rectangle moved only as far as needed to lie wholly inside `area`;
// unmoved when it already does. One larger than the area keeps its top-left
// corner in the area, so its title and menus stay within reach.
QRect FitInside(const QRect& window, const QRect& area);

// A window's designed place on the screen, kept where the window fits on the
// screen there and moved into that screen's available area where it does not,
// as on a small screen scaled up for high density. `designed` is the client
// area; `frame` is what the window manager adds around it, title bar included,
// where that is known: the frame is kept on the screen with the client area.
QRect KeptOnScreen(const QRect& designed, const QMargins& frame = {});

// Gives a top-level window that has not been shown yet its place kept on the
// screen. Where it was moved against the available area's top or left edge, the
// frame's top-left corner goes there rather than the client area's, so the
// title bar stays on the screen: the window manager's frame is unknown before
// the first show.
void PlaceOnScreen(QWidget* window, const QRect& designed);

}  // namespace brawlvex
