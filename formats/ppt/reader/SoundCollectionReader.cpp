/*
 * Reads the sound collection container into EmbeddedSound values in record order. The collection
 * must hold its SoundCollectionAtom. Each Sound child gives a name and an extension from its
 * CString children, a required decimal number from a third CString, and its file bytes when it has
 * them. Sound numbers must be unique, since slides find their transition sound by number.
 */
#include "formats/ppt/reader/SoundCollectionReader.h"

#include "formats/ppt/ShowAtoms.h"
#include "formats/ppt/reader/RecordBody.h"

#include <limits>

namespace fg::formats::ppt::reader {
namespace {

// The sound's number, its third string in decimal digits.
Result<std::uint32_t> readNumber(const RecordNode& sound) {
    const RecordNode* string = childOf(sound, RecordType::CString, SoundStrings::kNumber);
    if (!string) return Error{"sound lacks its number", sound.offset};
    FG_TRY(CString text, readAtom<CString>(*string));
    const Error notANumber{"sound number is no decimal number of 32 bits", string->offset};
    if (text.text.empty()) return notANumber;
    std::uint64_t number = 0;
    for (char16_t digit : text.text) {
        // Signs, spaces and any other characters are rejected; leading zeros pass, so "007" reads
        // as 7.
        if (digit < u'0' || digit > u'9') return notANumber;
        number = number * 10 + static_cast<std::uint64_t>(digit - u'0');
        // The sum is kept in 64 bits and checked after each digit, so it cannot wrap first:
        // "4294967295" passes and "4294967296" fails on its last digit.
        if (number > std::numeric_limits<std::uint32_t>::max()) return notANumber;
    }
    return static_cast<std::uint32_t>(number);
}

Result<EmbeddedSound> readSound(const RecordNode& container) {
    EmbeddedSound sound;
    sound.offset = container.offset;
    FG_TRY(sound.name, cstringChild(container, SoundStrings::kName));
    FG_TRY(sound.extension, cstringChild(container, SoundStrings::kExtension));
    FG_TRY(sound.soundId, readNumber(container));
    // A sound may name its file without holding it.
    if (const RecordNode* data = childOf(container, RecordType::SoundData)) sound.data = data->body;
    return sound;
}

}  // namespace

Result<std::vector<EmbeddedSound>> SoundCollectionReader::read(const RecordNode& collection) {
    FG_CHECK(requiredAtom<SoundCollectionAtom>(collection));
    std::vector<EmbeddedSound> sounds;
    for (const RecordNode& entry : collection.children) {
        if (!is(entry, RecordType::Sound)) continue;
        FG_TRY(EmbeddedSound sound, readSound(entry));
        // Each new sound is compared with every earlier one, so the check costs grow with the
        // square of the count.
        for (const EmbeddedSound& earlier : sounds)
            if (earlier.soundId == sound.soundId)
                return Error{"two sounds of the number " + std::to_string(sound.soundId), entry.offset};
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

}  // namespace fg::formats::ppt::reader
