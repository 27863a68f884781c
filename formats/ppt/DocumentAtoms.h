#pragma once
// The atoms that tie a document together: its size and masters, the slide
// lists, the fonts, the persist directory, the user edit and the current
// user. Fields are named as the format names them.

#include "formats/core/Result.h"
#include "formats/ppt/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fg::formats::ppt {

// Master units: 576 to the inch.
inline constexpr std::int32_t kMasterUnitsPerInch = 576;

struct DocumentAtom {
    std::int32_t slideSizeX = 10 * kMasterUnitsPerInch;
    std::int32_t slideSizeY = 7 * kMasterUnitsPerInch + kMasterUnitsPerInch / 2;
    std::int32_t notesSizeX = slideSizeY;
    std::int32_t notesSizeY = slideSizeX;
    std::int32_t serverZoomNumer = 1;
    std::int32_t serverZoomDenom = 2;
    std::uint32_t notesMasterPersistIdRef = 0;
    std::uint32_t handoutMasterPersistIdRef = 0;
    std::uint16_t firstSlideNumber = 1;
    std::uint16_t slideSizeType = 0;  // on-screen show
    std::uint8_t fSaveWithFonts = 0;
    std::uint8_t fOmitTitlePlace = 0;
    std::uint8_t fRightToLeft = 0;
    std::uint8_t fShowComments = 1;

    Record record() const;
};

struct SlidePersistAtom {
    static constexpr std::uint32_t kNonOutlineData = 0x0004;

    std::uint32_t persistIdRef = 0;
    std::uint32_t flags = 0;
    std::int32_t cTexts = 0;
    std::uint32_t slideId = 0;

    Record record() const;
};

struct FontEntityAtom {
    static constexpr std::size_t kFaceNameChars = 32;
    static constexpr std::uint8_t kRussianCharset = 204;
    static constexpr std::uint8_t kTrueType = 0x04;

    std::u16string lfFaceName;  // at most 31 characters, NUL-filled
    std::uint8_t lfCharSet = kRussianCharset;
    std::uint8_t embedFlags = 0;
    std::uint8_t fontTypeFlags = kTrueType;
    std::uint8_t lfPitchAndFamily = 0;

    // instance: the font's index in the collection.
    Record record(std::uint16_t index) const;
};

// One run of consecutive persist ids and the stream offsets of their objects.
struct PersistDirectoryEntry {
    static constexpr std::uint32_t kMaxPersistId = 0xFFFFF;
    static constexpr std::size_t kMaxOffsets = 0xFFF;

    std::uint32_t persistId = 0;
    std::vector<std::uint32_t> offsets;
};

// Splits ascending, consecutive ids starting at firstId into entries of at
// most kMaxOffsets offsets each.
std::vector<PersistDirectoryEntry> persistDirectoryEntries(std::uint32_t firstId,
                                                          const std::vector<std::uint32_t>& offsets);
Record persistDirectoryAtom(const std::vector<PersistDirectoryEntry>& entries);

struct UserEditAtom {
    std::uint32_t lastSlideIdRef = 0;
    std::uint16_t version = 0;
    std::uint8_t minorVersion = 0;
    std::uint8_t majorVersion = 3;
    std::uint32_t offsetLastEdit = 0;
    std::uint32_t offsetPersistDirectory = 0;
    std::uint32_t docPersistIdRef = 1;
    std::uint32_t persistIdSeed = 0;
    std::uint16_t lastView = 1;  // slide view

    Record record() const;
};

// The whole `Current User` stream.
struct CurrentUserAtom {
    static constexpr std::uint32_t kHeaderToken = 0xE391C05F;
    static constexpr std::uint16_t kDocFileVersion = 0x03F4;
    static constexpr std::uint32_t kRelVersion = 8;
    static constexpr std::size_t kMaxUserNameLength = 255;

    std::uint32_t offsetToCurrentEdit = 0;
    std::u16string userName;

    // Fails when the name is too long or has a character outside
    // Windows-1251, in which its 8-bit copy is stored.
    Result<Record> record() const;
};

}  // namespace fg::formats::ppt
