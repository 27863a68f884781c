#pragma once
// How the whole slide show runs: the document-wide show settings, and the
// colour scheme that every slide follows.

#include "formats/ppt/model/Geometry.h"

#include <array>
#include <cstdint>

namespace fg::formats::ppt::model {

struct ShowSettings {
    // Slides advance by their stored times (where their automatic advance is on).
    bool useTimings = true;
    // Start again from the first slide after the last.
    bool loopUntilStopped = false;
    // Presented by a speaker on the full screen; else browsed in a window,
    // or run as a kiosk.
    enum class Mode : std::uint8_t { Speaker, Window, Kiosk };
    Mode mode = Mode::Speaker;
    bool narration = true;
    bool animations = true;
    // The pen the presenter draws on slides with.
    Rgb penColor{0xCC, 0xFF, 0xFF};
    friend bool operator==(const ShowSettings&, const ShowSettings&) = default;
};

// The eight colours of a colour scheme, in the format's order.
struct ColorScheme {
    Rgb background{0xFF, 0xFF, 0xFF};
    Rgb textAndLines{0x00, 0x00, 0x00};
    Rgb shadows{0x80, 0x80, 0x80};
    Rgb titleText{0x00, 0x00, 0x00};
    Rgb fills{0xBB, 0xE0, 0xE3};
    Rgb accent{0x33, 0x33, 0x99};
    Rgb accentAndHyperlink{0x00, 0x99, 0x99};
    Rgb accentAndFollowedHyperlink{0x99, 0xCC, 0xCC};

    std::array<Rgb, 8> colors() const {
        return {background, textAndLines, shadows, titleText, fills, accent, accentAndHyperlink, accentAndFollowedHyperlink};
    }
    friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

}  // namespace fg::formats::ppt::model
