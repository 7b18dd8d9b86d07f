#include "training.h"

#include "conversions.h"
#include "poll_guard.h"

namespace brawlvex {

namespace {

struct TrainingRow {
    int clicks;
    std::int16_t tierRequired;
};

// Improvement 1 belongs to click count 0 and comes without a box.
constexpr TrainingRow kSchedule[] = {
    {0, 0}, {50, 1}, {100, 2}, {200, 3}, {350, 4}, {600, 5}, {950, 6}, {1500, 7},
};

// The last multiple of 3 that fits 16 bits: 10,922 clicks. Further clicks are
// not counted, so the count shown stays whole and never wraps negative.
constexpr std::int16_t kFullTrainTicks = 32766;

bool StandsAt(const GameState& s, const TrainingRow& row) {
    return s.trainTicks / 3.0 == row.clicks && s.trainTier == row.tierRequired;
}

// Improvement 1 comes without a box; every later one is announced first.
bool Announces(const GameState& s) {
    for (std::size_t i = 1; i < std::size(kSchedule); ++i) {
        if (StandsAt(s, kSchedule[i])) return true;
    }
    return false;
}

}  // namespace

Text SkillLine(std::int16_t skill) {
    return Say(QT_TRANSLATE_NOOP("Rules", "Your Skill as of now is %1"), {TextFromNumber(skill)});
}

void Train(Game& game) {
    GameState& s = game.state;
    if (s.trainTicks >= kFullTrainTicks) return;
    s.trainTicks = Add16(s.trainTicks, 2);
    game.surface.trainButton = s.trainTicks % 2 == 0 ? LargeTrainLook() : SmallTrainLook();
    s.trainTicks = Add16(s.trainTicks, 1);
    game.display.Label1 = TextFromNumber(s.trainTicks / 3.0);
}

void PollSkill(Game& game, MessageBox& box) {
    if (game.skillBoxOpen) return;
    GameState& s = game.state;
    game.display.lblskills = SkillLine(s.skill);

    // At most one row stands at a time, so one test covers the seven.
    if (Announces(s)) {
        const PollGuard guard(game.skillBoxOpen);
        box.show(Say(QT_TRANSLATE_NOOP("Rules", "Your Skill has improved!")),
                 Say(QT_TRANSLATE_NOOP("Rules", "Skill Improvement")));
    }

    for (const TrainingRow& row : kSchedule) {
        if (!StandsAt(s, row)) continue;
        const double r = game.random();
        s.skill = RoundToInt((s.skill + 21.0 * r) + 40.0);
        game.display.lblskills = SkillLine(s.skill);
        s.trainTier = static_cast<std::int16_t>(row.tierRequired + 1);
    }
}

bool SkillBoxDue(const Game& game) { return !game.skillBoxOpen && Announces(game.state); }

}  // namespace brawlvex
