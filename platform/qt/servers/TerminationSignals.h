#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop, so that the
// program ends through its ordinary path: objects released, players stopped,
// temporary folders removed by their destructors.
//
// The handler itself only writes the signal's number into a pipe (write is
// async-signal-safe); a socket notifier reads it on the user-interface
// thread. Removing a folder that a server may have added files to, and
// waiting for players, cannot be done safely inside a handler. A second
// signal before the program has ended falls back to the default action, so
// a program whose event loop hangs can still be terminated; the folders it
// leaves are removed by the next start.

#include <functional>
#include <memory>

class QSocketNotifier;

namespace fg::platform::qt {

class TerminationSignals {
public:
    // onSignal gets the signal number; it should end the event loop. Needs
    // a QCoreApplication. One instance at a time.
    explicit TerminationSignals(std::function<void(int)> onSignal);
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
    ~TerminationSignals();  // restores the previous handlers

    bool installed() const { return readFd_ >= 0; }

private:
    void readPending();

    std::function<void(int)> onSignal_;
    int readFd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace fg::platform::qt
