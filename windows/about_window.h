#pragma once

#include "back_dialog.h"

namespace brawlvex {

// frmAbout: who made the game and who holds its rights.
class AboutWindow : public BackDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace brawlvex
