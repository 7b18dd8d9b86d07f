// The pose handlers on their own, and the figure as it is painted.
#include <QImage>

#include "controls.h"
#include "figure_widget.h"
#include "poses.h"
#include "roster.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

using enum FigureLine;

// Walks the enumerators by value from 0 up to kFigureLineCount, so the result comes out in
// enumeration order. Vectors compare element by element, so each expected list in these tests must
// keep that order too: Lined4 before Linea1, attackline last.
std::vector<FigureLine> ShownLines(const Figure& figure) {
    std::vector<FigureLine> shown;
    for (std::size_t i = 0; i < kFigureLineCount; ++i) {
        if (figure.shown(static_cast<FigureLine>(i))) shown.push_back(static_cast<FigureLine>(i));
    }
    return shown;
}

TEST(Poses, RestShowsTheSevenRestLinesWithAThinKickLeg) {
    const Figure rest;
    EXPECT_EQ(ShownLines(rest),
              (std::vector{Line3, Line2, linedis, Lined1, Lined2, Lined3, Lined4}));
    // The width is kept even while attackline is hidden, so it can be checked at rest.
    EXPECT_EQ(rest.attackWidth(), 3);
}

// One row of the table below: what is done to a new figure, and the lines and width it must end
// with. The act takes the game as well because some handlers read the moves left from it.
struct PoseCase {
    const char* what;
    std::function<void(Figure&, Game&)> act;
    std::vector<FigureLine> shown;
    // Compared in every row, also where attackline is hidden. That is how a width of 6 can be
    // expected together with the rest lines.
    int attackWidth;
};

// Each press trades one group of lines for another: training swaps Lined1 to Lined4 for Linet1 to
// Linet4, a kick swaps linedis for attackline, and the high punch swaps Lined1 and Lined2 for
// Linea1 and linea2.
TEST(Poses, HandlersSwapOnlyTheirOwnLines) {
    const std::vector<FigureLine> rest{Line3, Line2, linedis, Lined1, Lined2, Lined3, Lined4};
    const PoseCase cases[] = {
        {"training press: all four arm lines", [](Figure& f, Game&) { PressTrain(f); },
         {Line3, Line2, linedis, Linet1, Linet2, Linet3, Linet4}, 3},
        {"training release", [](Figure& f, Game&) { PressTrain(f), ReleaseTrain(f); }, rest, 3},
        {"attack press: the kick leg", [](Figure& f, Game&) { PressAttack(f); },
         {Line3, Line2, Lined1, Lined2, Lined3, Lined4, attackline}, 3},
        {"attack release", [](Figure& f, Game&) { PressAttack(f), ReleaseAttack(f); }, rest, 3},
        {"superkick press: the kick leg, wide", [](Figure& f, Game& g) { PressSuperkick(f, g); },
         {Line3, Line2, Lined1, Lined2, Lined3, Lined4, attackline}, 6},
        {"superkick release", [](Figure& f, Game& g) { PressSuperkick(f, g), ReleaseSuperkick(f); },
         rest, 3},
        {"superkick press without kicks",
         [](Figure& f, Game& g) {
             g.state.kicksLeft = 0;
             PressSuperkick(f, g);
         },
         rest, 3},
        {"superkick press with kicks below zero",
         [](Figure& f, Game& g) {
             // The count is signed, so a handler that tested only for zero would show the kick
             // here.
             g.state.kicksLeft = -1;
             PressSuperkick(f, g);
         },
         rest, 3},
        {"high punch press: the first arm only",
         [](Figure& f, Game& g) { PressHighPunch(f, g.state); },
         {Line3, Line2, linedis, Lined3, Lined4, Linea1, linea2}, 3},
        {"high punch release",
         [](Figure& f, Game& g) { PressHighPunch(f, g.state), ReleaseHighPunch(f); }, rest, 3},
        {"high punch press without punches",
         [](Figure& f, Game& g) {
             g.state.punchesLeft = 0;
             PressHighPunch(f, g.state);
         },
         rest, 3},
        {"attack key press, then the superkick's release",
         [](Figure& f, Game&) { PressAttack(f), ReleaseSuperkick(f); }, rest, 3},
        {"superkick key press, then the attack's release: the width stays",
         [](Figure& f, Game& g) { PressSuperkick(f, g), ReleaseAttack(f); }, rest, 6},
        {"a superkick press without kicks narrows a wide leg left by a key",
         [](Figure& f, Game& g) {
             PressSuperkick(f, g);
             // Set by hand because a press does not spend a kick. The first press leaves the leg
             // shown at width 6; the second must both hide it and bring the width back to 3.
             g.state.kicksLeft = 0;
             PressSuperkick(f, g);
         },
         rest, 3},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Game and figure are made anew for each row, since a width or count left by one row would
        // change the next.
        Game game = StartedGame();
        Figure figure;
        c.act(figure, game);
        EXPECT_EQ(ShownLines(figure), c.shown);
        EXPECT_EQ(figure.attackWidth(), c.attackWidth);
    }
}

TEST(Poses, HandlersLeaveTheGameAloneButForTheSuperkicksLossCheck) {
    Game game = StartedGame();
    // A full copy taken before the presses. The superkick's loss check runs here as well and must
    // change neither state nor display while the player has not lost.
    const Game before = game;
    Figure figure;
    PressTrain(figure);
    PressAttack(figure);
    PressHighPunch(figure, game.state);
    PressSuperkick(figure, game);
    ReleaseSuperkick(figure);
    EXPECT_EQ(game.state, before.state);
    EXPECT_EQ(game.display, before.display);
}

TEST(Poses, TheSuperkickPressRunsTheLossCheckWithOrWithoutKicks) {
    for (const std::int16_t kicks : {std::int16_t{3}, std::int16_t{0}}) {
        Game game = StartedGame();
        SelectEnemy(game, Enemy::Demon);
        game.state.kicksLeft = kicks;
        // Health is held as text, and "0" makes the loss check find a lost game. With 3 kicks or
        // none the outcome must be the same, so the check cannot depend on the kick count.
        game.display.yHealth = "0";
        Figure figure;
        PressSuperkick(figure, game);
        EXPECT_EQ(game.display.battle, "You lose, please play again.");
        EXPECT_EQ(game.display.yHealth, "0");
        EXPECT_EQ(game.display.eHealth, "3000");  // the Demon's base health
        EXPECT_EQ(game.state.enemyState, 0);
        EXPECT_EQ(game.surface.head, HeadColour::Red);
    }
}

TEST(Poses, EveryLineHasItsDesignedEnds) {
    struct Ends {
        FigureLine line;
        int x1, y1, x2, y2;
    };
    const Ends designed[] = {
        {Line3, 2160, 3960, 2160, 4800},   {Line2, 2640, 5640, 2160, 4800},
        {linedis, 2160, 4800, 1680, 5640}, {Lined1, 2520, 4320, 2160, 3960},
        {Lined2, 2880, 3960, 2520, 4320},  {Lined3, 2880, 4200, 2400, 4440},
        {Lined4, 2160, 3960, 2400, 4440},  {Linet1, 2280, 4560, 2520, 4200},
        {Linet2, 2520, 4200, 2160, 3960},  {Linet3, 2160, 3960, 1800, 4200},
        {Linet4, 2040, 4560, 1800, 4200},  {Linea1, 2160, 3960, 2760, 4080},
        {linea2, 2880, 3480, 2760, 4080},  {attackline, 2160, 4800, 3480, 4440},
    };
    for (const Ends& e : designed) {
        // The enumerator's value is the index, so kFigureLines must stay in enumeration order. The
        // ends are in design units, 15 to a painted pixel: the hip at 2160,4800 is painted at
        // 144,320.
        const FigureLineShape& shape = kFigureLines[static_cast<std::size_t>(e.line)];
        // The ends are compared in order, so a line with its two ends swapped fails although it
        // would look the same.
        EXPECT_EQ(std::tie(shape.x1, shape.y1, shape.x2, shape.y2), std::tie(e.x1, e.y1, e.x2, e.y2))
            << shape.name;
    }
}

// The figure painted on its own, over a white ground.
QImage Painted(const Figure& figure, HeadColour head) {
    // Declared before the figure widget so that it is destroyed after it. In the other order the
    // parent would try to delete a child that lives on the stack.
    QWidget ground;
    ground.resize(556, 448);
    FillBackground(&ground, Qt::white);
    // The widget covers the whole ground from its corner, so positions in the image are the
    // figure's own.
    FigureWidget widget(&ground, ground.rect());
    widget.showFigure(figure, head);
    return ground.grab().toImage();
}

TEST(FigurePainting, TheHeadIsACircleInItsBoxFilledInItsColour) {
    // The box is 120,224 49x41: the circle is 41 across, centred at 144.5,244.5.
    const QImage red = Painted(Figure(), HeadColour::Red);
    EXPECT_EQ(red.pixelColor(144, 244), QColor(255, 0, 0));
    EXPECT_EQ(red.pixelColor(144, 225), QColor(Qt::black)) << "the border, inside the circle";
    EXPECT_EQ(red.pixelColor(144, 222), QColor(Qt::white)) << "nothing above the box";
    // This point lies inside the box but about 29 px from the centre, beyond the radius of 20.5.
    EXPECT_EQ(red.pixelColor(122, 226), QColor(Qt::white)) << "a circle, not its box";
    EXPECT_EQ(Painted(Figure(), HeadColour::Blue).pixelColor(144, 244), QColor(0, 0, 255));
}

TEST(FigurePainting, OnlyShownLinesAreDrawnAtTheirWidths) {
    // The kick leg runs from 144,320 to 232,296; 188,310 lies 2.5 px below its middle.
    Figure kick;
    PressAttack(kick);
    // Copied with the kick leg already shown, so the two figures differ in width alone.
    Figure wide = kick;
    wide.setAttackWidth(6);
    EXPECT_EQ(Painted(Figure(), HeadColour::Red).pixelColor(188, 308), QColor(Qt::white));
    EXPECT_EQ(Painted(kick, HeadColour::Red).pixelColor(188, 308), QColor(Qt::black));
    EXPECT_EQ(Painted(kick, HeadColour::Red).pixelColor(188, 310), QColor(Qt::white));
    EXPECT_EQ(Painted(wide, HeadColour::Red).pixelColor(188, 310), QColor(Qt::black));
    // The back leg, hip 144,320 to foot 112,376, goes with the kick.
    EXPECT_EQ(Painted(Figure(), HeadColour::Red).pixelColor(128, 348), QColor(Qt::black));
    // 128,348 is the middle of the back leg, which is linedis; the kick hides it, so the ground
    // shows through.
    EXPECT_EQ(Painted(kick, HeadColour::Red).pixelColor(128, 348), QColor(Qt::white));
}

}  // namespace
}  // namespace brawlvex::testing
