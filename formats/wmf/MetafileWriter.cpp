/*
 * Collects each record's function and word-padded parameters in order, and tracks which
 * object-table slots are live so that creation calls can return the index playback will assign.
 * Bad input data is not thrown: the first problem is stored as a refusal, the builder keeps
 * accepting calls, and only finish reports it. A polygon corner count out of range is the one
 * exception and throws at once. finish can be called once, on an rvalue: it appends META_EOF, sums
 * the record sizes in words for the header, and writes header and records into one buffer of
 * exactly that size.
 */
#include "formats/wmf/MetafileWriter.h"

#include <algorithm>
#include <limits>

namespace fg::formats::wmf {
namespace {

// Used only for the optional ExtTextOut rectangle, which keeps the left, top, right, bottom order.
ByteWriter& writeRect(ByteWriter& out, Rect16 rect) {
    return out.i16(rect.left).i16(rect.top).i16(rect.right).i16(rect.bottom);
}

// The stretch records store the source and destination from the last
// coordinate to the first.
ByteWriter& writeAreas(ByteWriter& out, Area16 source, Area16 destination) {
    return out.i16(source.height).i16(source.width).i16(source.y).i16(source.x)
        .i16(destination.height).i16(destination.width).i16(destination.y).i16(destination.x);
}

}  // namespace

void MetafileWriter::refuse(std::string what) {
    // Only the first refusal is kept, so later ones cannot hide the cause that finish reports.
    if (!fault_) fault_ = Message(std::move(what));
}

std::int16_t MetafileWriter::textLength(std::string_view text) {
    // The count field is a signed 16-bit word. A longer text is refused and 0 is returned; the
    // caller still writes the bytes, since finish will fail anyway.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        refuse("a text of more than 32,767 bytes");
        return 0;
    }
    return static_cast<std::int16_t>(text.size());
}

MetafileWriter& MetafileWriter::record(RecordType function, ByteVector parameters) {
    // Record sizes are counted in 16-bit words and finish divides the byte length by two, so an
    // odd length gets one zero byte: 5 bytes become 6, or 3 words.
    if (parameters.size() % 2 != 0) parameters.push_back(std::byte{0});
    records_.push_back({function, std::move(parameters)});
    return *this;
}

MetafileWriter& MetafileWriter::setMapMode(std::uint16_t mode) {
    return record(META_SETMAPMODE, ByteWriter().u16(mode).buffer());
}

MetafileWriter& MetafileWriter::setWindowOrg(std::int16_t x, std::int16_t y) {
    // Lone coordinate pairs are stored y first, then x.
    return record(META_SETWINDOWORG, ByteWriter().i16(y).i16(x).buffer());
}

MetafileWriter& MetafileWriter::setWindowExt(std::int16_t width, std::int16_t height) {
    return record(META_SETWINDOWEXT, ByteWriter().i16(height).i16(width).buffer());
}

MetafileWriter& MetafileWriter::setTextColor(std::uint32_t colorRef) {
    return record(META_SETTEXTCOLOR, ByteWriter().u32(colorRef).buffer());
}

MetafileWriter& MetafileWriter::setBkColor(std::uint32_t colorRef) {
    return record(META_SETBKCOLOR, ByteWriter().u32(colorRef).buffer());
}

MetafileWriter& MetafileWriter::setBkMode(std::uint16_t mode) {
    return record(META_SETBKMODE, ByteWriter().u16(mode).u16(0).buffer());
}

MetafileWriter& MetafileWriter::setTextAlign(std::uint16_t align) {
    return record(META_SETTEXTALIGN, ByteWriter().u16(align).u16(0).buffer());
}

MetafileWriter& MetafileWriter::moveTo(std::int16_t x, std::int16_t y) {
    return record(META_MOVETO, ByteWriter().i16(y).i16(x).buffer());
}

std::uint16_t MetafileWriter::takeSlot() {
    // The lowest free slot wins. With slots true, false, true the result is 1. With none free, the
    // table grows and the new last index is returned. Example: a pen gets 0, a brush 1, deleting 0
    // frees it, and a following font gets 0 again.
    auto free = std::find(slots_.begin(), slots_.end(), false);
    if (free != slots_.end()) {
        *free = true;
        return static_cast<std::uint16_t>(free - slots_.begin());
    }
    slots_.push_back(true);
    return static_cast<std::uint16_t>(slots_.size() - 1);
}

std::uint16_t MetafileWriter::createPenIndirect(std::uint16_t style, std::int16_t width, std::uint32_t colorRef) {
    record(META_CREATEPENINDIRECT, ByteWriter()
                                       .u16(style)  // PenStyle
                                       .i16(width)  // Width.x
                                       .i16(0)      // Width.y (unused)
                                       .u32(colorRef)
                                       .buffer());
    return takeSlot();
}

std::uint16_t MetafileWriter::createBrushIndirect(std::uint16_t style, std::uint32_t colorRef, std::uint16_t hatch) {
    record(META_CREATEBRUSHINDIRECT, ByteWriter().u16(style).u32(colorRef).u16(hatch).buffer());
    return takeSlot();
}

std::uint16_t MetafileWriter::createFontIndirect(const LogFont& font) {
    // The name and its terminating NUL must fit in 32 bytes. A slot is still taken, so the indices
    // the caller holds keep matching later creations, although finish will fail.
    if (font.faceName.size() >= LF_FACESIZE) {
        refuse("font face name " + font.faceName + " longer than 31 bytes");
        return takeSlot();
    }
    ByteWriter out(kFontFixedSize + LF_FACESIZE);
    out.i16(font.height)
        .i16(font.width)
        .i16(font.escapement)
        .i16(font.orientation)
        .i16(font.weight)
        .u8(font.italic)
        .u8(font.underline)
        .u8(font.strikeOut)
        .u8(font.charSet)
        .u8(font.outPrecision)
        .u8(font.clipPrecision)
        .u8(font.quality)
        .u8(font.pitchAndFamily)
        .text(font.faceName)
        .zeros(LF_FACESIZE - font.faceName.size());
    // The 18 fixed bytes plus 32 name bytes give 50 parameter bytes.
    record(META_CREATEFONTINDIRECT, std::move(out).finish());
    return takeSlot();
}

MetafileWriter& MetafileWriter::selectObject(std::uint16_t index) {
    return record(META_SELECTOBJECT, ByteWriter().u16(index).buffer());
}

MetafileWriter& MetafileWriter::deleteObject(std::uint16_t index) {
    // Deleting a slot that was never created, or is already free, is refused and writes no record.
    // Otherwise the slot is freed for the next creation.
    if (index >= slots_.size() || !slots_[index]) {
        refuse("deleting object " + std::to_string(index) + ", which does not exist");
        return *this;
    }
    slots_[index] = false;
    return record(META_DELETEOBJECT, ByteWriter().u16(index).buffer());
}

MetafileWriter& MetafileWriter::rectangle(Rect16 rect) {
    // Unlike writeRect, this record stores the coordinates in reverse order: bottom, right, top,
    // left.
    return record(META_RECTANGLE, ByteWriter().i16(rect.bottom).i16(rect.right).i16(rect.top).i16(rect.left).buffer());
}

MetafileWriter& MetafileWriter::polygon(std::span<const Point16> corners) {
    // Unlike other bad input, a wrong corner count throws here instead of being refused.
    if (corners.size() < 3 || corners.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw std::logic_error("a polygon needs 3 to 32767 corners");
    // A count word plus four bytes per corner, so three corners take 14 bytes. Corners, unlike
    // lone coordinate pairs, are written x before y.
    ByteWriter out(2 + corners.size() * 4);
    out.i16(static_cast<std::int16_t>(corners.size()));  // NumberOfPoints
    for (Point16 corner : corners) out.i16(corner.x).i16(corner.y);
    return record(META_POLYGON, std::move(out).finish());
}

MetafileWriter& MetafileWriter::textOut(std::int16_t x, std::int16_t y, std::string_view text) {
    ByteWriter out;
    // The count comes first, then the text bytes padded to a whole word, then the position. A
    // 3-byte text takes 4 bytes.
    out.i16(textLength(text)).text(text).padTo(2).i16(y).i16(x);
    return record(META_TEXTOUT, out.buffer());
}

MetafileWriter& MetafileWriter::extTextOut(std::int16_t x, std::int16_t y, std::uint16_t options,
                                           std::optional<Rect16> rect, std::string_view text,
                                           std::span<const std::int16_t> dx) {
    // An empty dx means no spacing array. Otherwise dx needs exactly one entry per byte of text.
    // The record is written either way.
    if (!dx.empty() && dx.size() != text.size()) refuse("not one spacing value per character of a text");
    ByteWriter out;
    out.i16(y).i16(x).i16(textLength(text)).u16(options);
    if (rect) writeRect(out, *rect);
    out.text(text).padTo(2);
    for (std::int16_t advance : dx) out.i16(advance);
    return record(META_EXTTEXTOUT, out.buffer());
}

MetafileWriter& MetafileWriter::dibStretchBlt(std::uint32_t rasterOperation, Area16 source, Area16 destination, Bytes dib) {
    ByteWriter out;
    out.u32(rasterOperation);
    writeAreas(out, source, destination).bytes(dib);
    return record(META_DIBSTRETCHBLT, out.buffer());
}

MetafileWriter& MetafileWriter::stretchDib(std::uint32_t rasterOperation, Area16 source, Area16 destination, Bytes dib) {
    ByteWriter out;
    // Only this record carries a ColorUsage word between the raster operation and the areas;
    // dibStretchBlt goes straight to the areas.
    out.u32(rasterOperation).u16(DIB_RGB_COLORS);
    writeAreas(out, source, destination).bytes(dib);
    return record(META_STRETCHDIB, out.buffer());
}

MetafileWriter& MetafileWriter::escape(std::uint16_t function, Bytes data) {
    // The byte count is stored in a 16-bit field.
    if (data.size() > std::numeric_limits<std::uint16_t>::max()) {
        refuse("escape data of more than 65,535 bytes");
        return *this;
    }
    return record(META_ESCAPE, ByteWriter().u16(function).u16(static_cast<std::uint16_t>(data.size())).bytes(data).buffer());
}

Made<ByteVector> MetafileWriter::finish() && {
    if (fault_) return *fault_;
    // NumberOfObjects is the table size. Freed slots are reused before the table grows, so this is
    // the largest number of objects ever live at once, and it must fit in 16 bits.
    if (slots_.size() > std::numeric_limits<std::uint16_t>::max()) return Message("more than 65,535 objects");
    record(META_EOF, {});
    // Trace: the header is 9 words, one SETMAPMODE of 2 parameter bytes is 3 + 1 = 4 words, and
    // META_EOF is 3 words. Size is therefore 16 words, the buffer 32 bytes, and MaxRecord 4.
    std::uint64_t totalWords = kHeaderWords;
    std::uint64_t largest = 0;
    for (const Record& r : records_) {
        const std::uint64_t words = kRecordHeaderWords + r.parameters.size() / 2;
        totalWords += words;
        largest = std::max(largest, words);
    }
    // Size is a 32-bit word count. The sum is kept in 64 bits so that this check cannot overflow
    // itself.
    if (totalWords > std::numeric_limits<std::uint32_t>::max()) return Message("a metafile of more than 4 G words");
    ByteWriter out(std::size_t{totalWords} * 2);
    out.u16(MEMORYMETAFILE)                              // Type
        .u16(kHeaderWords)                               // HeaderSize
        .u16(METAVERSION300)                             // Version
        .u32(static_cast<std::uint32_t>(totalWords))     // Size
        .u16(static_cast<std::uint16_t>(slots_.size()))  // NumberOfObjects
        .u32(static_cast<std::uint32_t>(largest))        // MaxRecord
        .u16(0);                                         // NumberOfMembers
    for (const Record& r : records_) {
        out.u32(static_cast<std::uint32_t>(kRecordHeaderWords + r.parameters.size() / 2))  // RecordSize
            .u16(r.function)                                                                // RecordFunction
            .bytes(r.parameters);
    }
    return std::move(out).finish();
}

}  // namespace fg::formats::wmf
