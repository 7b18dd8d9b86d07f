#pragma once

#include "game.h"

namespace brawlvex {

enum class SpecialMove { Superkick, HighPunch, Sacrifice };

void UseSpecialMove(Game& game, SpecialMove move);

// Run by every press of the Superkick button, before its click.
void CheckPressLoss(Game& game);

}  // namespace brawlvex
