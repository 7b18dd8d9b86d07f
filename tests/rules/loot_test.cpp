#include "loot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "attack.h"
#include "game.h"
#include "roster.h"
#include "moves.h"
#include "test_support.h"

namespace {

using namespace brawlvex;
using brawlvex::testing::ForbidRandom;
using brawlvex::testing::RandomForRoll;
using brawlvex::testing::Script;
using brawlvex::testing::StartedGame;
using brawlvex::testing::ExpectGame;

constexpr const char* kEmpty = "The Body was empty. ";
constexpr const char* kNotDead = "Your Enemy is not dead!";

// A started game whose inventory counters and labels all differ, so a find
// that raises the wrong one shows.
Game StockedGame() {
    Game game = StartedGame();
    game.state.potions = 4;
    game.display.lblpot = "7";
    game.state.superPotions = 5;
    game.display.lblspot = "-1";
    game.state.powerUps = 2;
    game.display.lblpu = "2";
    game.state.armorUps = 1;
    game.display.lblarmor = "1";
    game.state.weaponUps = 3;
    game.display.lblweapon = "3";
    game.state.lootRoll = 17;
    return game;
}

// Kills the current enemy with the Attack button: its smallest hit fells an
// enemy at 1 health, and the enemy's hit leaves the player standing.
void KillWithAttack(Game& game) {
    game.display.eHealth = "1";
    game.state.skill = 0;
    const auto random = Script(game, {0.9f, 0.0f});
    Attack(game);
    ASSERT_EQ(random.left(), 0u);
    ASSERT_EQ(game.state.enemyState, 1);
    ASSERT_EQ(game.display.eHealth, "0");
    ASSERT_EQ(game.state.inspections, 0);
    ForbidRandom(game);
}

// Kills the current enemy with a High Punch, which draws nothing.
void KillWithHighPunch(Game& game) {
    game.display.eHealth = "50";
    UseSpecialMove(game, SpecialMove::HighPunch);
    ASSERT_EQ(game.state.enemyState, 1);
    ASSERT_EQ(game.display.eHealth, "0");
}

// A row of the loot table as seen from one roll; no counter means nothing found.
struct RollCase {
    int roll;
    const char* message;
    std::int16_t GameState::*counter;
    std::string Display::*label;
};

void PrintTo(const RollCase& c, std::ostream* os) { *os << "roll " << c.roll; }

class LootRollTest : public ::testing::TestWithParam<RollCase> {};

// The first inspection after an Attack kill stores the roll, counts the
// inspection and, inside a loot row, raises that row's counter and label.
TEST_P(LootRollTest, FirstInspectionAfterAnAttackKill) {
    const RollCase& c = GetParam();
    Game game = StockedGame();
    ASSERT_NO_FATAL_FAILURE(KillWithAttack(game));
    const auto random = Script(game, {RandomForRoll(c.roll)});
    Game expected = game;
    expected.state.lootRoll = static_cast<std::int16_t>(c.roll);
    expected.state.inspections = 1;
    expected.display.battle = c.message;
    if (c.counter != nullptr) {
        expected.state.*c.counter = static_cast<std::int16_t>(expected.state.*c.counter + 1);
        expected.display.*c.label = std::to_string(std::stoi(expected.display.*c.label) + 1);
    }

    InspectBody(game);

    EXPECT_EQ(random.left(), 0u);
    ExpectGame(game, expected);
}

constexpr const char* kPotion = "You Found a Potion! ";
constexpr const char* kSuperPotion = "You Found a Super Potion! ";
constexpr const char* kPowerUp = "You Found a PowerUp! ";
constexpr const char* kArmor = "You Found a Armor Upgrade! ";
constexpr const char* kWeapon = "You Found a Weapon Upgrade! ";

INSTANTIATE_TEST_SUITE_P(
    LootTable, LootRollTest,
    ::testing::Values(
        RollCase{1, kPotion, &GameState::potions, &Display::lblpot},
        RollCase{5, kPotion, &GameState::potions, &Display::lblpot},
        RollCase{6, kEmpty, nullptr, nullptr}, RollCase{10, kEmpty, nullptr, nullptr},
        RollCase{11, kSuperPotion, &GameState::superPotions, &Display::lblspot},
        RollCase{12, kSuperPotion, &GameState::superPotions, &Display::lblspot},
        RollCase{14, kSuperPotion, &GameState::superPotions, &Display::lblspot},
        RollCase{15, kEmpty, nullptr, nullptr}, RollCase{20, kEmpty, nullptr, nullptr},
        RollCase{21, kPowerUp, &GameState::powerUps, &Display::lblpu},
        RollCase{23, kPowerUp, &GameState::powerUps, &Display::lblpu},
        RollCase{24, kEmpty, nullptr, nullptr}, RollCase{29, kEmpty, nullptr, nullptr},
        RollCase{30, kPowerUp, &GameState::powerUps, &Display::lblpu},
        RollCase{32, kPowerUp, &GameState::powerUps, &Display::lblpu},
        RollCase{33, kEmpty, nullptr, nullptr}, RollCase{39, kEmpty, nullptr, nullptr},
        RollCase{40, kArmor, &GameState::armorUps, &Display::lblarmor},
        RollCase{42, kArmor, &GameState::armorUps, &Display::lblarmor},
        RollCase{43, kEmpty, nullptr, nullptr}, RollCase{50, kEmpty, nullptr, nullptr},
        RollCase{51, kWeapon, &GameState::weaponUps, &Display::lblweapon},
        RollCase{53, kWeapon, &GameState::weaponUps, &Display::lblweapon},
        RollCase{54, kEmpty, nullptr, nullptr}),
    [](const auto& row) { return "Roll" + std::to_string(row.param.roll); });

// The roll is floor(54 r + 1): the extremes of the random range give 1 and 54.
TEST(LootRoll, ExtremesOfTheRandomRangeGiveTheFirstAndLastRoll) {
    struct Extreme {
        float random;
        std::int16_t roll;
        const char* message;
    };
    for (const Extreme& e : {Extreme{0.0f, 1, kPotion}, Extreme{0.99999994f, 54, kEmpty}}) {
        SCOPED_TRACE(e.roll);
        Game game = StartedGame();
        ASSERT_NO_FATAL_FAILURE(KillWithAttack(game));
        Script(game, {e.random});

        InspectBody(game);

        EXPECT_EQ(game.state.lootRoll, e.roll);
        EXPECT_EQ(game.display.battle, e.message);
    }
}

// Later inspections of the same body still draw and store a roll, but pay nothing.
class SecondInspectionTest : public ::testing::TestWithParam<int> {};

TEST_P(SecondInspectionTest, FindsNothingWhateverTheRoll) {
    const int roll = GetParam();
    Game game = StockedGame();
    ASSERT_NO_FATAL_FAILURE(KillWithAttack(game));
    Script(game, {RandomForRoll(12)});
    InspectBody(game);
    ASSERT_EQ(game.display.battle, "You Found a Super Potion! ");
    const auto random = Script(game, {RandomForRoll(roll)});
    Game expected = game;
    expected.state.lootRoll = static_cast<std::int16_t>(roll);
    expected.state.inspections = 2;
    expected.display.battle = kEmpty;

    InspectBody(game);

    EXPECT_EQ(random.left(), 0u);
    ExpectGame(game, expected);
}

INSTANTIATE_TEST_SUITE_P(LootTable, SecondInspectionTest,
                         ::testing::Values(1, 12, 22, 31, 41, 52, 54),
                         [](const auto& row) { return "Roll" + std::to_string(row.param); });

// An enemy whose health does not read exactly 0 is not dead for the search:
// no roll is drawn and nothing but the log changes.
struct LivingCase {
    const char* name;
    const char* eHealth;
    std::int16_t enemyState;
};

void PrintTo(const LivingCase& c, std::ostream* os) { *os << c.name; }

class LivingEnemyTest : public ::testing::TestWithParam<LivingCase> {};

TEST_P(LivingEnemyTest, IsNotDeadAndDrawsNothing) {
    const LivingCase& c = GetParam();
    Game game = StockedGame();
    game.state.inspections = 0;
    game.display.eHealth = c.eHealth;
    game.state.enemyState = c.enemyState;
    Game expected = game;
    expected.display.battle = kNotDead;

    InspectBody(game);  // StartedGame fails the test on any draw

    ExpectGame(game, expected);
}

INSTANTIATE_TEST_SUITE_P(Inspection, LivingEnemyTest,
                         ::testing::Values(LivingCase{"FullHealth", "500", 0},
                                           LivingCase{"OneLeft", "1", 0},
                                           LivingCase{"JustBelowZero", "-1", 0},
                                           LivingCase{"FarBelowZeroAfterAKill", "-150", 1},
                                           LivingCase{"FullHealthAfterAKill", "1500", 1}),
                         [](const auto& row) { return std::string(row.param.name); });

// A kill followed by a lower difficulty shows full health: not a body to search.
TEST(Inspection, BodyAfterLowerDifficultyIsNotDead) {
    Game game = StockedGame();
    game.state.difficulty = 1;
    ASSERT_NO_FATAL_FAILURE(KillWithAttack(game));
    LowerDifficulty(game);
    ASSERT_EQ(game.display.eHealth, "500");
    Game expected = game;
    expected.display.battle = kNotDead;

    InspectBody(game);

    ExpectGame(game, expected);
}

// Right after a loss the enemy has its base health back.
TEST(Inspection, AfterALossTheEnemyIsNotDead) {
    Game game = StockedGame();
    game.display.yHealth = "200";
    UseSpecialMove(game, SpecialMove::Sacrifice);
    ASSERT_EQ(game.display.battle, "You lose, please play again.");

    InspectBody(game);

    EXPECT_EQ(game.display.battle, kNotDead);
    EXPECT_EQ(game.state.inspections, 0);
    EXPECT_EQ(game.state.lootRoll, 17);
}

// Only an Attack kill sets the inspection count back to 0, so the first kill
// of a run by a special move pays on its first inspection...
TEST(SpecialMoveKillInspection, FirstKillOfTheRunPays) {
    Game game = StockedGame();
    ASSERT_NO_FATAL_FAILURE(KillWithHighPunch(game));
    Script(game, {RandomForRoll(3)});

    InspectBody(game);

    EXPECT_EQ(game.display.battle, kPotion);
    EXPECT_EQ(game.state.potions, 5);
    EXPECT_EQ(game.display.lblpot, "8");
    EXPECT_EQ(game.state.inspections, 1);
}

// ...and an Attack kill left unsearched keeps that chance for a special-move kill...
TEST(SpecialMoveKillInspection, PaysWhenTheLastAttackKillWasNotSearched) {
    Game game = StockedGame();
    ASSERT_NO_FATAL_FAILURE(KillWithAttack(game));
    SelectEnemy(game, Enemy::Orc);
    ASSERT_NO_FATAL_FAILURE(KillWithHighPunch(game));
    Script(game, {RandomForRoll(41)});

    InspectBody(game);

    EXPECT_EQ(game.display.battle, kArmor);
    EXPECT_EQ(game.state.armorUps, 2);
    EXPECT_EQ(game.display.lblarmor, "2");
}

// ...but once a body has been searched, special-move kills find nothing until
// the next Attack kill, which pays again.
TEST(SpecialMoveKillInspection, PaysNothingAfterASearchUntilTheNextAttackKill) {
    Game game = StockedGame();
    ASSERT_NO_FATAL_FAILURE(KillWithAttack(game));
    Script(game, {RandomForRoll(27)});
    InspectBody(game);
    ASSERT_EQ(game.state.inspections, 1);

    for (const Enemy enemy : {Enemy::Lion, Enemy::Dragon}) {
        SCOPED_TRACE(static_cast<int>(enemy));
        SelectEnemy(game, enemy);
        ASSERT_NO_FATAL_FAILURE(KillWithHighPunch(game));
        const std::int16_t inspections = game.state.inspections;
        Game expected = game;
        expected.state.lootRoll = 1;
        expected.state.inspections = static_cast<std::int16_t>(inspections + 1);
        expected.display.battle = kEmpty;
        Script(game, {RandomForRoll(1)});

        InspectBody(game);

        ExpectGame(game, expected);
    }

    SelectEnemy(game, Enemy::Lion);
    ASSERT_NO_FATAL_FAILURE(KillWithAttack(game));
    Script(game, {RandomForRoll(1)});
    InspectBody(game);
    EXPECT_EQ(game.display.battle, kPotion);
    EXPECT_EQ(game.state.potions, 5);
}

// The inspection count is 16-bit and stops at 32767, which is never 1 again:
// such a body stays empty however often it is searched.
TEST(InspectionLimit, CountStopsAt32767AndTheBodyStaysEmpty) {
    Game game = StockedGame();
    ASSERT_NO_FATAL_FAILURE(KillWithHighPunch(game));
    game.state.inspections = 32766;

    for (const std::int16_t count : {std::int16_t{32767}, std::int16_t{32767}}) {
        Script(game, {RandomForRoll(1)});
        InspectBody(game);
        EXPECT_EQ(game.state.inspections, count);
        EXPECT_EQ(game.display.battle, kEmpty);
        EXPECT_EQ(game.state.potions, 4);
    }
}

// A counter raised by a find stops at 32767; the label is a shown number and
// keeps counting.
class FindAtTheLimitTest : public ::testing::TestWithParam<RollCase> {};

TEST_P(FindAtTheLimitTest, CounterStaysAt32767) {
    const RollCase& c = GetParam();
    Game game = StartedGame();
    game.state.*c.counter = 32767;
    game.display.*c.label = "32767";
    ASSERT_NO_FATAL_FAILURE(KillWithAttack(game));
    Script(game, {RandomForRoll(c.roll)});

    InspectBody(game);

    EXPECT_EQ(game.display.battle, c.message);
    EXPECT_EQ(game.state.*c.counter, 32767);
    EXPECT_EQ(game.display.*c.label, "32768");
}

INSTANTIATE_TEST_SUITE_P(
    LootTable, FindAtTheLimitTest,
    ::testing::Values(RollCase{1, kPotion, &GameState::potions, &Display::lblpot},
                      RollCase{11, kSuperPotion, &GameState::superPotions, &Display::lblspot},
                      RollCase{30, kPowerUp, &GameState::powerUps, &Display::lblpu},
                      RollCase{40, kArmor, &GameState::armorUps, &Display::lblarmor},
                      RollCase{51, kWeapon, &GameState::weaponUps, &Display::lblweapon}),
    [](const auto& row) { return "Roll" + std::to_string(row.param.roll); });

// Each inspection of a dead body draws exactly one value.
TEST(Inspection, DrawsOneValuePerInspectionOfADeadBody) {
    Game game = StartedGame();
    ASSERT_NO_FATAL_FAILURE(KillWithAttack(game));
    const auto random = Script(game, {RandomForRoll(8), RandomForRoll(9), RandomForRoll(10)});

    InspectBody(game);
    EXPECT_EQ(random.left(), 2u);
    InspectBody(game);
    EXPECT_EQ(random.left(), 1u);
}

}  // namespace
