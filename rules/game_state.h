#pragma once

#include <cstdint>
#include <string>

namespace brawlvex {

// The game's counters, in the order the game has always declared them.
// Every number is 16-bit signed; conversions.h says what happens at the limits.
struct GameState {
    std::int16_t continues = 0;
    std::int16_t enemyState = 0;  // 0 alive, 2 just killed (inside one rule), 1 dead and rewarded
    std::int16_t levelTier = 0;
    std::int16_t trainTicks = 0;
    std::int16_t powerUps = 0;
    std::int16_t skill = 0;
    std::int16_t weaponUps = 0;
    std::int16_t armorUps = 0;
    std::int16_t potions = 0;
    std::int16_t lootRoll = 0;
    std::int16_t kicksLeft = 0;
    std::int16_t punchesLeft = 0;
    std::int16_t superPotions = 0;
    std::int16_t sacsLeft = 0;
    std::int16_t difficulty = 0;
    std::int16_t enemyMinHit = 0;
    std::int16_t enemyBase = 0;
    std::int16_t maxHealth = 0;
    std::int16_t enemyMaxHit = 0;
    std::int16_t hitTaken = 0;
    std::int16_t hitDealt = 0;
    std::int16_t enemyExp = 0;
    std::string enemyName;
    std::int16_t trainTier = 0;
    std::int16_t inspections = 0;

    bool operator==(const GameState&) const = default;
};

}  // namespace brawlvex
