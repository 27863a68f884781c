#pragma once
// The atoms that describe one slide or master: its layout and master, its
// advance in a slide show and its colour scheme.

#include "formats/ppt/Record.h"

#include <array>
#include <cstdint>

namespace fg::formats::ppt {

struct SlideAtom {
    static constexpr std::uint32_t SL_TitleBody = 0x01;
    static constexpr std::uint32_t SL_Blank = 0x10;
    static constexpr std::uint16_t fMasterObjects = 0x0001;
    static constexpr std::uint16_t fMasterScheme = 0x0002;
    static constexpr std::uint16_t fMasterBackground = 0x0004;

    std::uint32_t geom = SL_Blank;
    std::array<std::uint8_t, 8> rgPlaceholderTypes{};
    std::uint32_t masterIdRef = 0;
    std::uint32_t notesIdRef = 0;
    std::uint16_t slideFlags = 0;

    Record record() const;
};

struct SlideShowSlideInfoAtom {
    static constexpr std::uint16_t fManualAdvance = 0x0001;
    static constexpr std::uint16_t fHidden = 0x0004;
    static constexpr std::uint16_t fAutoAdvance = 0x0400;
    static constexpr std::uint8_t kSpeedFast = 2;

    std::int32_t slideTime = 0;  // milliseconds
    std::uint32_t soundIdRef = 0;
    std::uint8_t effectDirection = 0;
    std::uint8_t effectType = 0;  // cut
    std::uint16_t flags = fManualAdvance;
    std::uint8_t speed = kSpeedFast;

    Record record() const;
};

struct ColorStruct {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

struct ColorSchemeAtom {
    // Background, text and lines, shadows, title text, fills, accent,
    // accent and hyperlink, accent and followed hyperlink.
    std::array<ColorStruct, 8> rgSchemeColor{{{0xFF, 0xFF, 0xFF},
                                              {0x00, 0x00, 0x00},
                                              {0x80, 0x80, 0x80},
                                              {0x00, 0x00, 0x00},
                                              {0xBB, 0xE0, 0xE3},
                                              {0x33, 0x33, 0x99},
                                              {0x00, 0x99, 0x99},
                                              {0x99, 0xCC, 0xCC}}};

    // Instance 1: the scheme in use by the slide.
    Record record() const;
};

}  // namespace fg::formats::ppt
