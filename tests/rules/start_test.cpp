/*
 * Checks how a game begins and begins again: the values and captions of a new game, the cleaning
 * of the player's name, and what a restart resets in a game that is well under way. Most tests
 * build a game with StartedGame, run one rule and compare whole structs, so a field that changes
 * unexpectedly fails too. The restart tests share PlayedGame, which moves a game far from its
 * opening values. The last one also plays an attack with fixed rolls to show that the restarted
 * fight really works.
 */
#include <gtest/gtest.h>

#include "attack.h"
#include "roster.h"
#include "start.h"
#include "test_support.h"

namespace brawlvex {
namespace {

using testing::StartedGame;

TEST(StartGame, SetsTheStartValuesAndSelectsTheLion) {
    const Game game = StartedGame("Hero");

    // Fields not set below must keep the defaults of GameState, because the whole struct is
    // compared.
    GameState expected;
    expected.continues = 5;
    expected.potions = 3;
    expected.kicksLeft = 3;
    expected.punchesLeft = 5;
    expected.superPotions = 2;
    expected.sacsLeft = 2;
    expected.maxHealth = 500;
    expected.enemyMinHit = 10;
    expected.enemyMaxHit = 50;
    expected.enemyBase = 500;
    expected.enemyExp = 75;
    expected.enemyName = "Lion";
    EXPECT_EQ(game.state, expected);

    // Every label keeps its opening caption but the name.
    const std::pair<std::string Display::*, const char*> numbers[] = {
        {&Display::yHealth, "500"},
        {&Display::eHealth, "500"},
        {&Display::lblExp, "0"},
        {&Display::lblLevel, "1"},
        {&Display::lblpot, "2"},
        {&Display::lblspot, "1"},
        {&Display::lblpu, "0"},
        {&Display::lblarmor, "0"},
        {&Display::lblweapon, "0"},
    };
    // The potion labels open one below the stock: 3 potions show "2" and 2 super potions show "1".
    // Making them equal would fail here.
    for (const auto& [field, caption] : numbers) EXPECT_EQ(game.display.*field, caption);
    // These fields are Text, not std::string, so their member pointers need a table of their own.
    const std::pair<Text Display::*, const char*> captions[] = {
        {&Display::battle, "Battle Log"},
        {&Display::lblskills,
         "Just for running this program you automaticaly start at level 1 of boredom"},
        {&Display::Label1, "Counter"},
        {&Display::lblname, "Hero"},
    };
    for (const auto& [field, caption] : captions) EXPECT_EQ(game.display.*field, caption);

    EXPECT_EQ(game.surface.head, HeadColour::Red);
    EXPECT_EQ(game.surface.pictureVisible, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(game.surface.trainButton, (ButtonLook{3015, 2055, "Click to Train", 24, true, true}))
        << "the window layout's look until the first click";
}

// None of these names holds a control character or line break, so they must come through
// unchanged, with outer blanks, markup, accents and even no text at all.
TEST(StartGame, CopiesTheNameExactlyAsTyped) {
    for (const std::string name : {"", "  Sir Blank  ", "<b>x</b>", "Ünïcødé"}) {
        EXPECT_EQ(StartedGame(name).display.lblname, name);
    }
}

std::string ThirtyLines(const char* breakBetween) {
    std::string text = "Line 1";
    // The brackets make a std::string first; without them two character pointers would be added,
    // which does not compile. Thirty lines get 29 breaks and none at the end.
    for (int i = 2; i <= 30; ++i) text += breakBetween + ("Line " + std::to_string(i));
    return text;
}

// One blank stands for one character, not for a byte or a run: U+0085 takes two bytes in UTF-8 and
// U+2028 three, yet each gives one blank, while CR LF gives two. Only the escape character itself
// goes, so the "[1m" after it stays.
TEST(OneLineName, BlanksEachControlCharacterAndLineBreakAndKeepsTheRest) {
    const struct {
        const char* what;
        // A std::string with its length given, because a plain C string would end at the NUL and
        // lose "Bob".
        std::string name;
        std::string shown;
    } cases[] = {
        {"newline", "Ann\nBob", "Ann Bob"},
        {"carriage return", "Ann\rBob", "Ann Bob"},
        {"CR LF, one blank each", "Ann\r\nBob", "Ann  Bob"},
        {"tab", "Ann\tBob", "Ann Bob"},
        {"NUL", std::string("Ann\0Bob", 7), "Ann Bob"},
        {"other C0 controls and DEL", "\x01\x1B[1mAnn\x07\x0B\x0C\x1F\x7F", "  [1mAnn     "},
        {"C1 controls: U+0080, NEL, U+009F", "A\u0080B\u0085C\u009FD", "A B C D"},
        {"line separator", "Ann\u2028Bob", "Ann Bob"},
        {"paragraph separator", "Ann\u2029Bob", "Ann Bob"},
        {"thirty lines", ThirtyLines("\n"),
         "Line 1 Line 2 Line 3 Line 4 Line 5 Line 6 Line 7 Line 8 Line 9 Line 10 Line 11 Line 12 "
         "Line 13 Line 14 Line 15 Line 16 Line 17 Line 18 Line 19 Line 20 Line 21 Line 22 Line 23 "
         "Line 24 Line 25 Line 26 Line 27 Line 28 Line 29 Line 30"},
        // Neighbours of the blanked characters in UTF-8, and cut sequences.
        {"no-break space, e acute, ellipsis, joiner", "\u00A0\u00E9\u2026\u200D\u2027\u202A",
         "\u00A0\u00E9\u2026\u200D\u2027\u202A"},
        {"a lead byte cut off at the end", "Ann\xC2", "Ann\xC2"},
        {"a separator cut off at the end", "Ann\xE2\x80", "Ann\xE2\x80"},
        {"markup, right to left, emoji",
         "<b>x</b> \u05E9\u05DC\u05D5\u05DD \U0001F468\u200D\U0001F469",
         "<b>x</b> \u05E9\u05DC\u05D5\u05DD \U0001F468\u200D\U0001F469"},
        {"blanks stay", "  Sir Blank  ", "  Sir Blank  "},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OneLineName(c.name), c.shown) << c.what;
        // The same name goes through a real start as well, which shows that the label gets the
        // cleaned name and not the typed one.
        EXPECT_EQ(StartedGame(c.name).display.lblname, c.shown) << c.what;
    }
}

// A game far from its start: killed enemy, spent stock, levels, training, loot.
Game PlayedGame() {
    Game game = StartedGame();
    SelectEnemy(game, Enemy::Dragon);
    // The raises come before the assignments below because each one heals the player, refills the
    // stock and revives the enemy, which would undo them. They leave difficulty at 3.
    RaiseDifficulty(game);
    RaiseDifficulty(game);
    RaiseDifficulty(game);
    GameState& s = game.state;
    s.continues = 0;
    s.enemyState = 1;
    s.levelTier = 2;
    s.trainTicks = 360;
    s.powerUps = 2;
    s.skill = 333;
    s.weaponUps = 1;
    s.armorUps = 4;
    s.potions = 0;
    s.lootRoll = 41;
    s.kicksLeft = 0;
    s.punchesLeft = 1;
    s.superPotions = 0;
    s.sacsLeft = 0;
    s.maxHealth = 700;
    s.hitTaken = -12;
    s.hitDealt = 77;
    s.trainTier = 3;
    s.inspections = 4;
    Display& d = game.display;
    d.yHealth = "0";
    d.eHealth = "0";
    d.lblExp = "812";
    d.lblLevel = "3";
    d.lblpot = "0";
    d.lblspot = "-1";
    d.lblpu = "2";
    d.lblarmor = "4";
    d.lblweapon = "1";
    d.battle = "You killed a Dragon. You get 800 Experience!";
    d.lblskills = "Your Skill as of now is 333";
    d.Label1 = "120";
    game.surface.head = HeadColour::Blue;
    // Differs from the opening look, so a restart that reset the button would be noticed.
    game.surface.trainButton = SmallTrainLook();
    return game;
}

TEST(RestartGame, ResetsOnlyWhatItNamesAndKeepsTheRest) {
    Game game = PlayedGame();
    const Game before = game;
    RestartGame(game);

    // Starts as a copy of the played game and changes only what a restart may touch. Continues at
    // 0, upgrades, maxHealth and both tiers must therefore stay as they were.
    Game expected = before;
    expected.display.lblExp = "0";
    // Not the "1" that a new game shows.
    expected.display.lblLevel = "0";
    expected.display.eHealth = "1200";  // the Dragon's base health, without the difficulty
    expected.display.yHealth = "500";   // fixed, although maxHealth is 700
    expected.state.trainTicks = 0;
    expected.display.battle = "Battle Log";
    expected.display.Label1 = "Counter";
    expected.display.lblskills =
        "Just for running this program you automaticaly start at level 1 of boredom";
    // The stock is refilled but its labels are not: lblpot stays "0" and lblspot "-1".
    expected.state.potions = 3;
    expected.state.kicksLeft = 3;
    expected.state.punchesLeft = 5;
    expected.state.superPotions = 2;
    expected.state.sacsLeft = 2;
    expected.state.difficulty = 0;
    expected.state.skill = 54;
    expected.surface.head = HeadColour::Red;
    expected.state.enemyState = 0;

    EXPECT_EQ(game.state, expected.state);
    EXPECT_EQ(game.display, expected.display);
    EXPECT_EQ(game.surface, expected.surface);  // the Dragon's picture and the button's look stay
}

TEST(RestartGame, BringsTheKilledEnemyBackToFight) {
    Game game = PlayedGame();
    // Differs from the fixed 500, so the result below also shows that the restart set the player's
    // health.
    game.display.yHealth = "700";
    RestartGame(game);
    // Fixes both rolls of the attack at 0.5, so the two hits can be worked out exactly.
    testing::Script(game, {0.5f, 0.5f});
    Attack(game);
    // skill 54 and one weapon upgrade: round(55 x 0.5 + 10) = 38 (half to even);
    // four armour upgrades against the Dragon: round(101 x 0.5 + 100 - 40) = 110.
    EXPECT_EQ(game.display.eHealth, "1162");
    // The hits come off the restarted values: 1200 - 38 = 1162 for the Dragon and 500 - 110 = 390
    // for the player. Had the difficulty of 3 stayed in the Dragon's health, the first would be
    // higher.
    EXPECT_EQ(game.display.yHealth, "390");
    EXPECT_EQ(game.state.enemyState, 0);
}

}  // namespace
}  // namespace brawlvex
