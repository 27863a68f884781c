#pragma once
// Positions and sizes of screen descriptions are whole twips, 1,440 to the
// inch: 15 to the pixel at 96 dots per inch.

namespace fg::screens {

constexpr int kTwipsPerInch = 1440;
constexpr int kScreenDpi = 96;

constexpr int twipsToPixels(int twips, int dpi = kScreenDpi) {
    // Rounded to the nearest pixel, halves away from zero.
    const long scaled = static_cast<long>(twips) * dpi;
    return static_cast<int>(scaled >= 0 ? (scaled + kTwipsPerInch / 2) / kTwipsPerInch
                                        : -((-scaled + kTwipsPerInch / 2) / kTwipsPerInch));
}

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;

    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

}  // namespace fg::screens
