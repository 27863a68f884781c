#pragma once
// Stand-in servers for the tests: small scripts in a temporary folder that
// record how they were started. The scripts may use a shell; what is tested
// is that the program never does.

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fg::platform::qt::test {

// A temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Lines a stand-in runs to record itself: its environment, NUL-separated,
// in <script>.env, then its argv (argument 0 included), NUL-separated, in
// <script>.args, and its process id in <script>.pid.
extern const char* const kRecordSelf;

// Writes "#!/bin/sh" and body into dir/name with the given mode; returns the path.
std::string writeScript(const std::string& dir, const std::string& name, const std::string& body, int mode = 0755);
void writeBytes(const std::string& path, const std::string& bytes, int mode = 0644);
std::optional<std::string> readBytes(const std::string& path);

// Runs the event loop until done() holds or the time has passed. For
// something that must not happen, a short grace is enough: a started
// stand-in records itself within milliseconds.
bool waitUntil(const std::function<bool()>& done, int milliseconds = 5000);
constexpr int kGraceMs = 300;

// What a stand-in recorded; waits for it.
std::optional<std::vector<std::string>> recordedArguments(const std::string& script);
std::optional<pid_t> recordedPid(const std::string& script);
// By name; without PWD, which the stand-in's shell sets for itself.
std::optional<std::map<std::string, std::string>> recordedEnvironment(const std::string& script);
// This process's environment in the same form.
std::map<std::string, std::string> ownEnvironment();

// No such process any more (a zombie left to init counts as gone).
bool processGone(pid_t pid);
// The process id of a process that has ended and been reaped.
pid_t deadProcessId();

}  // namespace fg::platform::qt::test
