#pragma once

// What a test of the real program needs around it: child processes that never
// outlive the test, a private X server, and commands run with a time limit.

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QProcess;

namespace brawlvex::e2e {

using Clock = std::chrono::steady_clock;

// A child process. It is killed when the test process dies, and stopped when
// its owner lets go of it, so a failing or hanging test leaves nothing behind.
class Child {
public:
    // stdout goes into a pipe the owner reads when `captureOutput`, otherwise to
    // `log`; stderr always goes to `log` (appended).
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          const std::string& log, bool captureOutput);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // One line of the captured output, without its newline; nothing when the
    // output ends or the deadline passes first.
    std::optional<std::string> readLine(Clock::time_point deadline);
    // The captured output up to its end; false when the deadline came first.
    bool readAll(Clock::time_point deadline, std::string& output);

    // The exit status (128 + the signal when a signal ended it), or nothing if
    // the process still runs at the deadline.
    std::optional<int> wait(Clock::time_point deadline);

    // Ends the process if it still runs: SIGTERM, then SIGKILL.
    void stop();

private:
    std::unique_ptr<QProcess> process_;
    bool captured_ = false;
    pid_t pid_ = -1;
};

// The full path of a program found on PATH; empty when there is none.
std::string FindOnPath(const std::string& program);

// The test's own environment with `changes` ("NAME=value") applied; a change
// "NAME=" removes the variable.
std::vector<std::string> Environment(const std::vector<std::string>& changes);

struct CommandResult {
    bool finished = false;  // false: it ran past its time limit and was killed
    int status = -1;
    std::string output;
};

// Runs a command to its end, or kills it when `limit` passes.
CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  const std::string& log, std::chrono::milliseconds limit);

// A private Xvfb at 96 dpi, listening on no TCP port.
class XServer {
public:
    // Starts on the first free display, with a screen of `size` (width x height
    // x depth); nothing, with `error` set, when no server could be started.
    static std::unique_ptr<XServer> Start(const std::string& log, std::string& error,
                                          const std::string& size = "1024x768x24");

    const std::string& display() const { return display_; }

private:
    XServer(std::unique_ptr<Child> server, std::string display)
        : server_(std::move(server)), display_(std::move(display)) {}

    std::unique_ptr<Child> server_;
    std::string display_;
};

}  // namespace brawlvex::e2e
