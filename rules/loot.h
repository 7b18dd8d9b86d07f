#pragma once

#include "game.h"

namespace brawlvex {

void InspectBody(Game& game);

}  // namespace brawlvex
