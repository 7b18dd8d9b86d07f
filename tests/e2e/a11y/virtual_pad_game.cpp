// The game as its program starts it, with one SDL virtual pad plugged in and
// driven by lines on standard input, since a test has no real pad and no
// /dev/uinput to make one:
//
//   press BUTTON | release BUTTON | click BUTTON   SDL's names: a, b, x, y, start,
//                                                  leftshoulder, dpdown, ...
//   axis AXIS VALUE                                leftx or lefty, -32768 to 32767
//   unplug | plug                                  the pad goes, or a new one comes
//
// Each line is answered with "ok" on standard output once the game has handled
// it, or once its handling waits in a box the line opened (the answer is queued
// before the pad is read, and a box's own event loop delivers it), so the test
// knows when to look. A button or axis line while no pad is plugged in is
// answered "no pad".
//
// Before a line acts, the game handles every X event that the test sent before
// it, as a player's inputs reach a game in the order they were made. Without
// that, a slowed game read the pad's line before the X server's queue: a click
// sent while no menu was open met the File menu that a later Start had opened,
// and chose Exit. Where one of those X events opens a box, whose own loop then
// runs until the test closes it, the line is answered once the box shows.
#include <SDL.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <unistd.h>

#include "application.h"
#include "gamepad.h"
#include "run_end.h"
#include "startup_window.h"
#include "translations.h"
#include "../../windows/virtual_pad.h"

namespace {

class VirtualPadDriver : public QObject {
public:
    explicit VirtualPadDriver(brawlvex::Gamepad& gamepad)
        : gamepad_(gamepad), input_(0, QSocketNotifier::Read), joystick_(brawlvex::testing::PlugVirtualPad(gamepad)) {
        gamepad_.pump();
        connect(&input_, &QSocketNotifier::activated, this, &VirtualPadDriver::readLines);
    }

private:
    void readLines() {
        char buffer[256];
        const ssize_t got = read(0, buffer, sizeof buffer);
        if (got <= 0) {
            input_.setEnabled(false);
            return;
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            run(line);
        }
    }

    void answer(const char* text) {
        QMetaObject::invokeMethod(
            this,
            [text, answered = answered_] {
                if (std::exchange(*answered, true)) return;
                std::printf("%s\n", text);
                std::fflush(stdout);
            },
            Qt::QueuedConnection);
    }

    // A window that blocks the game, shown while X events are caught up with.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && static_cast<QWidget*>(watched)->isModal() &&
            !std::exchange(*answered_, true)) {
            std::printf("ok\n");
            std::fflush(stdout);
        }
        return false;
    }

    void run(const std::string& line) {
        const auto answered = std::make_shared<bool>(false);
        answered_ = answered;
        qApp->installEventFilter(this);
        QGuiApplication::sync();
        qApp->removeEventFilter(this);
        answered_ = answered;  // a box's loop may have read further lines meanwhile
        char verb[16] = {}, name[32] = {};
        int value = 0;
        const int read = std::sscanf(line.c_str(), "%15s %31s %d", verb, name, &value);
        const std::string what = verb;
        if (what == "plug" || what == "unplug") {
            answer("ok");
            if (what == "plug" && !joystick_) joystick_ = brawlvex::testing::PlugVirtualPad(gamepad_);
            if (what == "unplug" && joystick_) {
                SDL_JoystickDetachVirtual(0);
                SDL_JoystickClose(joystick_);
                joystick_ = nullptr;
            }
        } else if (!joystick_) {
            answer("no pad");
            return;
        } else if (what == "axis" && read == 3) {
            answer("ok");
            SDL_JoystickSetVirtualAxis(joystick_, SDL_GameControllerGetAxisFromString(name),
                                       static_cast<Sint16>(value));
        } else if (read == 2 && SDL_GameControllerGetButtonFromString(name) != SDL_CONTROLLER_BUTTON_INVALID) {
            answer("ok");
            const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name);
            if (what == "press" || what == "click") SDL_JoystickSetVirtualButton(joystick_, button, 1);
            if (what == "click") gamepad_.pump();
            // A line read while the press waited in a box may have unplugged the pad.
            if ((what == "release" || what == "click") && joystick_) {
                SDL_JoystickSetVirtualButton(joystick_, button, 0);
            }
        } else {
            answer("unknown");
            return;
        }
        gamepad_.pump();
    }

    brawlvex::Gamepad& gamepad_;
    QSocketNotifier input_;
    SDL_Joystick* joystick_ = nullptr;
    std::string pending_;
    std::shared_ptr<bool> answered_ = std::make_shared<bool>(false);  // the line in hand's
};

}  // namespace

int main(int argc, char* argv[]) {
    const brawlvex::ClosedDownTrace closedDown;
    QApplication app(argc, argv);
    brawlvex::InstallTranslations(app);
    brawlvex::ConfigureApplication(app);
    brawlvex::StartGamepads(app);
    VirtualPadDriver driver(*app.findChild<brawlvex::Gamepad*>());
    auto* startup = new brawlvex::StartupWindow;
    startup->show();
    return brawlvex::ExecWithRunEndTrace();
}
