#pragma once

#include "game.h"

namespace brawlvex {

// One tick of the level poll: grants at most one level, after its box closes.
void PollLevels(Game& game, MessageBox& box);

// Whether a tick of the level poll now would open its box.
bool LevelBoxDue(const Game& game);

}  // namespace brawlvex
