/*
 * Creates and removes per-run folders under a checked root, writing files and removing trees only
 * through descriptors held open on the root and on the folder, so a path swapped for a link or for
 * another folder is not followed. create picks a random name carrying the process id, checks the
 * root's owner and mode, and keeps both descriptors; writeFile, removeFile and holds then work
 * relative to the folder's descriptor. handOver creates or touches the servers record and marks
 * the folder to outlive the object, and recordServer appends process ids to it. removeStaleFolders
 * later reads those records through isStale to decide which folders of this or earlier runs to
 * delete. Destruction and move assignment remove an unmarked folder and only close a handed-over
 * one.
 */
#include "platform/qt/servers/PrivateFolder.h"

#include "platform/qt/servers/ProcessState.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

namespace fg::platform::qt {

using formats::Error;
using formats::Result;
using formats::Status;

namespace {

// Deeper trees than this are not ours: a server adds a lock file or two.
constexpr int kMaxRemovalDepth = 16;
// Bytes per write call; large writes may come back short anyway.
constexpr std::size_t kWriteChunk = std::size_t{1} << 20;
// Of a servers record, only the end is read: the latest servers stand there.
constexpr std::size_t kMaxRecordRead = 4096;
// Names tried before giving up on finding a free one.
constexpr int kNameAttempts = 100;
// The alphabet of the random suffix: each random byte picks one character by its value modulo this
// view's size.
constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// ownerProcess requires exactly this many characters after the dash, so a name made by create
// matches and one with a longer or shorter tail is never swept.
constexpr std::size_t kNameSuffixLength = 6;

// errno is passed in rather than read here, because calls made in between may change it.
std::string systemError(std::string_view what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// Owns one descriptor and closes it on scope exit unless release hands it on; a negative value
// means none, so a failed open can be wrapped and then tested with get().
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    // Closes now and reports what close says (a delayed write error shows there).
    int close() { return ::close(release()); }

private:
    int fd_;
};

void removeEntry(int dirFd, const char* name, int depth);

// Removes everything in the open directory fd, not the directory itself.
void removeContents(int fd, int depth) {
    // Listing through a duplicate leaves fd open for the unlinkat calls below and for the caller.
    int listFd = ::dup(fd);  // fdopendir takes the descriptor it is given
    if (listFd < 0) return;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    ::rewinddir(dir);
    // Names first, removal after: the listing is not disturbed while it is read.
    std::vector<std::string> names;
    // readdir returns null both at the end and on an error; either way the names gathered so far
    // are removed.
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(dir);
    // Each child is removed relative to fd, with the depth raised by one, so that removeEntry
    // stops descending at kMaxRemovalDepth.
    for (const std::string& child : names) removeEntry(fd, child.c_str(), depth + 1);
}

// Removes the entry `name` of the directory dirFd, and below it everything,
// without following a link: directories are opened relative to their parent
// with O_NOFOLLOW, so a link put in place of one is removed, not entered.
void removeEntry(int dirFd, const char* name, int depth) {
    struct stat status {};
    // An entry that vanished or cannot be examined is skipped; removal here is best effort, with
    // no error reported.
    if (::fstatat(dirFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISDIR(status.st_mode)) {
        ::unlinkat(dirFd, name, 0);
        return;
    }
    // At the depth limit the directory is not entered and only its removal is tried, which fails
    // while it still holds entries, so such a tree stays.
    if (depth < kMaxRemovalDepth) {
        FileDescriptor fd(::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0) return;
        removeContents(fd.get(), depth);
    }
    ::unlinkat(dirFd, name, AT_REMOVEDIR);
}

// The process id in a name <prefix><pid>-XXXXXX, or 0.
pid_t ownerProcess(std::string_view name) {
    // For frostgleam-4242-Ab3xYz the prefix is stripped, from_chars reads 4242 and stops at the
    // dash, and the rest -Ab3xYz has 1 + 6 characters, so 4242 is returned; frostgleam-4242 alone,
    // or with a longer tail, gives 0.
    if (name.substr(0, PrivateFolder::kPrefix.size()) != PrivateFolder::kPrefix) return 0;
    name.remove_prefix(PrivateFolder::kPrefix.size());
    pid_t pid = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || pid <= 0) return 0;
    std::string_view rest(end, static_cast<std::size_t>(name.data() + name.size() - end));
    if (rest.size() != 1 + kNameSuffixLength || rest.front() != '-') return 0;
    return pid;
}

// Refuses names that would reach outside the folder or be hidden: empty, longer than NAME_MAX, a
// leading dot (which also covers . and ..), a slash, or a NUL that would cut the C string.
bool validChosenName(std::string_view name) {
    return !name.empty() && name.size() <= NAME_MAX && name.front() != '.' &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// Why a folder with this status is no place for a private folder, if it is not.
Status checkRoot(const struct stat& status, const std::string& root) {
    if (!S_ISDIR(status.st_mode)) return Error{root + " is not a folder"};
    // The superuser may own the root; an owner who is another user could rename entries in it.
    if (status.st_uid != ::geteuid() && status.st_uid != 0) return Error{root + " belongs to another user"};
    // A group- or world-writable root is accepted only with the sticky bit, which keeps other
    // users from renaming or deleting this user's entries.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (status.st_mode & S_ISVTX) == 0) {
        return Error{root + " may be written by other users and is not sticky"};
    }
    return formats::success();
}

Result<std::string> randomSuffix() {
    unsigned char random[kNameSuffixLength];
    // A short read, which a signal can cause, is treated as a failure rather than retried.
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        return Error{systemError("getrandom", errno)};
    }
    std::string suffix;
    for (unsigned char byte : random) suffix += kNameCharacters[byte % kNameCharacters.size()];
    return suffix;
}

// What readRecord finds: the listed process ids and the record's modification time, which handOver
// renews.
struct ServersRecord {
    std::vector<pid_t> servers;
    timespec written {};
};

// The servers record of a folder, if it has one (a regular file, never a link).
std::optional<ServersRecord> readRecord(int folderFd) {
    const std::string name(PrivateFolder::kServersRecord);
    // O_NONBLOCK keeps a FIFO placed under this name from blocking the open; the S_ISREG test then
    // rejects it.
    FileDescriptor fd(::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    ServersRecord record;
    record.written = status.st_mtim;
    const std::size_t fileSize = static_cast<std::size_t>(status.st_size);
    // Only the last kMaxRecordRead bytes are read: for a 5000-byte record start is 904, and bytes
    // 904 to 4999 are read.
    const std::size_t start = fileSize > kMaxRecordRead ? fileSize - kMaxRecordRead : 0;
    char text[kMaxRecordRead];
    std::size_t size = 0;
    // Reads from an explicit offset, repeats on EINTR, and stops at end of file or on an error,
    // keeping what it has.
    while (size < sizeof text) {
        ssize_t got = ::pread(fd.get(), text + size, sizeof text - size, static_cast<off_t>(start + size));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
    }
    std::string_view rest(text, size);
    // Read from within the record: its first line may be cut.
    if (start > 0) rest.remove_prefix(std::min(rest.find('\n') + 1, rest.size()));
    while (!rest.empty()) {
        std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        pid_t pid = 0;
        auto [last, error] = std::from_chars(line.data(), line.data() + line.size(), pid);
        // A line counts only when it is a whole positive number, so an empty, cut or foreign line
        // is passed over.
        if (error == std::errc() && last == line.data() + line.size() && pid > 0) record.servers.push_back(pid);
    }
    return record;
}

// Compares whole seconds of wall-clock time with the file's mtime; a written time in the future
// gives a negative difference and so never counts as old.
bool olderThan(const timespec& written, std::chrono::seconds age) {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - written.tv_sec >= age.count();
}

// Whether the folder entry `name` under rootFd is one the sweep removes.
bool isStale(int rootFd, const char* name, std::chrono::seconds grace) {
    // Entries not named in create's pattern, . and .. among them, are never stale.
    pid_t owner = ownerProcess(name);
    if (owner == 0) return false;
    struct stat status {};
    if (::fstatat(rootFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    // Only real directories owned by this user are candidates; a link or another user's folder is
    // left alone.
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) return false;
    FileDescriptor folder(::openat(rootFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) return false;
    // A handed-over folder needs both: none of its recorded servers runs, and the grace has passed
    // since the record was last written; an empty record leaves only the grace.
    if (auto record = readRecord(folder.get())) {
        return std::none_of(record->servers.begin(), record->servers.end(), processRuns) &&
               olderThan(record->written, grace);
    }
    // Without a record the folder was never handed over and lives as long as the process in its
    // name; a reused process id keeps it until that process ends.
    return !processRuns(owner);
}

}  // namespace

// The runtime folder must be absolute, a directory, owned by this user and have no group or other
// permission bits; stat follows links here, so a link to such a folder passes as well.
std::string PrivateFolder::chooseRoot(const char* runtimeDir, const char* temporaryDir) {
    struct stat status {};
    if (runtimeDir && runtimeDir[0] == '/' && ::stat(runtimeDir, &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0) {
        return runtimeDir;
    }
    // TMPDIR is only checked for being absolute; create refuses it later if its owner or mode does
    // not fit.
    if (temporaryDir && temporaryDir[0] == '/') return temporaryDir;
    return "/tmp";
}

std::string PrivateFolder::defaultRoot() {
    return chooseRoot(std::getenv("XDG_RUNTIME_DIR"), std::getenv("TMPDIR"));
}

Result<PrivateFolder> PrivateFolder::create(const std::string& root) {
    // Trailing slashes are trimmed so that the path joins with one slash; a root of / is kept as
    // it is.
    if (root.empty() || root.front() != '/') return Error{"not an absolute folder: " + root};
    std::string folderRoot = root;
    while (folderRoot.size() > 1 && folderRoot.back() == '/') folderRoot.pop_back();
    FileDescriptor rootFd(::open(folderRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (rootFd.get() < 0) return Error{systemError("cannot open " + root, errno)};
    struct stat rootStatus {};
    if (::fstat(rootFd.get(), &rootStatus) != 0) return Error{systemError(root, errno)};
    // The checks run on the opened descriptor, so they hold for the same directory that mkdirat
    // then writes into, even if the path is renamed meanwhile.
    FG_CHECK(checkRoot(rootStatus, root));

    const std::string stem = std::string(kPrefix) + std::to_string(::getpid()) + "-";
    // Each attempt draws a fresh suffix; EEXIST moves on to the next one, while any other mkdirat
    // error ends the search.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        FG_TRY(std::string suffix, randomSuffix());
        std::string name = stem + suffix;
        if (::mkdirat(rootFd.get(), name.c_str(), 0700) != 0) {
            if (errno == EEXIST) continue;
            return Error{systemError("cannot create a folder in " + root, errno)};
        }
        FileDescriptor folderFd(::openat(rootFd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        // Another process may rename the new entry between mkdirat and openat; an open that fails,
        // or that finds a folder not owned by this user, is refused and the entry left in place.
        if (folderFd.get() < 0 || ::fstat(folderFd.get(), &status) != 0 || status.st_uid != ::geteuid()) {
            return Error{"the new folder " + name + " in " + root + " was replaced"};
        }
        // Exactly 0700, whatever the process's mask took away.
        if (::fchmod(folderFd.get(), 0700) != 0) {
            int error = errno;
            ::unlinkat(rootFd.get(), name.c_str(), AT_REMOVEDIR);
            return Error{systemError(root + "/" + name, error)};
        }
        // Both descriptors pass to the new object, which from here on owns and closes them.
        return PrivateFolder(std::move(folderRoot), std::move(name), rootFd.release(), folderFd.release());
    }
    return Error{"no free folder name in " + root};
}

// For root / and name frostgleam-7-abcdef the path is /frostgleam-7-abcdef, not one starting with
// two slashes.
PrivateFolder::PrivateFolder(std::string root, std::string name, int rootFd, int folderFd)
    : root_(std::move(root)),
      name_(std::move(name)),
      path_((root_ == "/" ? "" : root_) + "/" + name_),
      rootFd_(rootFd),
      folderFd_(folderFd) {}

// The moved-from object keeps no descriptors and empty names, so its destructor's remove returns
// at once and its close only clears.
PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept
    : root_(std::move(other.root_)),
      name_(std::move(other.name_)),
      path_(std::move(other.path_)),
      rootFd_(std::exchange(other.rootFd_, -1)),
      folderFd_(std::exchange(other.folderFd_, -1)),
      handedOver_(other.handedOver_) {
    other.name_.clear();
    other.path_.clear();
}

PrivateFolder& PrivateFolder::operator=(PrivateFolder&& other) noexcept {
    if (this != &other) {
        // The folder this object held is removed or let go first, by the same rule as the
        // destructor, before the other's is taken over.
        if (handedOver_) {
            close();
        } else {
            remove();
        }
        root_ = std::move(other.root_);
        name_ = std::move(other.name_);
        path_ = std::move(other.path_);
        rootFd_ = std::exchange(other.rootFd_, -1);
        folderFd_ = std::exchange(other.folderFd_, -1);
        handedOver_ = other.handedOver_;
        other.name_.clear();
        other.path_.clear();
    }
    return *this;
}

PrivateFolder::~PrivateFolder() {
    if (handedOver_) {
        close();
    } else {
        remove();
    }
}

// Releases the descriptors without touching the folder on disk; path() is empty afterwards.
void PrivateFolder::close() {
    if (folderFd_ >= 0) ::close(folderFd_);
    if (rootFd_ >= 0) ::close(rootFd_);
    folderFd_ = rootFd_ = -1;
    name_.clear();
    path_.clear();
}

void PrivateFolder::remove() {
    if (folderFd_ < 0) return;
    // Our folder's contents go wherever it now is; its name only when the
    // name still stands for our folder.
    struct stat ours {}, named {};
    const bool inPlace = ::fstat(folderFd_, &ours) == 0 &&
                         ::fstatat(rootFd_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                         ours.st_dev == named.st_dev && ours.st_ino == named.st_ino;
    removeContents(folderFd_, 0);
    if (inPlace) ::unlinkat(rootFd_, name_.c_str(), AT_REMOVEDIR);
    close();
}

Result<std::string> PrivateFolder::writeFile(std::string_view chosenName, formats::Bytes bytes) {
    if (!validChosenName(chosenName)) return Error{"not a name for a file of ours: " + std::string(chosenName)};
    if (folderFd_ < 0) return Error{"the folder is gone"};
    const std::string name(chosenName);
    const std::string path = path_ + "/" + name;
    // O_EXCL with O_NOFOLLOW fails on any existing entry, a link included, so the bytes never
    // reach another file; the umask may narrow 0600 further.
    FileDescriptor file(::openat(folderFd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0) return Error{systemError(path, errno)};
    const std::byte* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // Writes at most kWriteChunk at a time and advances by what each call accepted; EINTR
        // repeats the call.
        ssize_t written = ::write(file.get(), next, std::min(left, kWriteChunk));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that accepts zero bytes sets no errno, so it is reported as EIO.
            int error = written < 0 ? errno : EIO;
            ::unlinkat(folderFd_, name.c_str(), 0);
            return Error{systemError(path, error)};
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    // The file is removed on a close error too, so the caller never finds a file cut short under
    // this name.
    if (file.close() != 0) {
        int error = errno;
        ::unlinkat(folderFd_, name.c_str(), 0);
        return Error{systemError(path, error)};
    }
    return path;
}

void PrivateFolder::removeFile(std::string_view chosenName) {
    if (!validChosenName(chosenName) || folderFd_ < 0) return;
    ::unlinkat(folderFd_, std::string(chosenName).c_str(), 0);
}

bool PrivateFolder::holds(std::string_view chosenName) const {
    if (!validChosenName(chosenName) || folderFd_ < 0) return false;
    struct stat ours {}, named {}, file {};
    // True only while the held folder still has a link, its name still leads to it, and the chosen
    // entry is a regular file, not a link.
    return ::fstat(folderFd_, &ours) == 0 && ours.st_nlink > 0 &&
           ::fstatat(rootFd_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ours.st_dev == named.st_dev &&
           ours.st_ino == named.st_ino &&
           ::fstatat(folderFd_, std::string(chosenName).c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(file.st_mode);
}

Status PrivateFolder::handOver() {
    if (folderFd_ < 0) return Error{"the folder is gone"};
    const std::string name(kServersRecord);
    // O_CREAT without O_EXCL: a later hand-over reuses the existing record and keeps the process
    // ids already in it.
    FileDescriptor record(::openat(folderFd_, name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (record.get() < 0) return Error{systemError(path_ + "/" + name, errno)};
    // Renewed: the grace time counts from the latest hand-over.
    if (::futimens(record.get(), nullptr) != 0) return Error{systemError(path_ + "/" + name, errno)};
    // The mark is set only once the record exists and was touched, so a failure leaves the folder
    // to be removed as before.
    handedOver_ = true;
    return formats::success();
}

Status PrivateFolder::recordServer(pid_t server) {
    if (folderFd_ < 0) return Error{"the folder is gone"};
    const std::string name(kServersRecord);
    // No O_CREAT: the record must already exist, so handOver has to be called first.
    FileDescriptor record(::openat(folderFd_, name.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC));
    if (record.get() < 0) return Error{systemError(path_ + "/" + name, errno)};
    const std::string line = std::to_string(server) + "\n";
    // One short write in append mode: whole or not at all.
    if (::write(record.get(), line.data(), line.size()) != static_cast<ssize_t>(line.size()) || record.close() != 0) {
        return Error{systemError(path_ + "/" + name, errno)};
    }
    return formats::success();
}

std::size_t PrivateFolder::removeStaleFolders(const std::string& root, std::chrono::seconds grace) {
    // Folders are judged by name first and removed after the listing is closed, through the root's
    // descriptor, as in removeContents.
    FileDescriptor rootFd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (rootFd.get() < 0) return 0;
    int listFd = ::dup(rootFd.get());
    DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir) {
        if (listFd >= 0) ::close(listFd);
        return 0;
    }
    std::vector<std::string> stale;
    while (dirent* entry = ::readdir(dir)) {
        if (isStale(rootFd.get(), entry->d_name, grace)) stale.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : stale) removeEntry(rootFd.get(), name.c_str(), 0);
    // The count is of folders judged stale; each removal is best effort and may leave parts of a
    // folder in place.
    return stale.size();
}

}  // namespace fg::platform::qt
