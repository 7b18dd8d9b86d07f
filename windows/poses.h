#pragma once

#include <array>
#include <cstddef>

#include "game.h"

namespace brawlvex {

// The fighter's fourteen lines, in the order they are drawn.
enum class FigureLine {
    Line3, Line2, linedis, Lined1, Lined2, Lined3, Lined4,
    Linet1, Linet2, Linet3, Linet4, Linea1, linea2, attackline,
};
inline constexpr std::size_t kFigureLineCount = 14;

struct FigureLineShape {
    const char* name;
    int x1, y1, x2, y2;  // twips, in the main window's client area
    bool atRest;
};

// Indexed by FigureLine.
inline constexpr std::array<FigureLineShape, kFigureLineCount> kFigureLines{{
    {"Line3", 2160, 3960, 2160, 4800, true},       // body, neck to hip
    {"Line2", 2640, 5640, 2160, 4800, true},       // front leg
    {"linedis", 2160, 4800, 1680, 5640, true},     // back leg
    {"Lined1", 2520, 4320, 2160, 3960, true},      // first arm, elbow to neck
    {"Lined2", 2880, 3960, 2520, 4320, true},      // first arm, fist to elbow
    {"Lined3", 2880, 4200, 2400, 4440, true},      // second arm, fist to elbow
    {"Lined4", 2160, 3960, 2400, 4440, true},      // second arm, neck to elbow
    {"Linet1", 2280, 4560, 2520, 4200, false},     // training: first arm
    {"Linet2", 2520, 4200, 2160, 3960, false},
    {"Linet3", 2160, 3960, 1800, 4200, false},     // training: second arm
    {"Linet4", 2040, 4560, 1800, 4200, false},
    {"Linea1", 2160, 3960, 2760, 4080, false},     // punch: upper arm
    {"linea2", 2880, 3480, 2760, 4080, false},     // punch: raised forearm
    {"attackline", 2160, 4800, 3480, 4440, false}, // kick: leg toward the enemy
}};

inline constexpr int kLineWidth = 3;
inline constexpr int kSuperkickWidth = 6;

// Which lines show, and how wide the kick leg is: all the figure's own state.
class Figure {
public:
    Figure();
    bool shown(FigureLine line) const { return shown_[Index(line)]; }
    int attackWidth() const { return attackWidth_; }
    int width(FigureLine line) const { return line == FigureLine::attackline ? attackWidth_ : kLineWidth; }

    void show(FigureLine line) { shown_[Index(line)] = true; }
    void hide(FigureLine line) { shown_[Index(line)] = false; }
    void setAttackWidth(int pixels) { attackWidth_ = pixels; }

    bool operator==(const Figure&) const = default;

private:
    static std::size_t Index(FigureLine line) { return static_cast<std::size_t>(line); }

    std::array<bool, kFigureLineCount> shown_{};
    int attackWidth_ = kLineWidth;
};

// The pose handlers, one per button event. They look at no event detail.
void PressTrain(Figure& figure);
void ReleaseTrain(Figure& figure);
void PressAttack(Figure& figure);  // mouse press and every key press
void ReleaseAttack(Figure& figure);
void PressSuperkick(Figure& figure, Game& game);  // ends with the press loss check
void ReleaseSuperkick(Figure& figure);
void PressHighPunch(Figure& figure, const GameState& state);
void ReleaseHighPunch(Figure& figure);

}  // namespace brawlvex
