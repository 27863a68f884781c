/*
 * Walks a colon-separated search path entry by entry and returns the first candidate that exists
 * as an executable regular file. When PATH is unset, the system's default search path is used
 * instead.
 */
#include "platform/qt/servers/ExecutableSearch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace fg::platform::qt {

std::optional<std::string> findExecutable(std::string_view name, std::string_view searchPath) {
    // Only a bare name is searched: "." and ".." would name directories, and a name with a slash
    // would not be looked up on the path at all.
    if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") return std::nullopt;
    std::size_t start = 0;
    // Using <= lets a trailing colon produce a final empty entry, which is then skipped: "a::b"
    // gives "a", "", "b".
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string_view::npos) end = searchPath.size();
        std::string_view directory = searchPath.substr(start, end - start);
        start = end + 1;
        if (directory.empty() || directory.front() != '/') continue;
        std::string candidate(directory);
        // A slash is added only when the entry lacks one, so "/usr/bin/" and "/usr/bin" give the
        // same candidate.
        if (candidate.back() != '/') candidate += '/';
        candidate += name;
        struct stat status {};
        // stat follows links on purpose: installed programs are often links
        // into their package's own folder.
        if (::stat(candidate.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        // access checks execute permission for the process's real user.
        if (::access(candidate.c_str(), X_OK) != 0) continue;
        return candidate;
    }
    return std::nullopt;
}

std::string currentSearchPath() {
    if (const char* path = std::getenv("PATH")) return path;
    // confstr reports a size that counts the terminating null. The string is sized to hold it, and
    // the null is cut off after. A size of 0 means there is no value, and then the two usual
    // folders are used.
    std::size_t length = ::confstr(_CS_PATH, nullptr, 0);
    if (length == 0) return "/usr/bin:/bin";
    std::string path(length, '\0');
    ::confstr(_CS_PATH, path.data(), length);
    path.resize(length - 1);
    return path;
}

}  // namespace fg::platform::qt
