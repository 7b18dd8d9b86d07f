#pragma once

#include <initializer_list>

#include "poses.h"

namespace brawlvex::testing {

// A figure with these lines shown instead of the rest lines they replace.
inline Figure Posed(std::initializer_list<FigureLine> shown, std::initializer_list<FigureLine> hidden,
                    int attackWidth = 3) {
    Figure figure;
    for (const FigureLine line : shown) figure.show(line);
    for (const FigureLine line : hidden) figure.hide(line);
    figure.setAttackWidth(attackWidth);
    return figure;
}

// The poses as designed: which lines each press shows instead of which.
inline const Figure kRest;
inline const Figure kTraining = Posed({FigureLine::Linet1, FigureLine::Linet2, FigureLine::Linet3, FigureLine::Linet4},
                                      {FigureLine::Lined1, FigureLine::Lined2, FigureLine::Lined3, FigureLine::Lined4});
inline const Figure kKick = Posed({FigureLine::attackline}, {FigureLine::linedis});
inline const Figure kWideKick = Posed({FigureLine::attackline}, {FigureLine::linedis}, 6);
inline const Figure kPunch = Posed({FigureLine::Linea1, FigureLine::linea2}, {FigureLine::Lined1, FigureLine::Lined2});

}  // namespace brawlvex::testing
