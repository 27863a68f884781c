#pragma once
// Small presentations built record by record for the reader's and the show
// simulator's tests: slides with their show settings, shapes with fills,
// texts, click actions and clips, the external objects, one picture slot
// and the document summary with its hyperlink list. Only what those tests
// need; the records follow the layout the presentation writer uses.

#include "formats/core/ByteWriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fg::testing {

struct FixtureAction {
    enum class Kind { Jump, Link, Media };
    Kind kind = Kind::Jump;
    std::uint8_t jump = 0;           // Jump: 1 next, 3 first, ...
    std::size_t link = 0;            // Link: index into FixtureDocument::links
    std::uint8_t hyperlinkType = 7;  // Link: 7 slide, 8 web address
};

struct FixtureShape {
    enum class Fill { Filled, Unfilled, HitTestedUnfilled };
    std::uint16_t shapeType = 1;  // rectangle
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
    Fill fill = Fill::Filled;
    std::u16string text;
    std::optional<FixtureAction> action;
    std::optional<std::size_t> clip;  // index into FixtureDocument::clips
    bool clipStartsWithSlide = false;
    std::optional<std::uint32_t> picture;  // pib, from 1
};

struct FixtureSlide {
    bool hidden = false;
    bool autoAdvance = false;
    std::int32_t milliseconds = 0;
    std::vector<FixtureShape> shapes;
};

struct FixtureLink {
    // The hyperlink record's strings: location (instance 3) for a slide,
    // target (instance 1) for a web address.
    std::u16string recordLocation;
    std::u16string recordTarget;
    // The document summary's entry.
    std::u16string address;
    std::u16string location;
};

struct FixtureClip {
    std::u16string path;
    bool loop = false;
};

// An embedded document: its storage persist object holds the size and
// these bytes, as a compressed storage would.
struct FixtureEmbed {
    std::uint32_t expandedSize = 0;
    formats::ByteVector compressed;
};

struct FixtureDocument {
    std::vector<FixtureSlide> slides;
    std::vector<FixtureLink> links;
    std::vector<FixtureClip> clips;
    std::vector<FixtureEmbed> embeds;
    bool withPicture = false;
    bool withHyperlinkList = true;
};

struct FixtureStreams {
    formats::ByteVector document;
    formats::ByteVector currentUser;
    formats::ByteVector pictures;
    formats::ByteVector documentSummary;

    // The streams in a compound file.
    formats::ByteVector compoundFile() const;
};

// Slide ids count from 256 in slide order; hyperlink ids from 1, then clip
// ids, then embedded objects' ids, in list order. Persist ids: 1 the
// document, 2 the master, then the slides, then the embedded storages.
inline constexpr std::uint32_t kFixtureFirstSlideId = 256;

FixtureStreams buildFixture(const FixtureDocument& document);

// A full-slide shape, and a shape at a rectangle.
FixtureShape fullSlideShape(FixtureShape::Fill fill, std::optional<FixtureAction> action = {});
FixtureShape boxShape(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                      std::u16string text, std::optional<FixtureAction> action = {});

FixtureAction jumpTo(std::uint8_t jump);
FixtureAction linkTo(std::size_t link, std::uint8_t hyperlinkType = 7);
FixtureAction playMedia();

// A slide link: the summary location "id,number,Слайд number"; the record
// keeps the same string.
FixtureLink slideLink(std::uint32_t slideId, std::size_t statedNumber);
FixtureLink webLink(std::u16string address);

}  // namespace fg::testing
