/*
 * Provides the test helpers: temporary folders, shell scripts that record how they were started,
 * polling for those records and process checks. Each record is written to a .tmp name and then
 * renamed, so a reader never sees a half-written file. The recorded* functions poll with waitUntil
 * until the final name appears. waitUntil also processes Qt events, so code under test that reacts
 * to events keeps running while a test waits.
 */
#include "tests/unit/servers/StandIns.h"

#include <QCoreApplication>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// POSIX defines environ but no standard header declares it.
extern char** environ;

namespace fg::platform::qt::test {

const char* const kRecordSelf =
    "env -0 > \"$0.env.tmp\" && mv \"$0.env.tmp\" \"$0.env\"\n"
    "printf '%s\\0' \"$0\" \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n"
    "echo $$ > \"$0.pid.tmp\" && mv \"$0.pid.tmp\" \"$0.pid\"\n";

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/servers-test-XXXXXX";
    // mkdtemp replaces XXXXXX in place and creates the folder with mode 0700.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing.
    std::filesystem::remove_all(path_, ignored);
}

std::string writeScript(const std::string& dir, const std::string& name, const std::string& body, int mode) {
    std::string path = dir + "/" + name;
    writeBytes(path, "#!/bin/sh\n" + body, mode);
    return path;
}

void writeBytes(const std::string& path, const std::string& bytes, int mode) {
    // The temporary stream is closed at the end of this statement, before chmod applies the mode.
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), static_cast<mode_t>(mode));
}

std::optional<std::string> readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Only a missing or unreadable file gives nullopt; an empty file gives an empty string.
    if (!file) return std::nullopt;
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        // done() is checked before the deadline, so a condition met late still returns true.
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

namespace {

// The NUL-terminated strings a stand-in recorded in <script><suffix>; waits for them.
std::optional<std::vector<std::string>> recordedStrings(const std::string& script, const char* suffix) {
    std::optional<std::string> bytes;
    if (!waitUntil([&] { return (bytes = readBytes(script + suffix)).has_value(); })) return std::nullopt;
    std::vector<std::string> strings;
    std::size_t start = 0;
    // Text after the last NUL is dropped: "a\0b\0" gives a and b.
    for (std::size_t end; (end = bytes->find('\0', start)) != std::string::npos; start = end + 1) {
        strings.push_back(bytes->substr(start, end - start));
    }
    return strings;
}

std::map<std::string, std::string> byName(const std::vector<std::string>& entries) {
    std::map<std::string, std::string> variables;
    for (const std::string& entry : entries) {
        const std::size_t equals = entry.find('=');
        // The split is at the first '=', so "X=a=b" gives X the value a=b; an entry without '='
        // gets an empty value.
        variables[entry.substr(0, equals)] = equals == std::string::npos ? "" : entry.substr(equals + 1);
    }
    variables.erase("PWD");
    return variables;
}

}  // namespace

std::optional<std::vector<std::string>> recordedArguments(const std::string& script) {
    return recordedStrings(script, ".args");
}

std::optional<std::map<std::string, std::string>> recordedEnvironment(const std::string& script) {
    auto entries = recordedStrings(script, ".env");
    if (!entries) return std::nullopt;
    return byName(*entries);
}

std::map<std::string, std::string> ownEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
    return byName(entries);
}

std::optional<pid_t> recordedPid(const std::string& script) {
    std::optional<std::string> bytes;
    if (!waitUntil([&] { return (bytes = readBytes(script + ".pid")).has_value(); })) return std::nullopt;
    // stol stops at the newline echo wrote.
    return static_cast<pid_t>(std::stol(*bytes));
}

bool processGone(pid_t pid) {
    // ESRCH means no such process; any other error, such as EPERM, means one exists.
    if (::kill(pid, 0) != 0) return errno == ESRCH;
    auto stat = readBytes("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return true;
    auto close = stat->rfind(')');
    // The state field follows ") ", and rfind copes with a ')' inside the command name: in "42
    // (sh) Z", close is 6 and index 8 holds Z, a zombie.
    return close != std::string::npos && close + 2 < stat->size() && (*stat)[close + 2] == 'Z';
}

pid_t deadProcessId() {
    pid_t pid = ::fork();
    // The child ends at once and is reaped, so the pid names no process unless it is reused.
    if (pid == 0) ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

}  // namespace fg::platform::qt::test
