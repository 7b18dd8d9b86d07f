#include "moves.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "conversions.h"
#include "game.h"
#include "roster.h"
#include "test_support.h"

namespace {

using namespace brawlvex;
using brawlvex::testing::Script;
using brawlvex::testing::StartedGame;
using brawlvex::testing::ExpectGame;

constexpr const char* kNoMoreUses = "You have no more of that special move!";
constexpr const char* kAlreadyDead =
    "Your Enemy is already dead! Please select another enemy to fight or select a different "
    "enemy.";
constexpr const char* kLoss = "You lose, please play again.";

// One row of the special move table.
struct MoveRow {
    const char* name;
    SpecialMove move;
    std::int16_t GameState::*uses;
    std::int16_t refill;
    int enemyDamage;
    int playerDamage;
    const char* message;
};

const MoveRow kSuperkick{"Superkick",
                         SpecialMove::Superkick,
                         &GameState::kicksLeft,
                         3,
                         150,
                         50,
                         "You did 150 damage! You take 50 in return."};
const MoveRow kHighPunch{"HighPunch",
                         SpecialMove::HighPunch,
                         &GameState::punchesLeft,
                         5,
                         50,
                         0,
                         "You did 50 damage! You take 0 in return."};
const MoveRow kSacrifice{"Sacrifice",
                         SpecialMove::Sacrifice,
                         &GameState::sacsLeft,
                         2,
                         200,
                         200,
                         "You did 200 damage! You take 200 in return."};

void PrintTo(const MoveRow& row, std::ostream* os) { *os << row.name; }

std::string Text(int value) { return std::to_string(value); }

class SpecialMoveRowTest : public ::testing::TestWithParam<MoveRow> {};

// Every use deals the row's fixed damage both ways; the last one still deals
// it but reports that none are left. Only the row's own counter moves.
TEST_P(SpecialMoveRowTest, UsesDealFixedDamageAndTheLastReportsNoneLeft) {
    const MoveRow& row = GetParam();
    Game game = StartedGame();
    SelectEnemy(game, Enemy::Demon);  // 3000 health: no use of any move kills it
    ASSERT_EQ(game.state.*row.uses, row.refill);

    for (int used = 1; used <= row.refill; ++used) {
        SCOPED_TRACE("use " + Text(used));
        Game expected = game;
        expected.display.eHealth = Text(3000 - used * row.enemyDamage);
        expected.display.yHealth = Text(500 - used * row.playerDamage);
        expected.display.battle = used < row.refill ? row.message : kNoMoreUses;
        expected.state.*row.uses = static_cast<std::int16_t>(row.refill - used);

        UseSpecialMove(game, row.move);

        ExpectGame(game, expected);
    }
}

// With no uses left the click still runs: no damage, no change but the log.
// A counter somehow below 0 is put back to 0.
TEST_P(SpecialMoveRowTest, WithoutUsesLeftNothingButTheLogChanges) {
    const MoveRow& row = GetParam();
    for (const std::int16_t usesLeft : {std::int16_t{0}, std::int16_t{-2}}) {
        SCOPED_TRACE("uses left " + Text(usesLeft));
        Game game = StartedGame();
        game.display.eHealth = "420";
        game.display.yHealth = "310";
        game.state.*row.uses = usesLeft;
        Game expected = game;
        expected.display.battle = kNoMoreUses;
        expected.state.*row.uses = 0;

        UseSpecialMove(game, row.move);

        ExpectGame(game, expected);
    }
}

// A dead enemy takes no damage and costs no use; its message replaces the
// none-left message when the counter is empty as well.
TEST_P(SpecialMoveRowTest, OnADeadEnemyOnlyTheAlreadyDeadMessageIsWritten) {
    const MoveRow& row = GetParam();
    for (const std::int16_t usesLeft : {row.refill, std::int16_t{1}, std::int16_t{0}}) {
        SCOPED_TRACE("uses left " + Text(usesLeft));
        Game game = StartedGame();
        game.display.eHealth = "50";
        UseSpecialMove(game, SpecialMove::HighPunch);  // kills the Lion
        ASSERT_EQ(game.state.enemyState, 1);
        game.state.*row.uses = usesLeft;
        Game expected = game;
        expected.display.battle = kAlreadyDead;

        UseSpecialMove(game, row.move);

        ExpectGame(game, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(SpecialMoveTable, SpecialMoveRowTest,
                         ::testing::Values(kSuperkick, kHighPunch, kSacrifice),
                         [](const auto& row) { return std::string(row.param.name); });

// A move that takes the player to 0 or below loses the fight, even when it also
// fells the enemy: the enemy is back at its base health (without the difficulty
// steps), the use is spent, no experience, and the head keeps its colour.
struct LossCase {
    const char* name;
    MoveRow row;
    Enemy enemy;
    std::int16_t difficulty;
    const char* yHealth;
    const char* eHealth;
    HeadColour head;
    const char* baseHealth;
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class SpecialMoveLossTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(SpecialMoveLossTest, LosesTheFightAndSpendsTheUse) {
    const LossCase& c = GetParam();
    Game game = StartedGame();
    SelectEnemy(game, c.enemy);
    game.state.difficulty = c.difficulty;
    game.display.yHealth = c.yHealth;
    game.display.eHealth = c.eHealth;
    game.display.lblExp = "120";
    game.surface.head = c.head;
    game.state.inspections = 2;
    Game expected = game;
    expected.display.battle = kLoss;
    expected.display.yHealth = "0";
    expected.display.eHealth = c.baseHealth;
    expected.state.*c.row.uses = static_cast<std::int16_t>(c.row.refill - 1);

    UseSpecialMove(game, c.row.move);

    ExpectGame(game, expected);
}

INSTANTIATE_TEST_SUITE_P(
    SpecialMoveTable, SpecialMoveLossTest,
    ::testing::Values(LossCase{"SacrificeAtExactly200", kSacrifice, Enemy::Lion, 0, "200", "500",
                               HeadColour::Red, "500"},
                      LossCase{"SacrificeThatAlsoFellsTheOrcAtDifficulty2", kSacrifice, Enemy::Orc,
                               2, "150", "200", HeadColour::Red, "1500"},
                      LossCase{"SuperkickAt50", kSuperkick, Enemy::Demon, 0, "50", "3000",
                               HeadColour::Red, "3000"},
                      // After an Attack loss the head is blue and stays so.
                      LossCase{"HighPunchAtZeroCannotKill", kHighPunch, Enemy::Dragon, 0, "0", "50",
                               HeadColour::Blue, "1200"}),
    [](const auto& row) { return std::string(row.param.name); });

// A kill by a special move pays like one by the Attack (experience, message,
// full health, "0" health for the enemy) but leaves the inspection count alone,
// and the kill message replaces the none-left message of a last use.
struct KillCase {
    const char* name;
    MoveRow row;
    std::int16_t usesLeft;
    Enemy enemy;
    const char* eHealth;
    const char* yHealth;
    std::int16_t maxHealth;
    const char* expBefore;
    const char* expAfter;
    const char* message;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class SpecialMoveKillTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(SpecialMoveKillTest, KillPaysButKeepsTheInspectionCount) {
    const KillCase& c = GetParam();
    Game game = StartedGame();
    SelectEnemy(game, c.enemy);
    game.state.*c.row.uses = c.usesLeft;
    game.state.maxHealth = c.maxHealth;
    game.state.inspections = 3;
    game.display.eHealth = c.eHealth;
    game.display.yHealth = c.yHealth;
    game.display.lblExp = c.expBefore;
    Game expected = game;
    expected.state.enemyState = 1;
    expected.state.*c.row.uses = static_cast<std::int16_t>(c.usesLeft - 1);
    expected.display.eHealth = "0";
    expected.display.yHealth = TextFromNumber(c.maxHealth);
    expected.display.lblExp = c.expAfter;
    expected.display.battle = c.message;

    UseSpecialMove(game, c.row.move);

    ExpectGame(game, expected);
}

INSTANTIATE_TEST_SUITE_P(
    SpecialMoveTable, SpecialMoveKillTest,
    ::testing::Values(KillCase{"HighPunchOnTheLionAt40", kHighPunch, 5, Enemy::Lion, "40", "480",
                               500, "0", "75", "You killed a Lion. You get 75 Experience!"},
                      KillCase{"SuperkickLeavingTheOrcAtExactlyZero", kSuperkick, 3, Enemy::Orc,
                               "150", "60", 700, "100", "350",
                               "You killed a Orc. You get 250 Experience!"},
                      KillCase{"LastSacrificeOnTheFireDevil", kSacrifice, 1, Enemy::FireDevil,
                               "120", "201", 600, "40", "340",
                               "You killed a Fire Devil. You get 300 Experience!"}),
    [](const auto& row) { return std::string(row.param.name); });

// Special moves never draw: the random values stay for the rules that follow.
TEST(SpecialMoveRandom, NoSituationDrawsARandomValue) {
    Game game = StartedGame();
    const auto random = Script(game, {0.25f, 0.75f});

    UseSpecialMove(game, SpecialMove::Superkick);  // plain use
    game.display.yHealth = "200";
    UseSpecialMove(game, SpecialMove::Sacrifice);  // loss
    game.display.yHealth = "500";
    game.display.eHealth = "50";
    UseSpecialMove(game, SpecialMove::HighPunch);  // kill
    UseSpecialMove(game, SpecialMove::Superkick);  // already dead
    game.state.enemyState = 0;
    game.display.eHealth = "500";
    game.state.sacsLeft = 0;
    UseSpecialMove(game, SpecialMove::Sacrifice);  // none left

    EXPECT_EQ(random.left(), 2u);
}

// The check run by a press of the Superkick button: a player at 0 or below has
// lost; the enemy gets its own base health back whatever the difficulty.
struct PressLossCase {
    const char* name;
    Enemy enemy;
    int raises;
    const char* yHealth;
    std::int16_t enemyState;
    HeadColour head;
    const char* baseHealth;
};

void PrintTo(const PressLossCase& c, std::ostream* os) { *os << c.name; }

class PressLossCheckTest : public ::testing::TestWithParam<PressLossCase> {};

TEST_P(PressLossCheckTest, PlayerAtZeroOrBelowLosesAndTheEnemyGetsItsBaseHealth) {
    const PressLossCase& c = GetParam();
    Game game = StartedGame();
    SelectEnemy(game, c.enemy);
    for (int i = 0; i < c.raises; ++i) RaiseDifficulty(game);
    game.display.yHealth = c.yHealth;
    game.display.eHealth = "777";
    game.display.lblExp = "150";
    game.display.battle = "You did 150 damage! You take 50 in return.";
    game.state.continues = 3;
    game.state.enemyState = c.enemyState;
    game.surface.head = c.head;
    Game expected = game;
    expected.display.battle = kLoss;
    expected.display.yHealth = "0";
    expected.display.eHealth = c.baseHealth;

    CheckPressLoss(game);

    ExpectGame(game, expected);
}

INSTANTIATE_TEST_SUITE_P(
    PressLoss, PressLossCheckTest,
    ::testing::Values(
        PressLossCase{"Lion", Enemy::Lion, 0, "0", 0, HeadColour::Red, "500"},
        PressLossCase{"Orc", Enemy::Orc, 0, "0", 0, HeadColour::Red, "1500"},
        PressLossCase{"DemonBelowZero", Enemy::Demon, 0, "-40", 0, HeadColour::Red, "3000"},
        PressLossCase{"OrcAtDifficulty2", Enemy::Orc, 2, "0", 0, HeadColour::Red, "1500"},
        PressLossCase{"DragonAtDifficulty2BlueHead", Enemy::Dragon, 2, "-1", 0, HeadColour::Blue,
                      "1200"},
        PressLossCase{"DeadEnemyStaysDead", Enemy::FireDevil, 0, "0", 1, HeadColour::Red, "1000"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PressLossCheck, PositiveHealthChangesNothing) {
    for (const char* health : {"1", "450"}) {
        SCOPED_TRACE(health);
        Game game = StartedGame();
        SelectEnemy(game, Enemy::Orc);
        game.display.yHealth = health;
        game.display.eHealth = "321";
        const Game before = game;

        CheckPressLoss(game);

        ExpectGame(game, before);
    }
}

}  // namespace
