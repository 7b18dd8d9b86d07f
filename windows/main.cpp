#include <QApplication>
#include <optional>

#include "application.h"
#include "display_guard.h"
#include "startup_window.h"

int main(int argc, char* argv[]) {
    // Until Qt's platform is up with a screen: without one the run ends in
    // one line.
    std::optional<brawlvex::DisplayGuard> noDisplay(std::in_place, argc, argv);
    QApplication app(argc, argv);
    noDisplay->requireScreen(app);
    noDisplay.reset();
    brawlvex::ConfigureApplication(app);
    // Discards itself when the game starts.
    auto* startup = new brawlvex::StartupWindow;
    startup->show();
    return QApplication::exec();
}
