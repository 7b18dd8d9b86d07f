#pragma once

namespace brawlvex {

// Makes the push buttons of the main window, Help and About tell an assistive
// tool the truth: their press is offered while their window takes input, and no
// action at all while a box or a window of the game blocks it. Installed once;
// later calls do nothing.
void InstallButtonAccessibility();

}  // namespace brawlvex
