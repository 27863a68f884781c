// The PNG chunk walk and the GIF that a PNG carries in its "msOG" chunk.
// The PNGs come from Qt's encoder, so the walk is checked against files we
// did not write; chunks we add must leave the PNG readable by Qt.

#include "formats/gif/GifInPng.h"
#include "formats/gif/PngChunks.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fg::formats {
namespace {

// IEND carries no data: a 4-byte length, a 4-byte type and a 4-byte CRC make 12 bytes, and it is
// the last chunk.
constexpr std::size_t iendSize = 12;

// The chunk walk is tested on Qt's own encoding of a small solid-colour image, not on ours.
ByteVector qtPng() {
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const auto* data = reinterpret_cast<const std::byte*>(bytes.constData());
    return ByteVector(data, data + bytes.size());
}

// The PNG with chunks added before its IEND.
ByteVector withChunks(const std::vector<std::pair<std::string, ByteVector>>& chunks) {
    const ByteVector png = qtPng();
    ByteWriter out;
    // Splitting off the last 12 bytes relies on IEND being last and empty; the added chunks go
    // just before it.
    out.bytes(Bytes(png).first(png.size() - iendSize));
    for (const auto& [type, data] : chunks) appendPngChunk(out, type, data);
    out.bytes(Bytes(png).last(iendSize));
    return std::move(out).finish();
}

// The payload is compared byte for byte and never decoded here, so a signature followed by text
// serves.
const ByteVector gif = [] {
    ByteVector g;
    for (char c : std::string("GIF89a and the rest")) g.push_back(static_cast<std::byte>(c));
    return g;
}();

TEST(PngChunks, WalksAPngOfAnotherEncoder) {
    auto chunks = readPngChunks(qtPng());
    ASSERT_TRUE(chunks.ok()) << chunks.error().describe();
    // There must be at least IHDR, image data and IEND, and IHDR's data is 13 bytes.
    ASSERT_GE(chunks->size(), 3u);
    EXPECT_EQ(chunks->front().type, "IHDR");
    EXPECT_EQ(chunks->front().data.size(), 13u);
    EXPECT_EQ(chunks->back().type, "IEND");
}

TEST(PngChunks, FindsTheCarriedGifAndQtStillReadsThePng) {
    const ByteVector png = withChunks({{"msOG", officeGifChunkData(gif)}});
    auto carried = readOfficeGif(png);
    ASSERT_TRUE(carried.ok()) << carried.error().describe();
    EXPECT_TRUE(std::equal(carried->begin(), carried->end(), gif.begin(), gif.end()));
    QImage image;
    // Qt must still decode the PNG with the extra chunk, and the pixel colour shows the image data
    // is unchanged.
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
    EXPECT_EQ(image.pixel(3, 2), qRgb(10, 200, 30));
}

TEST(PngChunks, RefusesDamagedFiles) {
    struct Case {
        std::string name;
        std::function<ByteVector()> make;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a wrong signature",
         [] {
             ByteVector p = qtPng();
             p[1] = std::byte{'p'};
             return p;
         },
         "expected PNG signature"},
        {"a flipped bit in IHDR",
         [] {
             ByteVector p = qtPng();
             // Byte 16 is IHDR's first data byte, after 8 signature bytes, 4 length bytes and 4
             // type bytes; the CRC must catch the flipped bit.
             p[8 + 8] ^= std::byte{1};
             return p;
         },
         "CRC mismatch in chunk IHDR"},
        {"a length past the end",
         [] {
             ByteVector p = qtPng();
             // Byte 8 is the top byte of IHDR's big-endian length; 0x7F puts the length past the
             // file's end but keeps it below 2^31.
             p[8] = std::byte{0x7F};
             return p;
         },
         ""},
        {"a length beyond 2^31 - 1",
         [] {
             ByteVector p = qtPng();
             // 0x80 sets bit 31, which a PNG chunk length may not use.
             p[8] = std::byte{0x80};
             return p;
         },
         "chunk length beyond 2^31 - 1"},
        {"no IEND",
         [] {
             ByteVector p = qtPng();
             p.resize(p.size() - iendSize);
             return p;
         },
         ""},
        {"bytes after IEND",
         [] {
             ByteVector p = qtPng();
             p.push_back(std::byte{0});
             return p;
         },
         "bytes after IEND"},
        {"a chunk type with a digit", [] { return withChunks({{"ms0G", {}}}); }, "chunk type of other than four letters"},
        {"no msOG chunk", [] { return qtPng(); }, "no msOG chunk"},
        {"two msOG chunks",
         [] { return withChunks({{"msOG", officeGifChunkData(gif)}, {"msOG", officeGifChunkData(gif)}}); },
         "second msOG chunk"},
        {"an msOG chunk without its prefix", [] { return withChunks({{"msOG", gif}}); },
         "msOG chunk without its MSOFFICE9.0 prefix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto carried = readOfficeGif(c.make());
        ASSERT_FALSE(carried.ok());
        // An empty expected message is a prefix of every message, so those cases check only that
        // reading fails.
        EXPECT_EQ(carried.error().what.substr(0, c.error.size()), c.error);
    }
}

}  // namespace
}  // namespace fg::formats
