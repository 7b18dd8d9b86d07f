#pragma once

#include <string>

#include "game.h"

namespace brawlvex {

// Sets the start values and selects the Lion. The window closes the start-up
// window just before, since that is window work.
void StartGame(Game& game, const std::string& playerName);

// File > Restart: back towards the start values, keeping levels, training
// tiers, upgrades, continues and the current enemy.
void RestartGame(Game& game);

}  // namespace brawlvex
