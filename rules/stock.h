#pragma once

#include "game_state.h"

namespace brawlvex {

// The items and special moves a game starts with; Restart and every difficulty
// change give the same stock back. Inventory labels are left as they are.
inline void RefillStock(GameState& s) {
    s.potions = 3;
    s.kicksLeft = 3;
    s.punchesLeft = 5;
    s.superPotions = 2;
    s.sacsLeft = 2;
}

}  // namespace brawlvex
