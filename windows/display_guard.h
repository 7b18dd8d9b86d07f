#pragma once

class QGuiApplication;

namespace brawlvex {

// Held while the QApplication is made, which is when Qt loads its platform
// plugin and connects to the display. When that fails Qt prints several lines
// and aborts with a core file; under this guard the run ends instead with one
// line saying what is missing and how to get it, and status 1. Qt's messages
// of that time are held back until a platform is up and then passed on, but
// for its notes on platforms it tried before the one that came up. Qt has no
// way to try a platform beforehand: it reports a failure only in the text of
// its messages and then ends in qFatal.
class DisplayGuard {
public:
    // `argv` is read for Qt's own -platform option.
    DisplayGuard(int argc, char** argv);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // Once the application is made: a framebuffer platform without its device
    // comes up with no screen, and Qt would abort at the first window, so the
    // run ends here with one line instead.
    void requireScreen(const QGuiApplication& app);
};

}  // namespace brawlvex
