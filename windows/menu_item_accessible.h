#pragma once

namespace brawlvex {

// Makes the main window's menu items tell an assistive tool the truth: a
// choice, or a menu to open, is offered while the window takes input, and no
// action at all while a box or a window of the game blocks it. Installed
// once; later calls do nothing.
void InstallMenuItemAccessibility();

}  // namespace brawlvex
