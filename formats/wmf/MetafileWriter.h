#pragma once
// Builds a Windows metafile record by record. Parameters are kept per
// record; `finish` computes the header (total size in words, largest record,
// object-table size), appends META_EOF and writes everything into a buffer of
// exactly that size. A record that cannot be written (a text too long, an
// object deleted that does not exist) is refused: `finish` then fails with
// the first such message.

#include "formats/core/ByteWriter.h"
#include "formats/wmf/WmfConstants.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fg::formats::wmf {

// A rectangle as the metafile stores one: left, top, right, bottom.
struct Rect16 {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
};

// A point of a polygon.
struct Point16 {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// A bitmap area for the stretch records: corner and size.
struct Area16 {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

// The Font object of META_CREATEFONTINDIRECT.
struct LogFont {
    std::int16_t height = 0;  // negative: character (em) height; positive: cell height
    std::int16_t width = 0;
    std::int16_t escapement = 0;
    std::int16_t orientation = 0;
    std::int16_t weight = 400;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = DEFAULT_CHARSET;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName;  // at most 31 bytes; stored NUL-padded in 32
};

class MetafileWriter {
public:
    MetafileWriter& setMapMode(std::uint16_t mode);
    MetafileWriter& setWindowOrg(std::int16_t x, std::int16_t y);
    MetafileWriter& setWindowExt(std::int16_t width, std::int16_t height);
    MetafileWriter& setTextColor(std::uint32_t colorRef);
    MetafileWriter& setBkColor(std::uint32_t colorRef);
    // The mode and text alignment are written as 32-bit values (the upper
    // word reserved), as the system's own metafiles store them.
    MetafileWriter& setBkMode(std::uint16_t mode);
    MetafileWriter& setTextAlign(std::uint16_t align);
    MetafileWriter& moveTo(std::int16_t x, std::int16_t y);

    // Each creation takes the lowest free slot of the object table and
    // returns its index, as playback assigns them.
    std::uint16_t createPenIndirect(std::uint16_t style, std::int16_t width, std::uint32_t colorRef);
    std::uint16_t createBrushIndirect(std::uint16_t style, std::uint32_t colorRef, std::uint16_t hatch = 0);
    std::uint16_t createFontIndirect(const LogFont& font);
    MetafileWriter& selectObject(std::uint16_t index);
    MetafileWriter& deleteObject(std::uint16_t index);

    MetafileWriter& rectangle(Rect16 rect);
    // A closed polygon of at least three corners.
    MetafileWriter& polygon(std::span<const Point16> corners);
    // Texts are bytes in the code page of the selected font's character set.
    MetafileWriter& textOut(std::int16_t x, std::int16_t y, std::string_view text);
    MetafileWriter& extTextOut(std::int16_t x, std::int16_t y, std::uint16_t options, std::optional<Rect16> rect,
                               std::string_view text, std::span<const std::int16_t> dx = {});
    MetafileWriter& dibStretchBlt(std::uint32_t rasterOperation, Area16 source, Area16 destination, Bytes dib);
    MetafileWriter& stretchDib(std::uint32_t rasterOperation, Area16 source, Area16 destination, Bytes dib);
    MetafileWriter& escape(std::uint16_t function, Bytes data);

    // Any record, its parameters padded to whole words.
    MetafileWriter& record(RecordType function, ByteVector parameters);

    // The metafile: header, records, META_EOF.
    Made<ByteVector> finish() &&;

private:
    struct Record {
        RecordType function;
        ByteVector parameters;
    };

    std::uint16_t takeSlot();
    void refuse(std::string what);
    std::int16_t textLength(std::string_view text);

    std::vector<Record> records_;
    std::vector<bool> slots_;  // the object table; true where an object lives
    std::optional<Message> fault_;
};

}  // namespace fg::formats::wmf
