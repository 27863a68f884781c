/*
 * Launches test scripts through ServerLauncher and reads back what they recorded. launchDetached
 * must pass the argument vector unchanged, refuse programs that cannot be executed, return the
 * server's own pid and leave nothing to reap. launchChild must report each child's end through its
 * callback and keep runningCount in step, and stopAll must end even a process that ignores
 * SIGTERM. Pids go into started so TearDown can kill them if a test stops early.
 */
#include "platform/qt/servers/ServerLauncher.h"
#include "tests/unit/servers/StandIns.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace fg::platform::qt::test {
namespace {

class ServerLauncherTest : public testing::Test {
protected:
    // Kills what a failed test may have left running.
    void TearDown() override {
        // Processes that already ended are signalled too; kill then just fails.
        for (pid_t pid : started) ::kill(pid, SIGKILL);
    }
    TempDir dir;
    std::vector<pid_t> started;
};

TEST_F(ServerLauncherTest, DetachedServerGetsExactlyTheArgumentVector) {
    const std::string server = writeScript(dir.path(), "server", kRecordSelf);
    const std::vector<std::string> arguments = {
        "--show", "two words", "", "$(touch injected)", "*", "line\nbreak", "'\"quoted\"'", "; touch injected", "ü"};
    ASSERT_TRUE(ServerLauncher::launchDetached(server, arguments).ok());
    auto recorded = recordedArguments(server);
    ASSERT_TRUE(recorded);
    // Argument 0 is the program path exactly as passed.
    std::vector<std::string> expected = {server};
    expected.insert(expected.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(*recorded, expected);
    EXPECT_FALSE(readBytes(dir / "injected"));
}

TEST_F(ServerLauncherTest, DetachedServerRunsOnItsOwnWithNothingLeftToReap) {
    const std::string server = writeScript(dir.path(), "server", std::string(kRecordSelf) + "exec sleep 60\n");
    auto launched = ServerLauncher::launchDetached(server, {});
    ASSERT_TRUE(launched.ok());
    auto pid = recordedPid(server);
    ASSERT_TRUE(pid);
    started.push_back(*pid);
    // The id it reports is the server's own, not the go-between's.
    EXPECT_EQ(*launched, *pid);
    // Still running after the launch returned: nobody waited for it.
    EXPECT_FALSE(processGone(*pid));
    // A different session id shows the server was put in a session of its own.
    EXPECT_NE(::getsid(*pid), ::getsid(0));
    // Neither the server nor the intermediate process is our child.
    int status = 0;
    // waitpid(-1) with WNOHANG fails with ECHILD only when this process has no children at all.
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ServerLauncherTest, ProgramsThatCannotBeExecutedAreReported) {
    const std::string marker = dir / "ran";
    struct Case {
        const char* label;
        std::string path;
    };
    // "not a program" has no interpreter line, so execve cannot run it; "relative" is a bare name,
    // which must be refused, not searched for.
    const Case cases[] = {
        {"not executable", writeScript(dir.path(), "plain", "touch " + marker + "\n", 0644)},
        // No interpreter line: only a shell would run it.
        {"not a program", (writeBytes(dir / "text", "touch " + marker + "\n", 0755), dir / "text")},
        {"missing", dir / "absent"},
        {"relative", "server"},
    };
    ServerLauncher launcher;
    for (const Case& row : cases) {
        auto detached = ServerLauncher::launchDetached(row.path, {});
        EXPECT_FALSE(detached.ok()) << row.label;
        if (!detached.ok()) {
            EXPECT_FALSE(detached.error().what.empty());
        }
        EXPECT_FALSE(launcher.launchChild(row.path, {}).ok()) << row.label;
    }
    EXPECT_EQ(launcher.runningCount(), 0u);
    // Had any case run, its touch line would have created marker.
    EXPECT_FALSE(waitUntil([&] { return readBytes(marker).has_value(); }, kGraceMs));
}

TEST_F(ServerLauncherTest, ChildGetsTheArgumentsAndReportsItsEnd) {
    const std::string player = writeScript(dir.path(), "player", std::string(kRecordSelf) + "exit 3\n");
    ServerLauncher launcher;
    std::optional<ChildExit> ended;
    // The callback receives a ChildExit when the child ends.
    auto pid = launcher.launchChild(player, {"-q", "a file.wav"}, [&](const ChildExit& exit) { ended = exit; });
    ASSERT_TRUE(pid.ok()) << pid.error().what;
    EXPECT_EQ(recordedArguments(player), (std::vector<std::string>{player, "-q", "a file.wav"}));
    // waitUntil keeps processing events while it polls for ended to be set.
    ASSERT_TRUE(waitUntil([&] { return ended.has_value(); }));
    EXPECT_TRUE(ended->exited);
    // exit 3 gives exited with status 3, and stopped stays false because the child ended by
    // itself.
    EXPECT_EQ(ended->status, 3);
    EXPECT_FALSE(ended->stopped);
    EXPECT_EQ(launcher.runningCount(), 0u);
    EXPECT_TRUE(processGone(static_cast<pid_t>(*pid)));
}

TEST_F(ServerLauncherTest, ServersGetTheProgramsEnvironmentWithTheirVariablesOnTop) {
    // The variable is set first so the row's value must replace it.
    ASSERT_EQ(::setenv("FG_TEST_REPLACED", "the program's", 1), 0);
    const ServerEnvironment none;
    const ServerEnvironment changes = {{"FG_TEST_REPLACED", "the server's"}, {"FG_TEST_ADDED", "a b=c\nd"}};
    struct Case {
        const char* label;
        bool detached;
        // The reference binds to none or changes, which outlive the table.
        const ServerEnvironment& environment;
    };
    const Case cases[] = {
        {"detached, as the program's", true, none},
        {"detached, with variables", true, changes},
        {"child, as the program's", false, none},
        {"child, with variables", false, changes},
    };
    ServerLauncher launcher;
    int count = 0;
    for (const Case& row : cases) {
        const std::string server = writeScript(dir.path(), "server-" + std::to_string(++count), kRecordSelf);
        if (row.detached) {
            ASSERT_TRUE(ServerLauncher::launchDetached(server, {}, row.environment).ok()) << row.label;
        } else {
            ASSERT_TRUE(launcher.launchChild(server, {}, {}, row.environment).ok()) << row.label;
        }
        // Expected is this process's environment with the row's variables laid over it; the value
        // "a b=c\nd" must arrive as one entry.
        std::map<std::string, std::string> expected = ownEnvironment();
        for (const auto& [name, value] : row.environment) expected[name] = value;
        EXPECT_EQ(recordedEnvironment(server), expected) << row.label;
    }
    ::unsetenv("FG_TEST_REPLACED");
}

TEST_F(ServerLauncherTest, StopAllLeavesNoProcess) {
    // One player ends on SIGTERM; the other ignores it and must be killed.
    const std::string player = writeScript(dir.path(), "player", std::string(kRecordSelf) + "exec sleep 60\n");
    const std::string stubborn =
        writeScript(dir.path(), "stubborn", std::string(kRecordSelf) + "trap '' TERM\nwhile :; do sleep 0.1; done\n");
    ServerLauncher launcher;
    int stoppedCount = 0;
    // Only ends flagged stopped count.
    auto countStops = [&](const ChildExit& exit) { stoppedCount += exit.stopped ? 1 : 0; };
    ASSERT_TRUE(launcher.launchChild(player, {}, countStops).ok());
    ASSERT_TRUE(launcher.launchChild(stubborn, {}, countStops).ok());
    auto playerPid = recordedPid(player);
    auto stubbornPid = recordedPid(stubborn);
    ASSERT_TRUE(playerPid && stubbornPid);
    started = {*playerPid, *stubbornPid};
    EXPECT_EQ(launcher.runningCount(), 2u);

    // The checks follow without waiting, so stopAll must return only after both processes have
    // ended and their callbacks have run.
    launcher.stopAll();
    EXPECT_EQ(launcher.runningCount(), 0u);
    EXPECT_EQ(stoppedCount, 2);
    EXPECT_TRUE(processGone(*playerPid));
    EXPECT_TRUE(processGone(*stubbornPid));
}

}  // namespace
}  // namespace fg::platform::qt::test
