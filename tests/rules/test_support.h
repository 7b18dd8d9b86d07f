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
    void show(std::string_view text, std::string_view title) override {
        shown.push_back({std::string(text), std::string(title)});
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

// The value r for which floor(54 r + 1) is the given loot roll.
inline float RandomForRoll(int roll) { return (static_cast<float>(roll) - 0.5f) / 54.0f; }

}  // namespace brawlvex::testing
