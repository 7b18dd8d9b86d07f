#pragma once

#include <string_view>

#include "game.h"

namespace brawlvex {

// The name the roster gives the enemy, as SelectEnemy writes it.
std::string_view EnemyName(Enemy enemy);

void SelectEnemy(Game& game, Enemy enemy);
void RaiseDifficulty(Game& game);
void LowerDifficulty(Game& game);

}  // namespace brawlvex
