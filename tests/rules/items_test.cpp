/*
 * Checks what potions, super potions, power-ups and continues do to a started game. Each test
 * copies the game as the expected result, edits in the copy what the use should change, runs the
 * use on the original and compares the two, so a change outside the edited fields shows up. The
 * healing and power-up tests run one body over a table of rows, while the continue test plays its
 * steps on a single game. Successive uses share one game, so the order within a sequence matters.
 */
#include "items.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game.h"
#include "roster.h"
#include "test_support.h"

namespace {

using namespace brawlvex;
using brawlvex::testing::StartedGame;
using brawlvex::testing::ExpectGame;

constexpr const char* kGained100 = "You gained 100 life!";
constexpr const char* kGained150 = "You gained 150 life!";
constexpr const char* kNoPotions = "You have no more potions!";

// The two healing items: a counter that decides, a label that is only shown.
struct HealingItem {
    void (*use)(Game&);
    // Pointers to members pick the fields, so one test body serves both items and still notices a
    // change to the other item's stock.
    std::int16_t GameState::*counter;
    std::string Display::*label;
};

const HealingItem kPotion{UsePotion, &GameState::potions, &Display::lblpot};
const HealingItem kSuperPotion{UseSuperPotion, &GameState::superPotions, &Display::lblspot};

// What one use leaves behind.
struct Use {
    const char* yHealth;
    const char* battle;
    std::int16_t counter;
    const char* label;
};

struct HealingCase {
    const char* name;
    HealingItem item;
    // Runs after the maximum health is set to 600, so a refill made in here fills up to 600.
    void (*setup)(Game&);
    std::vector<Use> uses;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name on
// failure instead of its raw bytes.
void PrintTo(const HealingCase& c, std::ostream* os) { *os << c.name; }

class HealingItemTest : public ::testing::TestWithParam<HealingCase> {};

// Uses in a row from a given stock: each use moves only the player's health,
// the log, and the item's own counter and label.
TEST_P(HealingItemTest, UsesInARow) {
    const HealingCase& c = GetParam();
    Game game = StartedGame();
    game.state.maxHealth = 600;  // the heal has no ceiling, and refills show this
    c.setup(game);

    for (std::size_t i = 0; i < c.uses.size(); ++i) {
        SCOPED_TRACE("use " + std::to_string(i + 1));
        const Use& use = c.uses[i];
        // Copied anew before each use, so a row describes the effect of that use on top of the
        // earlier ones.
        Game expected = game;
        expected.display.yHealth = use.yHealth;
        expected.display.battle = use.battle;
        // The member dots bind tighter than .*, so this reads as expected.state.*(c.item.counter).
        expected.state.*c.item.counter = use.counter;
        expected.display.*c.item.label = use.label;

        c.item.use(game);

        ExpectGame(game, expected);
    }
}

// A started game already has 500 health, 3 potions labelled 2 and 2 super potions labelled 1.
void FromStart(Game&) {}

// A find on a dead body raises counter and label by one each.
void PotionFoundBeforeUseUp(Game& game) {
    // One find on top of the starting 3 and label 2. The use that takes the counter to 0 heals
    // nothing, so a counter of 4 gives three heals.
    game.state.potions = 4;
    game.display.lblpot = "3";
}
void SuperPotionFoundBeforeUseUp(Game& game) {
    game.state.superPotions = 3;
    game.display.lblspot = "2";
}
void PotionFoundAfterUseUp(Game& game) {
    // After use-up both stand at 0, so one find makes both 1. The next use takes the counter to 0
    // and therefore heals nothing.
    game.state.potions = 1;
    game.display.lblpot = "1";
}
void SuperPotionFoundAfterUseUp(Game& game) {
    game.state.superPotions = 1;
    game.display.lblspot = "1";
}
void PotionsUsedUpThenRaise(Game& game) {
    // Two heals reach 700 and the third use empties the counter. The raise then sets health to 600
    // and the counter to 3 but leaves the label at 0, so the next use expects 700, 2 and -1.
    for (int i = 0; i < 3; ++i) UsePotion(game);
    RaiseDifficulty(game);
}
void SuperPotionsUsedUpThenLowerAtTheFloor(Game& game) {
    // The first use heals to 650 and the second empties the counter. The lowering still refills,
    // to 600 health and a counter of 2, so the next use expects 750.
    for (int i = 0; i < 2; ++i) UseSuperPotion(game);
    LowerDifficulty(game);
}
void AfterALoss(Game& game) { game.display.yHealth = "0"; }

// The closing lambda turns each row's name into a test name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Items, HealingItemTest,
    ::testing::Values(
        // A use once the stock is gone keeps counter and label at 0.
        HealingCase{"ThreePotionsFromTheStartThenOneMore",
                    kPotion,
                    FromStart,
                    {{"600", kGained100, 2, "1"},
                     {"700", kGained100, 1, "0"},
                     {"700", kNoPotions, 0, "0"},
                     {"700", kNoPotions, 0, "0"}}},
        HealingCase{"TwoSuperPotionsFromTheStartThenOneMore",
                    kSuperPotion,
                    FromStart,
                    {{"650", kGained150, 1, "0"},
                     {"650", kNoPotions, 0, "0"},
                     {"650", kNoPotions, 0, "0"}}},
        HealingCase{"PotionFoundBeforeUseUpGivesThreeHeals",
                    kPotion,
                    PotionFoundBeforeUseUp,
                    {{"600", kGained100, 3, "2"},
                     {"700", kGained100, 2, "1"},
                     {"800", kGained100, 1, "0"},
                     {"800", kNoPotions, 0, "0"}}},
        HealingCase{"SuperPotionFoundBeforeUseUpGivesTwoHeals",
                    kSuperPotion,
                    SuperPotionFoundBeforeUseUp,
                    {{"650", kGained150, 2, "1"},
                     {"800", kGained150, 1, "0"},
                     {"800", kNoPotions, 0, "0"}}},
        HealingCase{"PotionFoundAfterUseUpHealsNothing",
                    kPotion,
                    PotionFoundAfterUseUp,
                    {{"500", kNoPotions, 0, "0"}}},
        HealingCase{"SuperPotionFoundAfterUseUpHealsNothing",
                    kSuperPotion,
                    SuperPotionFoundAfterUseUp,
                    {{"500", kNoPotions, 0, "0"}}},
        // The refill sets the counter alone, so the label goes below zero.
        HealingCase{"PotionRefillAfterUseUp",
                    kPotion,
                    PotionsUsedUpThenRaise,
                    {{"700", kGained100, 2, "-1"},
                     {"800", kGained100, 1, "-2"},
                     {"800", kNoPotions, 0, "0"}}},
        HealingCase{"SuperPotionRefillAfterUseUp",
                    kSuperPotion,
                    SuperPotionsUsedUpThenLowerAtTheFloor,
                    {{"750", kGained150, 1, "-1"}, {"750", kNoPotions, 0, "0"}}},
        HealingCase{"PotionRightAfterALoss", kPotion, AfterALoss, {{"100", kGained100, 2, "1"}}},
        HealingCase{
            "SuperPotionRightAfterALoss", kSuperPotion, AfterALoss, {{"150", kGained150, 1, "0"}}}),
    [](const auto& row) { return std::string(row.param.name); });

// A power-up adds 50 to the skill for good; counter and label go down together.
struct PowerUpCase {
    const char* name;
    std::int16_t powerUps;
    const char* lblpu;
    std::int16_t skill;
    std::int16_t powerUpsAfter;
    const char* lblpuAfter;
    std::int16_t skillAfter;
    const char* battle;
};

void PrintTo(const PowerUpCase& c, std::ostream* os) { *os << c.name; }

class PowerUpTest : public ::testing::TestWithParam<PowerUpCase> {};

TEST_P(PowerUpTest, RaisesSkillWhileAnyAreHeld) {
    const PowerUpCase& c = GetParam();
    Game game = StartedGame();
    game.state.powerUps = c.powerUps;
    game.display.lblpu = c.lblpu;
    game.state.skill = c.skill;
    Game expected = game;
    expected.state.powerUps = c.powerUpsAfter;
    expected.display.lblpu = c.lblpuAfter;
    expected.state.skill = c.skillAfter;
    expected.display.battle = c.battle;

    UsePowerUp(game);

    ExpectGame(game, expected);
}

// Unlike with the healing items, the use that takes the counter from 1 to 0 still works: OneHeld
// goes from 54 to 104. SkillNearTheTop would reach 32750 + 50 = 32800, above the 16-bit limit, so
// it expects 32767.
INSTANTIATE_TEST_SUITE_P(
    Items, PowerUpTest,
    ::testing::Values(PowerUpCase{"NoneHeld", 0, "0", 54, 0, "0", 54, "You have no more PowerUps!"},
                      PowerUpCase{"OneHeld", 1, "1", 54, 0, "0", 104, "MMMM Power!"},
                      PowerUpCase{"TwoHeld", 2, "2", 61, 1, "1", 111, "MMMM Power!"},
                      // 16-bit skill stops at the top of its range instead of turning negative.
                      PowerUpCase{"SkillNearTheTop", 1, "1", 32750, 0, "0", 32767, "MMMM Power!"}),
    [](const auto& row) { return std::string(row.param.name); });

// Five continues from the start: each restores full health and a red head, and
// the log counts down 4, 3, 2, 1 and then reports game over. Later uses write
// only the game-over message. Nothing else, enemy and stock included, moves.
TEST(Continue, FiveUsesThenGameOver) {
    struct Step {
        const char* yHealthBefore;
        HeadColour headBefore;
        std::int16_t continuesAfter;
        const char* yHealthAfter;
        HeadColour headAfter;
        const char* battle;
    };
    constexpr const char* kGameOver = "You have no more Continues, Game Over.";
    // The fifth row spends the last continue: it still restores health and head but already
    // reports game over. The sixth starts from the same health and head with none left, and both
    // stay as they were.
    const Step steps[] = {
        {"800", HeadColour::Red, 4, "800", HeadColour::Red, "You have 4 continues left."},
        {"0", HeadColour::Blue, 3, "800", HeadColour::Red, "You have 3 continues left."},
        {"-20", HeadColour::Blue, 2, "800", HeadColour::Red, "You have 2 continues left."},
        {"35", HeadColour::Red, 1, "800", HeadColour::Red, "You have 1 continues left."},
        {"0", HeadColour::Blue, 0, "800", HeadColour::Red, kGameOver},
        {"0", HeadColour::Blue, 0, "0", HeadColour::Blue, kGameOver},
        {"120", HeadColour::Blue, 0, "120", HeadColour::Blue, kGameOver},
    };

    Game game = StartedGame();
    ASSERT_EQ(game.state.continues, 5);
    // A dead enemy, a raised difficulty and a depleted stock make it visible if a continue resets
    // any of them.
    game.state.maxHealth = 800;
    game.state.enemyState = 1;
    game.state.difficulty = 2;
    game.state.potions = 0;
    game.state.kicksLeft = 1;
    game.display.eHealth = "0";

    int number = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("continue " + std::to_string(++number));
        game.display.yHealth = step.yHealthBefore;
        game.surface.head = step.headBefore;
        // Clears the previous message, since the last three steps expect the same text and an old
        // one could pass for new.
        game.display.battle = "Battle Log";
        Game expected = game;
        expected.state.continues = step.continuesAfter;
        expected.display.yHealth = step.yHealthAfter;
        expected.surface.head = step.headAfter;
        expected.display.battle = step.battle;

        UseContinue(game);

        ExpectGame(game, expected);
    }
}

}  // namespace
