#include "platform/qt/servers/ServerLauncher.h"

#include <QProcess>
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

namespace fg::platform::qt {

using formats::Error;
using formats::Result;

namespace {

// How long a child's start may take before it counts as failed.
constexpr int kStartWaitMs = 10000;

// The dispositions a started program gets back: ours (termination handling)
// and anything set to ignore would otherwise reach it.
constexpr int kResetSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD};

// In the forked child: tell the parent why the program could not be run, and
// end. Only async-signal-safe calls from here to exec.
[[noreturn]] void failInChild(int reportFd, int error) {
    while (::write(reportFd, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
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

formats::Status ServerLauncher::launchDetached(const std::string& executable,
                                               const std::vector<std::string>& arguments) {
    if (executable.empty() || executable.front() != '/') return Error{"not an absolute path: " + executable};
    // Everything the child needs is made before the fork: after it, a
    // threaded process may only make async-signal-safe calls.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    sigset_t noSignals;
    sigemptyset(&noSignals);

    // The exec error travels back through a pipe closed by exec itself: end
    // of file without data means the program runs.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return Error{std::string("pipe: ") + std::strerror(errno)};
    const pid_t intermediate = ::fork();
    if (intermediate < 0) {
        int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return Error{std::string("fork: ") + std::strerror(error)};
    }
    if (intermediate == 0) {
        ::close(report[0]);
        ::setsid();  // away from the program's terminal and its signals
        const pid_t server = ::fork();
        if (server < 0) failInChild(report[1], errno);
        if (server > 0) ::_exit(0);  // the server is handed to init: no zombie of ours
        for (int signal : kResetSignals) ::signal(signal, SIG_DFL);
        ::sigprocmask(SIG_SETMASK, &noSignals, nullptr);
        int nullFd = ::open("/dev/null", O_RDONLY);
        if (nullFd >= 0 && nullFd != STDIN_FILENO) {
            ::dup2(nullFd, STDIN_FILENO);
            ::close(nullFd);
        }
        // The server inherits standard output and error, nothing else of ours.
        if (report[1] > 3) ::close_range(3, static_cast<unsigned>(report[1]) - 1, 0);
        ::close_range(static_cast<unsigned>(report[1]) + 1, UINT_MAX, 0);
        ::execv(executable.c_str(), argv.data());
        failInChild(report[1], errno);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
    }
    int childError = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof childError)) return Error{std::strerror(childError)};
    if (got != 0) return Error{"the program's start could not be followed"};
    return formats::success();
}

Result<qint64> ServerLauncher::launchChild(const std::string& executable, const std::vector<std::string>& arguments,
                                           std::function<void(const ChildExit&)> onExit) {
    if (executable.empty() || executable.front() != '/') return Error{"not an absolute path: " + executable};
    purgeEnded();
    auto process = std::make_unique<QProcess>();
    process->setProgram(QString::fromStdString(executable));
    QStringList list;
    for (const std::string& argument : arguments) list.append(QString::fromStdString(argument));
    process->setArguments(list);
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
