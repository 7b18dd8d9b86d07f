/*
 * Drives the training rules through clicks and polls: a click moves the counter and the button's
 * look, while a poll compares the counter with the next scheduled count and grants the skill.
 * Because the two are separate calls, the tests can put a poll after each click, skip one, or run
 * one while a box is still open. Random values are scripted, so each gain is exact and an
 * unexpected draw fails the test. Setting trainTier to 1 by hand skips the first improvement,
 * which needs no clicks.
 */
#include <gtest/gtest.h>

#include "levels.h"
#include "start.h"
#include "test_support.h"
#include "training.h"

namespace brawlvex {
namespace {

using testing::RecordingBox;
using testing::Script;
using testing::Shown;
using testing::StartedGame;

const Shown kImproved{"Your Skill has improved!", "Skill Improvement"};

// No poll runs between these clicks, so the counter can reach or pass a scheduled count unseen.
void Click(Game& game, int times) {
    for (int i = 0; i < times; ++i) Train(game);
}

// Clicks one at a time with a poll after each, as the window does.
void TrainAndPoll(Game& game, MessageBox& box, int times) {
    for (int i = 0; i < times; ++i) {
        Train(game);
        PollSkill(game, box);
    }
}

TEST(PollSkill, FirstTickGrantsTheFirstImprovementWithoutABox) {
    // The gain is 21 r + 40, added to a skill of 0. The last value is the largest float below 1
    // and gives just under 61, which rounds up to 61.
    for (const float r : {0.0f, 0.5f, 0.99999994f}) {
        Game game = StartedGame();
        Script(game, {r});
        RecordingBox box;
        PollSkill(game, box);
        const int expected = r == 0.0f ? 40 : r == 0.5f ? 50 : 61;  // 50.5 rounds to even
        EXPECT_TRUE(box.shown.empty());
        EXPECT_EQ(game.state.skill, expected);
        EXPECT_EQ(game.state.trainTier, 1);
        EXPECT_EQ(game.display.lblskills, "Your Skill as of now is " + std::to_string(expected));
    }
}

TEST(PollSkill, RewritesTheSkillLineOnEveryTick) {
    Game game = StartedGame();
    // With tier 1 and no clicks nothing is due, so the poll draws no random value and only the
    // line changes.
    game.state.trainTier = 1;
    game.state.skill = 123;
    game.display.lblskills = kBoredomLine;
    RecordingBox box;
    PollSkill(game, box);
    EXPECT_EQ(game.display.lblskills, "Your Skill as of now is 123");
}

TEST(Train, CountsClicksAndAlternatesTheButtonLook) {
    Game game = StartedGame();
    // Width and height in twips, caption, font size, bold, italic.
    const ButtonLook layout{3015, 2055, "Click to Train", 24, true, true};
    const ButtonLook large{3000, 2000, "Click to Train", 24, true, true};
    const ButtonLook small{2000, 1000, "Click to train", 8, false, false};
    EXPECT_EQ(game.surface.trainButton, layout);
    const struct {
        const char* label;
        ButtonLook look;
    } afterClick[] = {{"1", large}, {"2", small}, {"3", large}, {"4", small}, {"5", large}};
    for (const auto& c : afterClick) {
        Train(game);
        EXPECT_EQ(game.display.Label1, c.label);
        EXPECT_EQ(game.surface.trainButton, c.look) << "after click " << c.label;
    }
    // Each click adds 3 to the counter, and the label shows the counter divided by 3.
    EXPECT_EQ(game.state.trainTicks, 15);
}

TEST(Train, StopsCountingWhereTheCounterIsFull) {
    Game game = StartedGame();
    game.state.trainTicks = 32763;  // 10,921 clicks
    Train(game);
    // Another 3 would make 32769, past the 32767 a signed 16-bit number can hold, so further
    // clicks leave the counter here.
    EXPECT_EQ(game.state.trainTicks, 32766);
    EXPECT_EQ(game.display.Label1, "10922");
    const Game full = game;
    Train(game);
    Train(game);
    EXPECT_EQ(game.state, full.state);
    EXPECT_EQ(game.display.Label1, "10922");
}

TEST(PollSkill, ImprovementsComeAtTheirScheduledCounts) {
    Game game = StartedGame();
    // One value is for the improvement without a box and seven are for the scheduled counts below.
    // A ninth draw would fail the test.
    std::vector<float> values(8, 0.0f);  // each improvement adds exactly 40
    Script(game, values);
    RecordingBox box;
    PollSkill(game, box);
    int clicks = 0;
    for (const int scheduled : {50, 100, 200, 350, 600, 950, 1500}) {
        // Stops one click short of the scheduled count: 49 clicks for 50, then 100 - 1 - 50 = 49
        // more for 100.
        TrainAndPoll(game, box, scheduled - 1 - clicks);
        const auto boxesBefore = box.shown.size();
        const auto tierBefore = game.state.trainTier;
        // The first improvement raised the tier without a box, so the boxes stay one behind the
        // tier.
        EXPECT_EQ(boxesBefore, static_cast<std::size_t>(tierBefore - 1)) << scheduled;
        TrainAndPoll(game, box, 1);
        clicks = scheduled;
        EXPECT_EQ(box.shown.size(), boxesBefore + 1) << scheduled;
        EXPECT_EQ(box.shown.back(), kImproved);
        EXPECT_EQ(game.state.trainTier, tierBefore + 1);
        EXPECT_EQ(game.state.skill, 40 * (tierBefore + 1));
        PollSkill(game, box);  // a second tick at the same count grants nothing
        EXPECT_EQ(game.state.trainTier, tierBefore + 1);
    }
    // Goes on to 2100 clicks to show that nothing follows the improvement at 1500.
    TrainAndPoll(game, box, 600);
    EXPECT_EQ(box.shown.size(), 7u);
    EXPECT_EQ(game.state.trainTier, 8);
}

TEST(PollSkill, SkillRisesOnlyAfterTheBoxCloses) {
    Game game = StartedGame();
    game.state.trainTier = 1;
    game.state.skill = 60;
    Click(game, 50);
    Script(game, {0.5f});
    RecordingBox box;
    box.whileOpen = [&] { EXPECT_EQ(game.state.skill, 60); };
    PollSkill(game, box);
    EXPECT_EQ(game.state.skill, 110);  // 60 + 10.5 + 40 = 110.5, to even
    EXPECT_EQ(game.display.lblskills, "Your Skill as of now is 110");
}

TEST(PollSkill, RestartResumesAtTheNextImprovementCountedFromZero) {
    Game game = StartedGame();
    // The four draws are for the first poll, for 50 and 100 clicks, and for 200 clicks after the
    // restart.
    Script(game, {0.0f, 0.0f, 0.0f, 0.0f});
    RecordingBox box;
    PollSkill(game, box);
    TrainAndPoll(game, box, 120);
    ASSERT_EQ(game.state.trainTier, 3);
    RestartGame(game);
    // Three gains of 40 had made 120 before the restart. The tier stays at 3, so passing 50 and
    // 100 again grants nothing.
    EXPECT_EQ(game.state.skill, 54);
    TrainAndPoll(game, box, 199);
    EXPECT_EQ(game.state.trainTier, 3);
    TrainAndPoll(game, box, 1);
    EXPECT_EQ(game.state.trainTier, 4);
    EXPECT_EQ(game.state.skill, 94);
    EXPECT_EQ(box.shown.size(), 3u);
}

TEST(PollSkill, ACountNoTickSawIsNotGrantedLater) {
    Game game = StartedGame();
    game.state.trainTier = 1;
    Click(game, 49);
    RecordingBox box;
    PollSkill(game, box);
    Click(game, 2);  // 50 passes between two ticks
    PollSkill(game, box);
    // The count runs on from 51 to 251, past 100 and 200, but tier 1 still waits for exactly 50.
    TrainAndPoll(game, box, 200);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(game.state.trainTier, 1);
}

TEST(PollSkill, TicksArrivingWhileItsBoxIsOpenReturnAtOnce) {
    Game game = StartedGame();
    game.state.trainTier = 1;
    game.display.lblExp = "250";
    Click(game, 50);
    Script(game, {0.0f});
    RecordingBox box;
    int depth = 0;
    box.whileOpen = [&] {
        // The level's box calls this function again from inside the loop. Only the outermost call
        // polls, so the nested one returns without starting another round.
        if (depth++ == 0) {
            for (int i = 0; i < 3; ++i) {
                PollSkill(game, box);
                PollLevels(game, box);
            }
        }
        --depth;
    };
    PollSkill(game, box);
    EXPECT_EQ(box.shown, (std::vector<Shown>{kImproved, {"You Have Reached Level 2!", "Level Analyzer"}}));
    EXPECT_EQ(game.state.trainTier, 2);
    // The gain of 40 is added to the skill as it stands after the box closes, so the 45 granted
    // meanwhile is kept.
    EXPECT_EQ(game.state.skill, 45 + 40);  // the level came first, inside the box
    EXPECT_FALSE(game.skillBoxOpen);
}

// The window holds back a tick that would open the box until the click that
// brought it has been shown, so this must hold exactly where PollSkill
// announces.
TEST(SkillBoxDue, HoldsWhereATickWouldAnnounce) {
    const struct {
        int clicks;
        std::int16_t tier;
        bool boxOpen;
        bool due;
    } cases[] = {
        {0, 0, false, false},  // improvement 1 comes without a box
        {49, 1, false, false},  {50, 1, false, true},   {51, 1, false, false},
        {50, 2, false, false},  {50, 1, true, false},   // its own box already shows
        {100, 2, false, true},  {1500, 7, false, true}, {1500, 8, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.clicks) + " clicks, tier " + std::to_string(c.tier) +
                     (c.boxOpen ? ", box open" : ""));
        Game game = StartedGame();
        Click(game, c.clicks);
        game.state.trainTier = c.tier;
        game.skillBoxOpen = c.boxOpen;
        // Asked before the poll, which would raise the tier and so change the answer.
        EXPECT_EQ(SkillBoxDue(game), c.due);
        RecordingBox box;
        // A fixed source serves here because some rows draw a value and others draw none. The
        // first row draws one yet shows no box.
        game.random = [] { return 0.0f; };
        PollSkill(game, box);
        EXPECT_EQ(box.shown.size(), c.due ? 1u : 0u);
    }
}

}  // namespace
}  // namespace brawlvex
