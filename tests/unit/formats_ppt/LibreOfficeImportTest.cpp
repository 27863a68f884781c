// Opens what the writer produces in a reader we did not write: the streams
// are packed into a compound file by our compound-file writer, LibreOffice
// converts the file to PDF (by the tests' LibreOffice helper, with a private
// profile), and poppler's tools count the pages and extract the texts.

#include "formats/core/Cp1251.h"
#include "formats/cfb/CompoundFileWriter.h"
#include "formats/ppt/PresentationWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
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

TEST(LibreOfficeImport, ShowsEverySlideWithItsTexts) {
    // scripts/test installs all of these: a missing one is a failure, not a skip.
    const char* helper = std::getenv("FG_LIBREOFFICE_HELPER");
    ASSERT_NE(helper, nullptr) << "FG_LIBREOFFICE_HELPER names tests/support/libreoffice.py";
    const std::string python = findProgram("python3");
    const std::string pdfinfo = findProgram("pdfinfo");
    const std::string pdftotext = findProgram("pdftotext");
    ASSERT_FALSE(python.empty()) << "needs python3";
    ASSERT_FALSE(findProgram("soffice").empty()) << "needs soffice (libreoffice-impress)";
    ASSERT_FALSE(pdfinfo.empty() || pdftotext.empty()) << "needs pdfinfo and pdftotext (poppler-utils)";

    PresentationDocument document;
    document.title = u"Проверка импорта";
    document.author = u"Тестировщик";
    document.userName = u"Tester";
    document.slides = {{u"Первый слайд", u"Строка один\nSecond paragraph"},
                       {u"Second slide", u"Body of the second slide"},
                       {u"Третий слайд", u"Последний абзац"}};
    auto streams = writePresentation(document);
    ASSERT_TRUE(streams.ok()) << streams.error().describe();

    TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    cfb::CompoundFileContents contents;
    contents.rootClsid = cfb::ClassId::parse("{64818D10-4F9B-11CF-86EA-00AA00B929E8}").value();
    for (const NamedStream& stream : streams->streams())
        contents.entries.push_back(cfb::StreamItem{std::u16string(stream.name), *stream.data});
    auto file = cfb::writeCompoundFile(contents);
    ASSERT_TRUE(file.ok()) << file.error().describe();
    std::ofstream(folder.path() / "test.ppt", std::ios::binary)
        .write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));

    const fs::path log = folder.path() / "soffice.log";
    const auto convert = [&](const std::string& format) {
        return run({python, helper, "convert", "--to", format, "--outdir", folder.path().string(), "--profile",
                    (folder.path() / "profile").string(), (folder.path() / "test.ppt").string()},
                   log);
    };
    ASSERT_EQ(convert("pdf"), 0) << readText(log);
    const fs::path pdf = folder.path() / "test.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << readText(log);

    ASSERT_EQ(run({pdfinfo, pdf.string()}, folder.path() / "info.txt"), 0);
    EXPECT_NE(readText(folder.path() / "info.txt").find("Pages:           3\n"), std::string::npos)
        << readText(folder.path() / "info.txt");

    // The summary properties, as LibreOffice imported them into its flat XML.
    ASSERT_EQ(convert("fodp"), 0) << readText(log);
    const std::string flat = readText(folder.path() / "test.fodp");
    EXPECT_NE(flat.find("<dc:title>" + utf8(document.title) + "</dc:title>"), std::string::npos);
    EXPECT_NE(flat.find("<meta:initial-creator>" + utf8(document.author) + "</meta:initial-creator>"),
              std::string::npos);

    ASSERT_EQ(run({pdftotext, pdf.string(), "-"}, folder.path() / "text.txt"), 0);
    // One page a slide, separated by form feeds, each with its slide's texts.
    std::vector<std::string> pages;
    std::stringstream text(readText(folder.path() / "text.txt"));
    for (std::string page; std::getline(text, page, '\f');) pages.push_back(page);
    ASSERT_GE(pages.size(), document.slides.size());
    for (std::size_t i = 0; i < document.slides.size(); ++i) {
        const Slide& slide = document.slides[i];
        EXPECT_NE(pages[i].find(utf8(slide.title)), std::string::npos) << "page " << i + 1 << ":\n" << pages[i];
        std::stringstream paragraphs(utf8(slide.body));
        for (std::string paragraph; std::getline(paragraphs, paragraph);)
            EXPECT_NE(pages[i].find(paragraph), std::string::npos) << "page " << i + 1 << ":\n" << pages[i];
    }
}
