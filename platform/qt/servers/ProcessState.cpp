#include "platform/qt/servers/ProcessState.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace fg::platform::qt {

namespace {

// The state letter of /proc/<pid>/stat, or 0 when it cannot be read.
char stateLetter(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[512];
    ssize_t got = ::read(fd, text, sizeof text);
    ::close(fd);
    if (got <= 0) return 0;
    // "pid (name) S ...": the name may hold anything, the last ')' ends it.
    std::string_view stat(text, static_cast<std::size_t>(got));
    std::size_t close = stat.rfind(')');
    return close != std::string_view::npos && close + 2 < stat.size() ? stat[close + 2] : 0;
}

}  // namespace

bool processRuns(pid_t pid) {
    if (pid <= 0) return false;
    if (pid == ::getpid()) return true;
    // EPERM: it runs, under another user.
    if (::kill(pid, 0) != 0 && errno != EPERM) return false;
    return stateLetter(pid) != 'Z';
}

}  // namespace fg::platform::qt
