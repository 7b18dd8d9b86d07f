#include "after_event.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <utility>

namespace brawlvex {

void AfterEvent::post(std::function<void()> call) {
    if (call_) return;
    call_ = std::move(call);
    // Watched only while a call waits, so an idle game filters nothing.
    QCoreApplication::instance()->installEventFilter(this);
    QMetaObject::invokeMethod(this, &AfterEvent::runWaiting, Qt::QueuedConnection);
}

void AfterEvent::runWaiting() {
    if (!call_) return;
    QCoreApplication::instance()->removeEventFilter(this);
    const std::function<void()> call = std::exchange(call_, nullptr);
    call();
}

bool AfterEvent::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        takenPress_ = static_cast<QInputEvent*>(event)->timestamp();
        runWaiting();
        return true;
    case QEvent::KeyPress:
    case QEvent::Shortcut:  // a matched shortcut comes instead of its key press
        runWaiting();
        return true;
    default:
        return false;
    }
}

}  // namespace brawlvex
