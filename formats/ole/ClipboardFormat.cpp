/*
 * Reads and writes the clipboard-format field of OLE streams in its 8-bit and UTF-16 forms. The
 * first 32-bit word picks the kind: 0 means no format, either marker means a standard format
 * number follows, and any other value is the length of a NUL-terminated name read by the
 * LengthPrefixedString helpers. The size methods give the byte count that the matching write
 * method produces, so a caller can size its buffer before writing.
 */
#include "formats/ole/ClipboardFormat.h"

#include "formats/ole/LengthPrefixedString.h"

namespace fg::formats::ole {
namespace {

// Either marker says that a standard format number follows.
constexpr std::uint32_t kStandardMarker = 0xFFFFFFFF;
constexpr std::uint32_t kStandardMarkerAlternative = 0xFFFFFFFE;

}  // namespace

Result<ClipboardFormat> ClipboardFormat::readAnsi(ByteReader& reader) {
    FG_TRY(std::uint32_t markerOrLength, reader.u32());
    if (markerOrLength == 0) return none();
    // Both markers are read the same way, but the write methods always emit kStandardMarker, so a
    // field stored with 0xFFFFFFFE is rewritten with 0xFFFFFFFF.
    if (markerOrLength == kStandardMarker || markerOrLength == kStandardMarkerAlternative) {
        FG_TRY(std::uint32_t format, reader.u32());
        return standardFormat(format);
    }
    FG_TRY(std::string name, readAnsiCharacters(reader, markerOrLength));
    return named(std::move(name));
}

Result<ClipboardFormat> ClipboardFormat::readUnicode(ByteReader& reader) {
    FG_TRY(std::uint32_t markerOrLength, reader.u32());
    if (markerOrLength == 0) return none();
    if (markerOrLength == kStandardMarker || markerOrLength == kStandardMarkerAlternative) {
        FG_TRY(std::uint32_t format, reader.u32());
        return standardFormat(format);
    }
    // The Unicode form fills unicodeName and leaves name empty, so with the defaulted equality
    // this never equals a result of named() with the same text.
    ClipboardFormat format{Kind::Named, 0, {}, {}};
    FG_TRY(format.unicodeName, readUnicodeCharacters(reader, markerOrLength));
    return format;
}

void ClipboardFormat::writeAnsi(ByteWriter& writer) const {
    switch (kind) {
        case Kind::None: writer.u32(0); break;
        case Kind::Standard: writer.u32(kStandardMarker).u32(standard); break;
        case Kind::Named: writeLengthPrefixedAnsiString(writer, name); break;
    }
}

void ClipboardFormat::writeUnicode(ByteWriter& writer) const {
    switch (kind) {
        case Kind::None: writer.u32(0); break;
        case Kind::Standard: writer.u32(kStandardMarker).u32(standard); break;
        case Kind::Named: writeLengthPrefixedUnicodeString(writer, unicodeName); break;
    }
}

std::size_t ClipboardFormat::ansiSize() const {
    switch (kind) {
        // None is only the zero word; Standard is the marker plus the number, 4 + 4 bytes.
        case Kind::None: return 4;
        case Kind::Standard: return 8;
        case Kind::Named: return lengthPrefixedAnsiStringSize(name);
    }
    return 0;
}

std::size_t ClipboardFormat::unicodeSize() const {
    switch (kind) {
        case Kind::None: return 4;
        case Kind::Standard: return 8;
        case Kind::Named: return lengthPrefixedUnicodeStringSize(unicodeName);
    }
    return 0;
}

}  // namespace fg::formats::ole
