// Checks the committed loudspeaker picture against what the screen expects
// of it: a 32 x 32 bitmap of 24 bits, its palette of greys and blue-violet
// tints, its white background, and where its parts stand.

#include "AssetFile.h"
#include "formats/core/ByteReader.h"
#include "formats/image/Bmp.h"
#include "formats/image/Dib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

using namespace fg::formats;

namespace {

// The picture's width and height in pixels.
constexpr int side = 32;

// The defaulted comparison lets colours serve as map keys and lets count and colour pairs be
// sorted.
struct Rgb {
    int r, g, b;
    auto operator<=>(const Rgb&) const = default;
};
constexpr Rgb white{255, 255, 255};

// The pixels, top row first, of the bitmap file, which must have the stored
// layout: a bottom-up 24-bit bitmap of 32 x 32 with no colour table.
Result<std::vector<Rgb>> readPicture(Bytes file) {
    ByteReader in(file);
    constexpr auto bm = tag("BM");
    // Checks the two-byte signature that opens every bitmap file.
    FG_CHECK(in.expect(bm, "BM"));
    FG_TRY(std::uint32_t fileSize, in.u32());
    // Skips the two reserved 16-bit fields of the file header.
    FG_CHECK(in.skip(4));
    FG_TRY(std::uint32_t bitsOffset, in.u32());
    FG_TRY(DibLayout layout, readDibLayout(file.subspan(kBitmapFileHeaderSize), side));
    const BITMAPINFOHEADER& h = layout.header;
    // Worked numbers: 32 pixels × 3 bytes give 96-byte rows, already a multiple of 4 and so
    // without padding. That makes 3072 bytes of pixels, which start at 14 + 40 = 54, so the whole
    // file is 54 + 3072 = 3126 bytes.
    if (fileSize != file.size() || bitsOffset != 54 || h.biSize != 40 || h.biWidth != side || h.biHeight != side ||
        h.biPlanes != 1 || h.biBitCount != 24 || h.biCompression != 0 || h.biSizeImage != side * side * 3 ||
        layout.bits.size() != side * side * 3)
        return in.fail("not the 32 x 32, 24-bit, bottom-up layout");
    FG_TRY(Image image, readBmp(file));
    std::vector<Rgb> pixels;
    for (std::uint32_t argb : image.pixels)
        pixels.push_back(Rgb{int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF)});
    return pixels;
}

class LoudspeakerPicture : public testing::Test {
protected:
    // The asserts end the test as soon as the file is missing or does not have the expected
    // layout, so no test body runs on an empty picture.
    void SetUp() override {
        file_ = fg::test::readSoundAsset("loudspeaker.bmp");
        ASSERT_FALSE(file_.empty()) << "loudspeaker.bmp not found under FG_SOURCE_DIR";
        auto pixels = readPicture(file_);
        ASSERT_TRUE(pixels.ok()) << pixels.error().describe();
        pixels_ = *pixels;
        for (const Rgb& p : pixels_) ++counts_[p];
    }

    // Pixels are stored row by row with the top row first, so (col, row) is at row × 32 + col.
    // Both must lie in 0..31.
    Rgb at(int col, int row) const { return pixels_[std::size_t(row * side + col)]; }

    ByteVector file_;
    std::vector<Rgb> pixels_;
    std::map<Rgb, int> counts_;
};

}  // namespace

TEST_F(LoudspeakerPicture, HasItsPaletteOfGreysAndBlueVioletTints) {
    EXPECT_EQ(file_.size(), 3126u);
    EXPECT_EQ(counts_.size(), 328u);
    for (const Rgb& p : pixels_) {
        // Equal red and green with blue at least as high means every colour is a grey or a
        // blue-violet tint.
        ASSERT_EQ(p.r, p.g) << "red and green differ";
        ASSERT_GE(p.b, p.r) << "a tint that is not blue-violet";
    }
    // Since red equals green, comparing red alone finds the darkest colour.
    const Rgb darkest = std::min_element(counts_.begin(), counts_.end(), [](const auto& a, const auto& b) {
                            return a.first.r < b.first.r;
                        })->first;
    EXPECT_EQ(darkest, (Rgb{51, 51, 51}));
    std::vector<std::pair<int, Rgb>> byCount;
    for (const auto& [colour, count] : counts_) byCount.emplace_back(count, colour);
    // Reverse iterators sort in descending order, by count and then by colour, so the commonest
    // colour comes first.
    std::sort(byCount.rbegin(), byCount.rend());
    EXPECT_EQ(byCount[0].second, white);
    EXPECT_EQ(byCount[1].second, (Rgb{204, 204, 204})) << "the cone's light grey comes after the background";
}

TEST_F(LoudspeakerPicture, StandsOnAWhiteBackgroundItFillsToTheEdges) {
    // 343 of the 1024 pixels are background.
    EXPECT_EQ(counts_[white], 343);
    for (int col = 0; col < side; ++col) {
        bool touched = false;
        for (int row = 0; row < side; ++row) touched |= at(col, row) != white;
        EXPECT_TRUE(touched) << "column " << col;
    }
    for (int row = 0; row < side; ++row) {
        bool touched = false;
        for (int col = 0; col < side; ++col) touched |= at(col, row) != white;
        // Every row from 0 to 30 has some drawing, and only the bottom row, 31, is all white.
        EXPECT_EQ(touched, row <= 30) << "row " << row;
    }
}

TEST_F(LoudspeakerPicture, EdgesAreSmoothedWithIntermediateShades) {
    // Pixels of the drawing next to the background: an aliased drawing would
    // show only its parts' own colours there.
    std::map<Rgb, int> edge;
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) {
            if (at(col, row) == white) continue;
            bool besideWhite = false;
            // Only the four direct neighbours count. The bounds check comes before at(), so pixels
            // on the border are never compared with a neighbour outside the picture.
            for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int c = col + dc, r = row + dr;
                besideWhite |= c >= 0 && c < side && r >= 0 && r < side && at(c, r) == white;
            }
            // Counts only shades lighter than the cone's grey of 204, so the drawing's darker
            // parts do not add to the number of edge shades.
            if (besideWhite && at(col, row).r > 204) ++edge[at(col, row)];
        }
    EXPECT_GE(edge.size(), 30u);
}

TEST_F(LoudspeakerPicture, PartsStandWhereTheScreenShowsThem) {
    struct Place {
        const char* part;
        int col, row;
        // Captureless lambdas convert to this plain function pointer, so each part carries its own
        // colour test.
        bool (*fits)(Rgb);
    };
    const Place places[] = {
        {"back outline", 0, 9, [](Rgb p) { return p.b - p.r >= 30 && p.r <= 120; }},
        {"back, white at its top", 3, 4, [](Rgb p) { return p.r >= 240; }},
        {"back, light blue-violet below", 2, 12, [](Rgb p) { return p.b - p.r >= 30 && p.r >= 150; }},
        {"rim at the top", 14, 1, [](Rgb p) { return p.r == p.b && p.r <= 76; }},
        {"rim at the left", 6, 12, [](Rgb p) { return p.r == p.b && p.r <= 76; }},
        {"cone, light at the lower right", 20, 18, [](Rgb p) { return p == Rgb{204, 204, 204}; }},
        {"dust cap highlight", 10, 8, [](Rgb p) { return p.r == p.b && p.r >= 230; }},
        {"crescent at the cap's right", 16, 12, [](Rgb p) { return p.b - p.r >= 25; }},
        {"crescent below the cap", 12, 16, [](Rgb p) { return p.b - p.r >= 25; }},
        {"inner arc, top end", 25, 13, [](Rgb p) { return p.b - p.r >= 30; }},
        {"inner arc, bottom end", 15, 25, [](Rgb p) { return p.b - p.r >= 30; }},
        {"outer arc, top end", 29, 14, [](Rgb p) { return p.b - p.r >= 30; }},
        {"outer arc, bottom end", 16, 28, [](Rgb p) { return p.b - p.r >= 30; }},
        {"background above the arcs", 30, 2, [](Rgb p) { return p == Rgb{255, 255, 255}; }},
        {"background below the back", 2, 26, [](Rgb p) { return p == Rgb{255, 255, 255}; }},
    };
    for (const Place& place : places)
        EXPECT_TRUE(place.fits(at(place.col, place.row)))
            << place.part << " at column " << place.col << ", row " << place.row;
}
