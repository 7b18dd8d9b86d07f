/*
 * Poses the fighter by showing some lines of a Figure and hiding the ones they replace. Each press
 * handler has a release that puts back the lines it swapped. Nothing is drawn here: the caller's
 * Figure just records which lines show and the kick's width.
 */
#include "poses.h"

#include "moves.h"

namespace brawlvex {

using enum FigureLine;

Figure::Figure() {
    for (std::size_t i = 0; i < kFigureLineCount; ++i) shown_[i] = kFigureLines[i].atRest;
}

void PressTrain(Figure& figure) {
    for (const FigureLine line : {Linet1, Linet2, Linet3, Linet4}) figure.show(line);
    for (const FigureLine line : {Lined1, Lined2, Lined3, Lined4}) figure.hide(line);
}

void ReleaseTrain(Figure& figure) {
    for (const FigureLine line : {Linet1, Linet2, Linet3, Linet4}) figure.hide(line);
    for (const FigureLine line : {Lined1, Lined2, Lined3, Lined4}) figure.show(line);
}

void PressAttack(Figure& figure) {
    figure.show(attackline);
    figure.hide(linedis);
}

void ReleaseAttack(Figure& figure) {
    figure.hide(attackline);
    figure.show(linedis);
}

void PressSuperkick(Figure& figure, Game& game) {
    figure.show(attackline);
    figure.hide(linedis);
    figure.setAttackWidth(kSuperkickWidth);
    // With no kicks left the kick is taken back at once.
    if (game.state.kicksLeft <= 0) {
        figure.hide(attackline);
        figure.show(linedis);
        figure.setAttackWidth(kLineWidth);
    }
    // Reached with or without kicks left, once the pose is settled.
    CheckPressLoss(game);
}

void ReleaseSuperkick(Figure& figure) {
    ReleaseAttack(figure);
    // The plain attack shows the same line, so a width left at 6 would thicken its next kick.
    figure.setAttackWidth(kLineWidth);
}

// Swaps the first arm only; Lined3 and Lined4 stay as they are.
void PressHighPunch(Figure& figure, const GameState& state) {
    figure.show(Linea1);
    figure.hide(Lined1);
    figure.show(linea2);
    figure.hide(Lined2);
    // With no punches left the punch is taken back at once.
    if (state.punchesLeft <= 0) ReleaseHighPunch(figure);
}

void ReleaseHighPunch(Figure& figure) {
    figure.hide(Linea1);
    figure.show(Lined1);
    figure.hide(linea2);
    figure.show(Lined2);
}

}  // namespace brawlvex
