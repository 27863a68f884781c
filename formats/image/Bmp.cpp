#include "formats/image/Bmp.h"

#include "formats/image/Dib.h"

namespace fg::formats {
namespace {

constexpr auto kSignature = tag("BM");

}  // namespace

bool looksLikeBmp(Bytes file) {
    return file.size() >= kBitmapFileHeaderSize + kBitmapInfoHeaderSize &&
           std::equal(kSignature.begin(), kSignature.end(), file.begin());
}

Result<Image> readBmp(Bytes file) {
    ByteReader reader(file);
    FG_CHECK(reader.expect(kSignature, "bitmap file signature"));
    FG_TRY(std::uint32_t fileSize, reader.u32());
    FG_CHECK(reader.skip(4));  // bfReserved1, bfReserved2
    FG_TRY(std::uint32_t bitsOffset, reader.u32());
    (void)fileSize;  // files in the wild often get it wrong; the DIB's own layout decides
    FG_TRY(Bytes dib, reader.bytes(reader.remaining()));
    FG_TRY(DibLayout layout, readDibLayout(dib, 1));
    // The bits start where bfOffBits says, which may leave a gap after the
    // colour table.
    const std::size_t tableEnd = kBitmapFileHeaderSize + (dib.size() - layout.bits.size());
    if (bitsOffset < tableEnd || bitsOffset > file.size())
        return Error{"bitmap bits offset outside the file", kBitsOffsetAt};
    layout.bits = file.subspan(bitsOffset);
    return decodeDibRows(layout, layout.storedHeight);
}

Made<ByteVector> writeBmp(const Image& image) {
    FG_TRY(ByteVector dib, writeDib(image, 24));
    const std::size_t fileSize = kBitmapFileHeaderSize + dib.size();
    ByteWriter out(fileSize);
    out.bytes(kSignature)                                             // bfType
        .u32(static_cast<std::uint32_t>(fileSize))                    // bfSize
        .u16(0)                                                       // bfReserved1
        .u16(0)                                                       // bfReserved2
        .u32(static_cast<std::uint32_t>(kBitmapFileHeaderSize + kBitmapInfoHeaderSize))  // bfOffBits
        .bytes(dib);
    return std::move(out).finish();
}

}  // namespace fg::formats
