#include "about_window.h"

#include <QCoreApplication>
#include <QPainter>

#include "controls.h"
#include "twips.h"

namespace brawlvex {

AboutWindow::AboutWindow(QWidget* owner)
    : BackDialog(owner, "frmAbout", QCoreApplication::translate("AboutWindow", "About"), QRect(TwipsPoint(1695, 1545), TwipsSize(6585, 3270)),
                 TwipsRect(2520, 2400, 1215, 495)) {
    FixedLabel(this, "Label1",
               QCoreApplication::translate("AboutWindow",
                                           "Designed and programmed by the Brawlvex developers."),
               TwipsRect(960, 720, 4095, 495));
    // One line, as designed, with room to spare for a longer translation; the
    // licence by its SPDX name, which no language translates.
    FixedLabel(this, "Label2",
               QCoreApplication::translate("AboutWindow",
                                           "© 2026 The Brawlvex developers, GPL-3.0-or-later"),
               TwipsRect(960, 1560, 3615, 495));
}

// Line1, between the credit line and the rights notice.
void AboutWindow::paintEvent(QPaintEvent* event) {
    BackDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(TwipsPoint(240, 1320), TwipsPoint(5520, 1320));
}

}  // namespace brawlvex
