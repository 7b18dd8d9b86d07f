#include "application.h"

#include <QApplication>
#include <QIcon>

#include "button_style.h"

namespace brawlvex {

void ConfigureApplication(QApplication& app) {
    QApplication::setStyle(new ButtonStyle);  // the application takes it
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brawlvex.ico")));
    // Ties the windows to the launcher entry; on Wayland it is the app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brawlvex.Brawlvex"));
    // The start-up window is discarded before the main window first shows, which
    // must not read as the last window closing.
    app.setQuitOnLastWindowClosed(false);
}

}  // namespace brawlvex
