#include "roster.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "conversions.h"
#include "display.h"
#include "game.h"
#include "moves.h"
#include "test_support.h"

namespace {

using namespace brawlvex;
using brawlvex::testing::StartedGame;
using brawlvex::testing::ExpectGame;

constexpr const char* kFloorMessage = "I am sorry that is as easy as the Enemies will go!";

// A game in the middle of things: every field the roster rules must not touch
// holds a value of its own, and the stock is partly used.
Game MidFightGame(Enemy enemy) {
    Game game = StartedGame();
    SelectEnemy(game, enemy);
    GameState& s = game.state;
    s.continues = 2;
    s.levelTier = 1;
    s.trainTicks = 6;
    s.powerUps = 2;
    s.skill = 99;
    s.weaponUps = 3;
    s.armorUps = 1;
    s.potions = 1;
    s.lootRoll = 12;
    s.kicksLeft = 0;
    s.punchesLeft = 2;
    s.superPotions = 0;
    s.sacsLeft = 1;
    s.maxHealth = 700;
    s.hitTaken = 33;
    s.hitDealt = 44;
    s.trainTier = 2;
    s.inspections = 4;
    Display& d = game.display;
    d.yHealth = "0";
    d.eHealth = "123";
    d.lblExp = "375";
    d.lblLevel = "2";
    d.lblpot = "-1";
    d.lblspot = "0";
    d.lblpu = "2";
    d.lblarmor = "1";
    d.lblweapon = "3";
    d.battle = "You lose, please play again.";
    d.lblskills = "Your Skill as of now is 99";
    d.Label1 = "2";
    game.surface.head = HeadColour::Blue;
    return game;
}

// One row of the enemy roster, with the health it starts with at difficulty 0 and 2.
struct RosterRow {
    const char* name;
    Enemy enemy;
    std::int16_t minHit;
    std::int16_t maxHit;
    std::int16_t base;
    std::int16_t exp;
    std::size_t picture;
    const char* healthAtDifficulty0;
    const char* healthAtDifficulty2;
};

void PrintTo(const RosterRow& row, std::ostream* os) { *os << row.name; }

std::array<bool, kEnemyCount> OnlyPicture(std::size_t index) {
    std::array<bool, kEnemyCount> visible{};
    visible[index] = true;
    return visible;
}

class SelectEnemyTest : public ::testing::TestWithParam<RosterRow> {};

// Selecting fills in the row, gives the enemy its full health at the current
// difficulty, shows only its picture and brings it to life; nothing else of a
// fight in progress changes, whether another enemy or the same one was current.
TEST_P(SelectEnemyTest, FillsTheRowAndKeepsEverythingElse) {
    const RosterRow& row = GetParam();
    const Enemy other = static_cast<Enemy>((static_cast<int>(row.enemy) + 1) % kEnemyCount);
    for (const Enemy previous : {other, row.enemy}) {
        for (const std::int16_t difficulty : {std::int16_t{0}, std::int16_t{2}}) {
            SCOPED_TRACE("from enemy " + std::to_string(static_cast<int>(previous)) +
                         " at difficulty " + std::to_string(difficulty));
            Game game = MidFightGame(previous);
            game.state.difficulty = difficulty;
            game.state.enemyState = 1;  // the previous enemy was killed
            game.surface.pictureVisible = {true, true, true, true, true};
            Game expected = game;
            expected.state.enemyName = row.name;
            expected.state.enemyMinHit = row.minHit;
            expected.state.enemyMaxHit = row.maxHit;
            expected.state.enemyBase = row.base;
            expected.state.enemyExp = row.exp;
            expected.state.enemyState = 0;
            expected.display.eHealth =
                difficulty == 0 ? row.healthAtDifficulty0 : row.healthAtDifficulty2;
            expected.surface.pictureVisible = OnlyPicture(row.picture);

            SelectEnemy(game, row.enemy);

            ExpectGame(game, expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roster, SelectEnemyTest,
    ::testing::Values(RosterRow{"Lion", Enemy::Lion, 10, 50, 500, 75, 0, "500", "1500"},
                      RosterRow{"Orc", Enemy::Orc, 10, 50, 1500, 250, 1, "1500", "2500"},
                      RosterRow{"Fire Devil", Enemy::FireDevil, 80, 140, 1000, 300, 2, "1000",
                                "2000"},
                      RosterRow{"Dragon", Enemy::Dragon, 100, 200, 1200, 800, 3, "1200", "2200"},
                      RosterRow{"Demon", Enemy::Demon, 100, 250, 3000, 1500, 4, "3000", "4000"}),
    [](const auto& row) {
        std::string name = row.param.name;
        std::erase(name, ' ');
        return name;
    });

TEST(SelectEnemy, AfterTwoRaisesTheDemonStartsAt4000) {
    Game game = StartedGame();
    RaiseDifficulty(game);
    RaiseDifficulty(game);

    SelectEnemy(game, Enemy::Demon);

    EXPECT_EQ(game.display.eHealth, "4000");
}

// Both difficulty changes heal the player to full health, refill the stock
// (not the inventory labels), turn the head red, reset the log and the skill
// line, and give the current enemy its full health at the new difficulty.
// Only the raise revives a killed enemy; the lower stops at 0 with a message.
enum class Change { Raise, Lower };

struct DifficultyCase {
    const char* name;
    Change change;
    Enemy enemy;
    std::int16_t difficultyBefore;
    std::int16_t enemyStateBefore;
    std::int16_t difficultyAfter;
    const char* eHealth;
    const char* battle;
    std::int16_t enemyStateAfter;
};

void PrintTo(const DifficultyCase& c, std::ostream* os) { *os << c.name; }

class DifficultyChangeTest : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(DifficultyChangeTest, HealsRefillsAndSetsTheEnemysHealth) {
    const DifficultyCase& c = GetParam();
    Game game = MidFightGame(c.enemy);
    game.state.difficulty = c.difficultyBefore;
    game.state.enemyState = c.enemyStateBefore;
    if (c.enemyStateBefore == 1) game.display.eHealth = "0";
    Game expected = game;
    expected.display.yHealth = "700";  // maxHealth, not the starting 500
    expected.state.difficulty = c.difficultyAfter;
    expected.state.potions = 3;
    expected.state.kicksLeft = 3;
    expected.state.punchesLeft = 5;
    expected.state.superPotions = 2;
    expected.state.sacsLeft = 2;
    expected.surface.head = HeadColour::Red;
    expected.display.battle = c.battle;
    expected.display.lblskills =
        "Just for running this program you automaticaly start at level 1 of boredom";
    expected.display.eHealth = c.eHealth;
    expected.state.enemyState = c.enemyStateAfter;

    if (c.change == Change::Raise) {
        RaiseDifficulty(game);
    } else {
        LowerDifficulty(game);
    }

    ExpectGame(game, expected);
    // The log speaks the player's language: its text goes through the catalogue.
    EXPECT_TRUE(game.display.battle.translated()) << game.display.battle;
}

INSTANTIATE_TEST_SUITE_P(
    Difficulty, DifficultyChangeTest,
    ::testing::Values(DifficultyCase{"RaiseWithTheDragonAt0", Change::Raise, Enemy::Dragon, 0, 0, 1,
                                     "1700", "Battle Log", 0},
                      DifficultyCase{"RaiseWithTheOrcAt2", Change::Raise, Enemy::Orc, 2, 0, 3,
                                     "3000", "Battle Log", 0},
                      DifficultyCase{"RaiseAfterAKillRevives", Change::Raise, Enemy::Lion, 0, 1, 1,
                                     "1000", "Battle Log", 0},
                      DifficultyCase{"LowerWithTheLionAt1", Change::Lower, Enemy::Lion, 1, 0, 0,
                                     "500", "Battle Log", 0},
                      DifficultyCase{"LowerWithTheDemonAt3", Change::Lower, Enemy::Demon, 3, 0, 2,
                                     "4000", "Battle Log", 0},
                      DifficultyCase{"LowerAfterAKillKeepsItDead", Change::Lower, Enemy::FireDevil,
                                     2, 1, 1, "1500", "Battle Log", 1},
                      DifficultyCase{"LowerAtTheFloorWithTheOrc", Change::Lower, Enemy::Orc, 0, 0,
                                     0, "1500", kFloorMessage, 0},
                      DifficultyCase{"LowerAtTheFloorAfterAKill", Change::Lower, Enemy::Demon, 0, 1,
                                     0, "3000", kFloorMessage, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// After a kill, a raise makes the enemy fightable at once; a lower only shows
// full health, and the moves still find the enemy dead.
TEST(DifficultyAfterAKill, OnlyRaiseLetsTheSameEnemyBeFoughtAgain) {
    Game raised = StartedGame();
    raised.display.eHealth = "50";
    UseSpecialMove(raised, SpecialMove::HighPunch);
    ASSERT_EQ(raised.state.enemyState, 1);
    Game lowered = raised;

    RaiseDifficulty(raised);
    UseSpecialMove(raised, SpecialMove::HighPunch);
    EXPECT_EQ(raised.display.eHealth, "950");
    EXPECT_EQ(raised.display.battle, "You did 50 damage! You take 0 in return.");

    LowerDifficulty(lowered);
    UseSpecialMove(lowered, SpecialMove::HighPunch);
    EXPECT_EQ(lowered.display.eHealth, "500");
    EXPECT_EQ(lowered.display.battle,
              "Your Enemy is already dead! Please select another enemy to fight or select a "
              "different enemy.");
}

// The full health at a difficulty is 16-bit and stops at 32767 rather than
// wrapping negative; every rule that writes it agrees.
struct LimitCase {
    const char* name;
    Enemy enemy;
    std::int16_t difficulty;
    const char* eHealth;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class DifficultyLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(DifficultyLimitTest, FullHealthSaturatesAt32767) {
    const LimitCase& c = GetParam();

    Game selected = StartedGame();
    selected.state.difficulty = c.difficulty;
    SelectEnemy(selected, c.enemy);
    EXPECT_EQ(selected.display.eHealth, c.eHealth) << "SelectEnemy";

    Game raised = StartedGame();
    SelectEnemy(raised, c.enemy);
    raised.state.difficulty = static_cast<std::int16_t>(c.difficulty - 1);
    RaiseDifficulty(raised);
    EXPECT_EQ(raised.state.difficulty, c.difficulty);
    EXPECT_EQ(raised.display.eHealth, c.eHealth) << "RaiseDifficulty";

    Game lowered = StartedGame();
    SelectEnemy(lowered, c.enemy);
    lowered.state.difficulty = static_cast<std::int16_t>(c.difficulty + 1);
    LowerDifficulty(lowered);
    EXPECT_EQ(lowered.state.difficulty, c.difficulty);
    EXPECT_EQ(lowered.display.eHealth, c.eHealth) << "LowerDifficulty";
}

INSTANTIATE_TEST_SUITE_P(Difficulty, DifficultyLimitTest,
                         ::testing::Values(LimitCase{"DemonAt59", Enemy::Demon, 59, "32500"},
                                           LimitCase{"DemonAt60", Enemy::Demon, 60, "32767"},
                                           LimitCase{"OrcAt62", Enemy::Orc, 62, "32500"},
                                           LimitCase{"OrcAt63", Enemy::Orc, 63, "32767"},
                                           LimitCase{"DragonAt63", Enemy::Dragon, 63, "32700"},
                                           LimitCase{"LionAt64", Enemy::Lion, 64, "32500"},
                                           LimitCase{"LionAt65", Enemy::Lion, 65, "32767"},
                                           LimitCase{"LionAt66", Enemy::Lion, 66, "32767"},
                                           LimitCase{"LionAt1000", Enemy::Lion, 1000, "32767"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DifficultyLimit, RaiseAtTheTopOfThe16BitRangeStaysThere) {
    Game game = StartedGame();
    game.state.difficulty = 32767;

    RaiseDifficulty(game);

    EXPECT_EQ(game.state.difficulty, 32767);
    EXPECT_EQ(game.display.eHealth, "32767");
}

}  // namespace
