/*
 * Tests findExecutable, which resolves a program name against a colon-separated search path. SetUp
 * builds folders a, b and c with scripts, a non-executable file, a directory and a symlink that
 * share names, so the search order and each skip rule can be observed. It also moves the working
 * folder into cwd, which holds a runnable "local". Any relative or empty entry that were honoured
 * would find that file there. Each case gives a name, a path and the expected absolute result, or
 * none.
 */
#include "platform/qt/servers/ExecutableSearch.h"
#include "tests/unit/servers/StandIns.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fg::platform::qt::test {
namespace {

class ExecutableSearchTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* dir : {"a", "b", "c", "cwd"}) ::mkdir((root / dir).c_str(), 0755);
        writeScript(root / "a", "tool", "");
        // Mode 0644 leaves a/plain without execute permission, so the search has to pass on to
        // b/plain.
        writeScript(root / "a", "plain", "", 0644);
        ::mkdir((root / "a/folder").c_str(), 0755);
        writeScript(root / "b", "tool", "");
        writeScript(root / "b", "plain", "");
        writeScript(root / "b", "folder", "");
        ::symlink((root / "b/tool").c_str(), (root / "c/linked").c_str());
        // Found only through a relative or empty entry, from the current folder.
        writeScript(root / "cwd", "local", "");
        // This copy cannot be run, so the absolute entry a never yields "local"; only the working
        // folder holds a runnable one.
        writeScript(root / "a", "local", "", 0644);
        // chdir changes the folder for the whole process, so TearDown restores the saved one and
        // frees the string get_current_dir_name allocated.
        previousDir_ = ::get_current_dir_name();
        ASSERT_EQ(::chdir((root / "cwd").c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(::chdir(previousDir_), 0);
        std::free(previousDir_);
    }

    TempDir root;

private:
    char* previousDir_ = nullptr;
};

TEST_F(ExecutableSearchTest, FindsTheFirstExecutableRegularFileOnAbsoluteEntries) {
    const std::string a = root / "a", b = root / "b", c = root / "c";
    struct Case {
        const char* label;
        std::string name;
        std::string path;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"first entry wins", "tool", a + ":" + b, a + "/tool"},
        {"order of entries", "tool", b + ":" + a, b + "/tool"},
        {"trailing slash", "tool", a + "/", a + "/tool"},
        {"not executable skipped", "plain", a + ":" + b, b + "/plain"},
        {"directory skipped", "folder", a + ":" + b, b + "/folder"},
        {"link to a program", "linked", c, c + "/linked"},
        {"missing", "absent", a + ":" + b + ":" + c, std::nullopt},
        {"only a directory", "folder", a, std::nullopt},
        {"relative entry ignored", "local", ".:cwd:" + a, std::nullopt},
        {"empty entry ignored", "local", ":" + a + "::", std::nullopt},
        {"name with a slash", "a/tool", root.path(), std::nullopt},
        {"empty name", "", a, std::nullopt},
        {"empty path", "tool", "", std::nullopt},
    };
    // Every expected result is an absolute path built from an entry, so a relative hit such as
    // "./local" would fail the comparison.
    for (const Case& row : cases) {
        EXPECT_EQ(findExecutable(row.name, row.path), row.found) << row.label;
    }
}

}  // namespace
}  // namespace fg::platform::qt::test
