#include "figure_widget.h"

#include <QPainter>
#include <algorithm>

#include "twips.h"

namespace brawlvex {

namespace {

constexpr int kHeadBorder = 3;

// The head's box; the circle is as wide as the box is high, centred in it.
QRectF HeadOutline() {
    const QRectF box = TwipsRect(1800, 3360, 735, 615);
    const qreal across = std::min(box.width(), box.height());
    QRectF circle(0, 0, across, across);
    circle.moveCenter(box.center());
    return circle;
}

// The border lies inside the circle, as the shape draws it.
QRectF HeadCircle() {
    const qreal half = kHeadBorder / 2.0;
    return HeadOutline().adjusted(half, half, -half, -half);
}

// One pixel of slack everywhere for the rasteriser's rounding.
QRect HeadBounds() { return HeadOutline().toAlignedRect().adjusted(-1, -1, 1, 1); }

// A line with round caps reaches half its pen's width past its ends.
QRect LineBounds(FigureLine line, int width) {
    const FigureLineShape& shape = kFigureLines[static_cast<std::size_t>(line)];
    const int reach = (width + 1) / 2 + 1;
    return QRect(TwipsPoint(shape.x1, shape.y1), TwipsPoint(shape.x2, shape.y2))
        .normalized()
        .adjusted(-reach, -reach, reach, reach);
}

// Everything the figure can ever paint: the head and every line at its widest.
QRect FigureBounds() {
    QRect bounds = HeadBounds();
    for (std::size_t i = 0; i < kFigureLineCount; ++i) {
        const auto line = static_cast<FigureLine>(i);
        const int widest = line == FigureLine::attackline ? kSuperkickWidth : kLineWidth;
        bounds |= LineBounds(line, widest);
    }
    return bounds;
}

}  // namespace

FigureWidget::FigureWidget(QWidget* parent, QRect area) : QWidget(parent), origin_(area.topLeft()) {
    setObjectName(QStringLiteral("figure"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(FigureBounds().translated(origin_) & area);
}

QRegion FigureWidget::changes(const Figure& figure, HeadColour head) const {
    QRegion changed;
    if (head != head_) changed += HeadBounds();
    for (std::size_t i = 0; i < kFigureLineCount; ++i) {
        const auto line = static_cast<FigureLine>(i);
        const bool was = figure_.shown(line);
        const bool is = figure.shown(line);
        if (was == is && (!is || figure_.width(line) == figure.width(line))) continue;
        if (was) changed += LineBounds(line, figure_.width(line));
        if (is) changed += LineBounds(line, figure.width(line));
    }
    return changed;
}

void FigureWidget::showFigure(const Figure& figure, HeadColour head) {
    const QRegion changed = changes(figure, head);
    figure_ = figure;
    head_ = head;
    if (!changed.isEmpty()) update(changed.translated(origin_ - pos()));
}

void FigureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate(origin_ - pos());

    painter.setPen(QPen(Qt::black, kHeadBorder));
    painter.setBrush(head_ == HeadColour::Red ? QColor(255, 0, 0) : QColor(0, 0, 255));
    painter.drawEllipse(HeadCircle());

    for (std::size_t i = 0; i < kFigureLineCount; ++i) {
        const auto line = static_cast<FigureLine>(i);
        if (!figure_.shown(line)) continue;
        const FigureLineShape& shape = kFigureLines[i];
        painter.setPen(QPen(Qt::black, figure_.width(line), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(TwipsPoint(shape.x1, shape.y1), TwipsPoint(shape.x2, shape.y2));
    }
}

}  // namespace brawlvex
