#pragma once

#include <QDialog>

class QPushButton;

namespace brawlvex {

// The frame the Help and About windows share: a resizable window over the main
// window, modal to the whole game while open, closed by its "Back!" button or
// its close box. It is the owner's transient, so the window manager keeps it in
// front of the owner and gives it the focus the owner is clicked for. Minimised,
// it takes its owner along; it comes back in front when the owner is shown again.
class BackDialog : public QDialog {
    Q_OBJECT

public:
    BackDialog(QWidget* owner, const char* name, const QString& title, QRect client, QRect back);

protected:
    // Neither Escape nor Enter closes it: "Back!" is no default or cancel button.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;  // the owner's events

private:
    QWidget* owner_;
};

}  // namespace brawlvex
