/*
 * Declares the slide, slide-show transition, colour-scheme and notes atoms as plain structs. Each
 * carries its record type, version and fixed body size as constants, defaults for its fields, and
 * write and read methods. The defaulted equality lets an atom read back from its own bytes be
 * compared with the one written. ColorSchemeAtom alone has a field that its body never holds: the
 * scheme is carried as the record's instance through instance and setInstance.
 */
#pragma once
// The atoms that describe one slide or master: its layout and master, its
// advance in a slide show, its colour scheme, and a notes page's slide.

#include "formats/ppt/AtomRecord.h"

#include <array>
#include <cstdint>

namespace fg::formats::ppt {

struct SlideAtom {
    static constexpr RecordType kType = RecordType::SlideAtom;
    static constexpr std::uint8_t kVersion = 2;
    // The sum of geom, eight placeholder bytes, two 4-byte ids, the flags and 2 padding bytes.
    static constexpr std::size_t kWireSize = 24;
    static constexpr std::uint32_t SL_TitleSlide = 0x00;
    static constexpr std::uint32_t SL_TitleBody = 0x01;
    static constexpr std::uint32_t SL_Blank = 0x10;
    static constexpr std::uint16_t fMasterObjects = 0x0001;
    static constexpr std::uint16_t fMasterScheme = 0x0002;
    static constexpr std::uint16_t fMasterBackground = 0x0004;

    std::uint32_t geom = SL_Blank;
    // One byte per placeholder slot; empty braces value-initialise all eight to zero.
    std::array<std::uint8_t, 8> rgPlaceholderTypes{};
    std::uint32_t masterIdRef = 0;
    std::uint32_t notesIdRef = 0;
    std::uint16_t slideFlags = 0;

    void write(ByteWriter& out) const;
    static Result<SlideAtom> read(ByteReader& in);
    friend bool operator==(const SlideAtom&, const SlideAtom&) = default;
};

struct SlideShowSlideInfoAtom {
    static constexpr RecordType kType = RecordType::SlideShowSlideInfoAtom;
    static constexpr std::uint8_t kVersion = 0;
    // 13 bytes of fields and 3 of padding.
    static constexpr std::size_t kWireSize = 16;
    static constexpr std::uint16_t fManualAdvance = 0x0001;
    static constexpr std::uint16_t fHidden = 0x0004;
    static constexpr std::uint16_t fSound = 0x0010;
    static constexpr std::uint16_t fLoopSound = 0x0040;
    static constexpr std::uint16_t fStopSound = 0x0100;
    static constexpr std::uint16_t fAutoAdvance = 0x0400;
    static constexpr std::uint8_t kEffectCut = 0;
    static constexpr std::uint8_t kEffectRandom = 1;
    static constexpr std::uint8_t kEffectBox = 11;
    static constexpr std::uint8_t kSpeedSlow = 0;
    static constexpr std::uint8_t kSpeedMedium = 1;
    static constexpr std::uint8_t kSpeedFast = 2;

    std::int32_t slideTime = 0;  // milliseconds
    std::uint32_t soundIdRef = 0;
    std::uint8_t effectDirection = 0;
    std::uint8_t effectType = kEffectCut;
    // A default atom advances manually, cuts with no effect and runs fast.
    std::uint16_t flags = fManualAdvance;
    std::uint8_t speed = kSpeedFast;

    void write(ByteWriter& out) const;
    static Result<SlideShowSlideInfoAtom> read(ByteReader& in);
    friend bool operator==(const SlideShowSlideInfoAtom&, const SlideShowSlideInfoAtom&) = default;
};

// Three bytes in memory, but four on the wire, where the fourth is written zero and skipped on
// read.
struct ColorStruct {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const ColorStruct&, const ColorStruct&) = default;
};

struct ColorSchemeAtom {
    static constexpr RecordType kType = RecordType::ColorSchemeAtom;
    static constexpr std::uint8_t kVersion = 0;
    // Eight colours of four bytes each.
    static constexpr std::size_t kWireSize = 32;
    // Instance 1: the scheme in use by the slide.
    static constexpr std::uint16_t kSchemeInUse = 1;

    // Not part of the 32-byte body: write and read ignore it, so whoever builds or parses the
    // record must move it to or from the header instance.
    std::uint16_t scheme = kSchemeInUse;  // instance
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

    // This is the same instance pair that TxMasterStyleAtom offers, which exposes a header value
    // that the body does not hold.
    std::uint16_t instance() const { return scheme; }
    void setInstance(std::uint16_t value) { scheme = value; }
    void write(ByteWriter& out) const;
    static Result<ColorSchemeAtom> read(ByteReader& in);
    friend bool operator==(const ColorSchemeAtom&, const ColorSchemeAtom&) = default;
};

struct NotesAtom {
    static constexpr RecordType kType = RecordType::NotesAtom;
    static constexpr std::uint8_t kVersion = 1;
    // A 4-byte slide reference, the flags and 2 padding bytes.
    static constexpr std::size_t kWireSize = 8;

    std::uint32_t slideIdRef = 0;  // 0: a notes master
    std::uint16_t slideFlags = 0;

    void write(ByteWriter& out) const;
    static Result<NotesAtom> read(ByteReader& in);
    friend bool operator==(const NotesAtom&, const NotesAtom&) = default;
};

}  // namespace fg::formats::ppt
