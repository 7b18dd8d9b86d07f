#pragma once

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

// The cheapest Qt widgets that do what a training click visibly does: a red
// button that changes its size, caption and font on each click, and a label
// counting the clicks. Returns the button.
inline QPushButton* AddBareClick(QWidget& client) {
    auto* button = new QPushButton(QStringLiteral("Click to Train"), &client);
    button->setGeometry(16, 16, 201, 137);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(0xFF0000));
    button->setPalette(palette);
    auto* count = new QLabel(QStringLiteral("Counter"), &client);
    count->move(256, 40);
    count->adjustSize();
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
