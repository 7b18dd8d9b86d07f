/*
 * Searches a dead enemy's body for loot. InspectBody rolls a number, FindLoot looks it up in a
 * table of ranges, and the row found names the message, counter and label to update.
 */
#include "loot.h"

#include "conversions.h"

namespace brawlvex {

namespace {

struct LootRow {
    int firstRoll;
    int lastRoll;
    const char* message;
    std::int16_t GameState::*counter;
    std::string Display::*label;
};

// The ranges include both ends and don't overlap; a roll in a gap, such as 28, finds nothing.
constexpr LootRow kLoot[] = {
    {1, 5, QT_TRANSLATE_NOOP("Rules", "You Found a Potion! "), &GameState::potions, &Display::lblpot},
    {11, 14, QT_TRANSLATE_NOOP("Rules", "You Found a Super Potion! "), &GameState::superPotions, &Display::lblspot},
    {21, 23, QT_TRANSLATE_NOOP("Rules", "You Found a PowerUp! "), &GameState::powerUps, &Display::lblpu},
    {30, 32, QT_TRANSLATE_NOOP("Rules", "You Found a PowerUp! "), &GameState::powerUps, &Display::lblpu},
    {40, 42, QT_TRANSLATE_NOOP("Rules", "You Found a Armor Upgrade! "), &GameState::armorUps, &Display::lblarmor},
    {51, 53, QT_TRANSLATE_NOOP("Rules", "You Found a Weapon Upgrade! "), &GameState::weaponUps, &Display::lblweapon},
};

const LootRow* FindLoot(int roll) {
    for (const LootRow& row : kLoot) {
        if (roll >= row.firstRoll && roll <= row.lastRoll) return &row;
    }
    return nullptr;
}

}  // namespace

void InspectBody(Game& game) {
    GameState& s = game.state;
    Display& d = game.display;
    if (NumberFromText(d.eHealth) != 0) {
        d.battle = Say(QT_TRANSLATE_NOOP("Rules", "Your Enemy is not dead!"));
        return;
    }
    // A draw of 0.5 gives 54 * 0.5 + 1 = 28. The roll comes before the check for an earlier
    // search, so even a searched body uses up a random value.
    s.lootRoll = RoundToInt(Floor(54.0 * game.random() + 1.0));
    // Saturates at 32767, which is never 1 again: a searched body stays empty.
    s.inspections = Add16(s.inspections, 1);
    const LootRow* loot = s.inspections == 1 ? FindLoot(s.lootRoll) : nullptr;
    if (loot == nullptr) {
        d.battle = Say(QT_TRANSLATE_NOOP("Rules", "The Body was empty. "));
        return;
    }
    d.battle = Say(loot->message);
    // Counter and label each rise from their own value, so a difference between them remains.
    s.*loot->counter = Add16(s.*loot->counter, 1);
    d.*loot->label = TextFromNumber(NumberFromText(d.*loot->label) + 1);
}

}  // namespace brawlvex
