#include <QApplication>

#include "application.h"
#include "startup_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brawlvex::ConfigureApplication(app);
    // Discards itself when the game starts.
    auto* startup = new brawlvex::StartupWindow;
    startup->show();
    return QApplication::exec();
}
