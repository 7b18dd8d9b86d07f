#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

namespace brawlvex {

struct Look {
    double points = 8.25;
    bool bold = false;
    std::optional<QColor> background;  // filled with it; transparent when unset
    std::optional<QColor> text;        // the default text colour when unset

    Look filled(QColor colour) const {
        Look look = *this;
        look.background = colour;
        return look;
    }
    Look coloured(QColor colour) const {
        Look look = *this;
        look.text = colour;
        return look;
    }
};

inline Look Plain(double points = 8.25) { return Look{points, false, {}, {}}; }
inline Look Bold(double points = 8.25) { return Look{points, true, {}, {}}; }

void FillBackground(QWidget* widget, QColor colour);

// A window's title, which also names it for a screen reader while it is
// minimised: Qt names a minimised window by its icon text instead, which Qt 6
// deprecates and which is empty unless set, so a window list would read a
// nameless window.
void SetTitle(QWidget* window, const QString& title);

// A label that takes the size of its text: its top-left corner stays, and it
// grows or shrinks to the right and downward.
QLabel* AutoSizeLabel(QWidget* parent, const char* name, const QString& text, QPoint place,
                      const Look& look = Plain());

// A label of fixed size that breaks lines at blanks and clips what does not fit.
QLabel* FixedLabel(QWidget* parent, const char* name, const QString& text, QRect rect,
                   const Look& look = Plain());
// The same for a label of a kind of its own, already made.
QLabel* FixedLabel(QLabel* label, const char* name, const QString& text, QRect rect,
                   const Look& look = Plain());

// Replaces a label's text; an auto-size label (one that does not wrap) then
// takes the size of the new text.
void SetLabelText(QLabel* label, const QString& text);

// A push button that is never a default button; its face is filled when the
// look has a background.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect rect,
                    const Look& look = Plain());

// A picture at its natural size, drawn from the denser @2x file where the
// screen's pixel ratio calls for it.
QLabel* Picture(QWidget* parent, const char* name, const QString& resource, QPoint place);

}  // namespace brawlvex
