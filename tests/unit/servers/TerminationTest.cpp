/*
 * Runs the helper program under QProcess with a script named pw-play on the search path it gets,
 * then checks what termination leaves. SIGTERM, SIGINT and SIGHUP must give exit code 0, with the
 * private folder removed and the player gone. After SIGKILL the player must still end, and
 * removeStaleFolders must find and remove the folder left behind. HelperRun's constructor waits
 * for the helper's first line, the folder path, and for the player's recorded pid.
 */
#include "platform/qt/servers/PrivateFolder.h"
#include "tests/unit/servers/StandIns.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>

namespace fg::platform::qt::test {
namespace {

namespace fs = std::filesystem;

// Runs the helper program until it has started its player.
class HelperRun {
public:
    HelperRun(const TempDir& temporary, const TempDir& players) {
        player_ = writeScript(players.path(), "pw-play", std::string(kRecordSelf) + "exec sleep 60\n");
        process_.setProgram(FG_TERMINATION_HELPER);
        process_.setArguments({QString::fromStdString(temporary.path()), QString::fromStdString(players.path())});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        // On a failed start or no output within 5 seconds the fields stay empty and started() is
        // false.
        if (!process_.waitForStarted() || !process_.waitForReadyRead(5000)) return;
        folder_ = process_.readLine().trimmed().toStdString();
        playerPid_ = recordedPid(player_);
    }
    ~HelperRun() {
        // Both are killed in case a test returned early.
        if (playerPid_) ::kill(*playerPid_, SIGKILL);
        process_.kill();
        process_.waitForFinished();
    }
    bool started() const { return !folder_.empty() && playerPid_.has_value(); }
    // kill is used directly because QProcess::terminate sends only SIGTERM.
    void signal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }
    QProcess& process() { return process_; }
    const std::string& folder() const { return folder_; }
    // Valid only when started() is true.
    pid_t playerPid() const { return *playerPid_; }

private:
    QProcess process_;
    std::string player_;
    std::string folder_;
    std::optional<pid_t> playerPid_;
};

TEST(TerminationTest, TerminationSignalsEndTheProgramThroughItsOrdinaryPath) {
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        // Fresh folders for each signal keep the runs apart.
        TempDir temporary, players;
        HelperRun run(temporary, players);
        ASSERT_TRUE(run.started()) << number;
        ASSERT_TRUE(fs::exists(run.folder()));
        run.signal(number);
        ASSERT_TRUE(run.process().waitForFinished(5000)) << number;
        EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit) << number;
        EXPECT_EQ(run.process().exitCode(), 0) << number;
        EXPECT_FALSE(fs::exists(run.folder())) << number;
        EXPECT_TRUE(processGone(run.playerPid())) << number;
    }
}

TEST(TerminationTest, AKilledProgramLeavesNoPlayerAndTheNextStartRemovesItsFolder) {
    TempDir temporary, players;
    HelperRun run(temporary, players);
    ASSERT_TRUE(run.started());
    run.signal(SIGKILL);
    ASSERT_TRUE(run.process().waitForFinished(5000));
    // The player may outlive the helper briefly, so this polls.
    EXPECT_TRUE(waitUntil([&] { return processGone(run.playerPid()); }));
    ASSERT_TRUE(fs::exists(run.folder()));
    // The folder's name carries the killed helper's pid, so it is the one stale folder.
    EXPECT_EQ(PrivateFolder::removeStaleFolders(temporary.path()), 1u);
    EXPECT_FALSE(fs::exists(run.folder()));
}

}  // namespace
}  // namespace fg::platform::qt::test
