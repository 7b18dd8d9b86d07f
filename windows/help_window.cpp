#include "help_window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTextBoundaryFinder>

#include "controls.h"
#include "twips.h"

namespace brawlvex {

namespace {

// Shows its text broken by BreakAtBlanks; Qt's own wrapping would hang a whole
// run of blanks past the line's end instead.
class HelpLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect area = contentsRect();
        const QFontMetrics metrics = fontMetrics();
        int baseline = area.top() + metrics.ascent();
        for (const QString& line : BreakAtBlanks(text(), metrics, area.width())) {
            painter.drawText(area.left(), baseline, line);
            baseline += metrics.lineSpacing();
        }
    }
};

}  // namespace

QString HelpText() {
    struct Passage {
        const char* text;
        int blanksAfter;
    };
    static constexpr Passage kPassages[] = {
        {QT_TRANSLATE_NOOP("HelpWindow", "Attacking: To Attack you can either use your special "
                                         "moves or your Attack command."),
         7},
        {QT_TRANSLATE_NOOP("HelpWindow", "With your attack command you get as many attacks as "
                                         "possible, unlike your special moves in which you get a "
                                         "limited amount of."),
         70},
        {QT_TRANSLATE_NOOP("HelpWindow",
                           "Items: By using your items you can increase your health and the amount "
                           "of damage you do. To use them simply go into the menu and select the "
                           "desired item. Remember though you only get a certain amount of items. "
                           "The armor and weapon upgrade's are automatically used when you get "
                           "them."),
         78},
        {QT_TRANSLATE_NOOP("HelpWindow", "Dying: When you die you have 5 continues to use. Once "
                                         "your continues are up you will have to start over. If "
                                         "you kill an enemy and wish to continue fighting you can "
                                         "select a new enemy from the menu."),
         41},
    };
    QString text;
    for (const Passage& passage : kPassages) {
        text += QCoreApplication::translate("HelpWindow", passage.text) +
                QString(passage.blanksAfter, QLatin1Char(' '));
    }
    return text;
}

QStringList BreakAtBlanks(const QString& text, const QFontMetrics& metrics, int width) {
    const auto isBlank = [&text](qsizetype at) { return text.at(at) == QLatin1Char(' '); };
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype fits = start;  // the first character that no longer fits
        while (fits < text.size() &&
               metrics.horizontalAdvance(text.mid(start, fits - start + 1)) <= width) {
            ++fits;
        }
        if (fits == text.size()) {
            lines << text.mid(start);
            break;
        }
        qsizetype end = fits;  // the last break next to a blank
        while (end > start && !isBlank(end) && !isBlank(end - 1)) --end;
        if (end == start) {
            // No blank to break at: the last place Unicode's line breaking allows,
            // as Chinese and Japanese break between characters but never before
            // a closing mark; a word with none is split.
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
            breaks.setPosition(fits);
            const qsizetype allowed = breaks.toPreviousBoundary();
            end = allowed > start ? allowed : std::max(fits, start + 1);
        }
        // The last blank of a run may hang past the edge, unseen, rather than
        // start the next line.
        if (isBlank(end) && (end + 1 == text.size() || !isBlank(end + 1))) ++end;
        lines << text.mid(start, end - start);
        start = end;
    }
    return lines;
}

HelpWindow::HelpWindow(QWidget* owner)
    : BackDialog(owner, "frmHelp", QCoreApplication::translate("HelpWindow", "Help"), QRect(TwipsPoint(1830, 1455), TwipsSize(6540, 4545)),
                 TwipsRect(2400, 3840, 1215, 495)) {
    FixedLabel(new HelpLabel(this), "Label1", HelpText(), TwipsRect(120, 120, 6255, 3495),
               Bold(9.75));
}

}  // namespace brawlvex
