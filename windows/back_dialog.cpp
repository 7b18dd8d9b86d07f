#include "back_dialog.h"

#include <QPushButton>

#include "controls.h"
#include "fonts.h"

namespace brawlvex {

BackDialog::BackDialog(QWidget* owner, const char* name, const char* title, QRect client,
                       QRect back)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromLatin1(title));
    setModal(true);
    setFont(GameFont(8.25));
    FillBackground(this, QColor(0xFFE0C0));
    setGeometry(client);

    QPushButton* button = Button(this, "Command1", "Back!", back);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    button->setFocus();
}

void BackDialog::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

}  // namespace brawlvex
