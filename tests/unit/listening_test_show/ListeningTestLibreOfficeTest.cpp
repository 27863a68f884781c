// The stored listening test as LibreOffice imports it, compared slide by
// slide with what our reader finds in the same bytes: the flat export holds
// every slide as a page in list order, with its hidden flag, its automatic
// advance and its time, and every slide link as a jump to the page of the
// slide whose identifier the link names. The PDF has a page for each slide
// of the normal sequence.

#include "formats/core/Cp1251.h"
#include "formats/ppt/reader/PresentationReader.h"
#include "tests/support/ExternalPrograms.h"
#include "tests/support/GreetingObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fg::testing {
namespace {

namespace fs = std::filesystem;
namespace pptreader = formats::ppt::reader;
using formats::ppt::InteractiveInfoAtom;

struct ImportedPage {
    bool hidden = false;
    bool automatic = false;
    double seconds = 0;
    std::multiset<std::size_t> slideLinks;  // target pages, from 1
};

// The drawing-page style of that name, with its properties.
std::string pageStyle(const std::string& flat, const std::string& name) {
    const std::size_t start = flat.find("<style:style style:name=\"" + name + "\" style:family=\"drawing-page\"");
    if (start == std::string::npos) return {};
    return flat.substr(start, flat.find("</style:style>", start) - start);
}

// The pages of a flat presentation in their order, read in one pass.
std::vector<ImportedPage> importedPages(const std::string& flat) {
    static const std::regex styleName("draw:style-name=\"([^\"]+)\"");
    static const std::regex duration("presentation:duration=\"PT(?:(\\d+)H)?(?:(\\d+)M)?(\\d+(?:\\.\\d+)?)S\"");
    static const std::regex link("presentation:action=\"show\" xlink:href=\"#page(\\d+)\"");
    std::vector<ImportedPage> pages;
    for (std::size_t at = flat.find("<draw:page "); at != std::string::npos; at = flat.find("<draw:page ", at + 1)) {
        const std::string page = flat.substr(at, flat.find("</draw:page>", at) - at);
        ImportedPage imported;
        std::smatch match;
        const std::string head = page.substr(0, page.find('>'));
        if (std::regex_search(head, match, styleName)) {
            const std::string style = pageStyle(flat, match[1].str());
            imported.hidden = style.find("presentation:visibility=\"hidden\"") != std::string::npos;
            imported.automatic = style.find("presentation:transition-type=\"automatic\"") != std::string::npos;
            if (std::regex_search(style, match, duration))
                imported.seconds = (match[1].matched ? std::stod(match[1].str()) * 3600 : 0) +
                                   (match[2].matched ? std::stod(match[2].str()) * 60 : 0) + std::stod(match[3].str());
        }
        for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator(); ++it)
            imported.slideLinks.insert(std::stoul((*it)[1].str()));
        pages.push_back(std::move(imported));
    }
    return pages;
}

// Where a shape's slide link leads by our reader, as a position from 1: the
// identifier that the hyperlink list's location names ("id,number,title").
std::optional<std::size_t> slideLinkTarget(const pptreader::Presentation& document, const pptreader::Shape& shape) {
    if (!shape.click || shape.click->action != InteractiveInfoAtom::II_HyperlinkAction) return std::nullopt;
    const auto index = document.objects.hyperlinkIndex(shape.click->exHyperlinkIdRef);
    if (!index || *index >= document.hyperlinkList.size()) return std::nullopt;
    const std::u16string& location = document.hyperlinkList[*index].location;
    const std::size_t comma = location.find(u',');
    if (location.empty() || comma == std::u16string::npos) return std::nullopt;
    const std::uint32_t id =
        static_cast<std::uint32_t>(std::stoul(formats::utf16ToUtf8(location.substr(0, comma))));
    const pptreader::Slide* target = document.slideById(id);
    if (!target) return std::nullopt;
    return static_cast<std::size_t>(target - document.slides.data()) + 1;
}

TEST(ListeningTestInLibreOffice, ImportsEverySlideWithItsFlagsTimesAndLinkTargets) {
    TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const formats::Bytes file = greetingObjectFile("listening-test.obj");
    const fs::path ppt = folder.path() / "listening-test.ppt";
    std::ofstream(ppt, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                static_cast<std::streamsize>(file.size()));
    auto read = pptreader::PresentationFile::open(file);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    const pptreader::Presentation& document = read->presentation();

    const fs::path profile = folder.path() / "profile";
    ASSERT_EQ(convertWithLibreOffice(ppt, "pdf", profile), "");
    const std::string pdfinfo = findProgram("pdfinfo");
    ASSERT_FALSE(pdfinfo.empty()) << "needs pdfinfo (poppler-utils)";
    ASSERT_EQ(runProgram({pdfinfo, (folder.path() / "listening-test.pdf").string()}, folder.path() / "info.txt"), 0);
    std::size_t shown = 0;
    for (const pptreader::Slide& slide : document.slides) shown += slide.hidden() ? 0 : 1;
    std::smatch pages;
    const std::string info = readText(folder.path() / "info.txt");
    ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)"))) << info;
    EXPECT_EQ(std::stoul(pages[1].str()), shown);
    EXPECT_EQ(shown, 139u);

    ASSERT_EQ(convertWithLibreOffice(ppt, "fodp", profile), "");
    const std::vector<ImportedPage> imported = importedPages(readText(folder.path() / "listening-test.fodp"));
    ASSERT_EQ(imported.size(), document.slides.size());
    std::size_t links = 0;
    for (std::size_t i = 0; i < imported.size(); ++i) {
        const pptreader::Slide& slide = document.slides[i];
        const ImportedPage& page = imported[i];
        EXPECT_EQ(page.hidden, slide.hidden()) << "slide " << i + 1;
        EXPECT_EQ(page.automatic, slide.autoAdvance()) << "slide " << i + 1;
        if (slide.autoAdvance()) EXPECT_DOUBLE_EQ(page.seconds * 1000, slide.show.slideTime) << "slide " << i + 1;
        std::multiset<std::size_t> expected;
        for (const pptreader::Shape& shape : slide.shapes)
            if (const auto target = slideLinkTarget(document, shape)) expected.insert(*target);
        EXPECT_EQ(page.slideLinks, expected) << "slide " << i + 1;
        links += expected.size();
    }
    EXPECT_EQ(links, 1510u);
}

}  // namespace
}  // namespace fg::testing
