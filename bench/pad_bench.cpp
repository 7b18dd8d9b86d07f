// What a pad costs, side by side in one run with the cheapest Qt program doing
// the same visible work, on whatever platform QT_QPA_PLATFORM names:
//
//   latency        from a virtual pad's button change, handed to the event loop
//                  as a device's readable file would be, to the mouse press that
//                  reaches "Attack!" (the game's press handler runs on it)
//   CPU per click  a pad's shoulder on the game's training button, against a
//                  mouse click on a bare button that changes its size, caption
//                  and font and a label that counts the clicks, taking turns
//                  round by round
//   wake-ups       context switches of the process over 10 idle seconds, with
//                  no pad and with a pad plugged in and untouched
//
// Prints each figure and exits 1 when a target is missed: latency at most 2 ms
// (the median), CPU per click at most 1.3 times the bare click's, and no more
// idle wake-ups with the game than the single one that ends the wait.
// Not part of the test suite: machines differ.
#include <SDL.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <vector>

#include "application.h"
#include "bare_click.h"
#include "gamepad.h"
#include "main_window.h"
#include "pad_input.h"
#include "../tests/windows/virtual_pad.h"

namespace {

constexpr int kRounds = 6;
constexpr int kClicksPerRound = 45;  // fewer than the 50 that bring a training box
constexpr int kLatencyRuns = 201;
constexpr int kIdleSeconds = 10;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

long ContextSwitches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A left-button press or release near a button's top-left corner, which stays
// put when the training button changes its look.
void SendClick(QWidget* button, QEvent::Type type) {
    const QPointF at(4, 4);
    QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &event);
}

// Lets the event loop paint what the last event changed.
void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Asks for the window to be made active, and waits (ten seconds at most) until
// the X server has given it the focus: the pad plays the active window alone.
void Activate(QWidget& window) {
    window.activateWindow();
    QDeadlineTimer deadline(10'000);
    while (!window.isActiveWindow() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

class VirtualPad {
public:
    explicit VirtualPad(brawlvex::Gamepad& gamepad)
        : gamepad_(gamepad), joystick_(brawlvex::testing::PlugVirtualPad(gamepad)) {
        gamepad_.pump();
    }
    ~VirtualPad() {
        SDL_JoystickDetachVirtual(0);
        SDL_JoystickClose(joystick_);
        gamepad_.pump();
    }
    // Changed as a device's file would announce it: the pump comes from the
    // event loop.
    void set(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
        QMetaObject::invokeMethod(&gamepad_, [this] { gamepad_.pump(); }, Qt::QueuedConnection);
    }
    void click(SDL_GameControllerButton button) {
        set(button, true);
        Settle();
        set(button, false);
        Settle();
    }

private:
    brawlvex::Gamepad& gamepad_;
    SDL_Joystick* joystick_ = nullptr;
};

// Stamps the arrival of each mouse press on a widget.
class PressStamp : public QObject {
public:
    explicit PressStamp(QWidget* widget) { widget->installEventFilter(this); }
    qint64 at = -1;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && at < 0) at = clock.nsecsElapsed();
        return false;
    }
};

double LatencyMs(brawlvex::MainWindow& window, VirtualPad& pad) {
    PressStamp stamp(window.findChild<QPushButton*>(QStringLiteral("Command3")));
    stamp.clock.start();
    std::vector<double> runs;
    for (int i = 0; i < kLatencyRuns; ++i) {
        stamp.at = -1;
        const qint64 sent = stamp.clock.nsecsElapsed();
        pad.set(SDL_CONTROLLER_BUTTON_A, true);
        while (stamp.at < 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        runs.push_back(double(stamp.at - sent) / 1e6);
        pad.set(SDL_CONTROLLER_BUTTON_A, false);
        Settle();
    }
    return Median(runs);
}

// File > Restart: the click count starts again, so that no training box opens.
void Restart(brawlvex::MainWindow& window) {
    window.findChild<QAction*>(QStringLiteral("mnuPlay"))->trigger();
    Settle();
}

// One round of clicks by the pad's shoulder on the game's training button, in
// CPU ms per click.
double GamePadRound(brawlvex::MainWindow& window, VirtualPad& pad) {
    Restart(window);
    const double before = ThreadCpuMs();
    for (int i = 0; i < kClicksPerRound; ++i) pad.click(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    const double ms = (ThreadCpuMs() - before) / kClicksPerRound;
    // A pad plays only in the active window: a round that clicked nothing
    // would measure nothing.
    const QString counted = window.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    if (counted != QString::number(kClicksPerRound)) {
        std::fprintf(stderr, "the pad's round counted %s clicks, not %d\n", qPrintable(counted), kClicksPerRound);
        std::exit(1);
    }
    return ms;
}

// One round of mouse clicks on a button, by the same mouse events a pad's
// shoulder stands for, in CPU ms per click.
double MouseRound(QWidget* button) {
    const double before = ThreadCpuMs();
    for (int i = 0; i < kClicksPerRound; ++i) {
        SendClick(button, QEvent::MouseButtonPress);
        Settle();
        SendClick(button, QEvent::MouseButtonRelease);
        Settle();
    }
    return (ThreadCpuMs() - before) / kClicksPerRound;
}

struct ClickCosts {
    double pad = 0;    // the game's training button, by the pad
    double mouse = 0;  // the game's training button, by the mouse: what the pad adds is the difference
    double bare = 0;   // the bare program of bench/bare_qt.cpp's click, by the mouse
};

// The three take turns round by round, so that all meet the same disturbance
// of a busy machine; each one's median round counts.
ClickCosts ClickCostsMs(brawlvex::MainWindow& window, VirtualPad& pad) {
    QWidget bareWindow;
    bareWindow.setFixedSize(556, 448);
    QPushButton* bareButton = AddBareClick(bareWindow);
    bareWindow.setAttribute(Qt::WA_ShowWithoutActivating);
    bareWindow.show();
    Activate(window);
    Settle();
    auto* train = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    std::vector<double> padRounds, mouseRounds, bareRounds;
    for (int round = 0; round < kRounds; ++round) {
        padRounds.push_back(GamePadRound(window, pad));
        Restart(window);
        mouseRounds.push_back(MouseRound(train));
        bareRounds.push_back(MouseRound(bareButton));
    }
    return {Median(padRounds), Median(mouseRounds), Median(bareRounds)};
}

long IdleWakeups() {
    QEventLoop loop;
    QTimer::singleShot(kIdleSeconds * 1000, &loop, &QEventLoop::quit);
    const long before = ContextSwitches();
    loop.exec();
    return ContextSwitches() - before;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brawlvex::ConfigureApplication(app);
    brawlvex::Gamepad gamepad;
    brawlvex::PadInput input(gamepad);
    brawlvex::MainWindow window("Bench");
    window.show();
    Activate(window);
    Settle();

    const long idleWithout = IdleWakeups();
    bool ok = true;
    {
        VirtualPad pad(gamepad);
        Settle();
        const long idleWith = IdleWakeups();
        const double latency = LatencyMs(window, pad);
        const auto [padClick, mouseClick, bareClick] = ClickCostsMs(window, pad);
        const double ratio = padClick / bareClick;
        std::printf("%-44s %10s %10s %7s %12s\n", "", "brawlvex", "bare Qt", "ratio", "target");
        std::printf("%-44s %10.3f %10s %7s %12s  %s\n", "ms from a pad's change to Attack!'s press", latency,
                    "", "", "at most 2", latency <= 2 ? "ok" : "MISSED");
        std::printf("%-44s %10.3f %10.3f %7.2f %12s  %s\n", "CPU ms per training click (pad / mouse)", padClick,
                    bareClick, ratio, "at most 1.3x", ratio <= 1.3 ? "ok" : "MISSED");
        std::printf("%-44s %10.3f %10.3f %7.2f %12s\n", "CPU ms per training click (mouse / mouse)",
                    mouseClick, bareClick, mouseClick / bareClick, "");
        std::printf("%-44s %10ld %10s %7s %12s  %s\n", "wake-ups over 10 idle s, no pad", idleWithout, "", "",
                    "at most 1", idleWithout <= 1 ? "ok" : "MISSED");
        std::printf("%-44s %10ld %10s %7s %12s  %s\n", "wake-ups over 10 idle s, a pad plugged in", idleWith, "",
                    "", "at most 1", idleWith <= 1 ? "ok" : "MISSED");
        std::printf("(medians: %d presses; %d rounds of %d clicks; the one wake-up allowed ends the wait)\n",
                    kLatencyRuns, kRounds, kClicksPerRound);
        ok = latency <= 2 && ratio <= 1.3 && idleWithout <= 1 && idleWith <= 1;
    }
    return ok ? 0 : 1;
}
