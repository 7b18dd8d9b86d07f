#include "input_gate.h"

#include <QApplication>

namespace brawlvex {

// The modal window in front is the one that takes input: the main window when
// none is open, Help or About while no box is open over it.
bool TakesInput(const QWidget* window) {
    const QWidget* front = QApplication::activeModalWidget();
    return front == nullptr || front == window;
}

}  // namespace brawlvex
