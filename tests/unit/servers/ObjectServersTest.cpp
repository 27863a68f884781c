#include "platform/qt/servers/ObjectServers.h"
#include "tests/unit/servers/StandIns.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace fg::platform::qt::test {
namespace {

namespace fs = std::filesystem;

const std::string kPresentation = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 stands for a compound file";
const std::string kRecording = "RIFF....WAVEfmt stands for a recording";

formats::Bytes bytesOf(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

class ObjectServersTest : public testing::Test {
protected:
    ObjectServers::Settings settings() {
        ObjectServers::Settings result;
        result.temporaryRoot = temporary.path();
        result.searchPath = servers.path();
        result.reportLater = [this](const std::string& message) { reported.push_back(message); };
        return result;
    }
    std::string standIn(const std::string& name, const std::string& rest = "") {
        return writeScript(servers.path(), name, std::string(kRecordSelf) + rest);
    }
    std::size_t filesIn(const std::string& folder) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    TempDir servers;
    TempDir temporary;
    std::vector<std::string> reported;
};

TEST_F(ObjectServersTest, PresentationVerbsHandTheStoredFileToTheServer) {
    const std::string soffice = standIn("soffice");
    ObjectServers objects(settings());
    EXPECT_EQ(objects.verbs("PowerPoint.Show.8"), (std::vector<std::string>{"Show", "Edit", "Open"}));
    const char* const expectedOption[] = {"--show", "-o", "--view"};
    for (int verb = 0; verb < 3; ++verb) {
        ASSERT_TRUE(objects.activate("PowerPoint.Show.8", verb, bytesOf(kPresentation)).ok());
        auto arguments = recordedArguments(soffice);
        ASSERT_TRUE(arguments && arguments->size() == 3) << verb;
        EXPECT_EQ((*arguments)[0], soffice);
        EXPECT_EQ((*arguments)[1], expectedOption[verb]);
        const std::string& file = (*arguments)[2];
        EXPECT_EQ(file, objects.folderPath() + "/presentation-" + std::to_string(verb + 1) + ".ppt");
        EXPECT_EQ(readBytes(file), kPresentation);
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        fs::remove(soffice + ".args");
    }
    const std::string folder = objects.folderPath();
    objects.releaseAll();
    EXPECT_FALSE(fs::exists(folder));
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
        auto status = objects.activate(row.objectClass, row.verb, bytesOf(kPresentation));
        ASSERT_FALSE(status.ok()) << row.label;
        EXPECT_EQ(status.error().what, row.message) << row.label;
    }
    EXPECT_EQ(objects.folderPath(), "");
    EXPECT_EQ(objects.runningChildren(), 0u);
}

TEST_F(ObjectServersTest, AFileThatCannotBeWrittenStartsNothing) {
    const std::string soffice = standIn("soffice");
    auto custom = settings();
    custom.temporaryRoot = temporary / "missing";
    ObjectServers objects(custom);
    auto status = objects.activate("PowerPoint.Show.8", 0, bytesOf(kPresentation));
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().what.rfind("The presentation could not be handed to the presentation program: ", 0), 0u)
        << status.error().what;
    EXPECT_FALSE(waitUntil([&] { return fs::exists(soffice + ".args"); }, kGraceMs));
}

TEST_F(ObjectServersTest, AServerThatCannotStartIsNamedAndItsCopyRemoved) {
    writeBytes(servers / "soffice", "not a program", 0755);
    ObjectServers objects(settings());
    auto status = objects.activate("powerpoint.show.8", 0, bytesOf(kPresentation));
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().what, "The presentation program " + (servers / "soffice") +
                                       " could not be started (Exec format error). Reinstall LibreOffice Impress "
                                       "(Debian package libreoffice-impress) to open the presentations.");
    EXPECT_EQ(filesIn(objects.folderPath()), 0u);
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
        ASSERT_TRUE(objects.activate("SoundRec", 0, bytesOf(kRecording)).ok()) << row.chosen;
        auto arguments = recordedArguments(players / row.chosen);
        ASSERT_TRUE(arguments) << row.chosen;
        std::vector<std::string> expected = {players / row.chosen};
        expected.insert(expected.end(), row.options.begin(), row.options.end());
        expected.push_back(objects.folderPath() + "/recording-1.wav");
        EXPECT_EQ(*arguments, expected);
        EXPECT_EQ(readBytes(arguments->back()), kRecording);
    }
}

TEST_F(ObjectServersTest, PlayingAgainRestartsAndReleaseStopsThePlayer) {
    const std::string player = standIn("pw-play", "exec sleep 60\n");
    ObjectServers objects(settings());
    ASSERT_TRUE(objects.activate("SoundRec", 0, bytesOf(kRecording)).ok());
    auto first = recordedPid(player);
    ASSERT_TRUE(first);
    fs::remove(player + ".pid");
    ASSERT_TRUE(objects.activate("SoundRec", 0, bytesOf(kRecording)).ok());
    auto second = recordedPid(player);
    ASSERT_TRUE(second);
    EXPECT_TRUE(processGone(*first));
    EXPECT_FALSE(processGone(*second));
    EXPECT_EQ(objects.runningChildren(), 1u);
    // Only the copy being played is left.
    EXPECT_EQ(filesIn(objects.folderPath()), 1u);
    EXPECT_TRUE(fs::exists(objects.folderPath() + "/recording-2.wav"));

    const std::string folder = objects.folderPath();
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
    ASSERT_TRUE(objects.activate("SoundRec", 0, bytesOf(kRecording)).ok());
    auto arguments = recordedArguments(paplay);
    ASSERT_TRUE(arguments);
    EXPECT_EQ(arguments->back(), objects.folderPath() + "/recording-1.wav");
    EXPECT_TRUE(waitUntil([&] { return objects.runningChildren() == 0 && filesIn(objects.folderPath()) == 0; }));
    EXPECT_TRUE(reported.empty());
}

TEST_F(ObjectServersTest, WhenEveryPlayerFailsTheUserIsTold) {
    standIn("paplay", "exit 1\n");
    standIn("aplay", "exit 2\n");
    ObjectServers objects(settings());
    ASSERT_TRUE(objects.activate("SoundRec", 0, bytesOf(kRecording)).ok());
    ASSERT_TRUE(waitUntil([&] { return !reported.empty(); }));
    EXPECT_EQ(reported, (std::vector<std::string>{"The recording could not be played: the sound player " +
                                                   (servers / "aplay") + " ended with status 2."}));
    EXPECT_EQ(filesIn(objects.folderPath()), 0u);
}

TEST_F(ObjectServersTest, StaleFoldersAreRemovedAtStart) {
    const std::string stale = temporary / ("frostgleam-" + std::to_string(deadProcessId()) + "-Ab12Cd");
    fs::create_directory(stale);
    writeBytes(stale + "/recording-1.wav", kRecording);
    ObjectServers objects(settings());
    EXPECT_FALSE(fs::exists(stale));
}

}  // namespace
}  // namespace fg::platform::qt::test
