/*
 * Parses and builds the \1CompObj stream: three header words, the class id, the user type, the
 * clipboard format and the ProgID, optionally followed by a marker and their Unicode forms. read
 * returns without the Unicode part, and without error, when fewer than four bytes remain or the
 * marker differs. write computes the total size from the same size helpers whose matching writers
 * it then calls.
 */
#include "formats/ole/CompObjStream.h"

#include "formats/core/Cp1251.h"
#include "formats/ole/LengthPrefixedString.h"

namespace fg::formats::ole {

Result<CompObjStream> CompObjStream::read(Bytes stream) {
    ByteReader reader(stream);
    CompObjStream out;
    FG_TRY(std::uint32_t reserved1, reader.u32());
    FG_TRY(std::uint32_t version, reader.u32());
    FG_TRY(std::uint32_t marker, reader.u32());
    (void)reserved1;
    (void)version;
    (void)marker;
    FG_TRY(out.clsid, cfb::ClassId::read(reader));
    FG_TRY(std::string userType, readLengthPrefixedAnsiString(reader));
    // The stored user type is Windows-1251 bytes; it is widened here so that write can encode it
    // again, while progId stays as raw bytes.
    out.userType = decodeCp1251(asBytes(userType));
    FG_TRY(out.clipboardFormat, ClipboardFormat::readAnsi(reader));
    FG_TRY(out.progId, readLengthPrefixedAnsiString(reader));
    // The member defaults to an empty Unicode part, so it is cleared first; otherwise a stream
    // without the marker would read back as having one.
    out.unicode.reset();
    if (reader.remaining() < 4) return out;
    FG_TRY(std::uint32_t unicodeMarker, reader.u32());
    if (unicodeMarker != kUnicodeMarker) return out;
    UnicodePart unicode;
    FG_TRY(unicode.userType, readLengthPrefixedUnicodeString(reader));
    FG_TRY(unicode.clipboardFormat, ClipboardFormat::readUnicode(reader));
    FG_TRY(unicode.progId, readLengthPrefixedUnicodeString(reader));
    out.unicode = std::move(unicode);
    return out;
}

Made<ByteVector> CompObjStream::write() const {
    FG_TRY(std::string userTypeBytes, encodeCp1251(userType));
    // For example an empty user type, a standard format, an empty ProgID and no Unicode part give
    // 12 + the class id size + 4 + 8 + 4 bytes.
    std::size_t size = kHeaderSize + cfb::ClassId::kWireSize + lengthPrefixedAnsiStringSize(userTypeBytes) +
                       clipboardFormat.ansiSize() + lengthPrefixedAnsiStringSize(progId);
    if (unicode)
        size += kUnicodeMarkerSize + lengthPrefixedUnicodeStringSize(unicode->userType) + unicode->clipboardFormat.unicodeSize() +
                lengthPrefixedUnicodeStringSize(unicode->progId);
    ByteWriter writer(size);
    writer.u32(kReserved1).u32(kVersion).u32(kClassMarker);
    clsid.write(writer);
    writeLengthPrefixedAnsiString(writer, userTypeBytes);
    clipboardFormat.writeAnsi(writer);
    writeLengthPrefixedAnsiString(writer, progId);
    if (unicode) {
        writer.u32(kUnicodeMarker);
        writeLengthPrefixedUnicodeString(writer, unicode->userType);
        unicode->clipboardFormat.writeUnicode(writer);
        writeLengthPrefixedUnicodeString(writer, unicode->progId);
    }
    return std::move(writer).finish();
}

}  // namespace fg::formats::ole
