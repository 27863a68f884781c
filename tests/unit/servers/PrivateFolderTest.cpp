#include "platform/qt/servers/PrivateFolder.h"
#include "tests/unit/servers/StandIns.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace fg::platform::qt::test {
namespace {

namespace fs = std::filesystem;

formats::Bytes bytesOf(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

bool exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

TEST(PrivateFolderTest, FolderIsPrivateAndNamedForThisProcess) {
    TempDir root;
    auto folder = PrivateFolder::create(root.path());
    ASSERT_TRUE(folder.ok()) << folder.error().what;
    EXPECT_EQ(modeOf(folder->path()), 0700u);
    const std::string name = fs::path(folder->path()).filename();
    EXPECT_EQ(fs::path(folder->path()).parent_path(), root.path());
    EXPECT_EQ(name.rfind("frostgleam-" + std::to_string(::getpid()) + "-", 0), 0u) << name;
}

TEST(PrivateFolderTest, WritesWholeFilesOnlyOwnerCanRead) {
    TempDir root;
    auto folder = PrivateFolder::create(root.path());
    ASSERT_TRUE(folder.ok());
    std::string content(3 << 20, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
    ::umask(0);  // the mode must not depend on the caller's mask
    auto path = folder->writeFile("presentation-1.ppt", bytesOf(content));
    ::umask(022);
    ASSERT_TRUE(path.ok()) << path.error().what;
    EXPECT_EQ(*path, folder->path() + "/presentation-1.ppt");
    EXPECT_EQ(modeOf(*path), 0600u);
    EXPECT_EQ(readBytes(*path), content);
}

TEST(PrivateFolderTest, RefusesNamesThatAreNotPlainFileNames) {
    TempDir root;
    auto folder = PrivateFolder::create(root.path());
    ASSERT_TRUE(folder.ok());
    const std::string names[] = {"", "a/b", "../escape", ".hidden", "..", std::string("x\0y", 3), std::string(300, 'n')};
    for (const std::string& name : names) {
        EXPECT_FALSE(folder->writeFile(name, bytesOf("data")).ok()) << name;
    }
    EXPECT_TRUE(fs::is_empty(folder->path()));
    EXPECT_FALSE(exists(root / "escape"));
}

TEST(PrivateFolderTest, NeverOpensWhatAlreadyStandsAtTheName) {
    TempDir root;
    auto folder = PrivateFolder::create(root.path());
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(folder->writeFile("recording-1.wav", bytesOf("first")).ok());
    EXPECT_FALSE(folder->writeFile("recording-1.wav", bytesOf("second")).ok());
    EXPECT_EQ(readBytes(folder->path() + "/recording-1.wav"), "first");

    // A link planted at the name, to a file or to nowhere, is not followed.
    writeBytes(root / "target", "keep");
    ::symlink((root / "target").c_str(), (folder->path() + "/planted.wav").c_str());
    ::symlink((root / "created-through-link").c_str(), (folder->path() + "/dangling.wav").c_str());
    EXPECT_FALSE(folder->writeFile("planted.wav", bytesOf("over")).ok());
    EXPECT_FALSE(folder->writeFile("dangling.wav", bytesOf("over")).ok());
    EXPECT_EQ(readBytes(root / "target"), "keep");
    EXPECT_FALSE(exists(root / "created-through-link"));
}

TEST(PrivateFolderTest, AFileThatCannotBeWrittenWholeIsRemoved) {
    TempDir root;
    auto folder = PrivateFolder::create(root.path());
    ASSERT_TRUE(folder.ok());
    // A file size limit cuts the write short, then fails it (EFBIG); in a
    // child, so the limit stays there.
    pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto written = folder->writeFile("presentation-1.ppt", bytesOf(std::string(5000, 'p')));
        ::_exit(written.ok() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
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
    EXPECT_FALSE(exists(path));
    EXPECT_EQ(readBytes(root / "outside"), "keep");
}

TEST(PrivateFolderTest, StaleFoldersOfEndedRunsAreRemoved) {
    TempDir root;
    writeBytes(root / "outside", "keep");
    const std::string dead = std::to_string(deadProcessId());
    const std::string running = std::to_string(::getppid());
    auto folder = [&](const std::string& name) {
        fs::create_directory(root / name);
        return root / name;
    };
    const std::string stale = folder("frostgleam-" + dead + "-a1B2c3");
    writeBytes(stale + "/presentation-1.ppt", "doc");
    ::symlink((root / "outside").c_str(), (stale + "/link").c_str());
    struct Kept {
        const char* label;
        std::string path;
    };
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
    if (::geteuid() == 0) {
        const std::string foreign = folder("frostgleam-" + dead + "-other0");
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
        kept.push_back({"another user's", foreign});
    }

    EXPECT_EQ(PrivateFolder::removeStaleFolders(root.path()), 1u);
    EXPECT_FALSE(exists(stale));
    EXPECT_EQ(readBytes(root / "outside"), "keep");
    EXPECT_TRUE(exists(root / "linked"));
    for (const Kept& entry : kept) EXPECT_TRUE(exists(entry.path)) << entry.label;
}

}  // namespace
}  // namespace fg::platform::qt::test
