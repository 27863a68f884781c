#pragma once
// The atoms of the document-wide show: its settings and its collection of
// embedded sounds. Fields are named as the format names them.

#include "formats/core/Result.h"
#include "formats/ppt/AtomRecord.h"

#include <cstdint>
#include <string>

namespace fg::formats::ppt {

struct SlideShowDocInfoAtom {
    static constexpr RecordType kType = RecordType::SlideShowDocInfoAtom;
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::size_t kWireSize = 80;
    static constexpr std::size_t kNamedShowChars = 32;
    static constexpr std::uint8_t kRgb = 0xFE;
    // Flags.
    static constexpr std::uint16_t fAutoAdvance = 0x0001;  // use the slides' timings
    static constexpr std::uint16_t fWillSkipBuilds = 0x0002;
    static constexpr std::uint16_t fUseSlideRange = 0x0004;
    static constexpr std::uint16_t fDocUseNamedShow = 0x0008;
    static constexpr std::uint16_t fBrowseMode = 0x0010;
    static constexpr std::uint16_t fKioskMode = 0x0020;
    static constexpr std::uint16_t fWillSkipNarration = 0x0040;
    static constexpr std::uint16_t fLoopContinuously = 0x0080;
    // A kiosk restarts after five minutes without input.
    static constexpr std::int32_t kDefaultRestartTime = 300000;

    std::uint8_t penRed = 0;
    std::uint8_t penGreen = 0;
    std::uint8_t penBlue = 0;
    std::uint8_t penIndex = kRgb;
    std::int32_t restartTime = kDefaultRestartTime;
    std::int16_t startSlide = 0;
    std::int16_t endSlide = 0;
    std::u16string namedShow;  // at most 31 characters
    std::uint16_t flags = 0;

    void write(ByteWriter& out) const;
    static Result<SlideShowDocInfoAtom> read(ByteReader& in);
    friend bool operator==(const SlideShowDocInfoAtom&, const SlideShowDocInfoAtom&) = default;
};

struct SoundCollectionAtom {
    static constexpr RecordType kType = RecordType::SoundCollectionAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 4;

    std::int32_t soundIdSeed = 0;  // at least every sound's number

    void write(ByteWriter& out) const { out.i32(soundIdSeed); }
    static Result<SoundCollectionAtom> read(ByteReader& in);
    friend bool operator==(const SoundCollectionAtom&, const SoundCollectionAtom&) = default;
};

// A sound of the collection: CStrings for its name (instance 0), its
// extension (1) and its number as decimal text (2), then its data.
struct SoundStrings {
    static constexpr std::uint16_t kName = 0;
    static constexpr std::uint16_t kExtension = 1;
    static constexpr std::uint16_t kNumber = 2;
    // Readers take the third string as the number: the order is fixed.
};

}  // namespace fg::formats::ppt
