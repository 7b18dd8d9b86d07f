#pragma once

#include "game.h"

namespace brawlvex {

enum class OutcomeVariant { Attack, SpecialMove };

void Attack(Game& game);

// Loss first, then an enemy already dead, then a kill and its reward.
void ResolveOutcome(Game& game, OutcomeVariant variant);

}  // namespace brawlvex
