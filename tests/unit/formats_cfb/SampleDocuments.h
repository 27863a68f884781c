#pragma once
// Compound files with the layouts of the program's embedded documents, with
// stream contents of the right sizes filled by a fixed pattern. Shared by
// the unit tests and the writer of samples for the independent reader.

#include "formats/cfb/CompoundFileWriter.h"

#include <memory>

namespace fg::formats::cfb::samples {

// Byte i of a stream filled with seed s: (s + 31 * i) mod 256.
inline ByteVector filled(std::size_t size, unsigned seed) {
    ByteVector out(size);
    for (std::size_t i = 0; i < size; ++i) out[i] = std::byte(static_cast<std::uint8_t>(seed + 31 * i));
    return out;
}

struct Sample {
    CompoundFileContents contents;
    std::vector<ByteVector> buffers;  // kept alive for the views of the contents
};

struct NamedSize {
    std::u16string name;
    std::size_t size;
};

// Streams in the given order, filled with seeds 1, 2, ...; free entries appended.
inline std::unique_ptr<Sample> makeSample(const std::string& clsid, FileTime modified, const std::vector<NamedSize>& streams,
                                          std::vector<FreeItem> freeEntries) {
    auto sample = std::make_unique<Sample>();
    sample->contents.rootClsid = ClassId::parse(clsid).value();
    sample->contents.rootModifiedTime = modified;
    sample->buffers.reserve(streams.size());
    unsigned seed = 1;
    for (const NamedSize& s : streams) {
        sample->buffers.push_back(filled(s.size, seed++));
        sample->contents.entries.push_back(StreamItem{s.name, sample->buffers.back()});
    }
    for (FreeItem& item : freeEntries) sample->contents.entries.push_back(std::move(item));
    return sample;
}

inline const std::string kPresentationClsid = "{64818D10-4F9B-11CF-86EA-00AA00B929E8}";
inline const std::string kSoundRecClsid = "{00020C01-0000-0000-C000-000000000046}";

// The listening test (upper = false) or the seasonal wishes (upper = true).
inline std::unique_ptr<Sample> presentation(bool upper) {
    auto modified = FileTime::fromUtc(upper ? UtcDateTime{2010, 7, 24, 13, 46, 16, 671}
                                            : UtcDateTime{2010, 7, 24, 13, 46, 16, 546}).value();
    std::vector<NamedSize> streams = {
        {u"\u0001Ole", 20},
        {u"\u0001CompObj", 122},
        {u"Pictures", upper ? 1'383'835u : 63'415u},
        {u"\u0002OlePres000", upper ? 3'828u : 3'836u},
        {u"Current User", 86},
        {u"\u0005SummaryInformation", upper ? 20'988u : 20'996u},
        {u"PowerPoint Document", upper ? 1'336'668u : 1'440'324u},
        {u"\u0005DocumentSummaryInformation", upper ? 10'332u : 175'144u},
    };
    return makeSample(kPresentationClsid, modified, streams, {FreeItem{}, FreeItem{}, FreeItem{}});
}

inline std::unique_ptr<Sample> soundDocument() {
    auto modified = FileTime::fromUtc(UtcDateTime{2010, 7, 24, 13, 46, 16, 718}).value();
    std::vector<NamedSize> streams = {
        {u"\u0001Ole", 20},
        {u"\u0001Ole10Native", 35'458},
        {u"\u0001CompObj", 77},
        {u"\u0002OlePres000", 3'256},
    };
    return makeSample(kSoundRecClsid, modified, streams, {FreeItem{u"\u0001Ole"}, FreeItem{}, FreeItem{}});
}

}  // namespace fg::formats::cfb::samples
