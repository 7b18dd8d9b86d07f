#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game.h"
#include "start.h"

namespace brawlvex::testing {

// A random source the test controls: it hands out the given values in order and
// fails the test if a rule draws more values than the test expected.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<float> values)
        : values_(std::make_shared<std::deque<float>>(values.begin(), values.end())) {}

    float operator()() const {
        if (values_->empty()) {
            ADD_FAILURE() << "a rule drew a random value the test did not expect";
            return 0.0f;
        }
        const float value = values_->front();
        values_->pop_front();
        return value;
    }

    std::size_t left() const { return values_->size(); }

private:
    std::shared_ptr<std::deque<float>> values_;
};

// Installs scripted values into a game and returns a handle to check what is left.
inline ScriptedRandom Script(Game& game, std::vector<float> values) {
    ScriptedRandom random(std::move(values));
    game.random = random;
    return random;
}

// A random source that must never be drawn from.
inline void ForbidRandom(Game& game) { Script(game, {}); }

struct Shown {
    std::string text;
    std::string title;
    bool operator==(const Shown&) const = default;
};

// Records every box; whileOpen runs as if events arrived while the box is open.
class RecordingBox : public MessageBox {
public:
    void show(const Text& text, const Text& title) override {
        shown.push_back({text.English(), title.English()});
        if (whileOpen) whileOpen();
    }

    std::vector<Shown> shown;
    std::function<void()> whileOpen;
};

// A started game, before the first poll, with a script instead of the random sequence.
inline Game StartedGame(const std::string& name = "Hero") {
    Game game;
    StartGame(game, name);
    ForbidRandom(game);
    return game;
}

// Lists every field in which two games differ, with both values, so that a
// failed comparison names what a rule touched that it should not have.
inline std::string Differences(const Game& actual, const Game& expected) {
    std::string out;
#define BRAWLVEX_COMPARE(field)                                                                   \
    if (actual.field != expected.field)                                                           \
    out += std::string(#field) + ": " + ::testing::PrintToString(actual.field) + " instead of " + \
           ::testing::PrintToString(expected.field) + "\n"
    BRAWLVEX_COMPARE(state.continues);
    BRAWLVEX_COMPARE(state.enemyState);
    BRAWLVEX_COMPARE(state.levelTier);
    BRAWLVEX_COMPARE(state.trainTicks);
    BRAWLVEX_COMPARE(state.powerUps);
    BRAWLVEX_COMPARE(state.skill);
    BRAWLVEX_COMPARE(state.weaponUps);
    BRAWLVEX_COMPARE(state.armorUps);
    BRAWLVEX_COMPARE(state.potions);
    BRAWLVEX_COMPARE(state.lootRoll);
    BRAWLVEX_COMPARE(state.kicksLeft);
    BRAWLVEX_COMPARE(state.punchesLeft);
    BRAWLVEX_COMPARE(state.superPotions);
    BRAWLVEX_COMPARE(state.sacsLeft);
    BRAWLVEX_COMPARE(state.difficulty);
    BRAWLVEX_COMPARE(state.enemyMinHit);
    BRAWLVEX_COMPARE(state.enemyBase);
    BRAWLVEX_COMPARE(state.maxHealth);
    BRAWLVEX_COMPARE(state.enemyMaxHit);
    BRAWLVEX_COMPARE(state.hitTaken);
    BRAWLVEX_COMPARE(state.hitDealt);
    BRAWLVEX_COMPARE(state.enemyExp);
    BRAWLVEX_COMPARE(state.enemyName);
    BRAWLVEX_COMPARE(state.trainTier);
    BRAWLVEX_COMPARE(state.inspections);
    BRAWLVEX_COMPARE(display.yHealth);
    BRAWLVEX_COMPARE(display.eHealth);
    BRAWLVEX_COMPARE(display.lblExp);
    BRAWLVEX_COMPARE(display.lblLevel);
    BRAWLVEX_COMPARE(display.lblpot);
    BRAWLVEX_COMPARE(display.lblspot);
    BRAWLVEX_COMPARE(display.lblpu);
    BRAWLVEX_COMPARE(display.lblarmor);
    BRAWLVEX_COMPARE(display.lblweapon);
    BRAWLVEX_COMPARE(display.battle);
    BRAWLVEX_COMPARE(display.lblskills);
    BRAWLVEX_COMPARE(display.Label1);
    BRAWLVEX_COMPARE(display.lblname);
    BRAWLVEX_COMPARE(surface.head);
    BRAWLVEX_COMPARE(surface.pictureVisible);
    BRAWLVEX_COMPARE(surface.trainButton.width);
    BRAWLVEX_COMPARE(surface.trainButton.height);
    BRAWLVEX_COMPARE(surface.trainButton.caption);
#undef BRAWLVEX_COMPARE
    return out;
}

// The whole game must equal the expected one: a rule may change only what the
// test wrote into the expectation.
inline void ExpectGame(const Game& actual, const Game& expected) {
    const bool same = actual.state == expected.state && actual.display == expected.display &&
                      actual.surface == expected.surface;
    EXPECT_TRUE(same) << Differences(actual, expected);
}

// The value r for which floor(54 r + 1) is the given loot roll.
inline float RandomForRoll(int roll) { return (static_cast<float>(roll) - 0.5f) / 54.0f; }

}  // namespace brawlvex::testing
