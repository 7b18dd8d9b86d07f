#pragma once

// How well text reads on its ground, from painted pixels, as the WCAG contrast
// ratio: 21 for black on white, 1 for a colour on itself.

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>

namespace brawlvex::testing {

inline double Luminance(QColor c) {
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The darkest pixel against the most common one, the ground: dark text on a
// light ground gives a high ratio; light text, or a dark ground, about 1.
inline double DarkTextContrast(const QImage& painted) {
    std::map<QRgb, int> counts;
    QColor darkest(Qt::white);
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QColor c = painted.pixelColor(x, y);
            ++counts[c.rgb()];
            if (Luminance(c) < Luminance(darkest)) darkest = c;
        }
    }
    if (counts.empty()) return 0;
    const auto ground = std::max_element(counts.begin(), counts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return (Luminance(QColor(ground->first)) + 0.05) / (Luminance(darkest) + 0.05);
}

// Black text on the game's light grounds reads at 13:1 and better.
inline constexpr double kReadable = 7.0;

}  // namespace brawlvex::testing
