#pragma once

#include <QRegion>
#include <QWidget>

#include "poses.h"
#include "surface.h"

namespace brawlvex {

// The fighter: the head `head` and the fourteen lines, painted over the enemy
// pictures. It lets every mouse event through to what lies below. It covers
// only the figure's own bounds, and a pose repaints only the lines it changes,
// so that a press or release never repaints the rest of the window.
class FigureWidget : public QWidget {
    Q_OBJECT

public:
    // area: the client area of the window, whose coordinates the figure uses.
    FigureWidget(QWidget* parent, QRect area);

    void showFigure(const Figure& figure, HeadColour head);
    const Figure& figure() const { return figure_; }
    HeadColour head() const { return head_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What differs between the figure shown and the one given, in the area's
    // coordinates.
    QRegion changes(const Figure& figure, HeadColour head) const;

    QPoint origin_;  // the area's top-left corner in the parent
    Figure figure_;
    HeadColour head_ = HeadColour::Red;
};

}  // namespace brawlvex
