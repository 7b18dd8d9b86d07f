// Long random play: every rule in random order over many games, checking after
// each action what the game promises whatever the player does.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "attack.h"
#include "conversions.h"
#include "loot.h"
#include "items.h"
#include "levels.h"
#include "roster.h"
#include "moves.h"
#include "start.h"
#include "training.h"

namespace brawlvex {
namespace {

// Closes every box at once and counts the announcements.
struct CountingBox : MessageBox {
    // Returning at once lets a poll run to its end with nobody to close the box. Any title other
    // than "Level Analyzer" counts as a skill box, so a wrong title would upset the counts that
    // Broken compares.
    void show(const Text& text, const Text& title) override {
        if (title == "Level Analyzer") {
            ++levelBoxes;
            levelTexts.push_back(text.English());
        } else {
            ++skillBoxes;
        }
    }
    int levelBoxes = 0;
    int skillBoxes = 0;
    std::vector<std::string> levelTexts;
};

// The weight is relative to the other rows, not a percentage. Only the two polls use the box; the
// other rules take just the game.
struct Action {
    const char* name;
    double weight;
    std::function<void(Game&, MessageBox&)> run;
};

// The table is built on the first call and shared after that, so an index from one call fits the
// next. The weights add up to 153.02, so before the leaning Restart comes about once in 7,650
// picks, or three times in a game of 25,000; more often would keep games from getting far.
const std::vector<Action>& Actions() {
    static const std::vector<Action> actions = {
        {"Attack", 30, [](Game& g, MessageBox&) { Attack(g); }},
        {"Superkick", 3, [](Game& g, MessageBox&) { UseSpecialMove(g, SpecialMove::Superkick); }},
        {"HighPunch", 3, [](Game& g, MessageBox&) { UseSpecialMove(g, SpecialMove::HighPunch); }},
        {"Sacrifice", 2, [](Game& g, MessageBox&) { UseSpecialMove(g, SpecialMove::Sacrifice); }},
        {"PressLoss", 3, [](Game& g, MessageBox&) { CheckPressLoss(g); }},
        {"Lion", 2, [](Game& g, MessageBox&) { SelectEnemy(g, Enemy::Lion); }},
        {"Orc", 2, [](Game& g, MessageBox&) { SelectEnemy(g, Enemy::Orc); }},
        {"FireDevil", 2, [](Game& g, MessageBox&) { SelectEnemy(g, Enemy::FireDevil); }},
        {"Dragon", 2, [](Game& g, MessageBox&) { SelectEnemy(g, Enemy::Dragon); }},
        {"Demon", 2, [](Game& g, MessageBox&) { SelectEnemy(g, Enemy::Demon); }},
        {"Harder", 1, [](Game& g, MessageBox&) { RaiseDifficulty(g); }},
        {"Easier", 6, [](Game& g, MessageBox&) { LowerDifficulty(g); }},
        {"Potion", 3, [](Game& g, MessageBox&) { UsePotion(g); }},
        {"SuperPotion", 2, [](Game& g, MessageBox&) { UseSuperPotion(g); }},
        {"PowerUp", 2, [](Game& g, MessageBox&) { UsePowerUp(g); }},
        {"Continue", 2, [](Game& g, MessageBox&) { UseContinue(g); }},
        {"Inspect", 6, [](Game& g, MessageBox&) { InspectBody(g); }},
        {"Restart", 0.02, [](Game& g, MessageBox&) { RestartGame(g); }},
        {"Train", 40, [](Game& g, MessageBox&) { Train(g); }},
        {"PollLevels", 10, [](Game& g, MessageBox& box) { PollLevels(g, box); }},
        {"PollSkill", 30, [](Game& g, MessageBox& box) { PollSkill(g, box); }},
    };
    return actions;
}

bool IsNumberText(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // Catches both the empty text (start 0, size 0) and a lone "-" (start 1, size 1), so at least
    // one digit is needed. "-1" passes; "+5" and "1.5" don't.
    if (start == text.size()) return false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// What every action must leave true; returns the first broken promise.
std::string Broken(const Game& game, const CountingBox& box, bool inspected) {
    const GameState& s = game.state;
    const Display& d = game.display;
    for (const std::string* field : {&d.yHealth, &d.eHealth, &d.lblExp, &d.lblpot, &d.lblspot,
                                     &d.lblpu, &d.lblarmor, &d.lblweapon}) {
        if (!IsNumberText(*field)) return "number field holds '" + *field + "'";
    }
    // The click label holds the caption "Counter" until a click and again after a restart, so that
    // word is the one exception to the number rule.
    if (d.Label1 != "Counter" && !IsNumberText(d.Label1.English())) {
        return "click count '" + d.Label1.English() + "'";
    }
    // Labels may show a negative number, but these counters may not: using something that has run
    // out must leave its counter at 0.
    for (const std::int16_t counter : {s.continues, s.potions, s.superPotions, s.powerUps,
                                       s.kicksLeft, s.punchesLeft, s.sacsLeft, s.difficulty,
                                       s.inspections, s.trainTicks, s.weaponUps, s.armorUps}) {
        if (counter < 0) return "a counter below 0";
    }
    if (s.enemyState != 0 && s.enemyState != 1) return "enemyState " + std::to_string(s.enemyState);
    // The roll is 0 until the first inspection and 1 to 54, both included, from then on. A restart
    // does not clear it, so inspected stays set as well.
    if (inspected ? (s.lootRoll < 1 || s.lootRoll > 54) : s.lootRoll != 0) return "lootRoll";
    if (s.levelTier < 0 || s.levelTier > 7) return "levelTier";
    if (s.trainTier < 0 || s.trainTier > 8) return "trainTier";
    if (NumberFromText(d.eHealth) < 0) return "enemy health below 0: " + d.eHealth;
    // Every level granted has its own box, but the first training tier is silent: trainTier 3
    // means two skill boxes. The counts survive a restart because it keeps both tiers.
    if (box.levelBoxes != s.levelTier) return "level boxes differ from levels granted";
    if (box.skillBoxes != std::max(0, s.trainTier - 1)) return "skill boxes differ from improvements";
    // The first box announces level 2, so box i must say i + 2, and the seventh says level 8. A
    // skipped, repeated or swapped level fails here even when the count is right.
    for (std::size_t i = 0; i < box.levelTexts.size(); ++i) {
        if (box.levelTexts[i] != "You Have Reached Level " + std::to_string(i + 2) + "!") {
            return "level announced out of order: " + box.levelTexts[i];
        }
    }
    // Boxes close at once here, so neither flag may still be set once an action has returned.
    if (game.levelBoxOpen || game.skillBoxOpen) return "a poll left its box marked open";
    return {};
}

struct Player {
    Game game;
    CountingBox box;
    bool inspected = false;

    // The box counts and inspected describe one game, so they are cleared with it; old counts
    // would not match the new game's tiers.
    void start() {
        game = Game{};
        box = CountingBox{};
        inspected = false;
        StartGame(game, "Random Player");
    }
    void play(const Action& action) {
        const std::int16_t inspections = game.state.inspections;
        action.run(game, box);
        // Judged by the change in the counter, not by the action's name, so an inspection that was
        // not counted does not raise the flag. Once set, it holds until the next start.
        inspected = inspected || game.state.inspections != inspections;
    }
};

TEST(RandomPlay, EveryActionKeepsTheGamesPromises) {
    constexpr int kGames = 40;
    constexpr int kActionsPerGame = 25'000;  // a million actions in all

    // With a fixed seed mt19937 gives the same numbers on every platform, so the game and action
    // in a failure message can be reached again.
    std::mt19937 chooser(20261213);

    Player player;
    Player twin;  // gets the same actions and must end in the same state
    int highestLevelTier = 0;
    int highestTrainTier = 0;
    int kills = 0;
    for (int g = 0; g < kGames; ++g) {
        // Each game leans its own way (a fighter, a trainer, a looter...), so that
        // the walk reaches high levels, late training tiers and rare loot.
        std::vector<double> weights;
        double total = 0;
        for (const Action& a : Actions()) {
            // The factor is 0.25, 1.58, 2.92 or 4.25, drawn for each action in each game. Attack,
            // with weight 30, thus gets 7.5, 47.5, 87.5 or 127.5. The vector keeps running totals,
            // not single weights, which is what pick searches.
            total += a.weight * (0.25 + static_cast<double>(chooser() % 4) * 4.0 / 3.0);
            weights.push_back(total);
        }
        // A hand-made weighted pick: std's distributions differ between libraries.
        const auto pick = [&] {
            // Dividing a 32-bit draw by 2 to the 32nd gives 0 up to but not including 1, so the
            // point lies below total. The pick is the first action whose running total is above
            // it: with totals 7.5 and 8.25, a point of 7.5 takes the second. The loop stops at the
            // last index whatever the rounding.
            const double at = static_cast<double>(chooser()) / 4294967296.0 * total;
            std::size_t i = 0;
            while (i + 1 < weights.size() && weights[i] <= at) ++i;
            return i;
        };
        player.start();
        twin.start();
        for (int i = 0; i < kActionsPerGame; ++i) {
            const Action& action = Actions()[pick()];
            // Read before the action, because a kill is the step from 0 to 1; an enemy that was
            // already dead must not count again.
            const std::int16_t stateBefore = player.game.state.enemyState;
            player.play(action);
            twin.play(action);
            kills += stateBefore == 0 && player.game.state.enemyState == 1;
            const std::string broken = Broken(player.game, player.box, player.inspected);
            // Stops at the first broken promise, since later ones may only follow from it. The
            // twin is not checked here; the comparison after the game covers it.
            ASSERT_TRUE(broken.empty()) << "game " << g << ", action " << i << " (" << action.name
                                        << "): " << broken;
        }
        ASSERT_EQ(player.game.state, twin.game.state) << "game " << g;
        ASSERT_EQ(player.game.display, twin.game.display) << "game " << g;
        ASSERT_EQ(player.game.surface, twin.game.surface) << "game " << g;
        // Reading the tiers at the end of a game is enough, as a restart in between does not lower
        // them.
        highestLevelTier = std::max<int>(highestLevelTier, player.game.state.levelTier);
        highestTrainTier = std::max<int>(highestTrainTier, player.game.state.trainTier);
    }
    // The walk must reach the far corners, or the promises above were checked on too little.
    EXPECT_EQ(highestLevelTier, 7);
    // Broken allows training tiers up to 8, but reaching 5 is enough here, while the level tier
    // above must reach its top.
    EXPECT_GE(highestTrainTier, 5);
    EXPECT_GT(kills, 1000);
}

}  // namespace
}  // namespace brawlvex
