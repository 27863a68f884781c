/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop. Each handler writes the signal
 * number into a non-blocking pipe. A QSocketNotifier on the pipe's read end then calls
 * readPending, which passes the number to onSignal. The handler, the constructor and the
 * destructor share the file-scope writeFd, signalled and previous, which is why only one instance
 * may exist.
 */
#include "platform/qt/servers/TerminationSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace fg::platform::qt {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t writeFd = -1;
volatile sig_atomic_t signalled = 0;
struct sigaction previous[std::size(kSignals)];

void onTerminationSignal(int signal) {
    // Any later signal after the first restores the default action and raises it again, so the
    // program ends at once.
    if (signalled) {
        // The first one is still being handled, or the loop is stuck.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    signalled = 1;
    // The interrupted code may be reading errno, and write can change it.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (writeFd >= 0) {
        [[maybe_unused]] ssize_t written = ::write(writeFd, &number, 1);
    }
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    int fds[2];
    // If the pipe cannot be made, no handler is installed and installed() stays false.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readFd_ = fds[0];
    writeFd = fds[1];
    signalled = 0;
    notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { readPending(); });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Calls that the signal interrupts are restarted rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &previous[i]);
}

TerminationSignals::~TerminationSignals() {
    if (readFd_ < 0) return;
    // The old handlers are restored before the pipe closes, so no handler writes to a closed or
    // reused descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
    notifier_.reset();
    ::close(writeFd);
    writeFd = -1;
    ::close(readFd_);
}

void TerminationSignals::readPending() {
    unsigned char number = 0;
    ssize_t got = 0;
    // One byte is read per notification, and the read is retried only while it is interrupted.
    while ((got = ::read(readFd_, &number, 1)) < 0 && errno == EINTR) {
    }
    if (got == 1 && onSignal_) onSignal_(number);
}

}  // namespace fg::platform::qt
