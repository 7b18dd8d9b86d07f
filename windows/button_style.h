#pragma once

#include <QPalette>
#include <QProxyStyle>
#include <deque>

namespace brawlvex {

// Fusion, with push button faces painted flat in their face colour and a plain
// raised bevel: Fusion's own gradient would turn a red face pink. Menu items
// are drawn so that Fusion's pixmap cache finds what it drew before, and the
// menu bar is as tall in a script's face as in the desktop's.
class ButtonStyle : public QProxyStyle {
public:
    ButtonStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;

private:
    void drawButtonPanel(const QStyleOption* option, QPainter* painter) const;
    const QPalette& lastingPalette(const QPalette& palette) const;

    // The menu item palettes met so far, one per content; a few at most.
    mutable std::deque<QPalette> menuPalettes_;
};

}  // namespace brawlvex
