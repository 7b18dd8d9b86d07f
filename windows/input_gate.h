#pragma once

class QWidget;

namespace brawlvex {

// Whether a window of the game takes input: only while no box or window of the
// game stands modal over it. Qt already keeps the window system's mouse and
// keys from a blocked window; this also stops what reaches a control directly,
// such as an assistive tool's action or a synthetic event.
bool TakesInput(const QWidget* window);

}  // namespace brawlvex
