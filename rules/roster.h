#pragma once

#include "game.h"

namespace brawlvex {

void SelectEnemy(Game& game, Enemy enemy);
void RaiseDifficulty(Game& game);
void LowerDifficulty(Game& game);

}  // namespace brawlvex
