/*
 * Traces how a run ends, with the last key or mouse button event at hand to set beside it. An
 * application-wide event filter overwrites one shared record at each such event, and LastInput()
 * turns that record into a phrase. The filter goes in only if the log category has info messages
 * enabled at that moment, so the category must be configured before RecordInputsForRunEnd() is
 * called, and that call must come before the event loop starts for its input to be caught.
 */
#include "run_end.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace brawlvex {

// Info messages are off by default at this threshold, so a logging rule has to enable them.
Q_LOGGING_CATEGORY(lcRunEnd, "brawlvex.end", QtWarningMsg)

namespace {

struct Input {
    QString what;      // "key Return", "mouse release 1"
    bool fromWindowSystem = false;
    QString receiver;  // "QMenu 'mnuFile'"
    QElapsedTimer at;
};

Input& Last() {
    static Input last;
    return last;
}

// Sees every event of the application and keeps the last key or mouse button
// one; a pad's and a test's events are sent, not spontaneous.
class InputRecorder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QString what;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Modifiers are part of the text: letting go of S with Ctrl held gives "key Ctrl+S
            // release".
            what = QStringLiteral("key %1%2")
                       .arg(QKeySequence(key->keyCombination()).toString(),
                            event->type() == QEvent::KeyRelease ? QStringLiteral(" release") : QString());
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const char* kind = event->type() == QEvent::MouseButtonPress     ? "press"
                               : event->type() == QEvent::MouseButtonRelease ? "release"
                                                                             : "double click";
            what = QStringLiteral("mouse %1 of button %2").arg(QLatin1String(kind)).arg(int(mouse->button()));
            break;
        }
        default:
            // Other events leave the record untouched; false here and below lets every event go on
            // to its receiver.
            return false;
        }
        // Qt passes one event through the window and then the widget: the
        // widget that takes it is the one worth naming.
        Input& last = Last();
        last.what = what;
        last.fromWindowSystem = event->spontaneous();
        last.receiver = QStringLiteral("%1 '%2'").arg(QLatin1String(watched->metaObject()->className()),
                                                     watched->objectName());
        // Restarts the clock at each input, and makes it valid, which is how LastInput() tells a
        // filled record from an empty one.
        last.at.start();
        return false;
    }
};

}  // namespace

void RecordInputsForRunEnd(QApplication& app) {
    // The application owns the filter as its parent.
    if (lcRunEnd().isInfoEnabled()) app.installEventFilter(new InputRecorder(&app));
}

QString LastInput() {
    const Input& last = Last();
    if (!last.at.isValid()) return QStringLiteral("no input yet");
    return QStringLiteral("%1 %2 to %3, %4 ms before")
        .arg(last.what, last.fromWindowSystem ? QStringLiteral("from the window system") : QStringLiteral("sent"),
             last.receiver)
        .arg(last.at.elapsed());
}

int ExecWithRunEndTrace() {
    const int status = QApplication::exec();
    qCInfo(lcRunEnd).nospace() << "the event loop ended with status " << status;
    return status;
}

ClosedDownTrace::~ClosedDownTrace() { qCInfo(lcRunEnd) << "the run closed down"; }

}  // namespace brawlvex
