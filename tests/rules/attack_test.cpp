/*
 * Plays single rounds of combat on a freshly started game and compares the numbers in state and
 * the texts in display afterwards. Each test sets just the fields it depends on and scripts the
 * random draws, the first for the hit dealt and the second for the hit taken. Health and
 * experience live in display as text, so tests set and read them as strings. ResolveOutcome is
 * also called directly, with health already at or below zero, to compare its two variants without
 * any draws.
 */
#include <gtest/gtest.h>

#include "attack.h"
#include "roster.h"
#include "test_support.h"

namespace brawlvex {
namespace {

using testing::Script;
using testing::StartedGame;

TEST(Attack, ExchangeReportsBothHitsOnTwoLines) {
    Game game = StartedGame();
    game.state.skill = 54;
    // The script is kept so that the end of the test can check that no draw is left over. Both
    // sides start at 500 health, which gives 472 and 480 below.
    const auto random = Script(game, {0.5f, 0.25f});
    Attack(game);
    // round(55 x 0.5) = 28 (27.5 to even); round(41 x 0.25 + 10) = 20 (20.25).
    EXPECT_EQ(game.state.hitDealt, 28);
    EXPECT_EQ(game.state.hitTaken, 20);
    EXPECT_EQ(game.display.eHealth, "472");
    EXPECT_EQ(game.display.yHealth, "480");
    EXPECT_EQ(game.display.battle, "You did 28 Damage!\r\nYou lost 20 health.");
    EXPECT_EQ(random.left(), 0u);
}

TEST(Attack, HitsSpanTheirRangesWithUpgrades) {
    // Every row follows the same sums: dealt is (skill + 1) x r1 + 10 x weaponUps, and taken is 41
    // x r2 + 10 - 10 x armorUps, each rounded with halves to even. In the fifth row the second is
    // just under 41 + 10 - 60, which rounds to -9. 0.99999994f is the largest float below 1.
    const struct {
        std::int16_t skill, weaponUps, armorUps;
        float r1, r2;
        std::int16_t hitDealt, hitTaken;
    } cases[] = {
        {54, 0, 0, 0.0f, 0.0f, 0, 10},                  // least hits
        {54, 0, 0, 0.99999994f, 0.99999994f, 55, 51},   // greatest: skill + 1, maxHit + 1
        {54, 2, 0, 0.0f, 0.0f, 20, 10},                 // each weapon upgrade adds 10
        {54, 0, 6, 0.0f, 0.0f, 0, -50},                 // armour can make the hit negative
        {54, 0, 6, 0.0f, 0.99999994f, 0, -9},
        {0, 0, 0, 0.25f, 0.5f, 0, 30},                  // 0.25 rounds down; 20.5 + 10 -> 30
        {2, 0, 0, 0.5f, 0.5f, 2, 30},                   // 1.5 rounds to even
        {4, 0, 0, 0.5f, 0.5f, 2, 30},                   // and so does 2.5
    };
    for (const auto& c : cases) {
        Game game = StartedGame();
        game.state.skill = c.skill;
        game.state.weaponUps = c.weaponUps;
        game.state.armorUps = c.armorUps;
        Script(game, {c.r1, c.r2});
        Attack(game);
        // The draw is printed on failure to help tell which row it was.
        EXPECT_EQ(game.state.hitDealt, c.hitDealt) << c.r1;
        EXPECT_EQ(game.state.hitTaken, c.hitTaken) << c.r2;
    }
}

TEST(Attack, NegativeHitTakenHealsAndShowsItsSign) {
    Game game = StartedGame();
    // Six upgrades take 60 off the least hit of 10, giving -50. Subtracting that from 500 gives
    // 550, so health may rise above its starting value.
    game.state.armorUps = 6;
    Script(game, {0.0f, 0.0f});
    Attack(game);
    EXPECT_EQ(game.display.yHealth, "550");
    EXPECT_EQ(game.display.battle, "You did 0 Damage!\r\nYou lost -50 health.");
}

TEST(Attack, KillAwardsExperienceAndHeals) {
    Game game = StartedGame();
    game.display.eHealth = "20";
    game.display.yHealth = "300";
    game.display.lblExp = "125";
    game.state.inspections = 3;
    game.state.weaponUps = 3;  // a hit of 30
    // The enemy falls to 20 - 30 = -10, which is shown as 0. The player drops to 290 before the
    // kill restores 500, and experience goes from 125 to 200. The kill message replaces the two
    // lines about the hits.
    Script(game, {0.0f, 0.0f});
    Attack(game);
    EXPECT_EQ(game.display.eHealth, "0");
    EXPECT_EQ(game.display.lblExp, "200");
    EXPECT_EQ(game.display.battle, "You killed a Lion. You get 75 Experience!");
    EXPECT_EQ(game.display.yHealth, "500");
    EXPECT_EQ(game.state.inspections, 0);
    EXPECT_EQ(game.state.enemyState, 1);
}

// Both sides end below zero here: the player at 15 - 40 = -25 and the enemy at 20 - 30 = -10. The
// loss is settled first and puts the enemy back to 500, so no kill follows and no experience is
// given.
TEST(Attack, LossComesBeforeTheKill) {
    Game game = StartedGame();
    game.display.eHealth = "20";
    game.display.yHealth = "15";
    game.state.weaponUps = 3;           // hitDealt 30
    game.state.enemyMinHit = 40;        // hitTaken 40
    Script(game, {0.0f, 0.0f});
    Attack(game);
    EXPECT_EQ(game.display.battle, "You lose, please play again.");
    EXPECT_EQ(game.display.yHealth, "0");
    EXPECT_EQ(game.display.eHealth, "500");
    EXPECT_EQ(game.surface.head, HeadColour::Blue);
    EXPECT_EQ(game.state.enemyState, 0);
    EXPECT_EQ(game.display.lblExp, "0");
}

TEST(Attack, LossRestoresBaseHealthWithoutTheDifficulty) {
    Game game = StartedGame();
    RaiseDifficulty(game);
    RaiseDifficulty(game);
    SelectEnemy(game, Enemy::Orc);
    // Shows that the difficulty really raised the Orc's health; otherwise the 1500 after the loss
    // would prove nothing.
    ASSERT_EQ(game.display.eHealth, "2500");
    game.display.yHealth = "1";
    Script(game, {0.5f, 0.5f});
    Attack(game);
    EXPECT_EQ(game.display.eHealth, "1500");
}

// Pins the boundary: a health of exactly 0 already counts as beaten, on either side. The player
// goes 10 - 10 = 0 in the first game, and the enemy does the same in the second, where one weapon
// upgrade supplies the 10.
TEST(Attack, ExactlyZeroIsALossForThePlayerAndAKillForTheEnemy) {
    {
        Game game = StartedGame();
        game.display.yHealth = "10";  // least Lion hit is 10
        Script(game, {0.0f, 0.0f});
        Attack(game);
        EXPECT_EQ(game.display.battle, "You lose, please play again.");
    }
    {
        Game game = StartedGame();
        game.display.eHealth = "10";
        game.state.weaponUps = 1;
        Script(game, {0.0f, 0.0f});
        Attack(game);
        EXPECT_EQ(game.state.enemyState, 1);
        EXPECT_EQ(game.display.eHealth, "0");
    }
}

// Zero health does not stop a round from starting. The hit of 10 is still drawn and would leave
// -10, shown as 0, and the loss lifts the enemy from 300 back to 500.
TEST(Attack, AtZeroHealthTheExchangeRunsAndIsLostAgain) {
    Game game = StartedGame();
    game.display.yHealth = "0";
    game.display.eHealth = "300";
    Script(game, {0.0f, 0.0f});
    Attack(game);
    EXPECT_EQ(game.state.hitTaken, 10);
    EXPECT_EQ(game.display.yHealth, "0");
    EXPECT_EQ(game.display.eHealth, "500");
    EXPECT_EQ(game.display.battle, "You lose, please play again.");
}

TEST(Attack, DeadEnemyDrawsNothingAndSaysSo) {
    Game game = StartedGame();  // draws would fail the test
    game.state.enemyState = 1;
    game.display.eHealth = "0";
    // An arbitrary marker: if it is still 7 afterwards, no new hit was stored.
    game.state.hitDealt = 7;
    Attack(game);
    EXPECT_EQ(game.display.battle,
              "Your Enemy is already dead! Select another enemy to fight or select a different "
              "enemy.");
    EXPECT_EQ(game.display.yHealth, "500");
    EXPECT_EQ(game.display.eHealth, "0");
    EXPECT_EQ(game.state.hitDealt, 7);
    EXPECT_EQ(game.display.lblExp, "0");
}

TEST(ResolveOutcome, VariantsDifferInHeadMessageAndInspections) {
    const struct {
        OutcomeVariant variant;
        HeadColour headAfterLoss;
        const char* deadMessage;
        std::int16_t inspectionsAfterKill;
    } cases[] = {
        {OutcomeVariant::Attack, HeadColour::Blue,
         "Your Enemy is already dead! Select another enemy to fight or select a different enemy.",
         0},
        {OutcomeVariant::SpecialMove, HeadColour::Red,
         "Your Enemy is already dead! Please select another enemy to fight or select a "
         "different enemy.",
         4},
    };
    // Three separate games per variant, so that the outcome of one cannot leak into the next.
    for (const auto& c : cases) {
        Game loss = StartedGame();
        loss.display.yHealth = "-3";
        ResolveOutcome(loss, c.variant);
        EXPECT_EQ(loss.surface.head, c.headAfterLoss);

        Game dead = StartedGame();
        dead.state.enemyState = 1;
        // The player is beaten and the enemy dead at the same time, so both messages apply and the
        // later one is what stays on display.
        dead.display.yHealth = "0";  // the dead message follows the loss message
        ResolveOutcome(dead, c.variant);
        EXPECT_EQ(dead.display.battle, c.deadMessage);
        EXPECT_EQ(dead.display.yHealth, "0");

        Game kill = StartedGame();
        // A nonzero count tells the variants apart: Attack clears it on a kill, SpecialMove leaves
        // it at 4.
        kill.state.inspections = 4;
        kill.display.eHealth = "-7";
        ResolveOutcome(kill, c.variant);
        EXPECT_EQ(kill.state.inspections, c.inspectionsAfterKill);
        EXPECT_EQ(kill.display.eHealth, "0");
    }
}

TEST(ResolveOutcome, SaturatesHitsAtTheSixteenBitLimit) {
    Game game = StartedGame();
    // Weapon upgrades alone would add 327670 to the hit dealt, and the negative armour adds 327680
    // to the hit taken. Both must stop at 32767; a wrapped negative hit would heal instead. The
    // player ends far below zero, and the loss again goes before the kill.
    game.state.skill = 32767;
    game.state.weaponUps = 32767;
    game.state.armorUps = -32768;
    Script(game, {0.99999994f, 0.99999994f});
    Attack(game);
    EXPECT_EQ(game.state.hitDealt, 32767);
    EXPECT_EQ(game.state.hitTaken, 32767);
    EXPECT_EQ(game.display.battle, "You lose, please play again.");
}

}  // namespace
}  // namespace brawlvex
