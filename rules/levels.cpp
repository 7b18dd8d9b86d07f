#include "levels.h"

#include "conversions.h"
#include "poll_guard.h"
#include "training.h"

namespace brawlvex {

namespace {

struct LevelRow {
    int level;
    int experience;
};

// Tested from the top; levelTier must equal level - 2, so at most one row holds.
constexpr LevelRow kLevels[] = {
    {8, 8000}, {7, 4800}, {6, 2800}, {5, 1500}, {4, 800}, {3, 400}, {2, 200},
};

// The row a tick of the level poll would grant now, if any.
const LevelRow* DueRow(const Game& game) {
    for (const LevelRow& row : kLevels) {
        if (NumberFromText(game.display.lblExp) >= row.experience &&
            game.state.levelTier == row.level - 2) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

bool LevelBoxDue(const Game& game) { return !game.levelBoxOpen && DueRow(game) != nullptr; }

void PollLevels(Game& game, MessageBox& box) {
    if (game.levelBoxOpen) return;
    GameState& s = game.state;
    Display& d = game.display;
    if (const LevelRow* due = DueRow(game)) {
        const LevelRow& row = *due;
        {
            const PollGuard guard(game.levelBoxOpen);
            box.show(Say(QT_TRANSLATE_NOOP("Rules", "You Have Reached Level %1!"),
                         {std::to_string(row.level)}),
                     Say(QT_TRANSLATE_NOOP("Rules", "Level Analyzer")));
        }
        d.lblLevel = std::to_string(row.level);
        s.skill = Add16(s.skill, 45);
        s.levelTier = static_cast<std::int16_t>(row.level - 1);
        s.maxHealth = Add16(s.maxHealth, 100);
        d.yHealth = TextFromNumber(s.maxHealth);
        d.lblskills = SkillLine(s.skill);
    }
}

}  // namespace brawlvex
