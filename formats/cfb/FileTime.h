#pragma once
// FILETIME: 100-nanosecond ticks since 1601-01-01 00:00 UTC, as compound
// file directory entries and OLE headers store their time stamps.

#include "formats/core/Result.h"

#include <cstdint>
#include <string>

namespace fg::formats::cfb {

// A UTC calendar time to the millisecond.
struct UtcDateTime {
    int year = 1601;
    unsigned month = 1;
    unsigned day = 1;
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    unsigned millisecond = 0;

    friend bool operator==(const UtcDateTime&, const UtcDateTime&) = default;
};

struct FileTime {
    static constexpr std::uint64_t kTicksPerMillisecond = 10'000;

    std::uint64_t ticks = 0;

    // Fails for a date that does not exist or lies outside 1601 to 30827.
    static Result<FileTime> fromUtc(const UtcDateTime& time);
    // Ticks below a whole millisecond are dropped.
    UtcDateTime toUtc() const;
    // "YYYY-MM-DD hh:mm:ss.mmm", for messages and tests.
    std::string toString() const;

    friend bool operator==(const FileTime&, const FileTime&) = default;
};

}  // namespace fg::formats::cfb
