#include "formats/ppt/DocumentProperties.h"

#include "formats/core/Cp1251.h"
#include "formats/ole/PropertySet.h"

#include <string>

namespace fg::formats::ppt {

using ole::Property;
using ole::PropertySet;
using ole::VariantValue;

namespace {

// Headings of the document parts, as the document summary lists them.
constexpr std::u16string_view kFontsHeading = u"Использованные шрифты";
constexpr std::u16string_view kDesignHeading = u"Шаблон оформления";
constexpr std::u16string_view kSlideTitlesHeading = u"Заголовки слайдов";

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v'; }

std::int32_t countWords(std::u16string_view text) {
    std::int32_t words = 0;
    bool inWord = false;
    for (char16_t c : text) {
        if (isSpace(c)) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++words;
        }
    }
    return words;
}

std::int32_t countParagraphs(std::u16string_view text) {
    if (text.empty()) return 0;
    std::int32_t paragraphs = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))) ++paragraphs;
    }
    return paragraphs;
}

// Property strings in the property set's code page.
Result<std::string> ansi(std::u16string_view text, const char* what) {
    auto encoded = encodeCp1251(text);
    if (!encoded.ok()) return Error{std::string(what) + ": " + encoded.error().what, 0};
    return std::move(encoded).value();
}

}  // namespace

Result<ByteVector> DocumentProperties::summaryInformation(const PresentationDocument& document) {
    std::vector<Property> properties{{PropertySet::PID_CODEPAGE, kCodePage}};
    FG_TRY(std::string title, ansi(document.title, "title"));
    properties.push_back({PIDSI_TITLE, std::move(title)});
    FG_TRY(std::string author, ansi(document.author, "author"));
    properties.push_back({PIDSI_AUTHOR, std::move(author)});
    FG_TRY(std::string lastAuthor, ansi(document.lastAuthor, "last author"));
    properties.push_back({PIDSI_LASTAUTHOR, std::move(lastAuthor)});
    properties.push_back({PIDSI_REVNUMBER, std::to_string(document.revision)});
    if (document.editingTime != 0) properties.push_back({PIDSI_EDITTIME, cfb::FileTime{document.editingTime}});
    if (document.created != 0) properties.push_back({PIDSI_CREATE_DTM, cfb::FileTime{document.created}});
    if (document.lastSaved != 0) properties.push_back({PIDSI_LASTSAVE_DTM, cfb::FileTime{document.lastSaved}});
    std::int32_t words = 0;
    for (const Slide& slide : document.slides) words += countWords(slide.title) + countWords(slide.body);
    properties.push_back({PIDSI_WORDCOUNT, words});
    FG_TRY(std::string application, ansi(document.application, "application"));
    properties.push_back({PIDSI_APPNAME, std::move(application)});

    PropertySet set;
    set.addSection({ole::FMTID_SummaryInformation, std::move(properties)});
    return set.encode();
}

Result<ByteVector> DocumentProperties::documentSummaryInformation(const PresentationDocument& document) {
    const auto slideCount = static_cast<std::int32_t>(document.slides.size());
    const auto fontCount = static_cast<std::int32_t>(document.fonts.size());
    std::int32_t paragraphs = 0;
    for (const Slide& slide : document.slides) paragraphs += countParagraphs(slide.title) + countParagraphs(slide.body);

    FG_TRY(std::string format, ansi(document.presentationFormat, "presentation format"));
    FG_TRY(std::string fontsHeading, ansi(kFontsHeading, "heading"));
    FG_TRY(std::string designHeading, ansi(kDesignHeading, "heading"));
    FG_TRY(std::string titlesHeading, ansi(kSlideTitlesHeading, "heading"));

    std::vector<std::string> parts;
    for (const std::u16string& font : document.fonts) {
        FG_TRY(std::string name, ansi(font, "font name"));
        parts.push_back(std::move(name));
    }
    FG_TRY(std::string design, ansi(document.designName, "design name"));
    parts.push_back(std::move(design));
    for (const Slide& slide : document.slides) {
        FG_TRY(std::string title, ansi(slide.title, "slide title"));
        parts.push_back(std::move(title));
    }

    std::vector<Property> properties{
        {PropertySet::PID_CODEPAGE, kCodePage},
        {PIDDSI_PRESFORMAT, std::move(format)},
        {PIDDSI_PARCOUNT, paragraphs},
        {PIDDSI_SLIDECOUNT, slideCount},
        {PIDDSI_NOTECOUNT, std::int32_t{0}},
        {PIDDSI_HIDDENCOUNT, std::int32_t{0}},
        {PIDDSI_MMCLIPCOUNT, std::int32_t{0}},
        {PIDDSI_SCALE, false},
        {PIDDSI_HEADINGPAIR, std::vector<VariantValue>{std::move(fontsHeading), fontCount, std::move(designHeading),
                                                       std::int32_t{1}, std::move(titlesHeading), slideCount}},
        {PIDDSI_DOCPARTS, std::move(parts)},
    };
    if (!document.company.empty()) {
        FG_TRY(std::string company, ansi(document.company, "company"));
        properties.push_back({PIDDSI_COMPANY, std::move(company)});
    }
    properties.push_back({PIDDSI_LINKSDIRTY, false});

    PropertySet set;
    set.addSection({ole::FMTID_DocSummaryInformation, std::move(properties)});
    return set.encode();
}

}  // namespace fg::formats::ppt
