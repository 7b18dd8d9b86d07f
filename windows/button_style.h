#pragma once

#include <QProxyStyle>

namespace brawlvex {

// Fusion, with push button faces painted flat in their face colour and a plain
// raised bevel: Fusion's own gradient would turn a red face pink.
class ButtonStyle : public QProxyStyle {
public:
    ButtonStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace brawlvex
