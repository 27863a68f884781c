// Opens what the writer produces in a reader we did not write: LibreOffice
// converts the file (by the tests' LibreOffice helper, with a private
// profile) to PDF, where poppler's tools count the pages and
// extract the texts, and to its flat XML, which shows what it imported:
// hidden slides, automatic advance, and where each link leads.

#include "formats/core/Cp1251.h"
#include "formats/ppt/PresentationWriter.h"
#include "tests/unit/formats_ppt/SampleDocuments.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace fg::formats;
using namespace fg::formats::ppt;
namespace fs = std::filesystem;

extern char** environ;

namespace {

std::string findProgram(const char* name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((fs::path(dir) / name).c_str(), X_OK) == 0) return fs::path(dir) / name;
    return {};
}

// Runs a program without a shell, its output into a file; returns its exit status.
int run(const std::vector<std::string>& args, const fs::path& output) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string utf8(std::u16string_view text) { return utf16ToUtf8(text); }

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "fg-ppt-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

namespace {

namespace model = fg::formats::ppt::model;

model::Slide textSlide(std::u16string title, std::u16string body) {
    model::Slide slide;
    slide.title = title;
    model::Shape titleBox;
    titleBox.bounds = {576, 288, 5184, 1152};
    titleBox.text = model::plainText(std::move(title));
    model::Shape bodyBox;
    bodyBox.bounds = {576, 1296, 5184, 3888};
    bodyBox.text = model::plainText(std::move(body));
    slide.shapes = {std::move(titleBox), std::move(bodyBox)};
    return slide;
}

// Four slides: the second hidden, the third moving on by itself after a
// minute; the first links to the fourth by its id and to a web page.
model::Presentation linkedSlides() {
    model::Presentation document;
    document.properties.title = u"Проверка импорта";
    document.properties.author = u"Тестировщик";
    document.properties.userName = u"Tester";
    document.slides = {textSlide(u"Первый слайд", u"Строка один"), textSlide(u"Скрытый слайд", u"Hidden body"),
                       textSlide(u"Third slide", u"Moves on after a minute"), textSlide(u"Четвёртый", u"Последний абзац")};
    document.slides[1].hidden = true;
    document.slides[2].advance = {true, 60000};
    document.slides[0].shapes[1].action = model::ClickAction::toSlide(3);
    model::Shape button;
    button.kind = model::Shape::Kind::ActionButton;
    button.button = model::ActionButton::Information;
    button.bounds = {4896, 3456, 5760, 4320};
    button.fill = {model::Fill::Kind::Solid, {0xCE, 0xCE, 0xCE}};
    button.action = model::ClickAction::web(u"http://example.org/tuition.html");
    document.slides[0].shapes.push_back(button);
    return document;
}

// Writes the document as test.ppt into the folder.
void writeDocument(const model::Presentation& document, const fs::path& folder) {
    auto file = writePresentationFile(document, DocumentClass::Show);
    ASSERT_TRUE(file.ok()) << file.error().describe();
    std::ofstream(folder / "test.ppt", std::ios::binary)
        .write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));
}

// The part of the flat XML that one page holds.
std::string pageOf(const std::string& flat, int number) {
    const std::size_t start = flat.find("<draw:page draw:name=\"page" + std::to_string(number) + "\"");
    if (start == std::string::npos) return {};
    return flat.substr(start, flat.find("</draw:page>", start) - start);
}

// The drawing-page style a page names, with its properties.
std::string pageStyleOf(const std::string& flat, const std::string& page) {
    const std::regex named("draw:style-name=\"([^\"]+)\"");
    std::smatch match;
    if (!std::regex_search(page, match, named)) return {};
    const std::size_t start = flat.find("<style:style style:name=\"" + match[1].str() + "\" style:family=\"drawing-page\"");
    if (start == std::string::npos) return {};
    return flat.substr(start, flat.find("</style:style>", start) - start);
}

}  // namespace

// Each test converts test.ppt in its own folder by the tests' LibreOffice
// helper, with a private profile. scripts/test installs every program used
// here: a missing one is a failure, not a skip.
class LibreOfficeImport : public ::testing::Test {
protected:
    void SetUp() override {
        helper_ = std::getenv("FG_LIBREOFFICE_HELPER");
        ASSERT_NE(helper_, nullptr) << "FG_LIBREOFFICE_HELPER names tests/support/libreoffice.py";
        ASSERT_FALSE(python_.empty()) << "needs python3";
        ASSERT_FALSE(findProgram("soffice").empty()) << "needs soffice (libreoffice-impress)";
        ASSERT_FALSE(folder_.path().empty());
    }

    const fs::path& folder() const { return folder_.path(); }

    // LibreOffice's log when the conversion fails, else nothing.
    std::string convert(const char* format) const {
        const fs::path log = folder() / (std::string(format) + ".log");
        const int status = run({python_, helper_, "convert", "--to", format, "--outdir", folder().string(), "--profile",
                                (folder() / "profile").string(), (folder() / "test.ppt").string()},
                               log);
        return status == 0 ? std::string() : readText(log);
    }

private:
    const char* helper_ = nullptr;
    const std::string python_ = findProgram("python3");
    TemporaryFolder folder_;
};

TEST_F(LibreOfficeImport, ShowsTheShownSlidesWithTheirLinksHiddenFlagsAndTimings) {
    const std::string pdfinfo = findProgram("pdfinfo");
    const std::string pdftotext = findProgram("pdftotext");
    ASSERT_FALSE(pdfinfo.empty() || pdftotext.empty()) << "needs pdfinfo and pdftotext (poppler-utils)";

    const model::Presentation document = linkedSlides();
    writeDocument(document, folder());

    ASSERT_EQ(convert("pdf"), "");
    const fs::path pdf = folder() / "test.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    // The hidden slide is left out of the PDF.
    ASSERT_EQ(run({pdfinfo, pdf.string()}, folder() / "info.txt"), 0);
    EXPECT_NE(readText(folder() / "info.txt").find("Pages:           3\n"), std::string::npos)
        << readText(folder() / "info.txt");
    ASSERT_EQ(run({pdftotext, pdf.string(), "-"}, folder() / "text.txt"), 0);
    std::vector<std::string> pages;
    std::stringstream text(readText(folder() / "text.txt"));
    for (std::string page; std::getline(text, page, '\f');) pages.push_back(page);
    ASSERT_GE(pages.size(), 3u);
    const std::size_t shown[] = {0, 2, 3};
    for (std::size_t i = 0; i < 3; ++i) {
        const model::Slide& slide = document.slides[shown[i]];
        for (const model::Shape& shape : slide.shapes) {
            if (shape.text.empty()) continue;
            const std::string expected = utf8(shape.text.paragraphs[0].runs[0].text);
            EXPECT_NE(pages[i].find(expected), std::string::npos) << "page " << i + 1 << ":\n" << pages[i];
        }
    }

    ASSERT_EQ(convert("fodp"), "");
    const std::string flat = readText(folder() / "test.fodp");
    EXPECT_NE(flat.find("<dc:title>" + utf8(document.properties.title) + "</dc:title>"), std::string::npos);
    EXPECT_NE(flat.find("<meta:initial-creator>" + utf8(document.properties.author) + "</meta:initial-creator>"),
              std::string::npos);
    // Pages by position: the link leads to the fourth slide by its id.
    EXPECT_NE(flat.find("xlink:href=\"#page4\""), std::string::npos);
    EXPECT_NE(flat.find("http://example.org/tuition.html"), std::string::npos);
    EXPECT_NE(flat.find("presentation:visibility=\"hidden\""), std::string::npos);
    EXPECT_TRUE(std::regex_search(flat, std::regex("presentation:duration=\"PT(00H01M00S|1M|60S|0*H?0*M?60S)")))
        << "no one-minute advance";
}

TEST_F(LibreOfficeImport, RunsTransitionsSoundsEntrancesAndShowSettingsOfTheSeasonalFeatures) {
    model::Presentation document = fg::tests::ppt::seasonalFeatures();
    // Looping shows that the show settings were read: it is not the default.
    document.showSettings->loopUntilStopped = true;
    writeDocument(document, folder());
    ASSERT_EQ(convert("fodp"), "");
    const std::string flat = readText(folder() / "test.fodp");

    // Show settings: looping, taking the slides' timings.
    std::smatch settings;
    ASSERT_TRUE(std::regex_search(flat, settings, std::regex("<presentation:settings[^>]*>")));
    EXPECT_NE(settings.str().find("presentation:endless=\"true\""), std::string::npos) << settings.str();
    EXPECT_EQ(settings.str().find("force-manual=\"true\""), std::string::npos) << settings.str();

    // Transitions with their speeds (slow 1 s, medium 0.75 s) and the song
    // with the random one; the slides' times.
    const std::string title = pageOf(flat, 1), photo = pageOf(flat, 2), menu = pageOf(flat, 3);
    const std::regex boxOutSlow("<anim:transitionFilter smil:dur=\"1s\" smil:type=\"irisWipe\" smil:subtype=\"rectangle\"/>");
    EXPECT_TRUE(std::regex_search(title, boxOutSlow)) << title;
    EXPECT_TRUE(std::regex_search(menu, boxOutSlow)) << menu;
    EXPECT_TRUE(std::regex_search(photo, std::regex("<anim:transitionFilter smil:dur=\"0.75s\" smil:type=\"random\"/>")));
    EXPECT_TRUE(std::regex_search(photo, std::regex("<anim:audio xlink:href=\"[^\"]*" + utf8(u"песня") + "\"")));
    EXPECT_NE(pageStyleOf(flat, title).find("presentation:duration=\"PT1S\""), std::string::npos);
    EXPECT_NE(pageStyleOf(flat, photo).find("presentation:duration=\"PT17S\""), std::string::npos);

    // Both buttons of the last slide reach the photo slide by its id, the
    // one whose record names only the stale "Слайд 4" too.
    const std::regex toPhoto("presentation:action=\"show\" xlink:href=\"#page2\"");
    EXPECT_EQ(std::distance(std::sregex_iterator(menu.begin(), menu.end(), toPhoto), std::sregex_iterator()), 2) << menu;

    // The entrances of the timing tree, each after the steps before it.
    const struct {
        const char* preset;
        const char* start;
    } entrances[] = {{"ooo-entrance-random\"", "0s"},
                     {"ooo-entrance-circle\" presentation:preset-sub-type=\"out\"", "1.5s"},
                     {"ooo-entrance-circle\" presentation:preset-sub-type=\"out\"", "8.5s"},
                     {"ooo-entrance-fly-in\" presentation:preset-sub-type=\"from-top-left\"", "10.5s"},
                     {"ooo-entrance-stretchy\" presentation:preset-sub-type=\"across\"", "15.5s"}};
    std::size_t at = 0;
    for (const auto& entrance : entrances) {
        const std::size_t group = photo.find("<anim:par smil:begin=\"" + std::string(entrance.start) + "\"", at);
        ASSERT_NE(group, std::string::npos) << entrance.start;
        const std::size_t effect = photo.find("presentation:preset-id=\"" + std::string(entrance.preset), group);
        EXPECT_NE(effect, std::string::npos) << entrance.preset;
        at = group + 1;
    }

    // Pictures: the washed-out one, the one turned by 10 degrees; the
    // band's opacity and the buttons' shading.
    EXPECT_NE(flat.find("draw:color-mode=\"watermark\""), std::string::npos);
    EXPECT_TRUE(std::regex_search(photo, std::regex("transform=\"rotate \\(-0.1745")));
    EXPECT_NE(flat.find("draw:opacity=\"10%\""), std::string::npos);
    // Red to red darkened to 118/255 (LibreOffice rounds it down).
    EXPECT_TRUE(std::regex_search(flat, std::regex("draw:start-color=\"#7[56]0000\" draw:end-color=\"#ff0000\"")));
}
