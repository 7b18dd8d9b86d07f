#pragma once

#include <QDialog>

class QPushButton;

namespace brawlvex {

// The frame the Help and About windows share: a resizable window over the main
// window, modal while open, closed by its "Back!" button or its close box.
class BackDialog : public QDialog {
    Q_OBJECT

public:
    BackDialog(QWidget* owner, const char* name, const char* title, QRect client, QRect back);

protected:
    // Neither Escape nor Enter closes it: "Back!" is no default or cancel button.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace brawlvex
