#pragma once

#include <string_view>

#include "game.h"

namespace brawlvex {

// The name the roster gives the enemy, as SelectEnemy writes it; the source
// text of its translation under kEnemyContext.
const char* EnemyName(Enemy enemy);

// "You killed a <name>. You get <experience> Experience!", in the catalogue's
// entry for that enemy.
Text KillMessage(std::string_view enemyName, std::int16_t experience);

void SelectEnemy(Game& game, Enemy enemy);
void RaiseDifficulty(Game& game);
void LowerDifficulty(Game& game);

}  // namespace brawlvex
