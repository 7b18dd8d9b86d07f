#include "application.h"

#include <QApplication>
#include <QIcon>

namespace brawlvex {

void ConfigureApplication(QApplication& app) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brawlvex.ico")));
    // The start-up window is discarded before the main window first shows, which
    // must not read as the last window closing.
    app.setQuitOnLastWindowClosed(false);
}

}  // namespace brawlvex
