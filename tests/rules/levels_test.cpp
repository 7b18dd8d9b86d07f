/*
 * Drives the level poll by writing the experience text and the tier, then checks the boxes shown
 * and the gains that follow. A poll grants at most one level: it opens the box first and applies
 * the skill, health and label changes once the box has closed. The tier is one below the level
 * reached, so level 8 is tier 7. The recording box keeps what it was shown and can run code while
 * open, which lets the tests inspect or poll the game in between.
 */
#include <gtest/gtest.h>

#include "levels.h"
#include "test_support.h"
#include "training.h"

namespace brawlvex {
namespace {

using testing::RecordingBox;
using testing::Shown;
using testing::StartedGame;

TEST(PollLevels, ThresholdIsInclusive) {
    Game game = StartedGame();
    RecordingBox box;
    game.display.lblExp = "199";
    PollLevels(game, box);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(game.state.levelTier, 0);

    game.display.lblExp = "200";
    PollLevels(game, box);
    EXPECT_EQ(box.shown, (std::vector<Shown>{{"You Have Reached Level 2!", "Level Analyzer"}}));
    EXPECT_EQ(game.state.levelTier, 1);
    EXPECT_EQ(game.display.lblLevel, "2");
}

TEST(PollLevels, GrantsOneLevelPerTickInOrderUpToEight) {
    Game game = StartedGame();
    game.state.skill = 50;
    game.display.yHealth = "0";  // a level refills even a lost fight
    // Enough experience for all the levels at once, so the limit of one level per poll is what
    // spreads them over seven calls.
    game.display.lblExp = "9000";
    RecordingBox box;
    for (int level = 2; level <= 8; ++level) {
        PollLevels(game, box);
        // This has to stop the test on failure, because back() on an empty list is undefined.
        ASSERT_EQ(box.shown.size(), static_cast<std::size_t>(level - 1));
        EXPECT_EQ(box.shown.back().text, "You Have Reached Level " + std::to_string(level) + "!");
        EXPECT_EQ(game.display.lblLevel, std::to_string(level));
        EXPECT_EQ(game.state.levelTier, level - 1);
        // At level 8 this is 500 + 100 * 7 = 1200, and the skill shown below is 50 + 45 * 7 = 365.
        EXPECT_EQ(game.state.maxHealth, 500 + 100 * (level - 1));
        EXPECT_EQ(game.display.yHealth, std::to_string(500 + 100 * (level - 1)));
        EXPECT_EQ(game.display.lblskills,
                  "Your Skill as of now is " + std::to_string(50 + 45 * (level - 1)));
    }
    EXPECT_EQ(game.state.skill, 50 + 315);
    game.display.lblExp = "30000";
    PollLevels(game, box);
    EXPECT_EQ(box.shown.size(), 7u);
}

TEST(PollLevels, NeedsTheTierBelowTheLevel) {
    Game game = StartedGame();
    // Tier 5 stands for level 6, so levels 2 to 6 are not announced again although 8000 covers
    // them.
    game.state.levelTier = 5;
    game.display.lblExp = "8000";
    RecordingBox box;
    PollLevels(game, box);
    PollLevels(game, box);
    EXPECT_EQ(box.shown, (std::vector<Shown>{{"You Have Reached Level 7!", "Level Analyzer"},
                                             {"You Have Reached Level 8!", "Level Analyzer"}}));
}

TEST(PollLevels, GainsApplyOnlyAfterTheBoxCloses) {
    Game game = StartedGame();
    game.display.lblExp = "400";
    game.state.levelTier = 1;
    game.state.maxHealth = 600;
    game.display.yHealth = "35";
    const Game before = game;
    RecordingBox box;
    box.whileOpen = [&] {
        EXPECT_EQ(game.display.lblLevel, before.display.lblLevel);
        EXPECT_EQ(game.state.skill, before.state.skill);
        EXPECT_EQ(game.state.maxHealth, 600);
        EXPECT_EQ(game.display.yHealth, "35");
    };
    PollLevels(game, box);
    EXPECT_EQ(game.display.lblLevel, "3");
    EXPECT_EQ(game.state.maxHealth, 700);
    EXPECT_EQ(game.display.yHealth, "700");
}

// The window's event loop keeps running while a box is open, so ticks of both
// polls can arrive; each level must still be announced and granted once.
TEST(PollLevels, TicksArrivingWhileItsBoxIsOpenReturnAtOnce) {
    Game game = StartedGame();
    // A started game fails the test on an unscripted draw, and the nested skill poll draws for its
    // improvement.
    testing::Script(game, {0.5f});  // the first training improvement
    // This also covers level 3, so a nested level poll that went ahead could announce too much or
    // grant twice.
    game.display.lblExp = "900";
    RecordingBox box;
    int nested = 0;
    box.whileOpen = [&] {
        if (nested++ > 0) return;  // only the outermost box runs the nested ticks
        for (int i = 0; i < 3; ++i) {
            PollLevels(game, box);
            PollSkill(game, box);
        }
        nested = 0;
    };
    PollLevels(game, box);
    EXPECT_EQ(box.shown, (std::vector<Shown>{{"You Have Reached Level 2!", "Level Analyzer"}}));
    EXPECT_EQ(game.state.levelTier, 1);
    EXPECT_EQ(game.state.maxHealth, 600);
    EXPECT_EQ(game.state.trainTier, 1);  // the skill poll ran meanwhile
    EXPECT_EQ(game.state.skill, 50 + 45);
    // The mark must be cleared once the box closes, since LevelBoxDue answers false while it is
    // set and no later level would come due.
    EXPECT_FALSE(game.levelBoxOpen);
}

// The window arms the level poll only where this holds, so it must hold
// exactly where a tick would open the box.
TEST(LevelBoxDue, HoldsWhereATickWouldAnnounce) {
    struct Case {
        const char* what;
        const char* experience;
        int tier;
        bool boxOpen;
        bool due;
    };
    const Case cases[] = {
        {"short of level 2", "199", 0, false, false},
        {"at level 2", "200", 0, false, true},
        {"level 2 already granted", "399", 1, false, false},
        {"at level 3", "400", 1, false, true},
        {"past level 3 with level 2 not yet granted", "450", 0, false, true},
        {"the top level granted", "99999", 7, false, false},
        {"a level box already open", "200", 0, true, false},
        {"negative experience", "-5", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game = StartedGame();
        game.display.lblExp = c.experience;
        game.state.levelTier = static_cast<std::int16_t>(c.tier);
        game.levelBoxOpen = c.boxOpen;
        // Asked before the poll below, which raises the tier on a grant and so changes the answer:
        // 200 is due at tier 0 but not at tier 1.
        EXPECT_EQ(LevelBoxDue(game), c.due);
        if (c.boxOpen) continue;
        RecordingBox box;
        PollLevels(game, box);
        EXPECT_EQ(box.shown.size(), c.due ? 1u : 0u) << "a tick agrees";
    }
}

}  // namespace
}  // namespace brawlvex
