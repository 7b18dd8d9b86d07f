#include "button_style.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace brawlvex {

namespace {

// More distinct menu item palettes than the game's menus ever show.
constexpr std::size_t kMenuPalettes = 8;

}  // namespace

ButtonStyle::ButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelButtonCommand) {
        drawButtonPanel(option, painter);
        return;
    }
    // Fusion keeps what it draws in QPixmapCache under a key that holds the
    // option's palette serial number, and a selected submenu item hands its
    // arrow a palette copy that it has just changed: a new serial, so every
    // paint of that item cached one more pixmap, which the cache drops only past
    // its 10 MB limit. The same palette content gets the same palette here.
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem lasting(*item);
        lasting.palette = lastingPalette(item->palette);
        // Equal palettes may still differ in the group they paint with.
        lasting.palette.setCurrentColorGroup(item->palette.currentColorGroup());
        QProxyStyle::drawPrimitive(element, &lasting, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Qt makes a menu bar item as tall as its font's line. A CJK face's line is
// far taller than its glyphs (Noto Sans CJK's is 1.45 em, room for the
// accented Latin capitals it also holds, while the kana and ideographs keep to
// the 1 em square), so under Japanese and Chinese the bar grew by 4 px and with
// it the fixed main window. A title takes the line of the desktop's own face at
// the bar's size instead, the height the bar has in English; drawn centred, its
// glyphs still fit inside. In the desktop's face this changes nothing.
QSize ButtonStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& contents, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuBarItem || !item || item->text.isEmpty() || !item->icon.isNull() || !widget) {
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }
    QFont desktop = widget->font();
    desktop.setFamilies(QFontDatabase::systemFont(QFontDatabase::GeneralFont).families());
    const int line = QFontMetrics(desktop).height();
    return QProxyStyle::sizeFromContents(type, option, QSize(contents.width(), std::min(contents.height(), line)),
                                         widget);
}

const QPalette& ButtonStyle::lastingPalette(const QPalette& palette) const {
    for (const QPalette& known : menuPalettes_) {
        if (known == palette) return known;
    }
    if (menuPalettes_.size() == kMenuPalettes) menuPalettes_.pop_front();
    return menuPalettes_.emplace_back(palette);
}

void ButtonStyle::drawButtonPanel(const QStyleOption* option, QPainter* painter) const {
    const QColor face = option->palette.color(QPalette::Button);
    const bool down = option->state & (State_Sunken | State_On);
    const QRect outer = option->rect.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);

    painter->save();
    painter->fillRect(option->rect, face);
    painter->setPen(Qt::black);
    painter->drawRect(outer);
    const QColor light = down ? face.darker(160) : face.lighter(150);
    const QColor dark = down ? face.lighter(150) : face.darker(160);
    painter->setPen(light);
    painter->drawLine(inner.topLeft(), inner.topRight());
    painter->drawLine(inner.topLeft(), inner.bottomLeft());
    painter->setPen(dark);
    painter->drawLine(inner.bottomLeft(), inner.bottomRight());
    painter->drawLine(inner.topRight(), inner.bottomRight());
    if (option->state & State_HasFocus) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawRect(outer.adjusted(4, 4, -4, -4));
    }
    painter->restore();
}

}  // namespace brawlvex
