#pragma once
// What a presentation holds, as the writer takes it, and the streams it
// produces for a compound file.

#include "formats/core/ByteWriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fg::formats::ppt {

struct Slide {
    std::u16string title;
    // Paragraphs separated by '\n'; '\v' breaks a line within a paragraph.
    std::u16string body;
};

struct PresentationDocument {
    std::u16string title;
    std::u16string author;
    std::u16string lastAuthor;
    std::u16string company;
    std::u16string application = u"Microsoft PowerPoint";
    // Named in the `Current User` stream; at most 255 characters.
    std::u16string userName;
    std::int32_t revision = 1;
    // FILETIME ticks (100 ns since 1601-01-01 UTC); 0 leaves the time out.
    std::uint64_t created = 0;
    std::uint64_t lastSaved = 0;
    // Total editing time, in the same ticks.
    std::uint64_t editingTime = 0;
    // The font collection; text uses the first font.
    std::vector<std::u16string> fonts{u"Times New Roman", u"Tahoma"};
    std::u16string designName = u"Оформление по умолчанию";
    std::u16string presentationFormat = u"Экран";
    std::vector<Slide> slides;
};

struct NamedStream {
    std::u16string_view name;
    const ByteVector* data;
};

struct PresentationStreams {
    static constexpr std::u16string_view kPowerPointDocument = u"PowerPoint Document";
    static constexpr std::u16string_view kCurrentUser = u"Current User";
    static constexpr std::u16string_view kSummaryInformation = u"\x05SummaryInformation";
    static constexpr std::u16string_view kDocumentSummaryInformation = u"\x05" u"DocumentSummaryInformation";

    ByteVector powerPointDocument;
    ByteVector currentUser;
    ByteVector summaryInformation;
    ByteVector documentSummaryInformation;

    // Every stream with its name, in the order a compound file lists them.
    std::vector<NamedStream> streams() const {
        return {{kCurrentUser, &currentUser},
                {kSummaryInformation, &summaryInformation},
                {kPowerPointDocument, &powerPointDocument},
                {kDocumentSummaryInformation, &documentSummaryInformation}};
    }
};

}  // namespace fg::formats::ppt
