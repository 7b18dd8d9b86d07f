#pragma once

#include <QString>
#include <QStringList>

#include "back_dialog.h"

class QFontMetrics;

namespace brawlvex {

// The help text: four passages in the player's language, each followed by its
// designed run of blanks, which sets it apart from the next in every language.
QString HelpText();

// Lines broken at blanks that join to `text` again, each at most `width` pixels
// wide but for one unseen blank that may hang at its end. A run of blanks may
// break anywhere, so a long run carries on onto the next line and sets the
// passage after it apart; a word wider than a line is split.
QStringList BreakAtBlanks(const QString& text, const QFontMetrics& metrics, int width);

// frmHelp: attacking, items and dying.
class HelpWindow : public BackDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);
};

}  // namespace brawlvex
