/*
 * Pairs each hyperlink record with the summary list entry at the same position and counts it as a
 * jump to the first or next slide, a web link or a slide link, noting every pair whose strings do
 * not match. Pairing stops at the shorter of the two lists, and every extra index on the longer
 * side is listed as disagreeing. The stream operator writes the counts and the disagreeing indices
 * on one line for test messages.
 */
#include "tests/show_simulator/HyperlinkCensus.h"

#include <algorithm>
#include <string>

namespace fg::testing {

HyperlinkCensus countHyperlinks(const formats::ppt::reader::Presentation& document) {
    HyperlinkCensus census;
    const auto& records = document.objects.hyperlinks;
    const auto& list = document.hyperlinkList;
    for (std::size_t i = 0; i < std::min(records.size(), list.size()); ++i) {
        const std::u16string& location = list[i].location;
        const formats::ppt::reader::Hyperlink& record = records[i];
        bool agrees = true;
        if (location == u"-1,-1,FIRST" || location == u"-1,-1,NEXT") {
            // The conditional yields a reference to one of the two counters, so a single increment
            // serves both jump kinds.
            ++(location == u"-1,-1,FIRST" ? census.toFirst : census.toNext);
            agrees = record.location.empty() && record.target.empty();
        } else if (!list[i].address.empty()) {
            ++census.webLinks;
            agrees = record.target == list[i].address;
        } else {
            ++census.slideLinks;
            // Title only: an entry "259,3,Intro" against a record location "Intro" matches through
            // its suffix ",Intro". A record holding the whole entry location agrees through the
            // equality below instead.
            const bool titleOnly = !record.location.empty() && record.location != location &&
                                   location.ends_with(u"," + record.location);
            census.titleOnly += titleOnly ? 1 : 0;
            agrees = titleOnly || record.location == location;
        }
        if (!agrees) census.disagreeing.push_back(i);
    }
    for (std::size_t i = std::min(records.size(), list.size()); i < std::max(records.size(), list.size()); ++i)
        census.disagreeing.push_back(i);
    return census;
}

std::ostream& operator<<(std::ostream& out, const HyperlinkCensus& census) {
    out << census.slideLinks << " slide links (" << census.titleOnly << " by title only), " << census.toFirst
        << " to the first slide, " << census.toNext << " to the next, " << census.webLinks << " web links";
    if (!census.disagreeing.empty()) {
        out << "; disagreeing with the list:";
        for (std::size_t i : census.disagreeing) out << ' ' << i;
    }
    return out;
}

}  // namespace fg::testing
