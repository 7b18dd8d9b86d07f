#include "controls.h"

#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "fonts.h"

namespace brawlvex {

namespace {

QLabel* Label(QLabel* label, const char* name, const QString& text, const Look& look) {
    label->setObjectName(QString::fromLatin1(name));
    // A player's name is shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    label->setFont(GameFont(look.points, look.bold));
    QPalette palette = label->palette();
    if (look.text) palette.setColor(QPalette::WindowText, *look.text);
    if (look.background) palette.setColor(QPalette::Window, *look.background);
    label->setPalette(palette);
    label->setAutoFillBackground(look.background.has_value());
    label->setText(text);
    return label;
}

}  // namespace

void FillBackground(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* AutoSizeLabel(QWidget* parent, const char* name, const QString& text, QPoint place,
                      const Look& look) {
    QLabel* label = Label(new QLabel(parent), name, text, look);
    label->move(place);
    label->adjustSize();
    return label;
}

QLabel* FixedLabel(QWidget* parent, const char* name, const QString& text, QRect rect,
                   const Look& look) {
    return FixedLabel(new QLabel(parent), name, text, rect, look);
}

QLabel* FixedLabel(QLabel* label, const char* name, const QString& text, QRect rect,
                   const Look& look) {
    Label(label, name, text, look);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(rect);
    return label;
}

void SetLabelText(QLabel* label, const QString& text) {
    if (label->text() == text) return;
    label->setText(text);
    if (!label->wordWrap()) label->adjustSize();
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect rect,
                    const Look& look) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFont(GameFont(look.points, look.bold));
    if (look.background) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, *look.background);
        button->setPalette(palette);
    }
    button->setGeometry(rect);
    return button;
}

QLabel* Picture(QWidget* parent, const char* name, const QString& resource, QPoint place) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setTextFormat(Qt::PlainText);
    picture->setFocusPolicy(Qt::NoFocus);
    // Qt's @2x lookup: the icon also holds the twice-as-dense file beside the
    // picture when a screen is dense enough, and hands out the one that suits
    // this screen, still shown at the picture's own size.
    const QIcon picked(resource);
    picture->setPixmap(picked.pixmap(QImageReader(resource).size(), picture->devicePixelRatioF()));
    picture->move(place);
    picture->adjustSize();
    return picture;
}

}  // namespace brawlvex
