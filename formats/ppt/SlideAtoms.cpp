#include "formats/ppt/SlideAtoms.h"

#include "formats/core/ByteWriter.h"

namespace fg::formats::ppt {
namespace {

constexpr std::size_t kSlideAtomLength = 24;
constexpr std::size_t kSlideShowSlideInfoAtomLength = 16;
constexpr std::size_t kColorStructSize = 4;
constexpr std::uint16_t kSchemeInUse = 1;

}  // namespace

Record SlideAtom::record() const {
    ByteWriter out(kSlideAtomLength);
    out.u32(geom);
    for (std::uint8_t placeholder : rgPlaceholderTypes) out.u8(placeholder);
    out.u32(masterIdRef).u32(notesIdRef).u16(slideFlags).u16(0 /* unused */);
    return Record::atom(RecordType::SlideAtom, std::move(out).finish(), 0, 2);
}

Record SlideShowSlideInfoAtom::record() const {
    ByteWriter out(kSlideShowSlideInfoAtomLength);
    out.i32(slideTime).u32(soundIdRef).u8(effectDirection).u8(effectType).u16(flags).u8(speed);
    out.zeros(3 /* unused */);
    return Record::atom(RecordType::SlideShowSlideInfoAtom, std::move(out).finish());
}

Record ColorSchemeAtom::record() const {
    ByteWriter out(rgSchemeColor.size() * kColorStructSize);
    for (const ColorStruct& color : rgSchemeColor) out.u8(color.red).u8(color.green).u8(color.blue).u8(0);
    return Record::atom(RecordType::ColorSchemeAtom, std::move(out).finish(), kSchemeInUse);
}

}  // namespace fg::formats::ppt
