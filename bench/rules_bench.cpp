// The rules that run most often: the skill poll runs after every event, the
// attack is the button players hold to.
#include <benchmark/benchmark.h>

#include "attack.h"
#include "levels.h"
#include "roster.h"
#include "start.h"
#include "training.h"

namespace brawlvex {
namespace {

struct ClosedBox : MessageBox {
    void show(const Text&, const Text&) override {}
};

Game Started() {
    Game game;
    StartGame(game, "Bench");
    return game;
}

void BM_PollSkillIdle(benchmark::State& state) {
    Game game = Started();
    ClosedBox box;
    PollSkill(game, box);
    for (auto _ : state) {
        PollSkill(game, box);
        benchmark::DoNotOptimize(game.display.lblskills);
    }
}
BENCHMARK(BM_PollSkillIdle);

void BM_PollLevelsIdle(benchmark::State& state) {
    Game game = Started();
    ClosedBox box;
    for (auto _ : state) {
        PollLevels(game, box);
        benchmark::DoNotOptimize(game.state.levelTier);
    }
}
BENCHMARK(BM_PollLevelsIdle);

void BM_AttackExchange(benchmark::State& state) {
    Game game = Started();
    for (auto _ : state) {
        SelectEnemy(game, Enemy::Demon);  // keeps the enemy alive for a full exchange
        game.display.yHealth = "30000";
        Attack(game);
        benchmark::DoNotOptimize(game.display.battle);
    }
}
BENCHMARK(BM_AttackExchange);

}  // namespace
}  // namespace brawlvex
