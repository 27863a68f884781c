/*
 * Checks PrivateFolder against real folders under a TempDir. create must check the parent and make
 * a 0700 folder named for this process. writeFile must write whole new files at 0600 and refuse
 * odd names or anything already at the name. The destructor and remove must delete the tree
 * without following links. removeStaleFolders and chooseRoot are driven by tables whose rows carry
 * a label, so a failing expectation names its case. Rows that need chown to another user are added
 * only when running as root.
 */
#include "platform/qt/servers/PrivateFolder.h"
#include "tests/unit/servers/StandIns.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <ctime>
#include <filesystem>
#include <optional>

namespace fg::platform::qt::test {
namespace {

namespace fs = std::filesystem;

// The view points into the string's own storage, so the string must outlive it; every call here
// uses it within the same full expression or on a string that lives on.
formats::Bytes bytesOf(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    // lstat reports a link's own mode, not its target's; on failure this is recorded as a test
    // failure naming the path, and the zero-initialised mode is returned.
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type, so a
    // plain directory at rwx------ compares equal to 0700u.
    return status.st_mode & 07777;
}

// True for anything at the path, a dangling link included, since lstat does not follow it.
bool exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// The message after an assertion, and so error(), is evaluated only when the assertion fails.
TEST(PrivateFolderTest, FolderIsPrivateAndNamedForThisProcess) {
    TempDir root;
    auto folder = PrivateFolder::create(root.path());
    ASSERT_TRUE(folder.ok()) << folder.error().what;
    EXPECT_EQ(modeOf(folder->path()), 0700u);
    const std::string name = fs::path(folder->path()).filename();
    EXPECT_EQ(fs::path(folder->path()).parent_path(), root.path());
    // rfind at position 0 matches only at index 0, so this is a prefix test: for pid 1234 the name
    // must start with frostgleam-1234-.
    EXPECT_EQ(name.rfind("frostgleam-" + std::to_string(::getpid()) + "-", 0), 0u) << name;
}

TEST(PrivateFolderTest, WritesWholeFilesOnlyOwnerCanRead) {
    TempDir root;
    auto folder = PrivateFolder::create(root.path());
    ASSERT_TRUE(folder.ok());
    // 3 << 20 is 3145728 bytes; the i * 7 pattern (byte 37 holds 259 truncated to 3) makes a
    // dropped or shifted chunk show up in the comparison.
    std::string content(3 << 20, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
    ::umask(0);  // the mode must not depend on the caller's mask
    auto path = folder->writeFile("presentation-1.ppt", bytesOf(content));
    ::umask(022);
    ASSERT_TRUE(path.ok()) << path.error().what;
    // The returned path is the folder path and the bare name joined by a slash.
    EXPECT_EQ(*path, folder->path() + "/presentation-1.ppt");
    // The mask was 0 during the write, so only writeFile itself can have limited the mode to 0600.
    EXPECT_EQ(modeOf(*path), 0600u);
    EXPECT_EQ(readBytes(*path), content);
}

TEST(PrivateFolderTest, RefusesNamesThatAreNotPlainFileNames) {
    TempDir root;
    auto folder = PrivateFolder::create(root.path());
    ASSERT_TRUE(folder.ok());
    // Each name breaks one rule: empty, a separator, a parent escape, a leading dot, the parent
    // name, an embedded NUL (kept by the explicit length 3) and 300 characters, beyond the usual
    // 255-byte name limit.
    const std::string names[] = {"", "a/b", "../escape", ".hidden", "..", std::string("x\0y", 3), std::string(300, 'n')};
    for (const std::string& name : names) {
        EXPECT_FALSE(folder->writeFile(name, bytesOf("data")).ok()) << name;
    }
    // A refused name must leave nothing behind, not even an empty file.
    EXPECT_TRUE(fs::is_empty(folder->path()));
    // This is where "../escape" would land if it were taken as a path.
    EXPECT_FALSE(exists(root / "escape"));
}

TEST(PrivateFolderTest, NeverOpensWhatAlreadyStandsAtTheName) {
    TempDir root;
    auto folder = PrivateFolder::create(root.path());
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(folder->writeFile("recording-1.wav", bytesOf("first")).ok());
    // A second write to a name that exists fails instead of replacing, and the first content
    // stays.
    EXPECT_FALSE(folder->writeFile("recording-1.wav", bytesOf("second")).ok());
    EXPECT_EQ(readBytes(folder->path() + "/recording-1.wav"), "first");

    // A link planted at the name, to a file or to nowhere, is not followed.
    writeBytes(root / "target", "keep");
    ::symlink((root / "target").c_str(), (folder->path() + "/planted.wav").c_str());
    ::symlink((root / "created-through-link").c_str(), (folder->path() + "/dangling.wav").c_str());
    // Following planted.wav would overwrite target, and following dangling.wav would create
    // created-through-link in root; both writes must fail instead.
    EXPECT_FALSE(folder->writeFile("planted.wav", bytesOf("over")).ok());
    EXPECT_FALSE(folder->writeFile("dangling.wav", bytesOf("over")).ok());
    EXPECT_EQ(readBytes(root / "target"), "keep");
    EXPECT_FALSE(exists(root / "created-through-link"));
}

// A 1000-byte file size limit lets the 5000-byte write start and then fails it; the parent then
// checks that no partial file remains.
TEST(PrivateFolderTest, AFileThatCannotBeWrittenWholeIsRemoved) {
    TempDir root;
    auto folder = PrivateFolder::create(root.path());
    ASSERT_TRUE(folder.ok());
    // A file size limit cuts the write short, then fails it (EFBIG); in a
    // child, so the limit stays there.
    pid_t child = ::fork();
    // The child leaves through _exit, which skips destructors, so its copies of folder and root do
    // not delete the folder before the parent looks; exit code 0 means writeFile reported failure,
    // 1 that it claimed success.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto written = folder->writeFile("presentation-1.ppt", bytesOf(std::string(5000, 'p')));
        ::_exit(written.ok() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that died by a signal fails here rather than being read as a status.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail";
    EXPECT_FALSE(exists(folder->path() + "/presentation-1.ppt"));
}

TEST(PrivateFolderTest, RemovedWithEverythingInItButNothingOutside) {
    TempDir root;
    writeBytes(root / "outside", "keep");
    std::string path;
    {
        auto created = PrivateFolder::create(root.path());
        ASSERT_TRUE(created.ok());
        // Only folder owns the directory after the move, so leaving the block runs exactly one
        // removal.
        PrivateFolder folder = std::move(created).value();  // the moved-from one removes nothing
        path = folder.path();
        ASSERT_TRUE(folder.writeFile("presentation-1.ppt", bytesOf("doc")).ok());
        // What a server may add: a lock file, a folder, links out of the folder.
        writeBytes(path + "/.~lock.presentation-1.ppt#", "lock");
        fs::create_directories(path + "/cache/deeper");
        ::symlink((root / "outside").c_str(), (path + "/cache/deeper/link").c_str());
        ::symlink(root.path().c_str(), (path + "/root-link").c_str());
        ASSERT_TRUE(exists(path));
    }
    // The tree held a lock file, nested folders and two links, one to root itself; outside still
    // reading keep shows the links were deleted, not followed.
    EXPECT_FALSE(exists(path));
    EXPECT_EQ(readBytes(root / "outside"), "keep");
}

TEST(PrivateFolderTest, StaleFoldersOfEndedRunsAreRemoved) {
    TempDir root;
    writeBytes(root / "outside", "keep");
    // deadProcessId gives a reaped pid and getppid a live one, so names can be built for ended and
    // running owners.
    const std::string dead = std::to_string(deadProcessId());
    const std::string running = std::to_string(::getppid());
    auto folder = [&](const std::string& name) {
        fs::create_directory(root / name);
        return root / name;
    };
    // Only this folder meets every condition: the prefix, an ended pid, a suffix, a real directory
    // owned by this user.
    const std::string stale = folder("frostgleam-" + dead + "-a1B2c3");
    writeBytes(stale + "/presentation-1.ppt", "doc");
    ::symlink((root / "outside").c_str(), (stale + "/link").c_str());
    struct Kept {
        const char* label;
        std::string path;
    };
    // Each kept entry fails exactly one condition, and its label names that condition if it is
    // removed anyway.
    std::vector<Kept> kept = {
        {"running process", folder("frostgleam-" + running + "-a1B2c3")},
        {"this process", folder("frostgleam-" + std::to_string(::getpid()) + "-a1B2c3")},
        {"other prefix", folder("otherprogram-" + dead + "-a1B2c3")},
        {"no suffix", folder("frostgleam-" + dead)},
        {"not a process id", folder("frostgleam-x" + dead + "-a1B2c3")},
    };
    const std::string file = root / ("frostgleam-" + dead + "-file00");
    writeBytes(file, "file");
    kept.push_back({"a file", file});
    const std::string link = root / ("frostgleam-" + dead + "-link00");
    fs::create_directory(root / "linked");
    ::symlink((root / "linked").c_str(), link.c_str());
    kept.push_back({"a link", link});
    // Only root can chown to another uid, so unprivileged runs skip this row.
    if (::geteuid() == 0) {
        const std::string foreign = folder("frostgleam-" + dead + "-other0");
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
        kept.push_back({"another user's", foreign});
    }

    // Exactly one removal: the stale folder and nothing else.
    EXPECT_EQ(PrivateFolder::removeStaleFolders(root.path()), 1u);
    EXPECT_FALSE(exists(stale));
    EXPECT_EQ(readBytes(root / "outside"), "keep");
    // The link inside stale pointed to outside and the top-level link to linked; both targets must
    // survive.
    EXPECT_TRUE(exists(root / "linked"));
    for (const Kept& entry : kept) EXPECT_TRUE(exists(entry.path)) << entry.label;
}

TEST(PrivateFolderTest, PrefersTheRuntimeFolderOfThisUser) {
    TempDir root;
    auto folder = [&](const std::string& name, mode_t mode) {
        fs::create_directory(root / name);
        ::chmod((root / name).c_str(), mode);
        return root / name;
    };
    const std::string runtime = folder("runtime", 0700);
    // The runtime candidate denies everyone but the owner; the temporary one is world-writable and
    // sticky.
    const std::string temporary = folder("tmp", 01777);
    writeBytes(root / "file", "");
    struct Case {
        const char* label;
        std::optional<std::string> runtimeDir;
        std::optional<std::string> temporaryDir;
        std::string chosen;
    };
    // By these rows, the runtime folder is chosen only when it is absolute, exists, is a directory
    // and allows no access to others; otherwise the temporary folder is used if absolute, and
    // "/tmp" if not.
    std::vector<Case> cases = {
        {"runtime folder", runtime, temporary, runtime},
        {"runtime folder unset", std::nullopt, temporary, temporary},
        {"runtime folder relative", "runtime", temporary, temporary},
        {"runtime folder missing", root / "absent", temporary, temporary},
        {"runtime folder a file", root / "file", temporary, temporary},
        {"runtime folder others may enter", folder("shared", 0755), temporary, temporary},
        {"runtime folder others may write", folder("open", 0733), temporary, temporary},
        {"nothing set", std::nullopt, std::nullopt, "/tmp"},
        {"temporary folder relative", std::nullopt, "tmp", "/tmp"},
    };
    if (::geteuid() == 0) {
        const std::string foreign = folder("foreign", 0700);
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
        cases.push_back({"runtime folder of another user", foreign, temporary, temporary});
    }
    for (const Case& row : cases) {
        // An empty optional becomes a null pointer, as an unset variable would.
        EXPECT_EQ(PrivateFolder::chooseRoot(row.runtimeDir ? row.runtimeDir->c_str() : nullptr,
                                            row.temporaryDir ? row.temporaryDir->c_str() : nullptr),
                  row.chosen)
            << row.label;
    }
}

// A parent writable by group or others must be sticky, and another user's parent is refused; the
// error is the parent path followed by the reason, and a refused parent stays empty.
TEST(PrivateFolderTest, RefusesAParentThatOthersMayChange) {
    TempDir root;
    struct Case {
        const char* label;
        mode_t mode;
        bool foreign;
        std::string refusal;  // empty: accepted
    };
    std::vector<Case> cases = {
        {"private", 0700, false, ""},
        {"readable by all", 0755, false, ""},
        {"sticky, writable by all", 01777, false, ""},
        {"writable by all, not sticky", 0777, false, " may be written by other users and is not sticky"},
        {"writable by the group, not sticky", 0770, false, " may be written by other users and is not sticky"},
    };
    if (::geteuid() == 0) cases.push_back({"another user's", 0755, true, " belongs to another user"});
    for (const Case& row : cases) {
        const std::string parent = root / row.label;
        // The mode is set after creation so the umask cannot narrow it.
        fs::create_directory(parent);
        ::chmod(parent.c_str(), row.mode);
        if (row.foreign) {
            ASSERT_EQ(::chown(parent.c_str(), 65534, 65534), 0);
        }
        auto folder = PrivateFolder::create(parent);
        if (row.refusal.empty()) {
            EXPECT_TRUE(folder.ok()) << row.label << ": " << folder.error().what;
        } else {
            ASSERT_FALSE(folder.ok()) << row.label;
            EXPECT_EQ(folder.error().what, parent + row.refusal);
            EXPECT_TRUE(fs::is_empty(parent)) << row.label;
        }
    }
}

// After the folder is renamed to moved and a new one is made at its old path, every call must act
// on moved and never on the replacement.
TEST(PrivateFolderTest, AFolderSwappedUnderItsNameIsNeverWrittenInto) {
    TempDir root;
    auto folder = PrivateFolder::create(root.path());
    ASSERT_TRUE(folder.ok());
    const std::string path = folder->path();
    ASSERT_TRUE(folder->writeFile("presentation.ppt", bytesOf("first")).ok());
    // Someone moves the folder away and puts another in its place.
    ASSERT_EQ(::rename(path.c_str(), (root / "moved").c_str()), 0);
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);

    // holds answers false even though presentation.ppt is still in moved.
    EXPECT_FALSE(folder->holds("presentation.ppt"));
    ASSERT_TRUE(folder->writeFile("recording-1.wav", bytesOf("second")).ok());
    // The new write lands in moved while the replacement at path stays empty.
    EXPECT_TRUE(fs::is_empty(path));
    EXPECT_EQ(readBytes(root / "moved/recording-1.wav"), "second");
    folder->removeFile("presentation.ppt");
    EXPECT_FALSE(exists(root / "moved/presentation.ppt"));

    // Removal empties our folder and leaves the one under our old name.
    folder->remove();
    // is_empty requires moved to exist, so this also shows remove emptied it but left the
    // directory; path, the replacement, is untouched.
    EXPECT_TRUE(fs::is_empty(root / "moved"));
    EXPECT_TRUE(exists(path));
}

// After handOver, leaving the scope does not remove the folder, and each recordServer call appends
// its pid as a decimal line to .servers in call order.
TEST(PrivateFolderTest, AHandedOverFolderOutlivesItsObjectWithItsServersRecorded) {
    TempDir root;
    std::string path;
    {
        auto folder = PrivateFolder::create(root.path());
        ASSERT_TRUE(folder.ok());
        ASSERT_TRUE(folder->writeFile("presentation.ppt", bytesOf("doc")).ok());
        EXPECT_TRUE(folder->holds("presentation.ppt"));
        ASSERT_TRUE(folder->handOver().ok());
        ASSERT_TRUE(folder->recordServer(4242).ok());
        ASSERT_TRUE(folder->recordServer(4343).ok());
        path = folder->path();
    }
    EXPECT_EQ(readBytes(path + "/.servers"), "4242\n4343\n");
    EXPECT_EQ(readBytes(path + "/presentation.ppt"), "doc");
}

TEST(PrivateFolderTest, StaleHandedOverFoldersAreThoseNoServerNeeds) {
    TempDir root;
    const std::string dead = std::to_string(deadProcessId());
    const std::string running = std::to_string(::getppid());
    const std::string ours = std::to_string(::getpid());
    // A .servers file changed less than 60 seconds ago keeps its folder even when no recorded
    // server runs.
    constexpr auto grace = std::chrono::seconds(60);
    std::string manyDead;  // a server started again and again
    // 2000 lines of an ended pid come before the running one, so only the last line names a live
    // process.
    for (int i = 0; i < 2000; ++i) manyDead += dead + "\n";
    struct Case {
        const char* label;
        std::string owner;  // the process id in the folder's name
        std::string record;
        std::chrono::seconds age;
        bool removed;
    };
    // By these rows, a folder goes once its record is older than the grace and names no running
    // server; a running owner does not save it, and unparsable entries count as no server.
    const Case cases[] = {
        {"server runs, long ago", dead, dead + "\n" + running + "\n", std::chrono::hours(5), false},
        {"long record, its latest server runs", dead, manyDead + running + "\n", std::chrono::hours(5), false},
        {"server ended, recently", dead, dead + "\n", std::chrono::seconds(5), false},
        {"server ended, long ago", dead, dead + "\n", std::chrono::hours(5), true},
        {"of a running program, server ended long ago", ours, dead + "\n", std::chrono::hours(5), true},
        {"no server recorded yet, recently", dead, "", std::chrono::seconds(5), false},
        {"no server recorded, long ago", dead, "", std::chrono::hours(5), true},
        {"garbled record, long ago", dead, "0\n-1\nabc\n", std::chrono::hours(5), true},
        {"a group for a server, long ago", running, "0\n", std::chrono::hours(5), true},
    };
    std::vector<std::string> folders;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& row = cases[i];
        // The suffix hand10, hand11 and so on keeps each row's folder distinct even when owners
        // repeat.
        const std::string folder = root / ("frostgleam-" + row.owner + "-hand" + std::to_string(10 + i));
        fs::create_directory(folder);
        writeBytes(folder + "/presentation.ppt", "doc");
        writeBytes(folder + "/.servers", row.record);
        // The record's times are set age seconds back: 5 hours gives now minus 18000, beyond the
        // 60-second grace, while 5 seconds stays inside it.
        const timespec written{::time(nullptr) - static_cast<time_t>(row.age.count()), 0};
        const timespec times[2] = {written, written};
        // times[0] is the access time and times[1] the modification time; both get the same value.
        ASSERT_EQ(::utimensat(AT_FDCWD, (folder + "/.servers").c_str(), times, 0), 0);
        folders.push_back(folder);
    }
    std::size_t expected = 0;
    for (const Case& row : cases) expected += row.removed ? 1 : 0;
    EXPECT_EQ(PrivateFolder::removeStaleFolders(root.path(), grace), expected);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(exists(folders[i]), !cases[i].removed) << cases[i].label;
    }
}

}  // namespace
}  // namespace fg::platform::qt::test
