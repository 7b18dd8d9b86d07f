#include "button_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace brawlvex {

ButtonStyle::ButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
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
