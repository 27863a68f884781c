#pragma once
// The hyperlink records of a read presentation counted by kind, each
// against its entry of the document summary's hyperlink list
// (`_PID_HLINKS`), which gives the same links in the same order.

#include "formats/ppt/reader/Presentation.h"

#include <cstddef>
#include <ostream>
#include <vector>

namespace fg::testing {

struct HyperlinkCensus {
    std::size_t slideLinks = 0;
    std::size_t titleOnly = 0;  // slide links whose record keeps only the title
    std::size_t toFirst = 0;
    std::size_t toNext = 0;
    std::size_t webLinks = 0;
    // Records (from 0) that disagree with their list entry: a jump record
    // with text, a web record with another address, a slide record with
    // neither the entry's location nor its title part; and the records
    // beyond the shorter of the two lists.
    std::vector<std::size_t> disagreeing;

    bool operator==(const HyperlinkCensus&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HyperlinkCensus& census);

HyperlinkCensus countHyperlinks(const formats::ppt::reader::Presentation& document);

}  // namespace fg::testing
