#pragma once

namespace brawlvex {

// Marks a poll's message box as open for as long as it is shown, even if the
// box throws, so that ticks arriving from the box's event loop return at once.
class PollGuard {
public:
    explicit PollGuard(bool& open) : open_(open) { open_ = true; }
    ~PollGuard() { open_ = false; }
    PollGuard(const PollGuard&) = delete;
    PollGuard& operator=(const PollGuard&) = delete;

private:
    bool& open_;
};

}  // namespace brawlvex
