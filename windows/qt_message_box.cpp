/*
 * Shows a rendered text in an information box and returns only once the box is closed.
 */
#include "qt_message_box.h"

#include "translations.h"

#include <QMessageBox>
#include <QString>

namespace brawlvex {

void QtMessageBox::show(const Text& text, const Text& title) {
    QMessageBox box(QMessageBox::Information, Render(title), Render(text), QMessageBox::Ok,
                    owner_);
    box.setObjectName(QStringLiteral("messageBox"));
    // Qt's default would guess whether the text is markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace brawlvex
