#pragma once

#include <QWidget>

#include "poses.h"
#include "surface.h"

namespace brawlvex {

// The fighter: the head `head` and the fourteen lines, painted over the enemy
// pictures. It lets every mouse event through to what lies below.
class FigureWidget : public QWidget {
public:
    // area: the client area of the window, whose coordinates the figure uses.
    FigureWidget(QWidget* parent, QRect area);

    void showFigure(const Figure& figure, HeadColour head);
    const Figure& figure() const { return figure_; }
    HeadColour head() const { return head_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Figure figure_;
    HeadColour head_ = HeadColour::Red;
};

}  // namespace brawlvex
