#pragma once

#include <string>
#include <string_view>

#include "game.h"

namespace brawlvex {

// A UTF-8 name as the name label shows it: every control character (U+0000 to
// U+001F, U+007F to U+009F) and the line and paragraph separators U+2028 and
// U+2029 become one blank each, so that the label keeps to one line and a screen
// reader hears all that is shown. Every other byte stays as typed.
std::string OneLineName(std::string_view name);

// Sets the start values, shows the name on one line and selects the Lion. The
// window closes the start-up window just before, since that is window work.
void StartGame(Game& game, const std::string& playerName);

// File > Restart: back towards the start values, keeping levels, training
// tiers, upgrades, continues and the current enemy.
void RestartGame(Game& game);

}  // namespace brawlvex
