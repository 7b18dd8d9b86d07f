#pragma once

namespace brawlvex {

// Held while the QApplication is made, which is when Qt connects to the display.
// Without one Qt prints several lines and aborts with a core file; under this
// guard the run ends instead with one line saying what is missing and how to
// get it, and status 1. Qt's messages of that time are held back until the
// display is there and then passed on unchanged, as are other failures. Qt has
// no way to try the display beforehand: its platform plugin connects inside
// QApplication's constructor and, failing, ends in qFatal.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace brawlvex
