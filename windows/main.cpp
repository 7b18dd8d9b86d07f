#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <optional>
#include <vector>

#include "application.h"
#include "command_line.h"
#include "display_guard.h"
#include "fonts.h"
#include "run_end.h"
#include "startup_window.h"
#include "translations.h"

int main(int argc, char* argv[]) {
    // The command line is answered before any display is needed, so --help and
    // --version work without one. The short-lived application reads a copy of
    // the arguments: it may take some of its own, which QApplication must still
    // see.
    {
        std::vector<char*> arguments(argv, argv + argc + 1);
        int count = argc;
        QCoreApplication commandLine(count, arguments.data());
        // Its texts, Qt's usage lines included, in the player's language.
        brawlvex::InstallTranslations(commandLine);
        if (const std::optional<int> status = brawlvex::AnswerCommandLine(commandLine.arguments())) {
            return *status;
        }
    }
    // Until Qt's platform is up with a screen: without one the run ends in
    // one line.
    std::optional<brawlvex::DisplayGuard> noDisplay(std::in_place, argc, argv);
    const brawlvex::ClosedDownTrace closedDown;
    QApplication app(argc, argv);
    noDisplay->requireScreen(app);
    noDisplay.reset();
    // Japanese and Chinese are drawn in their own script's face.
    brawlvex::UseFacesFor(brawlvex::InstallTranslations(app));
    brawlvex::ConfigureApplication(app);
    // Discards itself when the game starts.
    auto* startup = new brawlvex::StartupWindow;
    startup->show();
    // The pads are looked for once the first window is on its way: no one
    // reaches for a pad in the first milliseconds, and the window comes sooner.
    QTimer::singleShot(0, &app, [&app] { brawlvex::StartGamepads(app); });
    return brawlvex::ExecWithRunEndTrace();
}
