#include "formats/image/Ico.h"

#include "formats/image/Dib.h"
#include "formats/image/WindowsPalette.h"

#include <algorithm>
#include <cstddef>

namespace fg::formats {
namespace {

constexpr std::uint16_t kIconType = 1;
// More entries than any icon has; bounds the work on a hostile directory.
constexpr std::uint16_t kMaxImages = 64;
// The pixels that all images of one file may decode to together: as many
// images as the directory may list, each of the largest icon size (16 MB of
// pixels in all). Entries may all point at one stored image, so the size of
// the file bounds nothing: a file of a few megabytes could otherwise ask for
// gigabytes. The sizes are added up before any image is decoded.
constexpr std::size_t kLargestIconSide = 256;
constexpr std::size_t kMaxFilePixels = std::size_t{kMaxImages} * kLargestIconSide * kLargestIconSide;

// idReserved, idType, idCount.
constexpr std::size_t kCountAt = 4;
static_assert(kCountAt + sizeof(std::uint16_t) == kIconDirSize);
constexpr std::size_t kImageWidthAt = offsetof(BITMAPINFOHEADER, biWidth);
constexpr std::size_t kImageHeightAt = offsetof(BITMAPINFOHEADER, biHeight);

// The fields in stored order; the struct has the stored size and layout.
struct ICONDIRENTRY {
    std::uint8_t bWidth = 0;
    std::uint8_t bHeight = 0;
    std::uint8_t bColorCount = 0;
    std::uint8_t bReserved = 0;
    std::uint16_t wPlanes = 0;
    std::uint16_t wBitCount = 0;
    std::uint32_t dwBytesInRes = 0;
    std::uint32_t dwImageOffset = 0;
};
static_assert(sizeof(ICONDIRENTRY) == kIconDirEntrySize);

Result<ICONDIRENTRY> readEntry(ByteReader& reader) {
    ICONDIRENTRY e;
    FG_TRY(e.bWidth, reader.u8());
    FG_TRY(e.bHeight, reader.u8());
    FG_TRY(e.bColorCount, reader.u8());
    FG_TRY(e.bReserved, reader.u8());
    FG_TRY(e.wPlanes, reader.u16());
    FG_TRY(e.wBitCount, reader.u16());
    FG_TRY(e.dwBytesInRes, reader.u32());
    FG_TRY(e.dwImageOffset, reader.u32());
    return e;
}

// One image of the file with its header and colour table read: what it
// will cost is known before any pixel is decoded.
struct IconImage {
    DibLayout layout;
    int height = 0;        // half the stored height: the colour rows
    std::size_t base = 0;  // where the image starts in the file
    Bytes dib;

    std::size_t pixels() const { return static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(height); }
};

Result<IconImage> readIconLayout(Bytes dib, std::size_t base) {
    ByteReader probe(dib, base);
    FG_CHECK(probe.skip(kImageHeightAt));
    FG_TRY(std::int32_t storedHeight, probe.i32());
    if (storedHeight <= 0 || storedHeight % 2 != 0)
        return Error{"icon image height is not a positive double height", base + kImageHeightAt};
    IconImage icon;
    icon.height = storedHeight / 2;
    icon.base = base;
    icon.dib = dib;
    FG_TRY(icon.layout, readDibLayout(dib, icon.height));
    return icon;
}

Result<Image> decodeIconImage(const IconImage& icon) {
    const int height = icon.height;
    FG_TRY(Image image, decodeDibRows(icon.layout, height));
    // The AND mask follows the colour rows, bottom-up like them.
    const std::size_t maskStride = dibStride(static_cast<std::size_t>(image.width), 1);
    ByteReader mask(icon.layout.bits, icon.base + (icon.dib.size() - icon.layout.bits.size()));
    FG_CHECK(mask.skip(icon.layout.stride * static_cast<std::size_t>(height)));
    for (int stored = 0; stored < height; ++stored) {
        FG_TRY(Bytes row, mask.bytes(maskStride));
        const int y = height - 1 - stored;
        for (int x = 0; x < image.width; ++x) {
            const auto byte = static_cast<unsigned>(row[static_cast<std::size_t>(x) / 8]);
            if (byte & (0x80u >> (x % 8))) image.at(x, y) &= 0x00FFFFFFu;
        }
    }
    return image;
}

}  // namespace

bool looksLikeIco(Bytes file) {
    ByteReader reader(file);
    auto reserved = reader.u16();
    auto type = reader.u16();
    auto count = reader.u16();
    return reserved.ok() && *reserved == 0 && type.ok() && *type == kIconType && count.ok() && *count > 0;
}

Result<std::vector<Image>> readIco(Bytes file) {
    ByteReader reader(file);
    FG_TRY(std::uint16_t reserved, reader.u16());
    FG_TRY(std::uint16_t type, reader.u16());
    FG_TRY(std::uint16_t count, reader.u16());
    if (reserved != 0 || type != kIconType) return Error{"not an icon file", 0};  // the directory's start
    if (count == 0 || count > kMaxImages) return Error{"icon image count out of range", kCountAt};
    // Every image's size first, so that a file asking for too much is
    // refused before any pixel is decoded.
    std::vector<IconImage> icons;
    std::size_t pixels = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        FG_TRY(ICONDIRENTRY entry, readEntry(reader));
        ByteReader whole(file);
        FG_CHECK(whole.seek(entry.dwImageOffset));
        FG_TRY(Bytes dib, whole.bytes(entry.dwBytesInRes));
        FG_TRY(IconImage icon, readIconLayout(dib, entry.dwImageOffset));
        pixels += icon.pixels();
        if (pixels > kMaxFilePixels)
            return Error{"icon images larger in all than an icon file holds", entry.dwImageOffset + kImageWidthAt};
        icons.push_back(icon);
    }
    std::vector<Image> images;
    for (const IconImage& icon : icons) {
        FG_TRY(Image image, decodeIconImage(icon));
        images.push_back(std::move(image));
    }
    return images;
}

Made<ByteVector> writeIco(const std::vector<Image>& images) {
    if (images.empty() || images.size() > kMaxImages) return Message("an icon file holds 1 to 64 images");
    std::vector<ByteVector> dibs;
    for (const Image& image : images) {
        constexpr int kSide = static_cast<int>(kLargestIconSide);
        if (image.width > kSide || image.height > kSide) return Message("icon images are at most 256 pixels");
        FG_TRY(ByteVector dib, writeIconDib(image, 4, kWindowsPalette16));
        dibs.push_back(std::move(dib));
    }
    std::size_t total = kIconDirSize + kIconDirEntrySize * images.size();
    for (const ByteVector& dib : dibs) total += dib.size();

    ByteWriter out(total);
    out.u16(0)                                         // idReserved
        .u16(kIconType)                                // idType
        .u16(static_cast<std::uint16_t>(images.size()));  // idCount
    std::size_t offset = kIconDirSize + kIconDirEntrySize * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.u8(static_cast<std::uint8_t>(images[i].width))   // bWidth (0 means 256)
            .u8(static_cast<std::uint8_t>(images[i].height))  // bHeight
            .u8(static_cast<std::uint8_t>(kWindowsPalette16.size()))  // bColorCount
            .u8(0)                                             // bReserved
            .u16(1)                                            // wPlanes
            .u16(4)                                            // wBitCount
            .u32(static_cast<std::uint32_t>(dibs[i].size()))   // dwBytesInRes
            .u32(static_cast<std::uint32_t>(offset));          // dwImageOffset
        offset += dibs[i].size();
    }
    for (const ByteVector& dib : dibs) out.bytes(dib);
    return std::move(out).finish();
}

}  // namespace fg::formats
