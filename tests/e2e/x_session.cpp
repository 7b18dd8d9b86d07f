#include "x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace brawlvex::e2e {

using namespace std::chrono_literals;

namespace {

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

int Remaining(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 1000));
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::string& log, bool captureOutput) {
    std::string path = argv.empty() ? std::string() : FindOnPath(argv.front());
    if (path.empty()) return;
    // Everything the child needs is prepared before the fork: after it, the
    // child may only make async-signal-safe calls.
    std::vector<std::string> args = argv;
    std::vector<std::string> vars = env;
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(vars);
    const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    int pipeFds[2] = {-1, -1};
    if (logFd < 0 || (captureOutput && ::pipe2(pipeFds, O_CLOEXEC) != 0)) {
        if (logFd >= 0) ::close(logFd);
        return;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        const int nullFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::dup2(nullFd, 0);
        ::dup2(captureOutput ? pipeFds[1] : logFd, 1);
        ::dup2(logFd, 2);
        ::execve(path.c_str(), argp.data(), envp.data());
        ::_exit(127);
    }
    ::close(logFd);
    if (captureOutput) {
        ::close(pipeFds[1]);
        if (pid > 0) {
            output_ = pipeFds[0];
        } else {
            ::close(pipeFds[0]);
        }
    }
    pid_ = pid;
}

Child::~Child() {
    stop();
    if (output_ >= 0) ::close(output_);
}

bool Child::fill(Clock::time_point deadline) {
    if (output_ < 0) return false;
    do {
        pollfd fd{output_, POLLIN, 0};
        const int ready = ::poll(&fd, 1, Remaining(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return false;
        if (ready == 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(output_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ::close(output_);
            output_ = -1;
            return false;
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
        return true;
    } while (Clock::now() < deadline);
    return false;
}

std::optional<std::string> Child::readLine(Clock::time_point deadline) {
    for (;;) {
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        if (!fill(deadline)) return std::nullopt;
    }
}

bool Child::readAll(Clock::time_point deadline, std::string& output) {
    while (output_ >= 0 && Clock::now() < deadline) fill(deadline);
    output = std::move(pending_);
    pending_.clear();
    return output_ < 0;
}

std::optional<int> Child::wait(Clock::time_point deadline) {
    if (status_ || pid_ <= 0) return status_;
    for (;;) {
        int raw = 0;
        const pid_t done = ::waitpid(pid_, &raw, WNOHANG);
        if (done == pid_) {
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return status_;
        }
        if (done < 0 && errno != EINTR) return std::nullopt;
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(5ms);
    }
}

void Child::stop() {
    if (pid_ <= 0 || status_) return;
    ::kill(pid_, SIGTERM);
    if (wait(Clock::now() + 2s)) return;
    ::kill(pid_, SIGKILL);
    wait(Clock::now() + 5s);
}

std::string FindOnPath(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return ::access(program.c_str(), X_OK) == 0 ? program : std::string();
    }
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** var = environ; *var; ++var) env.emplace_back(*var);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('=') + 1);
        std::erase_if(env, [&](const std::string& var) { return var.starts_with(name); });
        if (change.size() > name.size()) env.push_back(change);
    }
    return env;
}

CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  const std::string& log, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    Child child(argv, env, log, true);
    CommandResult result;
    if (!child.started()) return result;
    child.readAll(deadline, result.output);
    if (const auto status = child.wait(deadline)) {
        result.finished = true;
        result.status = *status;
    }
    return result;
}

std::unique_ptr<XServer> XServer::Start(const std::string& log, std::string& error) {
    if (FindOnPath("Xvfb").empty()) {
        error = "Xvfb is not on PATH (scripts/deps.sh installs package xvfb)";
        return nullptr;
    }
    // -displayfd makes the server write its display number once it accepts
    // connections; a display already taken makes it exit at once instead.
    for (int number = 91; number < 140; ++number) {
        const std::string display = ":" + std::to_string(number);
        auto server = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", display, "-nolisten", "tcp", "-screen", "0",
                                     "1024x768x24", "-dpi", "96", "-displayfd", "1"},
            Environment({}), log, true);
        if (!server->started()) break;
        const auto ready = server->readLine(Clock::now() + 10s);
        if (ready && *ready == std::to_string(number)) {
            return std::unique_ptr<XServer>(new XServer(std::move(server), display));
        }
    }
    error = "no Xvfb could be started on displays :91 to :139; see " + log;
    return nullptr;
}

}  // namespace brawlvex::e2e
