#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace brawlvex {

// The game was laid out in twips: 15 of them make one device-independent pixel.
// Qt scales device-independent pixels for denser screens.
constexpr int Px(int twips) { return (twips * 2 + 15) / 30; }

inline QPoint TwipsPoint(int x, int y) { return {Px(x), Px(y)}; }
inline QSize TwipsSize(int width, int height) { return {Px(width), Px(height)}; }
inline QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

}  // namespace brawlvex
