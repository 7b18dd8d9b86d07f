/*
 * Declares the item uses, each changing the given game in place.
 */
#pragma once

#include "game.h"

namespace brawlvex {

void UsePotion(Game& game);
void UseSuperPotion(Game& game);
void UsePowerUp(Game& game);
void UseContinue(Game& game);

}  // namespace brawlvex
