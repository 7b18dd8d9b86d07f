#pragma once

#include "game.h"

namespace brawlvex {

// One tick of the level poll: grants at most one level, after its box closes.
void PollLevels(Game& game, MessageBox& box);

}  // namespace brawlvex
