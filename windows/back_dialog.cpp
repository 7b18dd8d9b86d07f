#include "back_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QWindow>

#include "controls.h"
#include "fonts.h"
#include "input_gate.h"
#include "placement.h"

namespace brawlvex {

namespace {

// The frame the window manager puts around the owner, which it will put around
// this window too; none is known before the owner has been shown.
QMargins FrameOf(const QWidget* owner) {
    const QWindow* window = owner->windowHandle();
    return window ? window->frameMargins() : QMargins();
}

}  // namespace

// A Dialog, not a plain Window: only a dialog is stated as the owner's transient
// (WM_TRANSIENT_FOR on X11), which is what keeps window managers from raising
// the owner over it.
BackDialog::BackDialog(QWidget* owner, const char* name, const QString& title, QRect client,
                       QRect back)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      owner_(owner) {
    setObjectName(QString::fromLatin1(name));
    SetTitle(this, title);
    setWindowModality(Qt::ApplicationModal);
    setFont(GameFont(8.25));
    FillBackground(this, QColor(0xFFE0C0));
    setGeometry(KeptOnScreen(client, FrameOf(owner)));
    // Resizable larger, never smaller than designed: shrunk, it would hide
    // "Back!" while the owner stays blocked.
    setMinimumSize(client.size());

    QPushButton* button =
        Button(this, "Command1", QCoreApplication::translate("BackDialog", "Back!"), back);
    // Not while a box is open over it: a level box can open over Help or About.
    connect(button, &QPushButton::clicked, this, [this] {
        if (TakesInput(this)) accept();
    });
    button->setFocus();
    owner->installEventFilter(this);
}

void BackDialog::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

// Minimised alone, it would leave its owner shown but deaf to every input.
void BackDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !owner_->isMinimized()) {
        owner_->showMinimized();
    }
}

// The owner shown again, from a taskbar or a window list: this window comes
// back with it, in front of it and with the focus.
bool BackDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_ && event->type() == QEvent::WindowStateChange && !owner_->isMinimized() &&
        isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace brawlvex
