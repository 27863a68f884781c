/*
 * Tests ObjectServers, which looks up the program for an object class on a configured search path,
 * writes the object's bytes into a private folder under a temporary root and starts the program
 * with the chosen verb's options. Scripts written into the servers folder leave files beside
 * themselves holding their arguments, environment and process id. The tests read these back to see
 * what was started and with which copy. Every test builds its settings from the fixture, which
 * confines lookups and copies to per-test folders and collects deferred failure messages. activate
 * repeats a host's order of calls: the class is looked up first, then the verb is run.
 */
#include "platform/qt/servers/ObjectServers.h"
#include "tests/unit/servers/StandIns.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace fg::platform::qt::test {
namespace {

namespace fs = std::filesystem;

// These texts are the document contents that the started programs must read back unchanged. The
// address of kPresentation is also the default object key.
const std::string kPresentation = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 stands for a compound file";
const std::string kRecording = "RIFF....WAVEfmt stands for a recording";

formats::Bytes bytesOf(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

class ObjectServersTest : public testing::Test {
protected:
    // Each ObjectServers in a test starts from these settings: copies go under temporary, programs
    // are looked up only in servers, and messages that arrive after activate has returned are
    // appended to reported.
    ObjectServers::Settings settings() {
        ObjectServers::Settings result;
        result.temporaryRoot = temporary.path();
        result.searchPath = servers.path();
        result.reportLater = [this](const std::string& message) { reported.push_back(message); };
        return result;
    }
    // The script first runs kRecordSelf and then rest, so it records its own start before it
    // sleeps, fails or reads its file as a test requires.
    std::string standIn(const std::string& name, const std::string& rest = "") {
        return writeScript(servers.path(), name, std::string(kRecordSelf) + rest);
    }
    // Counts every entry in the folder, subfolders included; directory_iterator throws if the
    // folder does not exist.
    std::size_t filesIn(const std::string& folder) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    // One activation as a host makes it: the class looked up, then the verb run.
    static formats::Status activate(ObjectServers& objects, std::string_view objectClass, int verb,
                                    const std::string& document, ObjectKey object = &kPresentation) {
        FG_TRY(const ServerClass* serverClass, objects.serverFor(objectClass));
        // The object key decides whether a copy is reused: the same key gets the same file, while
        // a different key gets a new folder, as the first test checks.
        return objects.activate(*serverClass, object, verb, bytesOf(document));
    }

    // Kills the detached stand-ins a test started.
    void TearDown() override {
        // Several scripts end in "exec sleep 60" and outlive their ObjectServers, so their
        // recorded ids are killed here.
        for (pid_t pid : detached) ::kill(pid, SIGKILL);
    }

    TempDir servers;
    TempDir temporary;
    std::vector<std::string> reported;
    std::vector<pid_t> detached;
};

TEST_F(ObjectServersTest, PresentationVerbsHandTheObjectsCopyToTheServer) {
    const std::string soffice = standIn("soffice");
    ObjectServers objects(settings());
    auto serverClass = objects.serverFor("PowerPoint.Show.8");
    ASSERT_TRUE(serverClass.ok());
    EXPECT_EQ((*serverClass)->verbs, (std::vector<std::string>{"Show", "Edit", "Open"}));
    // Verbs 0, 1 and 2 map to these options, in the order of the verbs list checked above.
    const char* const expectedOption[] = {"--show", "-o", "--view"};
    std::string copy;
    for (int verb = 0; verb < 3; ++verb) {
        ASSERT_TRUE(activate(objects, "PowerPoint.Show.8", verb, kPresentation).ok());
        auto arguments = recordedArguments(soffice);
        ASSERT_TRUE(arguments && arguments->size() == 3) << verb;
        EXPECT_EQ((*arguments)[0], soffice);
        EXPECT_EQ((*arguments)[1], expectedOption[verb]);
        // One copy for the object, in a private folder of its own.
        if (verb == 0) copy = (*arguments)[2];
        EXPECT_EQ((*arguments)[2], copy) << verb;
        // Removing the record lets the next iteration read only the arguments of its own start.
        fs::remove(soffice + ".args");
    }
    const fs::path folder = fs::path(copy).parent_path();
    EXPECT_EQ(folder.parent_path(), temporary.path());
    EXPECT_EQ(fs::path(copy).filename(), "presentation.ppt");
    EXPECT_EQ(readBytes(copy), kPresentation);
    // The copy may be read only by its owner (0600), inside a folder only the owner can enter
    // (0700).
    struct stat status {};
    ASSERT_EQ(::stat(copy.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // Another object gets its own copy.
    const std::string other = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 another presentation";
    // Passing &other as the key makes this a different object, so it has to land in a folder other
    // than the first.
    ASSERT_TRUE(activate(objects, "PowerPoint.Show.8", 0, other, &other).ok());
    auto arguments = recordedArguments(soffice);
    ASSERT_TRUE(arguments);
    EXPECT_NE(fs::path(arguments->back()).parent_path(), folder);
    EXPECT_EQ(readBytes(arguments->back()), other);
}

TEST_F(ObjectServersTest, TheSlideShowHelperStartsTheShowWhenInstalled) {
    TempDir helpers;
    const std::string helper = writeScript(helpers.path(), "slide-show", kRecordSelf);
    auto custom = settings();
    custom.helperFolder = helpers.path();
    ObjectServers objects(custom);

    // Without the presentation program the helper is not started either.
    auto status = activate(objects, "PowerPoint.Show.8", 0, kPresentation);
    // The missing program is reported at once, and waitUntil is expected to time out after
    // kGraceMs with no helper record.
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().what.rfind("No presentation program was found.", 0), 0u) << status.error().what;
    EXPECT_FALSE(waitUntil([&] { return fs::exists(helper + ".args"); }, kGraceMs));

    // "Show" goes to the helper with the program's path and the copy; the
    // other verbs to the program itself.
    const std::string soffice = standIn("soffice");
    ASSERT_TRUE(activate(objects, "PowerPoint.Show.8", 0, kPresentation).ok());
    auto arguments = recordedArguments(helper);
    ASSERT_TRUE(arguments && arguments->size() == 3);
    EXPECT_EQ((*arguments)[0], helper);
    // The helper gets the program's path first and the copy second, so it can start the show
    // itself.
    EXPECT_EQ((*arguments)[1], soffice);
    const std::string copy = (*arguments)[2];
    EXPECT_EQ(readBytes(copy), kPresentation);
    // Show must go only to the helper and not also start the program directly.
    EXPECT_FALSE(waitUntil([&] { return fs::exists(soffice + ".args"); }, kGraceMs));
    ASSERT_TRUE(activate(objects, "PowerPoint.Show.8", 1, kPresentation).ok());
    // Edit uses the default key again and therefore receives the copy that was written for Show.
    EXPECT_EQ(recordedArguments(soffice), (std::vector<std::string>{soffice, "-o", copy}));

    // A helper that is not installed leaves the show to the program's own option.
    fs::remove(helper);
    // The record is removed so the check below sees only the start caused by this activation.
    fs::remove(soffice + ".args");
    const std::string other = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 another presentation";
    ASSERT_TRUE(activate(objects, "PowerPoint.Show.8", 0, other, &other).ok());
    arguments = recordedArguments(soffice);
    ASSERT_TRUE(arguments && arguments->size() == 3);
    EXPECT_EQ((*arguments)[1], "--show");
    EXPECT_EQ(readBytes(arguments->back()), other);
}

TEST_F(ObjectServersTest, PresentationServersGetTheScreensFontsWhenTheirConfigurationIsInstalled) {
    TempDir helpers;
    const std::string helper = writeScript(helpers.path(), "slide-show", kRecordSelf);
    const std::string soffice = standIn("soffice");
    const std::string player = standIn("pw-play");
    const std::string fonts = helpers / "server-fonts.conf";
    auto custom = settings();
    custom.helperFolder = helpers.path();
    custom.serverFonts = fonts;
    custom.serverStartTime = std::chrono::milliseconds(0);  // every activation starts a server
    struct Case {
        const char* label;
        const char* objectClass;
        const std::string& document;
        int verb;
        std::string server;
        bool installed;
        bool getsFonts;
    };
    const Case cases[] = {
        {"Show, by the helper", "PowerPoint.Show.8", kPresentation, 0, helper, true, true},
        {"Edit", "PowerPoint.Show.8", kPresentation, 1, soffice, true, true},
        {"Open", "PowerPoint.Show.8", kPresentation, 2, soffice, true, true},
        {"Play", "SoundRec", kRecording, 0, player, true, false},
        {"Show, not installed", "PowerPoint.Show.8", kPresentation, 0, helper, false, false},
        {"Open, not installed", "PowerPoint.Show.8", kPresentation, 2, soffice, false, false},
    };
    // One ObjectServers serves every row, so the presence of the fonts file is decided at each
    // activation, not once at construction.
    ObjectServers objects(custom);
    for (const Case& row : cases) {
        if (row.installed) {
            writeBytes(fonts, "<fontconfig/>\n");
        } else {
            fs::remove(fonts);
        }
        // Removing the earlier record lets recordedEnvironment report only this row's start.
        fs::remove(row.server + ".env");
        ASSERT_TRUE(activate(objects, row.objectClass, row.verb, row.document).ok()) << row.label;
        // Apart from FONTCONFIG_FILE the server inherits the test's environment unchanged. The
        // player never gets that variable, even when the file is installed.
        std::map<std::string, std::string> expected = ownEnvironment();
        if (row.getsFonts) expected["FONTCONFIG_FILE"] = fonts;
        EXPECT_EQ(recordedEnvironment(row.server), expected) << row.label;
    }

    // A name relative to the working folder reaches the server whole.
    writeBytes(fonts, "<fontconfig/>\n");
    custom.serverFonts = fs::relative(fonts).string();
    ASSERT_NE(custom.serverFonts.front(), '/');
    ObjectServers relative(custom);
    fs::remove(soffice + ".env");
    ASSERT_TRUE(activate(relative, "PowerPoint.Show.8", 1, kPresentation).ok());
    auto recorded = recordedEnvironment(soffice);
    ASSERT_TRUE(recorded);
    // The variable names the same file as an absolute path, so a server's own working folder
    // cannot change what it refers to.
    const fs::path named = (*recorded)["FONTCONFIG_FILE"];
    EXPECT_TRUE(named.is_absolute()) << named;
    EXPECT_TRUE(fs::equivalent(named, fonts)) << named;
}

TEST_F(ObjectServersTest, HandedOverCopiesOutliveTheProgramUntilNoServerNeedsThem) {
    // The server reads its file only after the program has ended; what it
    // read shows whole.
    const std::string soffice =
        standIn("soffice", "sleep 0.5\ncat \"$2\" > \"$0.read.tmp\" && mv \"$0.read.tmp\" \"$0.read\"\nexec sleep 60\n");
    std::string folder;
    {
        // This ObjectServers is destroyed at the closing brace while the script still sleeps,
        // before it reads the copy.
        ObjectServers objects(settings());
        ASSERT_TRUE(activate(objects, "PowerPoint.Show.8", 0, kPresentation).ok());
        auto arguments = recordedArguments(soffice);
        ASSERT_TRUE(arguments);
        folder = fs::path(arguments->back()).parent_path();
    }
    auto pid = recordedPid(soffice);
    ASSERT_TRUE(pid);
    detached.push_back(*pid);
    // The copy must still exist after its ObjectServers has gone, or the script's cat would fail
    // and no .read file would appear.
    ASSERT_TRUE(waitUntil([&] { return readBytes(soffice + ".read").has_value(); }));
    EXPECT_EQ(readBytes(soffice + ".read"), kPresentation);

    // Later starts: kept while the server runs, and after it ended for the
    // grace time, then removed.
    auto later = [&](std::chrono::seconds grace) {
        auto custom = settings();
        custom.handOverGrace = grace;
        ObjectServers next(custom);
        return fs::exists(folder);
    };
    EXPECT_TRUE(later(std::chrono::seconds(0))) << "removed while its server runs";
    ::kill(*pid, SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return processGone(*pid); }));
    // The server is gone, but under the default grace time the folder is still kept.
    EXPECT_TRUE(later(PrivateFolder::kHandOverGrace)) << "removed within the grace time";
    // With no grace left, the folder of a dead server is removed at start.
    EXPECT_FALSE(later(std::chrono::seconds(0)));
}

TEST_F(ObjectServersTest, AStartingServerIsNotStartedAgainAndARunningOneGetsTheSameCopy) {
    const std::string soffice = standIn("soffice", "echo \"$2\" >> \"$0.starts\"\nexec sleep 60\n");
    auto custom = settings();
    // Within 400 ms of a start, a repeat of the same object and verb is not started again.
    custom.serverStartTime = std::chrono::milliseconds(400);
    ObjectServers objects(custom);
    auto starts = [&] {
        auto text = readBytes(soffice + ".starts");
        return text ? static_cast<std::size_t>(std::count(text->begin(), text->end(), '\n')) : 0u;
    };
    // A key held down or twenty double-clicks while the first is starting.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(activate(objects, "PowerPoint.Show.8", 0, kPresentation).ok());
    ASSERT_TRUE(waitUntil([&] { return starts() == 1; }));
    detached.push_back(*recordedPid(soffice));
    // Another verb is another request.
    fs::remove(soffice + ".pid");
    ASSERT_TRUE(activate(objects, "PowerPoint.Show.8", 1, kPresentation).ok());
    ASSERT_TRUE(waitUntil([&] { return starts() == 2; }));
    detached.push_back(*recordedPid(soffice));
    EXPECT_FALSE(waitUntil([&] { return starts() > 2; }, kGraceMs));

    // Once up, the server is asked again, with the same copy.
    std::this_thread::sleep_for(custom.serverStartTime);
    fs::remove(soffice + ".pid");
    ASSERT_TRUE(activate(objects, "PowerPoint.Show.8", 0, kPresentation).ok());
    ASSERT_TRUE(waitUntil([&] { return starts() == 3; }));
    detached.push_back(*recordedPid(soffice));
    auto lines = readBytes(soffice + ".starts");
    const std::string first = lines->substr(0, lines->find('\n') + 1);
    // Each of the three starts echoed the same copy path, so Show, Edit and the repeated Show
    // shared one file.
    EXPECT_EQ(*lines, first + first + first);
    // Every server of the copy is on its record.
    std::string record = *readBytes(fs::path(first.substr(0, first.size() - 1)).parent_path() / ".servers");
    for (pid_t pid : detached) EXPECT_NE(record.find(std::to_string(pid) + "\n"), std::string::npos) << pid;
}

TEST_F(ObjectServersTest, FailuresGiveAMessageAndStartNothing) {
    struct Case {
        const char* label;
        const char* objectClass;
        int verb;
        std::string message;
    };
    const Case cases[] = {
        {"no presentation program", "PowerPoint.Show.8", 0,
         "No presentation program was found. Install LibreOffice Impress (Debian package libreoffice-impress) "
         "to open the presentations."},
        {"no sound player", "SoundRec", 0,
         "No sound player was found. Install a sound player: PipeWire, PulseAudio or ALSA utilities (Debian "
         "package pipewire-bin, pulseaudio-utils or alsa-utils) to hear the recording."},
        {"unknown class", "Paint.Picture", 0, "No program is registered to open objects of the class \"Paint.Picture\"."},
        {"verb beyond the menu", "PowerPoint.Show.8", 3,
         "Objects of the class \"PowerPoint.Show.8\" have no command number 3."},
        {"negative verb", "SoundRec", -1, "Objects of the class \"SoundRec\" have no command number -1."},
    };
    ObjectServers objects(settings());
    for (const Case& row : cases) {
        auto status = activate(objects, row.objectClass, row.verb, kPresentation);
        ASSERT_FALSE(status.ok()) << row.label;
        EXPECT_EQ(status.error().what, row.message) << row.label;
    }
    // An empty folderPath and an empty temporary root show that no private folder was created for
    // any failed activation.
    EXPECT_EQ(objects.folderPath(), "");
    EXPECT_EQ(objects.runningChildren(), 0u);
    EXPECT_TRUE(fs::is_empty(temporary.path()));
}

TEST_F(ObjectServersTest, AFileThatCannotBeWrittenStartsNothing) {
    const std::string soffice = standIn("soffice");
    auto custom = settings();
    // The temporary root does not exist, so the copy cannot be written and the program must not be
    // started.
    custom.temporaryRoot = temporary / "missing";
    ObjectServers objects(custom);
    auto status = activate(objects, "PowerPoint.Show.8", 0, kPresentation);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().what.rfind("The presentation could not be handed to the presentation program: ", 0), 0u)
        << status.error().what;
    EXPECT_FALSE(waitUntil([&] { return fs::exists(soffice + ".args"); }, kGraceMs));
}

TEST_F(ObjectServersTest, AServerThatCannotStartIsNamedAndNoCopyIsKept) {
    writeBytes(servers / "soffice", "not a program", 0755);
    ObjectServers objects(settings());
    // The lower-case class name still resolves, so the failure comes from starting the program and
    // not from the lookup.
    auto status = activate(objects, "powerpoint.show.8", 0, kPresentation);
    ASSERT_FALSE(status.ok());
    // The reason in parentheses is the system's text for the exec failure on a file that is not a
    // program.
    EXPECT_EQ(status.error().what, "The presentation program " + (servers / "soffice") +
                                       " could not be started (Exec format error). Reinstall LibreOffice Impress "
                                       "(Debian package libreoffice-impress) to open the presentations.");
    // A start that failed leaves no copy behind.
    EXPECT_TRUE(fs::is_empty(temporary.path()));
}

TEST_F(ObjectServersTest, PlayersAreChosenInOrderOfPreference) {
    struct Case {
        std::vector<std::string> installed;
        std::string chosen;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {{"pw-play", "paplay", "aplay"}, "pw-play", {}},
        {{"paplay", "aplay"}, "paplay", {}},
        {{"aplay"}, "aplay", {"-q"}},
    };
    for (const Case& row : cases) {
        TempDir players;
        for (const std::string& name : row.installed) writeScript(players.path(), name, kRecordSelf);
        auto custom = settings();
        custom.searchPath = players.path();
        ObjectServers objects(custom);
        ASSERT_TRUE(activate(objects, "SoundRec", 0, kRecording).ok()) << row.chosen;
        auto arguments = recordedArguments(players / row.chosen);
        ASSERT_TRUE(arguments) << row.chosen;
        std::vector<std::string> expected = {players / row.chosen};
        expected.insert(expected.end(), row.options.begin(), row.options.end());
        // Copies of recordings are numbered within one ObjectServers, starting at 1.
        expected.push_back(objects.folderPath() + "/recording-1.wav");
        EXPECT_EQ(*arguments, expected);
        EXPECT_EQ(readBytes(arguments->back()), kRecording);
    }
}

TEST_F(ObjectServersTest, PlayingAgainRestartsAndReleaseStopsThePlayer) {
    const std::string player = standIn("pw-play", "exec sleep 60\n");
    ObjectServers objects(settings());
    ASSERT_TRUE(activate(objects, "SoundRec", 0, kRecording).ok());
    auto first = recordedPid(player);
    ASSERT_TRUE(first);
    fs::remove(player + ".pid");
    // Playing again stops the first player before starting the second one with a new copy.
    ASSERT_TRUE(activate(objects, "SoundRec", 0, kRecording).ok());
    auto second = recordedPid(player);
    ASSERT_TRUE(second);
    EXPECT_TRUE(processGone(*first));
    EXPECT_FALSE(processGone(*second));
    EXPECT_EQ(objects.runningChildren(), 1u);
    // Only the copy being played is left.
    EXPECT_EQ(filesIn(objects.folderPath()), 1u);
    EXPECT_TRUE(fs::exists(objects.folderPath() + "/recording-2.wav"));

    const std::string folder = objects.folderPath();
    // releaseAll kills the running player and removes the whole private folder without reporting
    // anything.
    objects.releaseAll();
    EXPECT_TRUE(processGone(*second));
    EXPECT_EQ(objects.runningChildren(), 0u);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(reported.empty());
}

TEST_F(ObjectServersTest, APlayerThatFailsHandsOverToTheNextAndTheCopyGoesAtTheEnd) {
    standIn("pw-play", "exit 1\n");
    const std::string paplay = standIn("paplay");
    ObjectServers objects(settings());
    // pw-play exits with status 1, which activate does not see; the same copy is then handed to
    // paplay.
    ASSERT_TRUE(activate(objects, "SoundRec", 0, kRecording).ok());
    auto arguments = recordedArguments(paplay);
    ASSERT_TRUE(arguments);
    EXPECT_EQ(arguments->back(), objects.folderPath() + "/recording-1.wav");
    // The copy is deleted only after the last player has ended, once no child is running.
    EXPECT_TRUE(waitUntil([&] { return objects.runningChildren() == 0 && filesIn(objects.folderPath()) == 0; }));
    EXPECT_TRUE(reported.empty());
}

TEST_F(ObjectServersTest, WhenEveryPlayerFailsTheUserIsTold) {
    standIn("paplay", "exit 1\n");
    standIn("aplay", "exit 2\n");
    ObjectServers objects(settings());
    // Activation succeeds because the players fail later; the failure arrives through reportLater
    // and names the last player tried and its exit status.
    ASSERT_TRUE(activate(objects, "SoundRec", 0, kRecording).ok());
    ASSERT_TRUE(waitUntil([&] { return !reported.empty(); }));
    EXPECT_EQ(reported, (std::vector<std::string>{"The recording could not be played: the sound player " +
                                                   (servers / "aplay") + " ended with status 2."}));
    EXPECT_EQ(filesIn(objects.folderPath()), 0u);
}

TEST_F(ObjectServersTest, StaleFoldersAreRemovedAtStart) {
    // A folder named with the prefix, the id of a process that no longer runs and a suffix is
    // taken as left over and removed when ObjectServers is constructed.
    const std::string stale = temporary / ("frostgleam-" + std::to_string(deadProcessId()) + "-Ab12Cd");
    fs::create_directory(stale);
    writeBytes(stale + "/recording-1.wav", kRecording);
    ObjectServers objects(settings());
    EXPECT_FALSE(fs::exists(stale));
}

}  // namespace
}  // namespace fg::platform::qt::test
