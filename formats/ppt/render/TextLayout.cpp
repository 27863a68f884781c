/*
 * Estimates how wide text is and lays a shape's paragraphs out as placed lines. `pieces` splits
 * each run into words that keep their following spaces, plus line breaks. `wrap` adds the pieces
 * to the current line and starts a new one when a word, not counting its trailing spaces, would
 * pass the width. `layOutText` stacks the lines of every paragraph, uses their total height to
 * centre them when asked, and then gives each line an x from its alignment and a baseline from the
 * ascent. Widths are always measured again from the merged runs.
 */
#include "formats/ppt/render/TextLayout.h"

#include <algorithm>

namespace fg::formats::ppt::render {
namespace {

using model::Alignment;
using model::CharacterStyle;

// Line height and ascent as fractions of the em, in thousandths.
constexpr int kLineHeight = 1200;
// The baseline sits 0.95 em below the top of its line. At 12 pt the em is 96 units, so the line is
// 115 units high and the baseline is 91 units down.
constexpr int kAscent = 950;
// Multiplies the summed advance by 1.08 when the style is bold.
constexpr int kBoldWidth = 1080;  // bold letters are a little wider

// The em in master units: a 12 pt style gives 96.
int em(const CharacterStyle& style) {
    return style.size * kMasterUnitsPerPoint;
}

// A character's advance in thousandths of the em.
int characterWidth(char16_t c) {
    // Narrow is tested first, then wide, then capital. So 'I' counts as narrow (300) and 'M' as
    // wide (850), although both are capitals.
    constexpr std::u16string_view narrow = u" .,;:'!|il1jtfrI()[]-\"’‘";
    constexpr std::u16string_view wide = u"mwMWШЩЖЮФшщжюфмыЫ—@%";
    if (narrow.find(c) != std::u16string_view::npos) return 300;
    if (wide.find(c) != std::u16string_view::npos) return 850;
    const bool capital = (c >= u'A' && c <= u'Z') || (c >= u'А' && c <= u'Я') || c == u'Ё';
    return capital ? 680 : 520;
}

// Only space and tab separate words; any other character is measured as a letter.
bool isSpace(char16_t c) {
    return c == u' ' || c == u'\t';
}

// A word with the spaces that follow it, or a line break.
struct Piece {
    std::u16string text;  // empty for a break
    const CharacterStyle* style = nullptr;
    bool lineBreak = false;
};

// A word never runs across two runs: a style change inside a word splits it into two pieces.
// Spaces at the start of a run become a piece of their own. For example, "a b  c" gives "a ", "b
// " and "c". Each of '\v', '\r' and '\n' gives a break piece, so two breaks in a row leave an
// empty line.
std::vector<Piece> pieces(const model::Paragraph& paragraph) {
    std::vector<Piece> out;
    for (const model::TextRun& run : paragraph.runs) {
        std::u16string word;
        // The pieces point at `run.style` inside the paragraph, so they must not outlive it;
        // `wrap` uses them at once.
        auto flush = [&] {
            if (!word.empty()) out.push_back({std::move(word), &run.style, false});
            word.clear();
        };
        for (char16_t c : run.text) {
            if (c == u'\v' || c == u'\r' || c == u'\n') {
                flush();
                out.push_back({{}, &run.style, true});
                continue;
            }
            // A space ends nothing; the next non-space after spaces starts a new word.
            if (!isSpace(c) && !word.empty() && isSpace(word.back())) flush();
            word.push_back(c);
        }
        flush();
    }
    return out;
}

std::u16string_view withoutTrailingSpaces(std::u16string_view text) {
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// `em` is the largest em of the line's runs, or the break's or first run's em while the line is
// still empty.
struct Line {
    std::vector<PlacedRun> runs;
    int width = 0;
    int em = 0;
};

// The width of a line is the estimate of each of its runs, so that it is
// the same whichever pieces the runs were put together from.
void measure(Line& line) {
    line.width = 0;
    for (const PlacedRun& run : line.runs) line.width += estimateTextWidth(run.text, run.style);
}

void append(Line& line, std::u16string_view text, const CharacterStyle& style) {
    if (!line.runs.empty() && line.runs.back().style == style)
        line.runs.back().text += text;
    else
        line.runs.push_back({std::u16string(text), style});
    // The em only grows, so the line's height follows its largest run.
    line.em = std::max(line.em, em(style));
    measure(line);
}

// Drops the spaces at the end of a line that wrapped.
void trimEnd(Line& line) {
    if (line.runs.empty()) return;
    PlacedRun& last = line.runs.back();
    last.text.resize(withoutTrailingSpaces(last.text).size());
    measure(line);
}

// Starts with one line in the first run's style, or the default style, so an empty paragraph still
// takes one line's height.
std::vector<Line> wrap(const model::Paragraph& paragraph, int maxWidth) {
    std::vector<Line> lines(1);
    const CharacterStyle defaultStyle;
    const CharacterStyle& first = paragraph.runs.empty() ? defaultStyle : paragraph.runs.front().style;
    lines.back().em = em(first);
    for (const Piece& piece : pieces(paragraph)) {
        if (piece.lineBreak) {
            lines.emplace_back();
            // The new line takes its height from the style of the run that held the break.
            lines.back().em = em(*piece.style);
            continue;
        }
        Line& line = lines.back();
        // The piece is tried on a copy without its trailing spaces, so spaces may hang past the
        // edge without causing a wrap.
        Line tried = line;
        append(tried, withoutTrailingSpaces(piece.text), *piece.style);
        // A word that arrives on an empty line is never wrapped, so a word wider than the box
        // stays alone on its line.
        if (!line.runs.empty() && tried.width > maxWidth) {
            trimEnd(line);
            lines.emplace_back();
        }
        // After a wrap the word keeps its trailing spaces on the new line; only the line it left
        // is trimmed.
        append(lines.back(), piece.text, *piece.style);
    }
    return lines;
}

}  // namespace

// Example: "Hello" at 12 pt is 680+520+300+300+520 = 2320 thousandths, so 2320*96/1000 = 222
// units. In bold it is 2505 thousandths, giving 240 units. The sum is kept in `long` before it is
// scaled.
int estimateTextWidth(std::u16string_view text, const CharacterStyle& style) {
    long thousandths = 0;
    for (char16_t c : text) thousandths += characterWidth(c);
    if (style.bold) thousandths = thousandths * kBoldWidth / 1000;
    return static_cast<int>(thousandths * em(style) / 1000);
}

std::vector<PlacedLine> layOutText(const model::Text& text, const model::Rect& box, VerticalAnchor anchor) {
    const int left = box.left + kTextInsetX;
    const int right = box.right - kTextInsetX;
    std::vector<Line> lines;
    std::vector<Alignment> alignments;
    for (const model::Paragraph& paragraph : text.paragraphs) {
        // A box narrower than both insets gets width 0, so every word goes on its own line.
        for (Line& line : wrap(paragraph, std::max(0, right - left))) {
            lines.push_back(std::move(line));
            alignments.push_back(paragraph.alignment);
        }
    }

    int total = 0;
    for (const Line& line : lines) total += line.em * kLineHeight / 1000;
    int top = box.top + kTextInsetY;
    // Middle centres the total height between the box's edges and ignores the insets. For example,
    // box 0..1000 with two 12 pt lines (230): top = (0+1000-230)/2 = 385.
    if (anchor == VerticalAnchor::Middle) top = (box.top + box.bottom - total) / 2;

    std::vector<PlacedLine> placed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        PlacedLine out;
        out.alignment = alignments[i];
        // Any alignment other than Left or Right takes the midpoint.
        out.x = alignments[i] == Alignment::Left ? left : alignments[i] == Alignment::Right ? right : (left + right) / 2;
        out.baseline = top + line.em * kAscent / 1000;
        out.width = line.width;
        out.runs = std::move(line.runs);
        top += line.em * kLineHeight / 1000;
        // Lines without runs are not returned, but they have already moved `top` down, so blank
        // lines still leave their gap.
        if (!out.runs.empty()) placed.push_back(std::move(out));
    }
    return placed;
}

}  // namespace fg::formats::ppt::render
