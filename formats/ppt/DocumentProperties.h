#pragma once
// The two property-set streams of a presentation: the summary (title,
// author, times, word count, thumbnail, application) and the document
// summary (counts, fonts, design, embedded servers, slide titles, and the
// hyperlink list of the user-defined section). The summary is in code page
// 1251, the document summary in 1251 or UTF-8 (65001). Every count but the
// paragraphs (which a presentation may state) is taken from the
// presentation itself.

#include "formats/core/Result.h"
#include "formats/ppt/model/Presentation.h"
#include "formats/ppt/writer/HyperlinkList.h"

namespace fg::formats::ppt {

class DocumentProperties {
public:
    static constexpr std::int16_t kCodePage = 1251;
    static constexpr std::uint16_t kUtf8CodePage = 65001;

    // Summary properties, named as the format names them.
    static constexpr std::uint32_t PIDSI_TITLE = 2;
    static constexpr std::uint32_t PIDSI_AUTHOR = 4;
    static constexpr std::uint32_t PIDSI_LASTAUTHOR = 8;
    static constexpr std::uint32_t PIDSI_REVNUMBER = 9;
    static constexpr std::uint32_t PIDSI_EDITTIME = 10;
    static constexpr std::uint32_t PIDSI_CREATE_DTM = 12;
    static constexpr std::uint32_t PIDSI_LASTSAVE_DTM = 13;
    static constexpr std::uint32_t PIDSI_WORDCOUNT = 15;
    static constexpr std::uint32_t PIDSI_THUMBNAIL = 17;
    static constexpr std::uint32_t PIDSI_APPNAME = 18;

    // Document summary properties.
    static constexpr std::uint32_t PIDDSI_PRESFORMAT = 3;
    static constexpr std::uint32_t PIDDSI_PARCOUNT = 6;
    static constexpr std::uint32_t PIDDSI_SLIDECOUNT = 7;
    static constexpr std::uint32_t PIDDSI_NOTECOUNT = 8;
    static constexpr std::uint32_t PIDDSI_HIDDENCOUNT = 9;
    static constexpr std::uint32_t PIDDSI_MMCLIPCOUNT = 10;
    static constexpr std::uint32_t PIDDSI_SCALE = 11;
    static constexpr std::uint32_t PIDDSI_HEADINGPAIR = 12;
    static constexpr std::uint32_t PIDDSI_DOCPARTS = 13;
    static constexpr std::uint32_t PIDDSI_COMPANY = 15;
    static constexpr std::uint32_t PIDDSI_LINKSDIRTY = 16;

    // The user-defined section's properties.
    static constexpr std::uint32_t kHyperlinksId = 2;
    static constexpr std::uint32_t kPaddingId = 3;
    static constexpr char kHyperlinksName[] = "_PID_HLINKS";

    // Fail when a text has a character outside code page 1251 (where that
    // is the code page), the document summary's code page is another, or the
    // thumbnail is not a placeable metafile.
    static Result<ByteVector> summaryInformation(const model::Presentation& presentation);
    static Result<ByteVector> documentSummaryInformation(const model::Presentation& presentation,
                                                         const HyperlinkList& hyperlinks);

    // Words and paragraphs of the slides' texts.
    static std::int32_t wordCount(const model::Presentation& presentation);
    static std::int32_t paragraphCount(const model::Presentation& presentation);
};

}  // namespace fg::formats::ppt
