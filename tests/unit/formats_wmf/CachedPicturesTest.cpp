/*
 * Tests two metafile builders: one draws a 32 by 32 icon above a caption, the other stretches an
 * image over the whole window. Each result is checked in two ways. First, its record list is read
 * with functions and its header fields with headerField32. Then it is played onto a
 * RecordingCanvas, and the drawing calls that result are checked.
 */
#include "formats/wmf/CachedPictures.h"
#include "formats/wmf/MetafilePlayer.h"
#include "formats/wmf/WmfConstants.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::formats::wmf;
using fg::formats::wmf::testing::RecordingCanvas;

namespace {

// Two corner pixels differ from the rest, so a flipped or shifted copy would not compare equal.
Image sampleIcon() {
    Image icon(32, 32, 0xFFFFFF00);
    icon.at(0, 0) = 0xFF000000;
    icon.at(31, 31) = 0xFFFF0000;
    return icon;
}

// Skips the 18-byte header, then reads each record's size in 16-bit words and its function number.
// It skips the remaining words - 3 parameter words, since size and function take 3 words.
std::vector<std::uint16_t> functions(const ByteVector& metafile) {
    std::vector<std::uint16_t> out;
    ByteReader r(metafile);
    EXPECT_TRUE(r.skip(18).ok());
    while (!r.atEnd()) {
        std::uint32_t words = *r.u32();
        out.push_back(*r.u16());
        EXPECT_TRUE(r.skip((words - 3) * 2).ok());
    }
    return out;
}

// Header offset 6 holds the file's size in words and offset 12 the size of its largest record, as
// the tests compare them.
std::uint32_t headerField32(const ByteVector& metafile, std::size_t offset) {
    ByteReader r(metafile);
    EXPECT_TRUE(r.seek(offset).ok());
    return *r.u32();
}

}  // namespace

TEST(IconAndLabelMetafile, HasTheEighteenRecordsAndTheSizesOfThePathLength) {
    struct Case {
        std::size_t pathBytesWithNul;
        std::uint32_t totalWords;
    };
    // 8 more path bytes add 4 words: 49 bytes give 1885 words and 41 bytes give 1881.
    for (Case c : {Case{49, 1885}, Case{41, 1881}}) {
        const std::string path(c.pathBytesWithNul - 1, 'X');
        auto metafile = buildIconAndLabelMetafile(sampleIcon(), u"Презентация", path);
        ASSERT_TRUE(metafile.ok()) << metafile.error().describe();
        // A size in words is half the size in bytes.
        EXPECT_EQ(metafile->size(), std::size_t{c.totalWords} * 2);
        EXPECT_EQ(headerField32(*metafile, 6), c.totalWords);
        EXPECT_EQ(headerField32(*metafile, 12), 1569u) << "largest record: the colour bitmap";
        const std::vector<std::uint16_t> expected = {
            META_SETMAPMODE, META_SETWINDOWORG, META_SETWINDOWEXT, META_SETTEXTCOLOR, META_SETBKCOLOR,
            META_DIBSTRETCHBLT, META_DIBSTRETCHBLT, META_ESCAPE, META_SETTEXTCOLOR, META_SETBKMODE,
            META_CREATEFONTINDIRECT, META_SELECTOBJECT, META_SETTEXTALIGN, META_EXTTEXTOUT, META_SETTEXTALIGN,
            META_ESCAPE, META_ESCAPE, META_EOF};
        EXPECT_EQ(functions(*metafile), expected);
    }
}

TEST(IconAndLabelMetafile, PlaysAsAnOpaqueIconAboveACentredCaption) {
    auto metafile = buildIconAndLabelMetafile(sampleIcon(), u"Презентация", "C:\\ICON.ICO");
    ASSERT_TRUE(metafile.ok());
    RecordingCanvas canvas;
    // On a 96 by 75 target, the 32-pixel icon is centred at x 32 to 64 and the caption at x 48,
    // just below the icon.
    ASSERT_TRUE(play(*metafile, canvas, {0, 0, 96, 75}).ok());
    ASSERT_EQ(canvas.bitmaps.size(), 2u);
    for (const auto& blt : canvas.bitmaps) {
        EXPECT_DOUBLE_EQ(blt.destination.left, 32);
        EXPECT_DOUBLE_EQ(blt.destination.right, 64);
        EXPECT_DOUBLE_EQ(blt.destination.top, 0);
        EXPECT_DOUBLE_EQ(blt.destination.bottom, 32);
        EXPECT_EQ(blt.area.width, 32);
        EXPECT_EQ(blt.area.height, 32);
    }
    // The mask and the image are stacked in one 64-row bitmap, and the blit takes 32 rows of it.
    EXPECT_EQ(canvas.bitmaps[0].rasterOperation, SRCAND);
    EXPECT_EQ(canvas.bitmaps[0].source.height, 64);
    // The drawn upper half of the mask is all black: the cell goes black.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(canvas.bitmaps[0].source.at(x, y), 0xFF000000u) << x << "," << y;
    // The AND with black first clears the cell; XORing the icon onto it then leaves exactly the
    // icon's pixels, so the icon comes out opaque.
    EXPECT_EQ(canvas.bitmaps[1].rasterOperation, SRCINVERT);
    EXPECT_EQ(canvas.bitmaps[1].source.pixels, sampleIcon().pixels);

    ASSERT_EQ(canvas.texts.size(), 1u);
    const auto& caption = canvas.texts[0];
    EXPECT_EQ(caption.text, u"Презентация");
    EXPECT_DOUBLE_EQ(caption.reference.x, 48);
    EXPECT_DOUBLE_EQ(caption.reference.y, 36);
    EXPECT_EQ(caption.style.align, TA_CENTER | TA_TOP);
    EXPECT_DOUBLE_EQ(caption.style.font.height, -11);
    EXPECT_EQ(caption.style.font.faceName, "Tahoma");
    EXPECT_FALSE(caption.style.opaque);
}

TEST(IconAndLabelMetafile, RefusesWrongIconSizeAndCaptionsOutsideTheCodePage) {
    // Only a 32 by 32 icon is accepted.
    EXPECT_FALSE(buildIconAndLabelMetafile(Image(16, 16), u"x", "p").ok());
    // This ideograph cannot be encoded in the caption's code page.
    EXPECT_FALSE(buildIconAndLabelMetafile(sampleIcon(), u"\u4E2D", "p").ok());
}

TEST(StretchedBitmapMetafile, HasFiveRecordsAndFillsTheWholeWindow) {
    Image image(32, 32, 0xFFFFFFFF);
    image.at(3, 4) = 0xFF404080;
    auto metafile = buildStretchedBitmapMetafile(image, 846);
    ASSERT_TRUE(metafile.ok());
    EXPECT_EQ(metafile->size(), 3190u);
    EXPECT_EQ(headerField32(*metafile, 12), 1569u);
    const std::vector<std::uint16_t> expected = {META_SETMAPMODE, META_SETWINDOWORG, META_SETWINDOWEXT,
                                                 META_DIBSTRETCHBLT, META_EOF};
    EXPECT_EQ(functions(*metafile), expected);

    RecordingCanvas canvas;
    // The destination matches the target's edges, so the image fills the whole window.
    ASSERT_TRUE(play(*metafile, canvas, {112, 392, 144, 424}).ok());
    ASSERT_EQ(canvas.bitmaps.size(), 1u);
    EXPECT_EQ(canvas.bitmaps[0].rasterOperation, SRCCOPY);
    EXPECT_DOUBLE_EQ(canvas.bitmaps[0].destination.left, 112);
    EXPECT_DOUBLE_EQ(canvas.bitmaps[0].destination.right, 144);
    EXPECT_DOUBLE_EQ(canvas.bitmaps[0].destination.bottom, 424);
    EXPECT_EQ(canvas.bitmaps[0].source.pixels, image.pixels);
}
