/*
 * Converts between FILETIME ticks and UTC calendar fields, using std::chrono day counts from
 * 1601-01-01. fromUtc checks the date and time, counts whole days since the epoch, adds the time
 * of day in milliseconds and then scales to ticks. toUtc runs the same arithmetic backwards, and
 * toString formats what toUtc returns.
 */
#include "formats/cfb/FileTime.h"

#include <chrono>
#include <cstdio>

namespace fg::formats::cfb {
namespace {

using namespace std::chrono;

constexpr sys_days kEpoch = sys_days{year{1601} / January / 1};
constexpr std::uint64_t kMillisecondsPerDay = 86'400'000;
constexpr int kLastYear = 30827;

}  // namespace

Result<FileTime> FileTime::fromUtc(const UtcDateTime& time) {
    year_month_day date{year{time.year}, month{time.month}, day{time.day}};
    if (time.year < 1601 || time.year > kLastYear || !date.ok())
        return Error{"no such date: " + std::to_string(time.year) + "-" + std::to_string(time.month) + "-" +
                         std::to_string(time.day),
                     0};
    if (time.hour > 23 || time.minute > 59 || time.second > 59 || time.millisecond > 999)
        return Error{"no such time of day", 0};
    // Example: 1601-01-02 12:00 is 1 day, so 86,400,000 + 43,200,000 = 129,600,000 ms, which times
    // 10,000 gives 1,296,000,000,000 ticks.
    auto days = static_cast<std::uint64_t>((sys_days{date} - kEpoch).count());
    std::uint64_t milliseconds = days * kMillisecondsPerDay + time.hour * 3'600'000ull + time.minute * 60'000ull +
                                 time.second * 1'000ull + time.millisecond;
    return FileTime{milliseconds * kTicksPerMillisecond};
}

UtcDateTime FileTime::toUtc() const {
    // Dividing down to milliseconds first drops the sub-millisecond ticks, so converting back
    // gives the ticks rounded down to a whole millisecond.
    std::uint64_t milliseconds = ticks / kTicksPerMillisecond;
    std::uint64_t dayCount = milliseconds / kMillisecondsPerDay;
    std::uint64_t inDay = milliseconds % kMillisecondsPerDay;
    year_month_day date{kEpoch + days{static_cast<int>(dayCount)}};
    UtcDateTime out;
    out.year = static_cast<int>(date.year());
    out.month = static_cast<unsigned>(date.month());
    out.day = static_cast<unsigned>(date.day());
    // The remainder within the day is split by division: 43,200,000 ms is hour 12, minute 0,
    // second 0.
    out.hour = static_cast<unsigned>(inDay / 3'600'000);
    out.minute = static_cast<unsigned>(inDay / 60'000 % 60);
    out.second = static_cast<unsigned>(inDay / 1'000 % 60);
    out.millisecond = static_cast<unsigned>(inDay % 1'000);
    return out;
}

std::string FileTime::toString() const {
    UtcDateTime t = toUtc();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02u:%02u:%02u.%03u", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.millisecond);
    return text;
}

}  // namespace fg::formats::cfb
