#pragma once
// Builds RIFF files chunk by chunk for the tests, independently of the
// writer under test, so that each malformed fixture differs from a good file
// in one field only.

#include "formats/core/ByteWriter.h"
#include "formats/wave/WaveFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fg::formats::test {

struct RiffChunk {
    std::string id;
    ByteVector body;
    // A size to store in place of the body's length.
    std::optional<std::uint32_t> declaredSize = std::nullopt;
};

struct RiffFile {
    std::vector<RiffChunk> chunks;
    std::string formType = "WAVE";
    std::optional<std::uint32_t> declaredRiffSize = std::nullopt;
    // Bytes after the RIFF chunk.
    ByteVector trailer = {};

    ByteVector bytes() const;
};

// A "fmt " body: the 16 PCMWAVEFORMAT bytes, then cbSize unless omitted.
ByteVector fmtBody(const WaveFormat& format, std::optional<std::uint16_t> cbSize = 0);
ByteVector u32Body(std::uint32_t value);
ByteVector filled(std::size_t count, std::uint8_t value);

// fmt (8-bit mono, 8,000 per second), fact and data of four samples.
RiffFile goodFile();

}  // namespace fg::formats::test
