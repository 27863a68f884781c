/*
 * Tests play, which walks a metafile's records and reports drawing calls to a canvas, mapping
 * logical coordinates onto a target device rectangle. Metafiles are built with MetafileWriter,
 * finished into bytes and played onto a RecordingCanvas. Its lists of rectangles, texts, bitmaps
 * and polygons are then checked. The last tests patch bytes of a finished metafile, so that
 * playing fails while keeping what was drawn before the bad record.
 */
#include "formats/image/Dib.h"
#include "formats/wmf/MetafilePlayer.h"
#include "formats/wmf/MetafileWriter.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::formats::wmf;
using namespace fg::formats::wmf::testing;

namespace {

// A failed play is reported as a test failure, but the canvas is still returned, so later checks
// can run.
RecordingCanvas playOnto(const ByteVector& metafile, DeviceRect target = {0, 0, 96, 75}) {
    RecordingCanvas canvas;
    auto status = play(metafile, canvas, target);
    EXPECT_TRUE(status.ok()) << status.error().describe();
    return canvas;
}

// A window at 0,0 with the given extent stretches onto the target separately in x and y.
MetafileWriter anisotropic(std::int16_t width, std::int16_t height) {
    MetafileWriter w;
    w.setMapMode(MM_ANISOTROPIC).setWindowOrg(0, 0).setWindowExt(width, height);
    return w;
}

}  // namespace

TEST(MetafilePlayer, MapsTheLogicalWindowOntoTheTarget) {
    MetafileWriter w = anisotropic(4286, 494);
    w.selectObject(w.createPenIndirect(PS_INSIDEFRAME, 6, 0x0000FFFF));
    w.selectObject(w.createBrushIndirect(BS_SOLID, 0x0000FFFF));
    w.rectangle({0, 0, 4279, 487});
    RecordingCanvas canvas = playOnto(std::move(w).finish().value(), {10, 20, 754, 102});
    ASSERT_EQ(canvas.rectangles.size(), 1u);
    const RectangleCall& r = canvas.rectangles[0];
    EXPECT_DOUBLE_EQ(r.bounds.left, 10);
    EXPECT_DOUBLE_EQ(r.bounds.top, 20);
    // The target is 744 by 82, so x scales by 744/4286 and y by 82/494.
    EXPECT_NEAR(r.bounds.right, 10 + 4279.0 * 744 / 4286, 1e-9);
    EXPECT_NEAR(r.bounds.bottom, 20 + 487.0 * 82 / 494, 1e-9);
    EXPECT_EQ(r.pen.style, PS_INSIDEFRAME);
    // The pen width scales by the x factor.
    EXPECT_NEAR(r.pen.width, 6.0 * 744 / 4286, 1e-9);
    EXPECT_EQ(r.brush.colorRef, 0x0000FFFFu);
}

TEST(MetafilePlayer, WithoutAnisotropicModeOneUnitIsOnePixelFromTheCorner) {
    MetafileWriter w;
    w.setWindowExt(10, 10);  // no effect in MM_TEXT
    w.rectangle({1, 2, 3, 4});
    RecordingCanvas canvas = playOnto(std::move(w).finish().value(), {100, 200, 300, 400});
    ASSERT_EQ(canvas.rectangles.size(), 1u);
    // In MM_TEXT, (1, 2)-(3, 4) is offset from the target corner (100, 200), giving left 101 and
    // bottom 204.
    EXPECT_DOUBLE_EQ(canvas.rectangles[0].bounds.left, 101);
    EXPECT_DOUBLE_EQ(canvas.rectangles[0].bounds.bottom, 204);
}

TEST(MetafilePlayer, ObjectsAreSelectedByTheirSlotAndFreedSlotsAreReused) {
    MetafileWriter w = anisotropic(100, 100);
    const auto red = w.createBrushIndirect(BS_SOLID, 0x000000FF);
    const auto green = w.createBrushIndirect(BS_SOLID, 0x0000FF00);
    w.selectObject(green).rectangle({0, 0, 1, 1});
    // Deleting red frees its slot while green stays selected.
    w.deleteObject(red);
    const auto blue = w.createBrushIndirect(BS_SOLID, 0x00FF0000);  // takes red's slot
    w.selectObject(blue).rectangle({0, 0, 1, 1});
    w.selectObject(red).rectangle({0, 0, 1, 1});  // the same slot: still blue
    w.selectObject(77).rectangle({0, 0, 1, 1});   // no such slot: selection unchanged
    RecordingCanvas canvas = playOnto(std::move(w).finish().value());
    ASSERT_EQ(canvas.rectangles.size(), 4u);
    EXPECT_EQ(canvas.rectangles[0].brush.colorRef, 0x0000FF00u);
    EXPECT_EQ(canvas.rectangles[1].brush.colorRef, 0x00FF0000u);
    EXPECT_EQ(canvas.rectangles[2].brush.colorRef, 0x00FF0000u);
    EXPECT_EQ(canvas.rectangles[3].brush.colorRef, 0x00FF0000u);
}

TEST(MetafilePlayer, TextsAreDecodedByTheFontsCharacterSet) {
    struct Case {
        std::uint8_t charSet;
        std::string bytes;
        std::u16string expected;
    };
    // DEFAULT_CHARSET decodes these bytes as RUSSIAN_CHARSET does, and ANSI_CHARSET maps them to
    // other characters.
    const Case cases[] = {
        {RUSSIAN_CHARSET, "\xCF\xF0\xE8", u"При"},
        {DEFAULT_CHARSET, "\xCF\xF0\xE8", u"При"},
        {ANSI_CHARSET, "\x93Q\x94 \xE9", u"\u201CQ\u201D \u00E9"},
    };
    for (const Case& c : cases) {
        MetafileWriter w = anisotropic(96, 75);
        w.selectObject(w.createFontIndirect(LogFont{.height = -11, .weight = 700, .charSet = c.charSet, .faceName = "Tahoma"}));
        w.textOut(5, 6, c.bytes);
        // The 192 by 150 target is twice the 96 by 75 window, so (5, 6) becomes (10, 12) and the
        // height -11 becomes -22, while the weight is not scaled.
        RecordingCanvas canvas = playOnto(std::move(w).finish().value(), {0, 0, 192, 150});
        ASSERT_EQ(canvas.texts.size(), 1u);
        EXPECT_EQ(canvas.texts[0].text, c.expected) << int(c.charSet);
        EXPECT_DOUBLE_EQ(canvas.texts[0].reference.x, 10);
        EXPECT_DOUBLE_EQ(canvas.texts[0].reference.y, 12);
        EXPECT_DOUBLE_EQ(canvas.texts[0].style.font.height, -22);
        EXPECT_EQ(canvas.texts[0].style.font.weight, 700);
        EXPECT_EQ(canvas.texts[0].style.font.faceName, "Tahoma");
    }
}

TEST(MetafilePlayer, ExtendedTextCarriesClipSpacingColoursAndAlignment) {
    MetafileWriter w = anisotropic(96, 75);
    w.setTextColor(0x000000FF).setBkColor(0x00123456).setBkMode(TRANSPARENT).setTextAlign(TA_CENTER | TA_TOP);
    const std::int16_t dx[] = {3, 4, 5};
    w.extTextOut(48, 36, ETO_CLIPPED, Rect16{0, 0, 96, 75}, "abc", dx);
    RecordingCanvas canvas = playOnto(std::move(w).finish().value(), {0, 0, 192, 150});
    ASSERT_EQ(canvas.texts.size(), 1u);
    const TextCall& t = canvas.texts[0];
    EXPECT_EQ(t.text, u"abc");
    EXPECT_DOUBLE_EQ(t.reference.x, 96);
    EXPECT_DOUBLE_EQ(t.reference.y, 72);
    // The doubled scale also doubles the character advances 3, 4 and 5, and the clip rectangle.
    EXPECT_EQ(t.advances, (std::vector<double>{6, 8, 10}));
    ASSERT_TRUE(t.clipped);
    EXPECT_DOUBLE_EQ(t.clip.right, 192);
    EXPECT_DOUBLE_EQ(t.clip.bottom, 150);
    EXPECT_EQ(t.style.colorRef, 0x000000FFu);
    EXPECT_FALSE(t.style.opaque);
    EXPECT_EQ(t.style.align, TA_CENTER | TA_TOP);
    EXPECT_TRUE(canvas.rectangles.empty()) << "ETO_CLIPPED alone fills nothing";
}

TEST(MetafilePlayer, UpdateCurrentPositionPlacesEachTextAfterThePrevious) {
    MetafileWriter w = anisotropic(100, 100);
    // With TA_UPDATECP the text's own (0, 0) is ignored, and drawing starts at moveTo's (10, 50),
    // which doubles to (20, 100).
    w.setTextAlign(TA_UPDATECP | TA_BASELINE).moveTo(10, 50);
    w.textOut(0, 0, "ab").textOut(0, 0, "c");
    RecordingCanvas canvas = playOnto(std::move(w).finish().value(), {0, 0, 200, 200});
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_DOUBLE_EQ(canvas.texts[0].reference.x, 20);
    EXPECT_DOUBLE_EQ(canvas.texts[0].reference.y, 100);
    EXPECT_DOUBLE_EQ(canvas.texts[1].reference.x, 40) << "moved by the 20 pixels of the first text";
    // The reported alignment no longer holds TA_UPDATECP, because the player resolves the position
    // itself.
    EXPECT_EQ(canvas.texts[1].style.align, TA_BASELINE);
}

TEST(MetafilePlayer, MonochromeBitmapsTakeTheTextAndBackgroundColours) {
    // A 2 x 4 bitmap: its top two rows are 0 bits, the bottom two 1 bits; the
    // colour table (red, green) is not what is drawn.
    Image mono(2, 4, 0xFFFF0000);
    for (int x = 0; x < 2; ++x) mono.at(x, 2) = mono.at(x, 3) = 0xFF00FF00;
    const std::uint32_t table[] = {0xFFFF0000, 0xFF00FF00};
    // A 1-bit DIB whose table is red and green.
    ByteVector dib = *writeDib(mono, 1, table);

    MetafileWriter w = anisotropic(10, 10);
    // Zero bits take the text colour (black) and one bits the background colour (white), as the
    // source pixels checked below show.
    w.setTextColor(0x00000000).setBkColor(0x00FFFFFF);
    // The rectangles are given as x, y, width and height, so the destination runs from x 4 to 6.
    w.dibStretchBlt(SRCAND, {0, 0, 2, 2}, {4, 0, 2, 2}, dib);
    w.stretchDib(SRCINVERT, {0, 0, 2, 2}, {0, 0, 10, 10}, dib);
    RecordingCanvas canvas = playOnto(std::move(w).finish().value(), {0, 0, 10, 10});
    ASSERT_EQ(canvas.bitmaps.size(), 2u);
    const BitmapCall& blt = canvas.bitmaps[0];
    EXPECT_EQ(blt.rasterOperation, SRCAND);
    EXPECT_EQ(blt.source.at(0, 0), 0xFF000000u);
    EXPECT_EQ(blt.source.at(0, 3), 0xFFFFFFFFu);
    EXPECT_EQ(blt.area.y, 0) << "a blit counts rows from the top";
    EXPECT_DOUBLE_EQ(blt.destination.left, 4);
    EXPECT_DOUBLE_EQ(blt.destination.right, 6);
    const BitmapCall& stretch = canvas.bitmaps[1];
    EXPECT_EQ(stretch.rasterOperation, SRCINVERT);
    // Rows 0 and 1 counted from the bottom of the 4-row bitmap are rows 2 and 3 from the top.
    EXPECT_EQ(stretch.area.y, 2) << "a DIB stretch counts a bottom-up bitmap's rows from the bottom";
}

TEST(MetafilePlayer, MalformedRecordsStopThePlayingAfterWhatCameBefore) {
    MetafileWriter w = anisotropic(10, 10);
    w.rectangle({0, 0, 5, 5});
    ByteVector good = std::move(w).finish().value();
    // META_EOF is a 6-byte record; its size field's low byte comes first.
    const std::size_t lastRecord = good.size() - 6;  // META_EOF

    // Overwrites the word count of the final record.
    auto withLastRecordWords = [&](std::uint8_t words) {
        ByteVector bad = good;
        bad[lastRecord] = std::byte{words};
        return bad;
    };
    struct Case {
        const char* name;
        ByteVector bytes;
        bool drawsTheRectangle;
    };
    // 200 words run past the end, and 2 words are fewer than the record's own 3-word header. In
    // both cases the rectangle before the bad record is drawn. 10 bytes do not hold the 18-byte
    // header. Cutting 10 bytes removes the 6-byte end record and 4 bytes of the rectangle, so
    // nothing is drawn.
    const Case cases[] = {
        {"record past the end", withLastRecordWords(200), true},
        {"record shorter than its header", withLastRecordWords(2), true},
        {"header cut short", ByteVector(good.begin(), good.begin() + 10), false},
        {"not a metafile type", [&] { ByteVector b = good; b[0] = std::byte{7}; return b; }(), false},
        {"rectangle cut short", ByteVector(good.begin(), good.end() - 10), false},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        EXPECT_FALSE(play(c.bytes, canvas, {0, 0, 10, 10}).ok()) << c.name;
        EXPECT_EQ(canvas.rectangles.size(), c.drawsTheRectangle ? 1u : 0u) << c.name;
    }
}

TEST(MetafilePlayer, MissingEndRecordEndsAtTheEndOfTheBytes) {
    MetafileWriter w = anisotropic(10, 10);
    w.rectangle({0, 0, 5, 5});
    ByteVector metafile = std::move(w).finish().value();
    // Drops the 6-byte end record; playing still succeeds.
    metafile.resize(metafile.size() - 6);
    RecordingCanvas canvas = playOnto(metafile);
    EXPECT_EQ(canvas.rectangles.size(), 1u);
}

TEST(MetafilePlayer, PolygonsAreMappedAndDrawnWithTheSelectedPenAndBrush) {
    MetafileWriter w = anisotropic(200, 100);
    w.selectObject(w.createPenIndirect(PS_NULL, 0, 0));
    w.selectObject(w.createBrushIndirect(BS_SOLID, 0x00123456));
    const Point16 triangle[] = {{0, 0}, {200, 50}, {0, 100}};
    w.polygon(triangle);
    // The 200 by 100 window maps onto a 100 by 50 target at (10, 10), so (200, 50) lands at (110,
    // 35) and y 100 at 60.
    RecordingCanvas canvas = playOnto(std::move(w).finish().value(), {10, 10, 110, 60});
    ASSERT_EQ(canvas.polygons.size(), 1u);
    const PolygonCall& p = canvas.polygons[0];
    ASSERT_EQ(p.corners.size(), 3u);
    EXPECT_DOUBLE_EQ(p.corners[1].x, 110);
    EXPECT_DOUBLE_EQ(p.corners[1].y, 35);
    EXPECT_DOUBLE_EQ(p.corners[2].y, 60);
    EXPECT_EQ(p.pen.style, PS_NULL);
    EXPECT_EQ(p.brush.colorRef, 0x00123456u);
}

TEST(MetafilePlayer, PolygonCountsThatTheRecordCannotHoldStopThePlaying) {
    // A polygon record whose point count is patched: the count is the first
    // parameter word, after the 6-byte record header.
    MetafileWriter w = anisotropic(10, 10);
    w.rectangle({0, 0, 5, 5});
    const Point16 triangle[] = {{0, 0}, {5, 0}, {0, 5}};
    w.polygon(triangle);
    const ByteVector good = std::move(w).finish().value();
    // The polygon record takes 6 + 2 + 3 * 4 = 20 bytes just before the 6-byte end record; adding
    // its 6-byte header gives the offset of the count.
    const std::size_t count = good.size() - 6 /* META_EOF */ - (6 + 2 + 3 * 4) + 6;
    struct Case {
        const char* name;
        std::int16_t points;
        bool ok;
        std::size_t polygons;
    };
    const Case cases[] = {
        {"as written", 3, true, 1},
        {"more points than the record holds", 4, false, 0},
        {"negative count", -1, false, 0},
        {"two points enclose nothing", 2, true, 0},
    };
    for (const Case& c : cases) {
        ByteVector bytes = good;
        // The count is written low byte first, so -1 becomes 0xFFFF.
        bytes[count] = static_cast<std::byte>(c.points & 0xFF);
        bytes[count + 1] = static_cast<std::byte>((c.points >> 8) & 0xFF);
        RecordingCanvas canvas;
        EXPECT_EQ(play(bytes, canvas, {0, 0, 10, 10}).ok(), c.ok) << c.name;
        // The rectangle before the polygon is drawn in every case, whether playing fails or not.
        EXPECT_EQ(canvas.rectangles.size(), 1u) << c.name << ": what came before is drawn";
        EXPECT_EQ(canvas.polygons.size(), c.polygons) << c.name;
    }
}
