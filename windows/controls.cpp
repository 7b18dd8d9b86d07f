#include "controls.h"

#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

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

// A text this short is always laid out whole.
constexpr qsizetype kShortText = 256;

// The start of a text, as much of it as a box of `room` can show: at least
// kShortText characters, doubled until it no longer fits. A pair of surrogates is
// never cut.
QString SeenPart(const QString& text, const QFontMetrics& metrics, QSize room) {
    for (qsizetype length = kShortText; length < text.size(); length *= 2) {
        const qsizetype cut = text.at(length - 1).isHighSurrogate() ? length + 1 : length;
        QString part = text.left(cut);
        const QSize size = metrics.boundingRect(QRect(), Qt::AlignLeft, part).size();
        if (size.width() > room.width() || size.height() > room.height()) return part;
    }
    return text;
}

// An auto-size label whose text may run far past its window, a name of a
// million characters for one. QLabel lays out its whole text for every size
// hint and every paint, although the window shows a few hundred pixels of it;
// this label measures and draws only the start that its parent can show, and
// leaves a text that fits to QLabel.
class AutoSizeTextLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override {
        const QString part = seenPart();
        if (part.size() == text().size()) return QLabel::sizeHint();
        return fontMetrics().boundingRect(QRect(), Qt::AlignLeft, part).size();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const QString part = seenPart();
        if (part.size() == text().size()) return QLabel::paintEvent(event);
        QPainter painter(this);
        const auto direction = part.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const auto flags = static_cast<int>(QStyle::visualAlignment(direction, alignment()).toInt());
        style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), part,
                              foregroundRole());
    }

private:
    QString seenPart() const {
        const QString shown = text();
        if (shown.size() <= kShortText || !parentWidget()) return shown;
        return SeenPart(shown, fontMetrics(), parentWidget()->size());
    }
};

}  // namespace

void FillBackground(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTitle(QWidget* window, const QString& title) {
    window->setWindowTitle(title);
    window->setAccessibleName(title);
}

QLabel* AutoSizeLabel(QWidget* parent, const char* name, const QString& text, QPoint place,
                      const Look& look) {
    QLabel* label = Label(new AutoSizeTextLabel(parent), name, text, look);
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
