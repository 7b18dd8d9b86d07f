#pragma once

#include "surface.h"

class QWidget;

namespace brawlvex {

// The polls' message box as a real one: information icon, title, text, OK.
class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QWidget* owner) : owner_(owner) {}
    void show(const Text& text, const Text& title) override;

private:
    QWidget* owner_;
};

}  // namespace brawlvex
