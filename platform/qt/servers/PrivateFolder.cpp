#include "platform/qt/servers/PrivateFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace fg::platform::qt {

using formats::Error;
using formats::Result;

namespace {

// Deeper trees than this are not ours: a server adds a lock file or two.
constexpr int kMaxRemovalDepth = 16;
// Bytes per write call; large writes may come back short anyway.
constexpr std::size_t kWriteChunk = std::size_t{1} << 20;

std::string systemError(std::string_view what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports what close says (a delayed write error shows there).
    int close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Removes the entry `name` of the directory dirFd, and below it everything,
// without following a link: directories are opened relative to their parent
// with O_NOFOLLOW, so a link put in place of one is removed, not entered.
void removeEntry(int dirFd, const char* name, int depth) {
    struct stat status {};
    if (::fstatat(dirFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISDIR(status.st_mode)) {
        ::unlinkat(dirFd, name, 0);
        return;
    }
    if (depth < kMaxRemovalDepth) {
        int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return;
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return;
        }
        // Names first, removal after: the listing is not disturbed while it is read.
        std::vector<std::string> names;
        while (dirent* entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                names.emplace_back(entry->d_name);
            }
        }
        for (const std::string& child : names) removeEntry(::dirfd(dir), child.c_str(), depth + 1);
        ::closedir(dir);
    }
    ::unlinkat(dirFd, name, AT_REMOVEDIR);
}

void removeFolder(const std::string& root, const std::string& name) {
    int rootFd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0) return;
    removeEntry(rootFd, name.c_str(), 0);
    ::close(rootFd);
}

// The process id in a name <prefix><pid>-XXXXXX, or 0.
pid_t ownerProcess(std::string_view name) {
    if (name.substr(0, PrivateFolder::kPrefix.size()) != PrivateFolder::kPrefix) return 0;
    name.remove_prefix(PrivateFolder::kPrefix.size());
    pid_t pid = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || pid <= 0) return 0;
    std::string_view rest(end, static_cast<std::size_t>(name.data() + name.size() - end));
    if (rest.size() != 7 || rest.front() != '-') return 0;  // "-" and mkdtemp's six characters
    return pid;
}

bool processRuns(pid_t pid) {
    // EPERM: it runs, under another user.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

bool validChosenName(std::string_view name) {
    return !name.empty() && name.size() <= NAME_MAX && name.front() != '.' &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::string PrivateFolder::defaultRoot() {
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir && tmpdir[0] == '/') return tmpdir;
    return "/tmp";
}

Result<PrivateFolder> PrivateFolder::create(const std::string& root) {
    if (root.empty() || root.front() != '/') return Error{"not an absolute folder: " + root};
    std::string pattern = root;
    while (pattern.size() > 1 && pattern.back() == '/') pattern.pop_back();
    std::string folderRoot = pattern;
    if (pattern.back() != '/') pattern += '/';
    pattern += std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX";
    // mkdtemp makes the folder with mode 0700 and a name nobody else holds.
    if (!::mkdtemp(pattern.data())) return Error{systemError("cannot create a folder in " + root, errno)};
    std::string name = pattern.substr(pattern.rfind('/') + 1);
    return PrivateFolder(std::move(folderRoot), std::move(name));
}

PrivateFolder::PrivateFolder(std::string root, std::string name)
    : root_(std::move(root)), name_(std::move(name)), path_((root_ == "/" ? "" : root_) + "/" + name_) {}

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept
    : root_(std::move(other.root_)), name_(std::move(other.name_)), path_(std::move(other.path_)) {
    other.name_.clear();
    other.path_.clear();
}

PrivateFolder& PrivateFolder::operator=(PrivateFolder&& other) noexcept {
    if (this != &other) {
        remove();
        root_ = std::move(other.root_);
        name_ = std::move(other.name_);
        path_ = std::move(other.path_);
        other.name_.clear();
        other.path_.clear();
    }
    return *this;
}

PrivateFolder::~PrivateFolder() {
    remove();
}

void PrivateFolder::remove() {
    if (name_.empty()) return;
    removeFolder(root_, name_);
    name_.clear();
    path_.clear();
}

Result<std::string> PrivateFolder::writeFile(std::string_view chosenName, formats::Bytes bytes) {
    if (!validChosenName(chosenName)) return Error{"not a name for a file of ours: " + std::string(chosenName)};
    if (path_.empty()) return Error{"the folder is gone"};
    std::string path = path_ + "/" + std::string(chosenName);
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0) return Error{systemError(path, errno)};
    const std::byte* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(file.get(), next, std::min(left, kWriteChunk));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            int error = written < 0 ? errno : EIO;
            ::unlink(path.c_str());
            return Error{systemError(path, error)};
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    if (file.close() != 0) {
        int error = errno;
        ::unlink(path.c_str());
        return Error{systemError(path, error)};
    }
    return path;
}

void PrivateFolder::removeFile(std::string_view chosenName) {
    if (!validChosenName(chosenName) || path_.empty()) return;
    ::unlink((path_ + "/" + std::string(chosenName)).c_str());
}

std::size_t PrivateFolder::removeStaleFolders(const std::string& root) {
    int rootFd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0) return 0;
    DIR* dir = ::fdopendir(rootFd);
    if (!dir) {
        ::close(rootFd);
        return 0;
    }
    std::vector<std::string> stale;
    while (dirent* entry = ::readdir(dir)) {
        pid_t pid = ownerProcess(entry->d_name);
        if (pid == 0 || processRuns(pid)) continue;
        struct stat status {};
        if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) continue;
        stale.emplace_back(entry->d_name);
    }
    for (const std::string& name : stale) removeEntry(::dirfd(dir), name.c_str(), 0);
    ::closedir(dir);
    return stale.size();
}

}  // namespace fg::platform::qt
