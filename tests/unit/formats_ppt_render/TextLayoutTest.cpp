/*
 * Checks how layOutText breaks a paragraph list into placed lines inside a box. Each test builds
 * its input with plainText or by filling Text paragraphs by hand, then passes it with a Rect and a
 * VerticalAnchor. The resulting PlacedLine widths, x positions, baselines and runs are compared
 * with estimateTextWidth and with the inset and unit constants. lineText joins a line's runs so
 * that its content can be compared however it was split into runs.
 */
#include "formats/ppt/render/TextLayout.h"

#include <gtest/gtest.h>

using namespace fg::formats::ppt::model;
using namespace fg::formats::ppt::render;

namespace {

// Concatenates the texts of all runs in order; a line without runs gives an empty string.
std::u16string lineText(const PlacedLine& line) {
    std::u16string all;
    for (const PlacedRun& run : line.runs) all += run.text;
    return all;
}

}  // namespace

TEST(TextLayout, WrapsAtSpacesWhereTheEstimatePassesTheBox) {
    const CharacterStyle style{.size = 20, .color = {}};
    const std::u16string text = u"one two three four five six seven eight nine ten eleven twelve";
    const Rect box{0, 0, 1500, 2000};
    const auto lines = layOutText(plainText(text, style, Alignment::Left), box, VerticalAnchor::Top);
    ASSERT_GT(lines.size(), 1u);
    std::u16string rejoined;
    for (const PlacedLine& line : lines) {
        // The usable width is the box width less the horizontal inset on both sides, 1500 - 2 *
        // kTextInsetX.
        EXPECT_LE(line.width, 1500 - 2 * kTextInsetX) << "each line fits the box between its margins";
        // Equality with the estimate of the line's own joined text shows that the space where the
        // line broke is not part of its width.
        EXPECT_EQ(line.width, estimateTextWidth(lineText(line), style)) << "no trailing space counted";
        EXPECT_NE(lineText(line).back(), u' ');
        // Rejoining with one space per break rebuilds the input only if each break drops exactly
        // one space and no word is split or lost.
        rejoined += (rejoined.empty() ? u"" : u" ") + lineText(line);
    }
    EXPECT_EQ(rejoined, text);
    // Each line takes the first word of the next one only if it would not fit.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::u16string next = lineText(lines[i + 1]);
        // If the next line has no space, find returns npos and substr takes the whole line as its
        // first word.
        const std::u16string longer = lineText(lines[i]) + u" " + next.substr(0, next.find(u' '));
        // Greedy wrapping: adding the next line's first word must overflow, or that word should
        // have stayed on this line.
        EXPECT_GT(estimateTextWidth(longer, style), 1500 - 2 * kTextInsetX) << i;
    }
}

TEST(TextLayout, LineBreaksWordsLongerThanTheBoxAndEmptyLines) {
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::u16string> lines;
        int linesOfHeight;  // lines that take up room, empty ones too
    };
    const Case cases[] = {
        {"vertical tab breaks a short line", u"Hit here and\vuse the menu:", {u"Hit here and", u"use the menu:"}, 2},
        {"a word longer than the box stands alone", u"a Supercalifragilisticexpialidocious b",
         {u"a", u"Supercalifragilisticexpialidocious", u"b"}, 3},
        {"an empty line keeps its height", u"top\v\vbottom", {u"top", u"bottom"}, 3},
    };
    const CharacterStyle style{.size = 20, .color = {}};
    const Rect box{0, 0, 1200, 3000};
    for (const Case& c : cases) {
        const auto lines = layOutText(plainText(c.text, style, Alignment::Left), box, VerticalAnchor::Top);
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lineText(lines[i]), c.lines[i]) << c.name;
        // A line's height is 1.2 times the font size in master units, so size 20 gives 20 *
        // kMasterUnitsPerPoint * 12 / 10.
        const int lineHeight = 20 * kMasterUnitsPerPoint * 12 / 10;
        // In "top\v\vbottom" only two lines are returned, but the gap between their baselines is
        // two line heights, because the empty middle line still takes up room.
        EXPECT_EQ(lines.back().baseline - lines.front().baseline, (c.linesOfHeight - 1) * lineHeight) << c.name;
    }
}

TEST(TextLayout, AlignmentAndAnchorPlaceTheLines) {
    // The box spans x 1000 to 3000 and y 500 to 1500, so its centre is (2000, 1000).
    const Rect box{1000, 500, 3000, 1500};
    // The style passed is the default one, and the expectations assume it is 18 points.
    const int em = 18 * kMasterUnitsPerPoint;
    struct Case {
        Alignment alignment;
        int x;
    };
    for (const Case c : {Case{Alignment::Left, 1000 + kTextInsetX}, Case{Alignment::Center, 2000},
                         Case{Alignment::Right, 3000 - kTextInsetX}}) {
        const auto lines = layOutText(plainText(u"Back", {}, c.alignment), box, VerticalAnchor::Top);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].x, c.x);
        EXPECT_EQ(lines[0].alignment, c.alignment);
    }
    const auto top = layOutText(plainText(u"Back"), box, VerticalAnchor::Top);
    // With the top anchor, the first baseline lies the vertical inset below the box top, plus 95%
    // of the em for the ascent.
    EXPECT_EQ(top[0].baseline, 500 + kTextInsetY + em * 95 / 100);
    const auto middle = layOutText(plainText(u"Back\vОбратно"), box, VerticalAnchor::Middle);
    ASSERT_EQ(middle.size(), 2u);
    const int height = 2 * em * 12 / 10;
    // The middle anchor centres the two-line block on y 1000: it starts half its height above the
    // centre, and its first baseline lies 0.95 em below that start.
    EXPECT_EQ(middle[0].baseline, 1000 - height / 2 + em * 95 / 100) << "the two lines centred on the box";
}

// Adjacent runs of equal style become one placed run, while a change of style (here bold) starts a
// new one.
TEST(TextLayout, RunsOfOneStyleMergeAndOthersStaySeparate) {
    Text text;
    const CharacterStyle plain{.size = 20, .color = {}};
    const CharacterStyle bold{.size = 20, .bold = true, .color = {}};
    text.paragraphs.push_back({{{u"Correct ", plain}, {u"– ", plain}, {u"Правильно", bold}}, Alignment::Center});
    const auto lines = layOutText(text, {0, 0, 5760, 1000}, VerticalAnchor::Top);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, u"Correct – ");
    EXPECT_EQ(lines[0].runs[1].text, u"Правильно");
    EXPECT_TRUE(lines[0].runs[1].style.bold);
    // The line width is the sum of the estimates of its runs, each measured in its own style.
    EXPECT_EQ(lines[0].width, estimateTextWidth(u"Correct – ", plain) + estimateTextWidth(u"Правильно", bold));
    // This only shows something if bold measures wider, which is why it is asserted.
    EXPECT_GT(estimateTextWidth(u"Правильно", bold), estimateTextWidth(u"Правильно", plain));
}
