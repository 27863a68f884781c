/*
 * Renders slides with renderSlideMetafile, reads the bytes back as a placeable metafile and plays
 * it onto a RecordingCanvas at half size. The recorded rectangles, polygons and text calls are
 * then checked against the master-unit geometry halved. Helpers pack an Rgb into the colour value
 * the canvas records and find recorded calls by colour or by position. The tests cover the
 * header's scale, the question page's shapes and texts, runs, shadows, gradients, button signs and
 * inputs the renderer must refuse.
 */
#include "formats/ppt/render/SlideMetafile.h"
#include "formats/wmf/MetafilePlayer.h"
#include "formats/wmf/PlaceableHeader.h"
#include "formats/wmf/WmfConstants.h"
#include "tests/unit/formats_ppt_render/QuestionPage.h"
#include "tests/unit/formats_wmf/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace fg::formats;
using namespace fg::formats::ppt;
using namespace fg::formats::ppt::model;
using namespace fg::formats::wmf::testing;
using fg::formats::ppt::render::renderSlideMetafile;
namespace w = fg::formats::wmf;

namespace {

// Half the slide's master units: the device size of the picture at 1,152
// units to the inch played at 576 pixels to the inch.
constexpr w::DeviceRect kHalfSlide{0, 0, 2880, 2160};

// Returns an empty canvas when the file cannot be read, so the caller's later checks fail on empty
// call lists instead of playing a bad file.
RecordingCanvas playAtHalfSize(const ByteVector& file) {
    RecordingCanvas canvas;
    auto placeable = w::readPlaceableMetafile(file);
    EXPECT_TRUE(placeable.ok()) << placeable.error().describe();
    if (!placeable.ok()) return canvas;
    // Playing into kHalfSlide maps the 5,760 by 4,320 frame onto 2,880 by 2,160, halving every
    // master coordinate.
    auto status = w::play(placeable->metafile, canvas, kHalfSlide);
    EXPECT_TRUE(status.ok()) << status.error().describe();
    return canvas;
}

RecordingCanvas renderAtHalfSize(const Presentation& presentation, const Slide& slide) {
    auto file = renderSlideMetafile(presentation, slide);
    EXPECT_TRUE(file.ok()) << file.error().describe();
    // A failed render yields an empty canvas for the same reason.
    return file.ok() ? playAtHalfSize(*file) : RecordingCanvas{};
}

Slide slideOf(Shape shape) {
    Slide slide;
    slide.shapes.push_back(std::move(shape));
    return slide;
}

// Packs a colour as 0x00BBGGRR with red in the low byte, the form that recorded brushes, pens and
// text styles carry; 0xCE in each channel gives 0x00CECECE.
std::uint32_t ref(Rgb c) {
    return std::uint32_t{c.red} | std::uint32_t{c.green} << 8 | std::uint32_t{c.blue} << 16;
}

// Allows only floating-point noise, so the positions compared must come out exact.
bool near(w::DevicePoint p, double x, double y) {
    return std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9;
}

// Returns the first solid-brush rectangle in recording order with that colour, or nullptr when
// none matches.
const RectangleCall* findRectangle(const RecordingCanvas& canvas, std::uint32_t brushColor) {
    for (const RectangleCall& r : canvas.rectangles)
        if (r.brush.style == w::BS_SOLID && r.brush.colorRef == brushColor) return &r;
    return nullptr;
}


}  // namespace

TEST(SlideMetafile, PlaceableHeaderFramesTheSlideAtItsScale) {
    struct Case {
        double scale;
        std::uint16_t inch;  // 5,760 x 4,320 units over this many per inch
    };
    // The inch count is 576 divided by the scale: 0.5 gives 1,152 and 0.25 gives 2,304. The frame
    // stays 5,760 by 4,320, so the picture measures 10 by 7.5 inches times the scale.
    const Case cases[] = {{0.5, 1152}, {1.0, 576}, {0.25, 2304}};
    const Presentation presentation;
    for (const Case& c : cases) {
        auto file = renderSlideMetafile(presentation, Slide{}, c.scale);
        ASSERT_TRUE(file.ok()) << file.error().describe();
        auto placeable = w::readPlaceableMetafile(*file);
        ASSERT_TRUE(placeable.ok()) << placeable.error().describe();
        const w::PlaceableHeader& h = placeable->header;
        EXPECT_EQ(h.left, 0);
        EXPECT_EQ(h.top, 0);
        EXPECT_EQ(h.right, 5760);
        EXPECT_EQ(h.bottom, 4320);
        EXPECT_EQ(h.inch, c.inch) << c.scale;
        EXPECT_DOUBLE_EQ(double(h.right) / h.inch, 10 * c.scale);
        EXPECT_DOUBLE_EQ(double(h.bottom) / h.inch, 7.5 * c.scale);
    }
    // Zero, a negative scale, 0.7 and 1e-6 must all make the render fail; 576 / 0.7 is about 822.9
    // and 576 / 1e-6 is 576,000,000.
    for (double bad : {0.0, -0.5, 0.7, 1e-6})
        EXPECT_FALSE(renderSlideMetafile(presentation, Slide{}, bad).ok()) << bad;
}

TEST(SlideMetafile, QuestionPageShapesStandAtHalfTheirMasterPositions) {
    const Presentation presentation = samples::questionPresentation();
    const RecordingCanvas canvas = renderAtHalfSize(presentation, presentation.slides[0]);

    // The white background, and nothing for the unfilled click area.
    ASSERT_FALSE(canvas.rectangles.empty());
    // The background is the first rectangle recorded, white across the whole half-size frame.
    EXPECT_EQ(canvas.rectangles[0].brush.colorRef, 0x00FFFFFFu);
    EXPECT_DOUBLE_EQ(canvas.rectangles[0].bounds.right, 2880);
    EXPECT_DOUBLE_EQ(canvas.rectangles[0].bounds.bottom, 2160);
    // Exactly one full-slide rectangle, the background, means the NoneButHitTested click area over
    // the same bounds drew nothing.
    EXPECT_EQ(std::count_if(canvas.rectangles.begin(), canvas.rectangles.end(),
                            [](const RectangleCall& r) { return r.bounds.left == 0 && r.bounds.top == 0 && r.bounds.right == 2880 && r.bounds.bottom == 2160; }),
              1);

    const RectangleCall* number = findRectangle(canvas, ref(samples::kNumberCyan));
    ASSERT_NE(number, nullptr);
    // The box's 864 by 672 master units, halved, give 432 by 336.
    EXPECT_DOUBLE_EQ(number->bounds.right, 432);
    EXPECT_DOUBLE_EQ(number->bounds.bottom, 336);

    // Each answer button: a raised face of light grey, the bevel a sixteenth
    // of its 912 units high, lighter above and darker below, and a black
    // outline around the whole button.
    const double bevel = 912 / 16;
    // bevel is 912 / 16 in integer arithmetic, which is 57. For the first button at top 672, the
    // face runs from 28.5 to 2,851.5 across and from 364.5 to 763.5 down, inside y0 336 and y1
    // 792.
    for (std::int16_t top : samples::kAnswerTops) {
        const double y0 = top / 2.0, y1 = (top + 912) / 2.0;
        auto face = std::find_if(canvas.rectangles.begin(), canvas.rectangles.end(), [&](const RectangleCall& r) {
            // The face is told apart from other grey rectangles by its top, which sits one bevel
            // below the button's top.
            return r.brush.colorRef == ref(samples::kAnswerGrey) && r.bounds.top == (top + bevel) / 2;
        });
        ASSERT_NE(face, canvas.rectangles.end()) << top;
        EXPECT_DOUBLE_EQ(face->bounds.left, bevel / 2);
        EXPECT_DOUBLE_EQ(face->bounds.right, (5760 - bevel) / 2);
        EXPECT_DOUBLE_EQ(face->bounds.bottom, (top + 912 - bevel) / 2);

        auto upper = std::find_if(canvas.polygons.begin(), canvas.polygons.end(), [&](const PolygonCall& p) {
            // The upper bevel polygon is found by its first two corners on the button's top edge,
            // left then right; the lower one by corners 0 and 3 on its bottom edge.
            return near(p.corners[0], 0, y0) && near(p.corners[1], 2880, y0);
        });
        auto lower = std::find_if(canvas.polygons.begin(), canvas.polygons.end(), [&](const PolygonCall& p) {
            return near(p.corners[0], 0, y1) && near(p.corners[3], 2880, y1);
        });
        ASSERT_NE(upper, canvas.polygons.end()) << top;
        ASSERT_NE(lower, canvas.polygons.end()) << top;
        // Only the red byte is compared with the face's 0xCE: above it means lighter, below it
        // means darker.
        EXPECT_GT(upper->brush.colorRef & 0xFF, 0xCEu);
        EXPECT_LT(lower->brush.colorRef & 0xFF, 0xCEu);

        auto outline = std::find_if(canvas.rectangles.begin(), canvas.rectangles.end(), [&](const RectangleCall& r) {
            // The outline is the null-brush rectangle starting at the button's top, so it paints
            // only its black pen, three device units wide.
            return r.brush.style == w::BS_NULL && r.bounds.top == y0;
        });
        ASSERT_NE(outline, canvas.rectangles.end()) << top;
        EXPECT_DOUBLE_EQ(outline->bounds.bottom, y1);
        EXPECT_EQ(outline->pen.colorRef, 0u);
        EXPECT_DOUBLE_EQ(outline->pen.width, 3);
    }

    // The clip icon: a loudspeaker and red notes inside its corner box.
    const auto red = std::count_if(canvas.polygons.begin(), canvas.polygons.end(), [](const PolygonCall& p) {
        // 0x000000E0 has a red byte of 0xE0 and nothing else. 2,448 and 336 are the clip icon
        // box's left and bottom edges halved: 4,896 / 2 and 672 / 2.
        return p.brush.colorRef == 0x000000E0u &&
               std::all_of(p.corners.begin(), p.corners.end(), [](w::DevicePoint c) { return c.x >= 2448 && c.y <= 336; });
    });
    EXPECT_GE(red, 2);
}

TEST(SlideMetafile, QuestionPageTextsKeepTheirStringsFontsAndPlaces) {
    const Presentation presentation = samples::questionPresentation();
    const RecordingCanvas canvas = renderAtHalfSize(presentation, presentation.slides[0]);

    // The first text call from `from` on that draws `text`.
    auto find = [&](std::u16string_view text, std::vector<TextCall>::const_iterator from) {
        return std::find_if(from, canvas.texts.end(), [&](const TextCall& t) { return t.text == text; });
    };
    auto number = find(u"14", canvas.texts.begin());
    ASSERT_NE(number, canvas.texts.end());
    EXPECT_EQ(number->style.font.faceName, "Tahoma");
    // Font size 40 becomes 40 × 8 master units, halved to 160; the negative height asks for that
    // character height rather than the cell height.
    EXPECT_DOUBLE_EQ(number->style.font.height, -40 * 8 / 2);
    EXPECT_EQ(number->style.font.weight, 700);
    EXPECT_EQ(number->style.align, w::TA_CENTER | w::TA_BASELINE);
    // Centred alignment puts the reference point at the middle of the box: 864 / 2, halved, is
    // 216.
    EXPECT_DOUBLE_EQ(number->reference.x, 216) << "the middle of the number box";
    EXPECT_FALSE(number->style.opaque);

    // The instruction wraps inside its box; every word arrives, in order,
    // in the Cyrillic character set, bold, dark blue.
    std::u16string instruction;
    for (const TextCall& t : canvas.texts) {
        // Only the instruction uses colour 0x00990000, blue 0x99, so its calls are picked out by
        // colour and rejoined with single spaces. The result matches the source only if wrapping
        // broke the text at single spaces.
        if (t.style.colorRef != 0x00990000u) continue;
        instruction += (instruction.empty() ? u"" : u" ") + t.text;
        EXPECT_EQ(t.style.font.faceName, "Times New Roman");
        EXPECT_EQ(t.style.font.charSet, w::RUSSIAN_CHARSET);
        // Size 20 gives 20 × 8 / 2 = 80.
        EXPECT_DOUBLE_EQ(t.style.font.height, -80);
        // These are the box's left and right edges, 864 and 4,896, halved.
        EXPECT_GE(t.reference.x, 432);
        EXPECT_LE(t.reference.x, 2448);
    }
    EXPECT_EQ(instruction, u"Слушайте русский и нажмите на правильный английский вариант");

    // Each answer: two lines broken where the text says, left at the
    // button's margin, the second below the first, both inside the button.
    for (std::size_t i = 0; i < samples::kAnswerTops.size(); ++i) {
        // Answers follow the click area, number, instruction and clip, hence index 4 + i; each
        // holds one paragraph of one run containing a vertical tab.
        const std::u16string& whole = presentation.slides[0].shapes[4 + i].text.paragraphs[0].runs[0].text;
        const auto breakAt = whole.find(u'\v');
        auto first = find(whole.substr(0, breakAt), canvas.texts.begin());
        ASSERT_NE(first, canvas.texts.end()) << i;
        // Searching from the first line's call requires the second line to come after it in
        // recording order.
        auto second = find(whole.substr(breakAt + 1), first);
        ASSERT_NE(second, canvas.texts.end()) << i;
        EXPECT_DOUBLE_EQ(first->reference.x, 29);
        EXPECT_EQ(first->style.align, w::TA_LEFT | w::TA_BASELINE);
        EXPECT_GT(second->reference.y, first->reference.y);
        // Both lines must fall between the button's top and bottom, halved.
        EXPECT_GT(first->reference.y, samples::kAnswerTops[i] / 2.0);
        EXPECT_LT(second->reference.y, (samples::kAnswerTops[i] + samples::kAnswerHeight) / 2.0);
    }
}

TEST(SlideMetafile, RunsOfOneLineFollowEachOtherInTheirOwnStyles) {
    Shape heading;
    heading.kind = Shape::Kind::TextBox;
    heading.bounds = {0, 0, 5760, 1000};
    heading.text.paragraphs.push_back(
        {{{u"Correct – ", {.font = 0, .size = 32, .bold = true, .color = {}}},
          {u"Правильно !!!", {.font = 1, .size = 28, .italic = true, .color = Rgb{0xFF, 0, 0}}}},
         Alignment::Center});
    // Presentation{} carries its default font list, and font 1 there must resolve to the face
    // checked below.
    const RecordingCanvas canvas = renderAtHalfSize(Presentation{}, slideOf(heading));
    ASSERT_EQ(canvas.texts.size(), 2u);
    const TextCall& first = canvas.texts[0];
    const TextCall& second = canvas.texts[1];
    EXPECT_EQ(first.text, u"Correct – ");
    EXPECT_EQ(second.text, u"Правильно !!!");
    // The player advances the current position by what the canvas measured.
    EXPECT_DOUBLE_EQ(second.reference.x, first.reference.x + canvas.characterAdvance * double(first.text.size()));
    EXPECT_DOUBLE_EQ(second.reference.y, first.reference.y) << "one baseline";
    // The line is centred on a 2,880-wide frame, so it must begin before 1,440.
    EXPECT_LT(first.reference.x, 1440) << "the line starts left of the middle";
    EXPECT_EQ(first.style.font.weight, 700);
    EXPECT_EQ(second.style.font.faceName, "Tahoma");
    EXPECT_TRUE(second.style.font.italic);
    // Rgb{0xFF, 0, 0} packs to 0x000000FF.
    EXPECT_EQ(second.style.colorRef, 0x000000FFu);
    EXPECT_EQ(first.style.colorRef, 0u) << "the scheme's text colour";
}

TEST(SlideMetafile, ShadowedTextIsDrawnFirstInGreyBelowAndToTheRight) {
    Shape box;
    box.kind = Shape::Kind::TextBox;
    box.bounds = {0, 0, 5760, 1000};
    // A shadowed run is recorded twice: first a 0x808080 grey copy offset right and down, then the
    // yellow text.
    box.text = plainText(u"MENU", {.size = 40, .shadow = true, .color = Rgb{0xFF, 0xFF, 0}});
    const RecordingCanvas canvas = renderAtHalfSize(Presentation{}, slideOf(box));
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].style.colorRef, 0x00808080u);
    EXPECT_EQ(canvas.texts[1].style.colorRef, 0x0000FFFFu);
    EXPECT_GT(canvas.texts[0].reference.x, canvas.texts[1].reference.x);
    EXPECT_GT(canvas.texts[0].reference.y, canvas.texts[1].reference.y);
}

TEST(SlideMetafile, GradientFillRunsInBandsFromItsColourToItsDarkenedColour) {
    Shape area;
    area.kind = Shape::Kind::Rectangle;
    area.bounds = {100, 200, 1100, 1800};
    area.fill = {Fill::Kind::Gradient, Rgb{0xFF, 0xFF, 0x00}};
    const RecordingCanvas canvas = renderAtHalfSize(Presentation{}, slideOf(area));
    ASSERT_GT(canvas.rectangles.size(), 2u);
    // The first rectangle is the white background; the rest are the gradient's bands.
    const std::vector<RectangleCall> bands(canvas.rectangles.begin() + 1, canvas.rectangles.end());
    EXPECT_EQ(bands.front().brush.colorRef, 0x0000FFFFu);
    EXPECT_EQ(bands.back().brush.colorRef, 0x00007676u) << "255 * 118 / 255 = 0x76";
    // Bounds 100, 200, 1100, 1800 halve to 50, 100, 550, 900, and the bands must tile that area
    // from top to bottom.
    EXPECT_DOUBLE_EQ(bands.front().bounds.top, 100);
    EXPECT_DOUBLE_EQ(bands.back().bounds.bottom, 900);
    for (std::size_t i = 1; i < bands.size(); ++i) {
        EXPECT_DOUBLE_EQ(bands[i].bounds.top, bands[i - 1].bounds.bottom) << "no gap, no overlap at band " << i;
        // The red byte may not rise from one band to the next.
        EXPECT_LE(bands[i].brush.colorRef & 0xFF, bands[i - 1].brush.colorRef & 0xFF);
        EXPECT_DOUBLE_EQ(bands[i].bounds.left, 50);
        EXPECT_DOUBLE_EQ(bands[i].bounds.right, 550);
    }
}

TEST(SlideMetafile, ButtonSignsStandCentredInThreeQuartersOfTheShorterSide) {
    const ActionButton buttons[] = {ActionButton::Home,   ActionButton::Help,     ActionButton::Information,
                                    ActionButton::Forward, ActionButton::Back,    ActionButton::End,
                                    ActionButton::Beginning, ActionButton::Return, ActionButton::Document,
                                    ActionButton::Sound,  ActionButton::Movie};
    // A button 1,600 x 800 at (400, 800): the sign's square is 600 on a
    // side around the centre (1200, 1200); at half size 300 around (600, 600).
    constexpr double kLeft = 450, kTop = 450, kRight = 750, kBottom = 750;
    const Rgb red{0xFF, 0, 0};
    const std::uint32_t dark = 0x00000066;  // red darkened by 60 %
    for (ActionButton kind : buttons) {
        Shape button;
        button.kind = Shape::Kind::ActionButton;
        button.button = kind;
        button.bounds = {400, 800, 2000, 1600};
        button.fill = {Fill::Kind::Solid, red};
        const RecordingCanvas canvas = renderAtHalfSize(Presentation{}, slideOf(button));
        // Four polygons are the bevel, as the blank button below shows, and at least one more is
        // the sign.
        ASSERT_GT(canvas.polygons.size(), 4u) << "bevel and sign of button " << int(kind);
        bool darkPart = false;
        // Every sign polygon from index 4 on must stay in the 450 to 750 square, and at least one
        // must use the darkened fill colour.
        for (std::size_t i = 4; i < canvas.polygons.size(); ++i) {
            darkPart = darkPart || canvas.polygons[i].brush.colorRef == dark;
            for (w::DevicePoint c : canvas.polygons[i].corners) {
                EXPECT_GE(c.x, kLeft) << int(kind);
                EXPECT_LE(c.x, kRight) << int(kind);
                EXPECT_GE(c.y, kTop) << int(kind);
                EXPECT_LE(c.y, kBottom) << int(kind);
            }
        }
        EXPECT_TRUE(darkPart) << int(kind);
        if (kind == ActionButton::Forward) {
            // Forward's first sign polygon is a triangle with its two left corners at the square's
            // top and bottom and its point at the middle of the right edge, y 600.
            const auto& triangle = canvas.polygons[4].corners;
            ASSERT_EQ(triangle.size(), 3u);
            EXPECT_TRUE(near(triangle[0], kLeft, kTop));
            EXPECT_TRUE(near(triangle[1], kRight, 600)) << "the point on the right";
            EXPECT_TRUE(near(triangle[2], kLeft, kBottom));
        }
        if (kind == ActionButton::Back) {
            // Back, the mirror image, has its point at the left edge.
            EXPECT_TRUE(near(canvas.polygons[4].corners[1], kLeft, 600)) << "points left";
        }
    }

    // Bounds and fill match the signed buttons, but button is left unset; the render must then
    // draw only the four bevel polygons.
    Shape blank;
    blank.kind = Shape::Kind::ActionButton;
    blank.bounds = {400, 800, 2000, 1600};
    blank.fill = {Fill::Kind::Solid, red};
    EXPECT_EQ(renderAtHalfSize(Presentation{}, slideOf(blank)).polygons.size(), 4u) << "a blank button: its bevel only";
}

TEST(SlideMetafile, RefusesWhatTheMetafileCannotSay) {
    struct Case {
        const char* name;
        std::u16string text;
        std::uint16_t font;
        std::vector<std::u16string> fonts;
    };
    // Each case breaks one limit: index 2 is one past a two-name list, the two Chinese characters
    // have no Windows-1251 code, and the name is longer than thirty-one characters.
    const Case cases[] = {
        {"font index past the font list", u"Hi", 2, {u"Times New Roman", u"Tahoma"}},
        {"character outside Windows-1251", u"中文", 0, {u"Times New Roman"}},
        {"font name longer than a font record holds", u"Hi", 0, {u"A font name that goes on well past thirty-one"}},
    };
    for (const Case& c : cases) {
        Presentation presentation;
        // Each presentation gets only the case's font list, so font indexes are checked against
        // that list.
        presentation.fonts = c.fonts;
        Shape box;
        box.kind = Shape::Kind::TextBox;
        box.bounds = {0, 0, 1000, 1000};
        box.text = plainText(c.text, {.font = c.font, .color = {}});
        EXPECT_FALSE(renderSlideMetafile(presentation, slideOf(box)).ok()) << c.name;
    }
}
