/*
 * Builds the three start-screen pictures as Windows metafiles that carry a placeable header. Each
 * builder opens a writer through startPicture with an anisotropic logical window and paints a
 * background rectangle through a FillColour. It then selects bold Tahoma and draws Runs, texts
 * encoded for one character set with per-character advances taken from GlyphWidths, each with its
 * shadow. Every run is measured before anything is drawn, so its centred start is known in
 * advance. placeable finishes the records and gives the picture's physical size in twips.
 */
#include "tools/picture_gen/StartPictures.h"

#include "formats/wmf/MetafileWriter.h"
#include "formats/wmf/PlaceableHeader.h"
#include "formats/wmf/WindowsText.h"

#include <numeric>
#include <optional>

namespace fg::tools {
namespace {

using namespace formats::wmf;
using formats::ByteVector;
using formats::Result;

// The placeable header's units per inch, so the twips sizes given to placeable set the printed
// size: the logo's 11160 x 1235 is 7.75 in by about 0.86 in.
constexpr std::uint16_t kTwipsPerInch = 1440;
// Windows COLORREF values, laid out 0x00BBGGRR, so red sits in the low byte and blue in the third.
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kGreen = 0x00008000;
constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kYellow = 0x0000FFFF;
constexpr std::uint32_t kCyan = 0x00FFFF00;
constexpr std::uint32_t kSilver = 0x00C0C0C0;

// Narrows to the 16-bit coordinates and sizes that the metafile records hold.
std::int16_t i16(int value) { return static_cast<std::int16_t>(value); }

// Keeps one pen and one brush selected, replacing (and deleting) the pair
// when the colour changes.
class FillColour {
public:
    explicit FillColour(MetafileWriter& w) : w_(w) {}

    // Returns early only when both the colour and the border width match the current pair.
    // Otherwise the new pen and brush are selected before the old pair is deleted, so a selected
    // object is never deleted.
    void use(std::uint32_t colorRef, std::int16_t borderWidth) {
        if (colorRef == colour_ && borderWidth == border_) return;
        // PS_INSIDEFRAME keeps the border inside the shape's bounds, so the logo's 6-unit border
        // does not widen its panel.
        const std::uint16_t pen = w_.createPenIndirect(PS_INSIDEFRAME, borderWidth, colorRef);
        const std::uint16_t brush = w_.createBrushIndirect(BS_SOLID, colorRef);
        w_.selectObject(pen).selectObject(brush);
        if (pen_) w_.deleteObject(*pen_);
        if (brush_) w_.deleteObject(*brush_);
        pen_ = pen;
        brush_ = brush;
        colour_ = colorRef;
        border_ = borderWidth;
    }

private:
    MetafileWriter& w_;
    std::optional<std::uint16_t> pen_, brush_;
    // No call here passes a border of -1, so the first use always creates and selects a pair.
    std::uint32_t colour_ = 0xFFFFFFFF;
    std::int16_t border_ = -1;
};

// A picture's frame: the logical window over the whole bounding box.
MetafileWriter startPicture(int windowWidth, int windowHeight) {
    MetafileWriter w;
    // With MM_ANISOTROPIC the logical window is stretched to the frame set by the placeable
    // header, each axis on its own.
    w.setMapMode(MM_ANISOTROPIC).setWindowOrg(0, 0).setWindowExt(i16(windowWidth), i16(windowHeight));
    return w;
}

void selectBoldTahoma(MetafileWriter& w, int emHeight, std::uint8_t charSet) {
    LogFont font;
    // A negative LOGFONT height asks for the character (em) height, not the cell height, so the
    // font matches the em the advances were measured at.
    font.height = i16(-emHeight);
    font.weight = 700;
    font.charSet = charSet;
    font.faceName = "Tahoma";
    w.selectObject(w.createFontIndirect(font));
    // The transparent background lets the shadow show under the text, and baseline alignment makes
    // the y given to extTextOut the baseline.
    w.setBkMode(TRANSPARENT).setTextAlign(TA_BASELINE | TA_LEFT);
}

struct Run {
    std::u16string text;
    std::string bytes;
    std::vector<std::int16_t> dx;
    int width = 0;
};

Result<Run> makeRun(std::u16string_view text, std::uint8_t charSet, GlyphWidths& widths, int emHeight) {
    Run run;
    run.text = text;
    FG_TRY(run.bytes, encodeWindowsText(text, charSet));
    const QString string = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    for (int advance : widths.advances(string, emHeight)) run.dx.push_back(i16(advance));
    // Text spacing takes one dx entry per encoded byte. A character that does not encode to
    // exactly one byte makes the counts differ, and the run fails.
    if (run.dx.size() != run.bytes.size()) return formats::Error{"one width per character expected", 0};
    // The run's width is the sum of its advances: for example, 200, 180 and 90 give 470.
    run.width = std::accumulate(run.dx.begin(), run.dx.end(), 0);
    return run;
}

// The text's shadow, then the text, from the left end of the baseline.
void shadowedText(MetafileWriter& w, const Run& run, int x, int baseline, std::uint32_t colour, std::uint32_t shadow,
                  int offset) {
    // The shadow is drawn first so that the text covers it, shifted down and right by offset
    // units.
    w.setTextColor(shadow).extTextOut(i16(x + offset), i16(baseline + offset), 0, std::nullopt, run.bytes, run.dx);
    w.setTextColor(colour).extTextOut(i16(x), i16(baseline), 0, std::nullopt, run.bytes, run.dx);
}

Result<ByteVector> placeable(MetafileWriter&& w, int twipsWidth, int twipsHeight) {
    FG_TRY(ByteVector metafile, std::move(w).finish());
    return writePlaceableMetafile({0, 0, i16(twipsWidth), i16(twipsHeight), kTwipsPerInch}, metafile);
}

}  // namespace

Result<ByteVector> buildLogo(GlyphWidths& widths) {
    constexpr int kWindowWidth = 4286, kWindowHeight = 494;
    constexpr int kPanelRight = 4279, kPanelBottom = 487;
    constexpr int kEm = 328, kBaseline = 370, kShadow = 13;
    constexpr int kBarBelow = 23, kBarHeight = 33;
    struct Part {
        std::u16string_view text;
        std::uint32_t colour, shadow;
        bool drawn;  // the space run shows only its bar
    };
    const Part parts[] = {
        {u"\u201C", kBlack, kWhite, true}, {u"Quen", kRed, kBlack, true}, {u"drel\u201D ", kBlack, kWhite, true},
        {u"the", kGreen, kBlack, true},    {u" ", kBlack, kWhite, false}, {u"Brisk", kBlue, kBlack, true},
        {u"!", kRed, kBlack, true},
    };
    std::vector<Run> runs;
    int lineWidth = 0;
    for (const Part& part : parts) {
        FG_TRY(Run run, makeRun(part.text, ANSI_CHARSET, widths, kEm));
        lineWidth += run.width;
        runs.push_back(std::move(run));
    }
    const int left = (kPanelRight - lineWidth) / 2;

    MetafileWriter w = startPicture(kWindowWidth, kWindowHeight);
    FillColour fill(w);
    fill.use(kYellow, 6);
    w.rectangle({0, 0, kPanelRight, kPanelBottom});
    selectBoldTahoma(w, kEm, ANSI_CHARSET);
    // Gets one start per run plus the final end, so starts[i + 1] is where run i ends, the undrawn
    // space run included.
    std::vector<int> starts;
    int x = left;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        starts.push_back(x);
        // The space run only moves x on, leaving a gap that its bar fills.
        if (parts[i].drawn) shadowedText(w, runs[i], x, kBaseline, parts[i].colour, parts[i].shadow, kShadow);
        x += runs[i].width;
    }
    starts.push_back(x);
    // The underline: one bar a run, one unit past its end so that the bars join.
    const int barTop = kBaseline + kBarBelow;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Each bar's shadow comes first, shifted like the text's shadow. FillColour makes a new
        // pen and brush only when the colour changes between bars.
        fill.use(parts[i].shadow, 1);
        w.rectangle({i16(starts[i] + kShadow), i16(barTop + kShadow), i16(starts[i + 1] + 1 + kShadow),
                     i16(barTop + kBarHeight + kShadow)});
        fill.use(parts[i].colour, 1);
        w.rectangle({i16(starts[i]), i16(barTop), i16(starts[i + 1] + 1), i16(barTop + kBarHeight)});
    }
    return placeable(std::move(w), 11160, 1235);
}

Result<ByteVector> buildBanner(GlyphWidths& widths) {
    constexpr int kWindowWidth = 4424, kWindowHeight = 354;
    constexpr int kRight = 4416, kBottom = 346;
    constexpr int kEm = 240, kBaseline = 267, kShadow = 10;
    // The Cyrillic charset is used both to encode the bytes and, below, in the font, so the bytes
    // select the intended glyphs.
    FG_TRY(Run name, makeRun(u"Зимоцвет:", RUSSIAN_CHARSET, widths, kEm));
    MetafileWriter w = startPicture(kWindowWidth, kWindowHeight);
    FillColour fill(w);
    fill.use(kWhite, 1);
    w.rectangle({0, 0, kRight, kBottom});
    selectBoldTahoma(w, kEm, RUSSIAN_CHARSET);
    // Centred in the white box: the start is (4416 - width) / 2.
    shadowedText(w, name, (kRight - name.width) / 2, kBaseline, kBlue, kSilver, kShadow);
    return placeable(std::move(w), 11060, 885);
}

Result<ByteVector> buildAdvert(GlyphWidths& widths) {
    constexpr int kWindowWidth = 2984, kWindowHeight = 771;
    constexpr int kRight = 2976, kBottom = 763;
    constexpr int kEm = 192, kFirstBaseline = 219, kLineStep = 230, kShadow = 8;
    // The second line ends in 12 spaces, which the centring below leaves out.
    const std::u16string lines[] = {u"This vital course ranks", u"first in Russia thanks to" + std::u16string(12, u' '),
                                    u"our excellent students !!!"};
    MetafileWriter w = startPicture(kWindowWidth, kWindowHeight);
    FillColour fill(w);
    fill.use(kCyan, 1);
    w.rectangle({0, 0, kRight, kBottom});
    selectBoldTahoma(w, kEm, ANSI_CHARSET);
    int baseline = kFirstBaseline;
    for (const std::u16string& line : lines) {
        FG_TRY(Run run, makeRun(line, ANSI_CHARSET, widths, kEm));
        // Trailing spaces draw nothing and do not count for the centring.
        int visible = run.width;
        // Walks back from the end over trailing space bytes, taking away each one's advance; a
        // line without trailing spaces keeps its full width.
        for (std::size_t i = run.bytes.size(); i > 0 && run.bytes[i - 1] == ' '; --i) visible -= run.dx[i - 1];
        shadowedText(w, run, (kRight - visible) / 2, baseline, kRed, kBlack, kShadow);
        // Baselines fall at 219, 449 and 679, inside the 763-unit box.
        baseline += kLineStep;
    }
    return placeable(std::move(w), 7460, 1928);
}

}  // namespace fg::tools
