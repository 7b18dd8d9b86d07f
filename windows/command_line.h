#pragma once

#include <QStringList>
#include <optional>

namespace brawlvex {

// Reads the command line before any window or display is needed, with an
// application object already made (a QCoreApplication will do) so that its
// texts can be translated. --help and --version answer on standard output; an
// unknown option, a missing value or any other argument is told in one line
// on standard error. In those cases the run ends with the status returned: 0
// for an answer, 2 for a mistake. Otherwise nothing is returned and the game
// starts; Qt's own options (-platform, -style...) are accepted here and left
// on the command line for QApplication to take.
std::optional<int> AnswerCommandLine(const QStringList& arguments);

}  // namespace brawlvex
