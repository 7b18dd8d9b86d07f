#include "x_session.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <algorithm>
#include <limits>

namespace brawlvex::e2e {

using namespace std::chrono_literals;

namespace {

// What is left of a deadline, for QProcess's waitFor functions (where -1 would
// mean no limit at all).
int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, std::numeric_limits<int>::max()));
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::string& log, bool captureOutput)
    : process_(std::make_unique<QProcess>()), captured_(captureOutput) {
    const std::string path = argv.empty() ? std::string() : FindOnPath(argv.front());
    if (path.empty()) return;
    QStringList arguments;
    for (auto arg = argv.begin() + 1; arg != argv.end(); ++arg) arguments << QString::fromStdString(*arg);
    QStringList environment;
    for (const std::string& var : env) environment << QString::fromStdString(var);
    const QString logFile = QString::fromStdString(log);

    process_->setProgram(QString::fromStdString(path));
    process_->setArguments(arguments);
    process_->setEnvironment(environment);
    process_->setStandardInputFile(QProcess::nullDevice());
    if (!captureOutput) process_->setStandardOutputFile(logFile, QIODevice::Append);
    process_->setStandardErrorFile(logFile, QIODevice::Append);
    // QProcess kills its child only when the QProcess is destroyed; a test that
    // crashes or is killed never gets there, so the kernel ends the child then.
    process_->setChildProcessModifier([parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);  // the test died before the line above
    });
    process_->start();
    if (process_->waitForStarted()) pid_ = static_cast<pid_t>(process_->processId());
}

Child::~Child() { stop(); }

std::optional<std::string> Child::readLine(Clock::time_point deadline) {
    if (!started()) return std::nullopt;
    while (!process_->canReadLine()) {
        if (!process_->waitForReadyRead(MillisecondsUntil(deadline))) return std::nullopt;
    }
    QByteArray line = process_->readLine();
    line.chop(1);
    return line.toStdString();
}

bool Child::readAll(Clock::time_point deadline, std::string& output) {
    // The output ends when the process does.
    const bool ended = !captured_ || wait(deadline).has_value();
    output = started() ? process_->readAllStandardOutput().toStdString() : std::string();
    return ended;
}

std::optional<int> Child::wait(Clock::time_point deadline) {
    if (!started()) return std::nullopt;
    if (process_->state() != QProcess::NotRunning) process_->waitForFinished(MillisecondsUntil(deadline));
    if (process_->state() != QProcess::NotRunning) return std::nullopt;
    // A signal's number is the exit code of a crash.
    return process_->exitStatus() == QProcess::CrashExit ? 128 + process_->exitCode()
                                                         : process_->exitCode();
}

void Child::stop() {
    if (!started() || process_->state() == QProcess::NotRunning) return;
    process_->terminate();
    if (process_->waitForFinished(2000)) return;
    process_->kill();
    process_->waitForFinished(5000);
}

std::string FindOnPath(const std::string& program) {
    const QString name = QString::fromStdString(program);
    if (program.find('/') != std::string::npos) {
        const QFileInfo file(name);
        return file.isFile() && file.isExecutable() ? program : std::string();
    }
    return QStandardPaths::findExecutable(name).toStdString();
}

std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const std::string& change : changes) {
        const auto eq = change.find('=');
        const QString name = QString::fromStdString(change.substr(0, eq));
        const std::string value = eq == std::string::npos ? std::string() : change.substr(eq + 1);
        if (value.empty()) {
            environment.remove(name);
        } else {
            environment.insert(name, QString::fromStdString(value));
        }
    }
    std::vector<std::string> env;
    for (const QString& var : environment.toStringList()) env.push_back(var.toStdString());
    return env;
}

CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  const std::string& log, std::chrono::milliseconds limit) {
    Child child(argv, env, log, true);
    CommandResult result;
    if (!child.started()) return result;
    result.finished = child.readAll(Clock::now() + limit, result.output);
    if (result.finished) result.status = *child.wait(Clock::now());
    return result;
}

std::unique_ptr<XServer> XServer::Start(const std::string& log, std::string& error,
                                       const std::string& size) {
    if (FindOnPath("Xvfb").empty()) {
        error = "Xvfb is not on PATH (scripts/deps.sh installs package xvfb)";
        return nullptr;
    }
    // Given -displayfd and no display, the server takes the first free display
    // itself and writes its number once it accepts connections. -noreset: by
    // default the server resets when its last client leaves (a game that
    // ended) and drops a client that connected meanwhile.
    auto server = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-nolisten", "tcp", "-noreset", "-screen", "0", size,
                                 "-dpi", "96", "-displayfd", "1"},
        Environment({}), log, true);
    const auto number = server->readLine(Clock::now() + 10s);
    if (!number || number->empty()) {
        error = "Xvfb did not start within 10 s; see " + log;
        return nullptr;
    }
    return std::unique_ptr<XServer>(new XServer(std::move(server), ":" + *number));
}

}  // namespace brawlvex::e2e
