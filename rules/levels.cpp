#include "levels.h"

#include "conversions.h"
#include "poll_guard.h"

namespace brawlvex {

namespace {

struct LevelRow {
    int level;
    int experience;
    const char* message;
};

// Tested from the top; levelTier must equal level - 2, so at most one row holds.
constexpr LevelRow kLevels[] = {
    {8, 8000, "You Have Reached Level 8!"}, {7, 4800, "You Have Reached Level 7!"},
    {6, 2800, "You Have Reached Level 6!"}, {5, 1500, "You Have Reached Level 5!"},
    {4, 800, "You Have Reached Level 4!"},  {3, 400, "You Have Reached Level 3!"},
    {2, 200, "You Have Reached Level 2!"},
};

}  // namespace

void PollLevels(Game& game, MessageBox& box) {
    if (game.levelBoxOpen) return;
    GameState& s = game.state;
    Display& d = game.display;
    for (const LevelRow& row : kLevels) {
        if (NumberFromText(d.lblExp) < row.experience || s.levelTier != row.level - 2) continue;
        {
            const PollGuard guard(game.levelBoxOpen);
            box.show(row.message, "Level Analyzer");
        }
        d.lblLevel = std::to_string(row.level);
        s.skill = Add16(s.skill, 45);
        s.levelTier = static_cast<std::int16_t>(row.level - 1);
        s.maxHealth = Add16(s.maxHealth, 100);
        d.yHealth = TextFromNumber(s.maxHealth);
        d.lblskills = "Your Skill as of now is " + TextFromNumber(s.skill);
        return;
    }
}

}  // namespace brawlvex
