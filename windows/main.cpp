#include <QApplication>
#include <optional>

#include "application.h"
#include "display_guard.h"
#include "startup_window.h"
#include "translations.h"

int main(int argc, char* argv[]) {
    // Until Qt has reached its display: without one the run ends in one line.
    std::optional<brawlvex::DisplayGuard> noDisplay(std::in_place);
    QApplication app(argc, argv);
    noDisplay.reset();
    brawlvex::InstallTranslations(app);
    brawlvex::ConfigureApplication(app);
    // Discards itself when the game starts.
    auto* startup = new brawlvex::StartupWindow;
    startup->show();
    return QApplication::exec();
}
