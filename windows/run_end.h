#pragma once

#include <QLoggingCategory>
#include <QString>

class QApplication;

namespace brawlvex {

// How a run ends. With QT_LOGGING_RULES="brawlvex.end.info=true" every way the
// game ends (and every close request it refuses) writes one line on standard
// error naming what caused it, with the last input event the game took: the
// tests read it, and a player can add it to a report of a game that ended
// unasked. Off by default, when it costs nothing.
Q_DECLARE_LOGGING_CATEGORY(lcRunEnd)

// Where the trace is on, records the last key or mouse event of the run.
void RecordInputsForRunEnd(QApplication& app);

// Runs the application's event loop. With the trace on, says when the loop
// has ended, and ClosedDownTrace, made before the application and so gone after
// it, says when the run has closed down: a game that does not end after Exit
// is then seen to hang in its loop or on its way out.
int ExecWithRunEndTrace();
struct ClosedDownTrace {
    ~ClosedDownTrace();
};

// That event, as "key Return from the window system to QMenu 'mnuFile', 12 ms
// before"; "no input yet" before the first.
QString LastInput();

}  // namespace brawlvex
