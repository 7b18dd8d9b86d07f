#pragma once

#include <QFont>
#include <QLabel>
#include <QLine>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

// A stick figure's pose while the button is held: four lines swapped for four
// others at the press and back at the release, each change repainting only
// the swapped lines' bounds, as the game's figure does.
class BarePose : public QWidget {
public:
    explicit BarePose(QWidget* parent) : QWidget(parent) { setGeometry(100, 170, 160, 200); }
    void hold(bool held) {
        held_ = held;
        update(QRect(10, 40, 140, 150));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        static const QLine kRest[] = {{80, 100, 40, 180}, {80, 100, 120, 180}, {80, 60, 40, 110}, {80, 60, 120, 110}};
        static const QLine kHeld[] = {{80, 100, 60, 185}, {80, 100, 100, 185}, {80, 60, 20, 45}, {80, 60, 140, 45}};
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(80, 20, 80, 100);  // the body, in every pose
        painter.drawLines(held_ ? kHeld : kRest, 4);
    }

private:
    bool held_ = false;
};

// The cheapest Qt widgets that do what a training click visibly does: a red
// button that changes its size, caption and font on each click, a label
// counting the clicks, and a figure that takes a pose while the button is
// held. Returns the button.
inline QPushButton* AddBareClick(QWidget& client) {
    auto* button = new QPushButton(QStringLiteral("Click to Train"), &client);
    button->setGeometry(16, 16, 201, 137);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(0xFF0000));
    button->setPalette(palette);
    auto* count = new QLabel(QStringLiteral("Counter"), &client);
    count->move(256, 40);
    count->adjustSize();
    auto* pose = new BarePose(&client);
    QObject::connect(button, &QPushButton::pressed, pose, [pose] { pose->hold(true); });
    QObject::connect(button, &QPushButton::released, pose, [pose] { pose->hold(false); });
    QObject::connect(button, &QPushButton::clicked, [button, count, clicks = 0]() mutable {
        ++clicks;
        const bool large = clicks % 2 == 1;
        button->resize(large ? QSize(200, 133) : QSize(133, 67));
        button->setText(large ? QStringLiteral("Click to Train") : QStringLiteral("Click to train"));
        QFont font = button->font();
        font.setPointSize(large ? 24 : 8);
        font.setBold(large);
        font.setItalic(large);
        button->setFont(font);
        count->setText(QString::number(clicks));
        count->adjustSize();
    });
    return button;
}
