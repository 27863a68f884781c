/*
 * Builds the two property-set streams of a presentation from its model. Each text goes through
 * encodeIn, which encodes it in the set's code page and names the failing field in any error. Each
 * stream is a list of properties handed to PropertySet for encoding. The word and paragraph counts
 * are computed from the slides when the model states zero, and the other counts are always
 * computed. The document summary gets a second, user-defined section carrying the hyperlink list
 * only when there are hyperlinks, padded so that readers which truncate its properties still get
 * the whole list.
 */
#include "formats/ppt/DocumentProperties.h"

#include "formats/core/Cp1251.h"
#include "formats/ole/PropertySet.h"
#include "formats/ppt/writer/PictureStore.h"

#include <algorithm>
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

// The thumbnail's clipboard format and mapping mode.
constexpr std::uint32_t CF_METAFILEPICT = 3;
constexpr std::int16_t MM_ANISOTROPIC = 8;
// HIMETRIC units are hundredths of a millimetre, so there are 2540 to the inch.
constexpr std::int32_t kHimetricPerInch = 2540;

// Only these five characters break words; any other character, a no-break space included, counts
// as part of a word.
bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v'; }

// Property strings in the property set's code page: 1251, or UTF-8.
Result<std::string> encodeIn(std::uint16_t codePage, std::u16string_view text, const char* what) {
    // Only 65001 selects UTF-8; every other value falls through to Windows-1251, and only that
    // path can fail, with the field's name put before the error text.
    if (codePage == DocumentProperties::kUtf8CodePage) return utf16ToUtf8(text);
    auto encoded = encodeCp1251(text);
    if (!encoded.ok()) return Error{std::string(what) + ": " + encoded.error().what, 0};
    return std::move(encoded).value();
}

// The summary stream's texts always use code page 1251, whatever the document summary uses.
Result<std::string> ansi(std::u16string_view text, const char* what) {
    return encodeIn(DocumentProperties::kCodePage, text, what);
}

Result<ole::ClipboardData> thumbnail(Bytes placeableMetafile) {
    auto metafile = PlaceableMetafile::read(placeableMetafile);
    if (!metafile.ok()) return Error{"thumbnail: " + metafile.error().what, 0};
    // Converts the metafile's bounds to HIMETRIC; for example, a box 1440 units wide at 1440 units
    // per inch gives 2540.
    const std::int32_t width = (metafile->right - metafile->left) * kHimetricPerInch / metafile->unitsPerInch;
    const std::int32_t height = (metafile->bottom - metafile->top) * kHimetricPerInch / metafile->unitsPerInch;
    // Width and height are written as 16-bit values, and 32767 / 2540 is about 12.9 inches.
    if (width > INT16_MAX || height > INT16_MAX) return Error{"thumbnail larger than 12.9 inches", 0};
    // The header is twelve bytes: the clipboard format word, then mapping mode, width, height and
    // a zero handle as 16-bit values. The bare metafile follows it.
    ByteWriter out(12 + metafile->metafile.size());
    out.u32(CF_METAFILEPICT).i16(MM_ANISOTROPIC).i16(static_cast<std::int16_t>(width));
    out.i16(static_cast<std::int16_t>(height)).i16(0 /* handle */).bytes(metafile->metafile);
    return ole::ClipboardData{ole::ClipboardData::kWindowsFormat, std::move(out).finish()};
}

}  // namespace

// Counts a word at each change from a separator to any other character. The state resets at each
// paragraph but not between runs, so 'ab' split over two runs is one word, and 'ab  c' gives 2.
std::int32_t DocumentProperties::wordCount(const model::Presentation& presentation) {
    std::int32_t words = 0;
    for (const model::Slide& slide : presentation.slides)
        for (const model::Shape& shape : slide.shapes)
            for (const model::Paragraph& paragraph : shape.text.paragraphs) {
                bool inWord = false;
                for (const model::TextRun& run : paragraph.runs)
                    for (char16_t c : run.text) {
                        if (isSpace(c)) {
                            inWord = false;
                        } else if (!inWord) {
                            inWord = true;
                            ++words;
                        }
                    }
            }
    return words;
}

// Counts every paragraph of every shape, empty ones included.
std::int32_t DocumentProperties::paragraphCount(const model::Presentation& presentation) {
    std::int32_t paragraphs = 0;
    for (const model::Slide& slide : presentation.slides)
        for (const model::Shape& shape : slide.shapes)
            paragraphs += static_cast<std::int32_t>(shape.text.paragraphs.size());
    return paragraphs;
}

Result<ByteVector> DocumentProperties::summaryInformation(const model::Presentation& presentation) {
    const model::DocumentProperties& p = presentation.properties;
    // The code page property comes first, ahead of the texts it governs.
    std::vector<Property> properties{{PropertySet::PID_CODEPAGE, kCodePage}};
    FG_TRY(std::string title, ansi(p.title, "title"));
    properties.push_back({PIDSI_TITLE, std::move(title)});
    FG_TRY(std::string author, ansi(p.author, "author"));
    properties.push_back({PIDSI_AUTHOR, std::move(author)});
    FG_TRY(std::string lastAuthor, ansi(p.lastAuthor, "last author"));
    properties.push_back({PIDSI_LASTAUTHOR, std::move(lastAuthor)});
    FG_TRY(std::string revision, ansi(p.revision, "revision"));
    properties.push_back({PIDSI_REVNUMBER, std::move(revision)});
    // Times left at zero are left out rather than written as zero.
    if (p.editingTime != 0) properties.push_back({PIDSI_EDITTIME, cfb::FileTime{p.editingTime}});
    if (p.created != 0) properties.push_back({PIDSI_CREATE_DTM, cfb::FileTime{p.created}});
    if (p.lastSaved != 0) properties.push_back({PIDSI_LASTSAVE_DTM, cfb::FileTime{p.lastSaved}});
    // A stated word count wins; zero means the count is taken from the slides.
    properties.push_back({PIDSI_WORDCOUNT, p.wordCount != 0 ? p.wordCount : wordCount(presentation)});
    // The thumbnail is optional, but one that is not a placeable metafile fails the whole stream.
    if (!p.thumbnail.empty()) {
        FG_TRY(ole::ClipboardData picture, thumbnail(p.thumbnail));
        properties.push_back({PIDSI_THUMBNAIL, std::move(picture)});
    }
    FG_TRY(std::string application, ansi(p.application, "application"));
    properties.push_back({PIDSI_APPNAME, std::move(application)});

    PropertySet set;
    set.addSection({ole::FMTID_SummaryInformation, std::move(properties)});
    return set.encode();
}

Result<ByteVector> DocumentProperties::documentSummaryInformation(const model::Presentation& presentation,
                                                                  const HyperlinkList& hyperlinks) {
    const auto slideCount = static_cast<std::int32_t>(presentation.slides.size());
    std::int32_t hiddenCount = 0;
    for (const model::Slide& slide : presentation.slides) hiddenCount += slide.hidden ? 1 : 0;

    // The servers of the embedded objects, each once, in order of first use.
    std::vector<std::u16string> servers;
    // The linear search keeps the order of first use, and a repeated server name appears only
    // once.
    for (const model::EmbeddedDocument& object : presentation.embeddedObjects)
        if (std::find(servers.begin(), servers.end(), object.clipboardName) == servers.end())
            servers.push_back(object.clipboardName);

    const std::uint16_t codePage = presentation.properties.documentSummaryCodePage;
    // Only the two code pages that encodeIn handles are accepted; any other fails before any text
    // is encoded.
    if (codePage != kCodePage && codePage != kUtf8CodePage)
        return Error{"document summary code page " + std::to_string(codePage) + " is neither 1251 nor 65001", 0};
    auto encode = [codePage](std::u16string_view text, const char* what) { return encodeIn(codePage, text, what); };
    // The code page property is stored as a signed 16-bit value, which keeps the 16 bits of 65001.
    const auto codePageValue = static_cast<std::int16_t>(codePage);
    FG_TRY(std::string format, encode(presentation.properties.presentationFormat, "presentation format"));
    std::vector<VariantValue> headings;
    std::vector<std::string> parts;
    // Adds one heading pair (the heading, then how many parts follow) and appends the part names,
    // so the headings and parts lists stay in step. An empty list adds neither, so no heading ever
    // carries a count of zero.
    auto addPart = [&](std::u16string_view heading, const std::vector<std::u16string>& names) -> Status {
        if (names.empty()) return success();
        FG_TRY(std::string encodedHeading, encode(heading, "heading"));
        headings.emplace_back(std::in_place_type<std::string>, std::move(encodedHeading));
        headings.emplace_back(std::in_place_type<std::int32_t>, static_cast<std::int32_t>(names.size()));
        for (const std::u16string& name : names) {
            FG_TRY(std::string encoded, encode(name, "document part"));
            parts.push_back(std::move(encoded));
        }
        return success();
    };
    std::vector<std::u16string> titles;
    titles.reserve(presentation.slides.size());
    for (const model::Slide& slide : presentation.slides) titles.push_back(slide.title);
    // The order of these calls fixes the order of the headings and of their parts: fonts, design,
    // servers, then slide titles. The design part always has one name, even an empty one, so its
    // heading is always present.
    FG_CHECK(addPart(kFontsHeading, presentation.fonts));
    FG_CHECK(addPart(kDesignHeading, {presentation.designName}));
    FG_CHECK(addPart(presentation.properties.serversHeading, servers));
    FG_CHECK(addPart(kSlideTitlesHeading, titles));

    // A stated paragraph count wins; zero means the count is taken from the shapes.
    const std::int32_t paragraphs = presentation.properties.paragraphCount != 0 ? presentation.properties.paragraphCount
                                                                                : paragraphCount(presentation);
    const auto notesCount = static_cast<std::int32_t>(std::count_if(
        presentation.slides.begin(), presentation.slides.end(), [](const model::Slide& slide) { return slide.notesPage; }));
    std::vector<Property> properties{
        {PropertySet::PID_CODEPAGE, codePageValue},
        {PIDDSI_PRESFORMAT, std::move(format)},
        {PIDDSI_PARCOUNT, paragraphs},
        {PIDDSI_SLIDECOUNT, slideCount},
        {PIDDSI_NOTECOUNT, notesCount},
        {PIDDSI_HIDDENCOUNT, hiddenCount},
        {PIDDSI_MMCLIPCOUNT, static_cast<std::int32_t>(presentation.clips.size())},
        {PIDDSI_SCALE, false},
        {PIDDSI_HEADINGPAIR, std::move(headings)},
        {PIDDSI_DOCPARTS, std::move(parts)},
    };
    // The company property is written only when the model has one.
    if (!presentation.properties.company.empty()) {
        FG_TRY(std::string company, encode(presentation.properties.company, "company"));
        properties.push_back({PIDDSI_COMPANY, std::move(company)});
    }
    properties.push_back({PIDDSI_LINKSDIRTY, false});
    ole::PropertySection summary{ole::FMTID_DocSummaryInformation, std::move(properties)};

    PropertySet set;
    // With no hyperlinks, the stream holds the summary section alone.
    if (hyperlinks.links().empty()) {
        set.addSection(std::move(summary));
        return set.encode();
    }
    // The user-defined section follows the summary. Some readers cut each of
    // its properties to (section size - the section's offset in the stream),
    // so padding as large as that offset keeps the whole hyperlink list.
    ole::PropertySection user{ole::FMTID_UserDefinedProperties,
                              {{PropertySet::PID_DICTIONARY, ole::Dictionary{{{kHyperlinksId, kHyperlinksName}}}},
                               {PropertySet::PID_CODEPAGE, codePageValue},
                               {kHyperlinksId, ole::Blob{hyperlinks.pidHlinks()}}}};
    // The user section's offset is the set header plus two section entries plus the summary
    // section's size.
    const std::size_t userOffset = PropertySet::kHeaderSize + 2 * PropertySet::kSectionEntrySize + PropertySet::sectionSize(summary);
    // Pads by that offset rounded up to a multiple of four (430 becomes 432), so the truncating
    // readers' limit still covers the hyperlink blob.
    user.properties.push_back({kPaddingId, ole::Blob{ByteVector((userOffset + 3) / 4 * 4)}});
    set.addSection(std::move(summary));
    set.addSection(std::move(user));
    return set.encode();
}

}  // namespace fg::formats::ppt
