#pragma once
// The atoms that tie a document together: its size and masters, the slide
// lists, the fonts, the persist directory, the user edit and the current
// user. Fields are named as the format names them.

#include "formats/core/Result.h"
#include "formats/ppt/AtomRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fg::formats::ppt {

// Master units: 576 to the inch.
inline constexpr std::int32_t kMasterUnitsPerInch = 576;

struct DocumentAtom {
    static constexpr RecordType kType = RecordType::DocumentAtom;
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::size_t kWireSize = 40;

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

    void write(ByteWriter& out) const;
    static Result<DocumentAtom> read(ByteReader& in);
    friend bool operator==(const DocumentAtom&, const DocumentAtom&) = default;
};

struct SlidePersistAtom {
    static constexpr RecordType kType = RecordType::SlidePersistAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 20;
    static constexpr std::uint32_t kNonOutlineData = 0x0004;

    std::uint32_t persistIdRef = 0;
    std::uint32_t flags = 0;
    std::int32_t cTexts = 0;
    std::uint32_t slideId = 0;

    void write(ByteWriter& out) const;
    static Result<SlidePersistAtom> read(ByteReader& in);
    friend bool operator==(const SlidePersistAtom&, const SlidePersistAtom&) = default;
};

struct FontEntityAtom {
    static constexpr RecordType kType = RecordType::FontEntityAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 68;
    static constexpr std::size_t kFaceNameChars = 32;
    static constexpr std::uint8_t kRussianCharset = 204;
    static constexpr std::uint8_t kTrueType = 0x04;

    std::uint16_t index = 0;    // instance: the font's index in the collection
    std::u16string lfFaceName;  // at most 31 characters, NUL-filled
    std::uint8_t lfCharSet = kRussianCharset;
    std::uint8_t embedFlags = 0;
    std::uint8_t fontTypeFlags = kTrueType;
    std::uint8_t lfPitchAndFamily = 0;

    std::uint16_t instance() const { return index; }
    void setInstance(std::uint16_t value) { index = value; }
    // The face name must be shorter than kFaceNameChars: checked by the caller.
    void write(ByteWriter& out) const;
    static Result<FontEntityAtom> read(ByteReader& in);
    friend bool operator==(const FontEntityAtom&, const FontEntityAtom&) = default;
};

// One run of consecutive persist ids and the stream offsets of their objects.
struct PersistDirectoryEntry {
    static constexpr std::uint32_t kMaxPersistId = 0xFFFFF;
    static constexpr std::size_t kMaxOffsets = 0xFFF;

    std::uint32_t persistId = 0;
    std::vector<std::uint32_t> offsets;
    friend bool operator==(const PersistDirectoryEntry&, const PersistDirectoryEntry&) = default;
};

struct PersistDirectoryAtom {
    static constexpr RecordType kType = RecordType::PersistDirectoryAtom;
    static constexpr std::uint8_t kVersion = 0;

    std::vector<PersistDirectoryEntry> rgPersistDirEntry;

    // Splits ascending, consecutive ids starting at firstId into entries of
    // at most kMaxOffsets offsets each.
    static PersistDirectoryAtom forConsecutiveIds(std::uint32_t firstId, const std::vector<std::uint32_t>& offsets);

    std::size_t wireSize() const;
    void write(ByteWriter& out) const;
    static Result<PersistDirectoryAtom> read(ByteReader& in);
    friend bool operator==(const PersistDirectoryAtom&, const PersistDirectoryAtom&) = default;
};

struct UserEditAtom {
    static constexpr RecordType kType = RecordType::UserEditAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 28;

    std::uint32_t lastSlideIdRef = 0;
    std::uint16_t version = 0;
    std::uint8_t minorVersion = 0;
    std::uint8_t majorVersion = 3;
    std::uint32_t offsetLastEdit = 0;
    std::uint32_t offsetPersistDirectory = 0;
    std::uint32_t docPersistIdRef = 1;
    std::uint32_t persistIdSeed = 0;
    std::uint16_t lastView = 1;  // slide view

    void write(ByteWriter& out) const;
    static Result<UserEditAtom> read(ByteReader& in);
    friend bool operator==(const UserEditAtom&, const UserEditAtom&) = default;
};

// The whole `Current User` stream.
struct CurrentUserAtom {
    static constexpr RecordType kType = RecordType::CurrentUserAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::uint32_t kHeaderToken = 0xE391C05F;
    static constexpr std::uint16_t kDocFileVersion = 0x03F4;
    static constexpr std::uint32_t kRelVersion = 8;
    static constexpr std::size_t kMaxUserNameLength = 255;
    // size, headerToken, offsetToCurrentEdit, lenUserName, docFileVersion,
    // majorVersion, minorVersion, unused: the fixed part that `size` counts.
    static constexpr std::uint32_t kFixedSize = 20;

    std::uint32_t offsetToCurrentEdit = 0;
    // The 8-bit copy in Windows-1251 and the UTF-16 name.
    std::string ansiUserName;
    std::u16string userName;

    // Fails when the name is too long or has a character outside
    // Windows-1251, in which its 8-bit copy is stored.
    static Result<CurrentUserAtom> forUser(std::uint32_t offsetToCurrentEdit, std::u16string userName);

    std::size_t wireSize() const;
    void write(ByteWriter& out) const;
    static Result<CurrentUserAtom> read(ByteReader& in);
    friend bool operator==(const CurrentUserAtom&, const CurrentUserAtom&) = default;
};

// The text of one string record; its instance says what the string is.
struct CString {
    static constexpr RecordType kType = RecordType::CString;
    static constexpr std::uint8_t kVersion = 0;

    std::uint16_t kind = 0;  // instance
    std::u16string text;

    std::uint16_t instance() const { return kind; }
    void setInstance(std::uint16_t value) { kind = value; }
    std::size_t wireSize() const { return text.size() * sizeof(char16_t); }
    void write(ByteWriter& out) const;
    static Result<CString> read(ByteReader& in);
    friend bool operator==(const CString&, const CString&) = default;
};

// Reads UTF-16 code units up to the reader's end.
Result<std::u16string> readUtf16(ByteReader& in, std::size_t count);
void writeUtf16(ByteWriter& out, std::u16string_view text);

}  // namespace fg::formats::ppt
