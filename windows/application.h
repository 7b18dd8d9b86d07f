#pragma once

class QApplication;
class QIcon;

namespace brawlvex {

// What every run sets on the application before its first window: a pinned
// style and palette, so the windows show their designed colours on every
// desktop; the icon; and that the windows themselves decide when the run ends.
void ConfigureApplication(QApplication& app);

// Lets gamepads play the game, for the rest of the run, where the game was
// built with them; otherwise does nothing.
void StartGamepads(QApplication& app);

// The window icon, at 32 x 32 and 64 x 64.
QIcon GameIcon();

}  // namespace brawlvex
