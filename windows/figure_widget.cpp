#include "figure_widget.h"

#include <QPainter>
#include <algorithm>

#include "twips.h"

namespace brawlvex {

namespace {

constexpr int kHeadBorder = 3;

// The head's box; the circle is as wide as the box is high, centred in it.
QRectF HeadCircle() {
    const QRectF box = TwipsRect(1800, 3360, 735, 615);
    const qreal across = std::min(box.width(), box.height());
    QRectF circle(0, 0, across, across);
    circle.moveCenter(box.center());
    // The border lies inside the circle, as the shape draws it.
    const qreal half = kHeadBorder / 2.0;
    return circle.adjusted(half, half, -half, -half);
}

}  // namespace

FigureWidget::FigureWidget(QWidget* parent, QRect area) : QWidget(parent) {
    setObjectName(QStringLiteral("figure"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(area);
}

void FigureWidget::showFigure(const Figure& figure, HeadColour head) {
    if (figure == figure_ && head == head_) return;
    figure_ = figure;
    head_ = head;
    update();
}

void FigureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate(-pos());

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
