#pragma once

#include <functional>

#include "display.h"
#include "game_state.h"
#include "random.h"
#include "surface.h"

namespace brawlvex {

// One game: everything the rules read and write. A plain copyable value, so a
// test can snapshot it and two games fed the same actions can be compared.
struct Game {
    GameState state;
    Display display;
    Surface surface;
    // Where every rule draws its random values; tests swap in their own.
    std::function<float()> random = Random{};
    // Set while a poll's own message box is open, so that a tick of that poll
    // arriving meanwhile returns at once instead of announcing twice.
    bool levelBoxOpen = false;
    bool skillBoxOpen = false;
};

}  // namespace brawlvex
