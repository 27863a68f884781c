#pragma once
// The document's hyperlinks: one for every click action but playing a clip,
// in the order the slides and their shapes are written. Each becomes an
// ExHyperlink record of the object list and, in the same order, an entry of
// the document summary's `_PID_HLINKS` list, which readers use to find a
// jump's target.

#include "formats/core/ByteWriter.h"
#include "formats/ppt/Record.h"
#include "formats/ppt/model/ClickAction.h"
#include "formats/ppt/writer/IdRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fg::formats::ppt {

struct Hyperlink {
    std::uint32_t exHyperlinkId = 0;
    std::u16string address;   // a web link's address
    std::u16string location;  // a jump's location: "id,number,title", "-1,-1,FIRST", "-1,-1,NEXT"
    // The location as the ExHyperlink record names it: the same, or the
    // title alone.
    std::u16string recordLocation;
    // The one text the ExHyperlink record holds, and its instance; none for
    // the jumps to the first and the next slide.
    bool hasText = false;
    std::uint16_t textInstance = 0;
};

class HyperlinkList {
public:
    static constexpr std::uint16_t kTargetText = 1;
    static constexpr std::uint16_t kLocationText = 3;

    // slideIds: the id of each slide by position. The action must not be
    // PlayMedia and its target must exist: the writer checks both first.
    std::uint32_t add(const model::ClickAction& action, IdRegistry& ids, const std::vector<std::uint32_t>& slideIds);

    const std::vector<Hyperlink>& links() const { return links_; }
    // The ExHyperlink records, in order.
    std::vector<Record> records() const;
    // The `_PID_HLINKS` blob: the element count (six a link), then per link
    // four VT_I4 and the address and location as VT_LPWSTR.
    ByteVector pidHlinks() const;

private:
    std::vector<Hyperlink> links_;
};

}  // namespace fg::formats::ppt
