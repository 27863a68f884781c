#pragma once
// Starts outside programs from an argument vector, never through a shell.
// A detached server runs on its own and may outlive the program; a child is
// tracked, reaped by the event loop and stopped when the program ends.
// Either gets the program's environment, with the variables it is given on top.

#include "formats/core/Result.h"

#include <QtGlobal>

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace fg::platform::qt {

// Variables a server gets on top of the program's environment: a name given
// here replaces the program's value of it.
using ServerEnvironment = std::map<std::string, std::string, std::less<>>;

// How a child ended.
struct ChildExit {
    bool exited = false;  // ended by itself with a status, not by a signal
    int status = 0;       // the exit status when it exited
    bool stopped = false; // ended because stop() or stopAll() asked it to
};

class ServerLauncher {
public:
    // How long stop() waits for a child to end after asking it, before
    // killing it, and again after killing it.
    static constexpr int kStopWaitMs = 1000;

    ServerLauncher();
    ServerLauncher(const ServerLauncher&) = delete;
    ServerLauncher& operator=(const ServerLauncher&) = delete;
    ~ServerLauncher();  // stops every child

    // Starts `executable` (an absolute path) with `arguments` in a session
    // of its own, as a grandchild that no one here waits for: the program
    // never blocks on it and no zombie is left. Returns the server's process
    // id once the program has been executed, or the reason it could not be.
    static formats::Result<pid_t> launchDetached(const std::string& executable, const std::vector<std::string>& arguments,
                                                 const ServerEnvironment& environment = {});

    // Starts `executable` with `arguments` as a child; returns its process
    // id, or the reason it could not be started. onExit runs on the event
    // loop (or within stop()) when the child ends; it may launch another.
    formats::Result<qint64> launchChild(const std::string& executable, const std::vector<std::string>& arguments,
                                        std::function<void(const ChildExit&)> onExit = {},
                                        const ServerEnvironment& environment = {});

    // Asks the child to end (SIGTERM), waits briefly, then kills it.
    void stop(qint64 pid);
    void stopAll();
    std::size_t runningCount() const { return running_.size(); }

private:
    struct Child;
    void finished(qint64 pid, const ChildExit& exit);
    void purgeEnded();

    std::map<qint64, std::unique_ptr<Child>> running_;
    // Ended children, deleted outside their own signals.
    std::vector<std::unique_ptr<Child>> ended_;
};

}  // namespace fg::platform::qt
