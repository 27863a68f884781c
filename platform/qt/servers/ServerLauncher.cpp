#include "platform/qt/servers/ServerLauncher.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <string_view>

extern char** environ;

namespace fg::platform::qt {

using formats::Error;
using formats::Result;

namespace {

// How long a child's start may take before it counts as failed.
constexpr int kStartWaitMs = 10000;

// The dispositions a started program gets back: ours (termination handling)
// and anything set to ignore would otherwise reach it.
constexpr int kResetSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD};

// What the forked processes tell the parent through the report pipe; each
// message is one write, shorter than PIPE_BUF, so messages never mix.
struct StartReport {
    enum Kind : int { ServerStarted, CannotRun } kind;
    int value;  // the server's process id, or the errno
};

// In a forked process: report to the parent. Only async-signal-safe calls
// from the fork to exec.
void report(int reportFd, StartReport message) {
    while (::write(reportFd, &message, sizeof message) < 0 && errno == EINTR) {
    }
}

// In a forked process: tell the parent why the program could not be run, and end.
[[noreturn]] void failInChild(int reportFd, int error) {
    report(reportFd, {StartReport::CannotRun, error});
    ::_exit(127);
}

// The program's environment with `changes` on top, as NAME=value entries.
std::vector<std::string> environmentWith(const ServerEnvironment& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (!changes.contains(text.substr(0, text.find('=')))) entries.emplace_back(text);
    }
    for (const auto& [name, value] : changes) entries.push_back(name + "=" + value);
    return entries;
}

}  // namespace

struct ServerLauncher::Child {
    std::unique_ptr<QProcess> process;
    std::function<void(const ChildExit&)> onExit;
    bool stopping = false;
};

ServerLauncher::ServerLauncher() = default;

ServerLauncher::~ServerLauncher() {
    stopAll();
    ended_.clear();
}

Result<pid_t> ServerLauncher::launchDetached(const std::string& executable, const std::vector<std::string>& arguments,
                                             const ServerEnvironment& environment) {
    if (executable.empty() || executable.front() != '/') return Error{"not an absolute path: " + executable};
    // Everything the child needs is made before the fork: after it, a
    // threaded process may only make async-signal-safe calls.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> entries = environmentWith(environment);
    std::vector<char*> envp;
    envp.reserve(entries.size() + 1);
    for (const std::string& entry : entries) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    sigset_t noSignals;
    sigemptyset(&noSignals);

    // The server's process id and any exec error travel back through a pipe
    // that exec itself closes: end of file after the id means the program runs.
    int reportPipe[2];
    if (::pipe2(reportPipe, O_CLOEXEC) != 0) return Error{std::string("pipe: ") + std::strerror(errno)};
    const pid_t intermediate = ::fork();
    if (intermediate < 0) {
        int error = errno;
        ::close(reportPipe[0]);
        ::close(reportPipe[1]);
        return Error{std::string("fork: ") + std::strerror(error)};
    }
    if (intermediate == 0) {
        ::close(reportPipe[0]);
        ::setsid();  // away from the program's terminal and its signals
        const pid_t server = ::fork();
        if (server < 0) failInChild(reportPipe[1], errno);
        if (server > 0) {
            report(reportPipe[1], {StartReport::ServerStarted, server});
            ::_exit(0);  // the server is handed to init: no zombie of ours
        }
        for (int signal : kResetSignals) ::signal(signal, SIG_DFL);
        ::sigprocmask(SIG_SETMASK, &noSignals, nullptr);
        int nullFd = ::open("/dev/null", O_RDONLY);
        if (nullFd >= 0 && nullFd != STDIN_FILENO) {
            ::dup2(nullFd, STDIN_FILENO);
            ::close(nullFd);
        }
        // The server inherits standard output and error, nothing else of ours.
        if (reportPipe[1] > 3) ::close_range(3, static_cast<unsigned>(reportPipe[1]) - 1, 0);
        ::close_range(static_cast<unsigned>(reportPipe[1]) + 1, UINT_MAX, 0);
        ::execve(executable.c_str(), argv.data(), envp.data());
        failInChild(reportPipe[1], errno);
    }
    ::close(reportPipe[1]);
    int status = 0;
    while (::waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
    }
    std::optional<pid_t> server;
    std::optional<int> childError;
    bool garbled = false;
    for (;;) {
        StartReport message {};
        ssize_t got = ::read(reportPipe[0], &message, sizeof message);
        if (got < 0 && errno == EINTR) continue;
        if (got == 0) break;
        if (got != static_cast<ssize_t>(sizeof message)) {
            garbled = true;
            break;
        }
        if (message.kind == StartReport::ServerStarted) server = message.value;
        if (message.kind == StartReport::CannotRun) childError = message.value;
    }
    ::close(reportPipe[0]);
    if (childError) return Error{std::strerror(*childError)};
    if (garbled || !server) return Error{"the program's start could not be followed"};
    return *server;
}

Result<qint64> ServerLauncher::launchChild(const std::string& executable, const std::vector<std::string>& arguments,
                                           std::function<void(const ChildExit&)> onExit,
                                           const ServerEnvironment& environment) {
    if (executable.empty() || executable.front() != '/') return Error{"not an absolute path: " + executable};
    purgeEnded();
    auto process = std::make_unique<QProcess>();
    process->setProgram(QString::fromStdString(executable));
    QStringList list;
    for (const std::string& argument : arguments) list.append(QString::fromStdString(argument));
    process->setArguments(list);
    if (!environment.empty()) {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment) {
            variables.insert(QString::fromStdString(name), QString::fromStdString(value));
        }
        process->setProcessEnvironment(variables);
    }
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // A child must not outlive the program even when the program is killed.
    const pid_t parent = ::getpid();
    process->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(0);
    });
    process->start();
    if (!process->waitForStarted(kStartWaitMs)) {
        std::string reason = process->errorString().toStdString();
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(kStopWaitMs);
        }
        return Error{reason};
    }
    const qint64 pid = process->processId();
    QObject::connect(process.get(), &QProcess::finished, process.get(),
                     [this, pid](int exitCode, QProcess::ExitStatus exitStatus) {
                         ChildExit exit;
                         exit.exited = exitStatus == QProcess::NormalExit;
                         exit.status = exit.exited ? exitCode : 0;
                         finished(pid, exit);
                     });
    auto child = std::make_unique<Child>();
    child->process = std::move(process);
    child->onExit = std::move(onExit);
    running_[pid] = std::move(child);
    return pid;
}

void ServerLauncher::finished(qint64 pid, const ChildExit& exit) {
    auto found = running_.find(pid);
    if (found == running_.end()) return;
    std::unique_ptr<Child> child = std::move(found->second);
    running_.erase(found);
    ChildExit reported = exit;
    reported.stopped = child->stopping;
    if (child->onExit) child->onExit(reported);
    // Its QProcess is still emitting: it is deleted by a later call.
    ended_.push_back(std::move(child));
}

void ServerLauncher::stop(qint64 pid) {
    auto found = running_.find(pid);
    if (found == running_.end()) return;
    found->second->stopping = true;
    QProcess* process = found->second->process.get();
    process->terminate();
    // Waiting delivers `finished`, which moves the child out of running_.
    if (process->waitForFinished(kStopWaitMs)) return;
    process->kill();
    process->waitForFinished(kStopWaitMs);
}

void ServerLauncher::stopAll() {
    std::vector<qint64> pids;
    for (auto& [pid, child] : running_) {
        child->stopping = true;
        child->process->terminate();
        pids.push_back(pid);
    }
    for (qint64 pid : pids) {
        if (auto found = running_.find(pid); found != running_.end()) stop(pid);
    }
    purgeEnded();
}

void ServerLauncher::purgeEnded() {
    ended_.clear();
}

}  // namespace fg::platform::qt
