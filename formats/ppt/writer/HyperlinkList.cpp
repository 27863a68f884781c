/*
 * Collects one hyperlink per click action and writes them out twice, in the order they were added.
 * `records()` gives the ExHyperlink records, and `pidHlinks()` gives the `_PID_HLINKS` blob.
 * Because both walk `links_` in the same order, the nth record and the nth blob entry describe the
 * same link.
 */
#include "formats/ppt/writer/HyperlinkList.h"

#include "formats/ole/PropertySet.h"
#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/ExObjectAtoms.h"

namespace fg::formats::ppt {
namespace {

using Kind = model::ClickAction::Kind;

// The decimal digits are ASCII, so widening each char gives the UTF-16 digits.
std::u16string decimal(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// Must equal what `writeLpwstr` writes, because `pidHlinks` sizes its writer with it. For example,
// "" needs 8+2 = 10 bytes, rounded to 12; "abc" needs 16.
std::size_t lpwstrSize(const std::u16string& text) {
    const std::size_t bytes = 8 + (text.size() + 1) * 2;
    return (bytes + 3) / 4 * 4;
}

void writeLpwstr(ByteWriter& out, const std::u16string& text) {
    out.u16(static_cast<std::uint16_t>(ole::PropertyType::VT_LPWSTR)).u16(0);
    // The count includes the terminating zero.
    out.u32(static_cast<std::uint32_t>(text.size() + 1));
    writeUtf16(out, text);
    out.u16(0);
    out.padTo(4);
}

}  // namespace

std::uint32_t HyperlinkList::add(const model::ClickAction& action, IdRegistry& ids,
                                 const std::vector<std::uint32_t>& slideIds) {
    Hyperlink link;
    // The id is taken before the switch, so every link uses an outside-object id, even the first-
    // and next-slide jumps that have no text.
    link.exHyperlinkId = ids.exObject();
    switch (action.kind) {
        case Kind::SlideById: {
            // Example: target slide 2 with no stated number and slide id 258 gives the location
            // "258,3,Слайд 3".
            const std::size_t number = action.statedNumber.value_or(action.targetSlide + 1);
            const std::u16string title = u"Слайд " + decimal(number);
            link.location = decimal(slideIds[action.targetSlide]) + u"," + decimal(number) + u"," + title;
            // With TitleOnly the record holds just the title; `_PID_HLINKS` always gets the full
            // location.
            link.recordLocation = action.locationForm == model::ClickAction::LocationForm::TitleOnly ? title : link.location;
            link.hasText = true;
            link.textInstance = kLocationText;
            break;
        }
        case Kind::FirstSlide: link.location = u"-1,-1,FIRST"; break;
        case Kind::NextSlide: link.location = u"-1,-1,NEXT"; break;
        // A web link leaves `location` empty and names its address in the record under the target
        // instance.
        case Kind::WebPage:
            link.address = action.address;
            link.hasText = true;
            link.textInstance = kTargetText;
            break;
        case Kind::PlayMedia: break;
    }
    links_.push_back(std::move(link));
    return links_.back().exHyperlinkId;
}

std::vector<Record> HyperlinkList::records() const {
    std::vector<Record> records;
    records.reserve(links_.size());
    for (const Hyperlink& link : links_) {
        Record record = Record::container(RecordType::ExHyperlink, {toRecord(ExHyperlinkAtom{link.exHyperlinkId})});
        if (link.hasText)
            record.add(toRecord(CString{link.textInstance, link.textInstance == kTargetText ? link.address : link.recordLocation}));
        records.push_back(std::move(record));
    }
    return records;
}

ByteVector HyperlinkList::pidHlinks() const {
    constexpr std::size_t kFourIntegers = 4 * 8;
    std::size_t size = 4;
    // Each VT_I4 takes 8 bytes: type, padding and value. Example: one web link "ab" gives 4 + 32 +
    // 16 + 12 = 64 bytes.
    for (const Hyperlink& link : links_) size += kFourIntegers + lpwstrSize(link.address) + lpwstrSize(link.location);
    ByteWriter out(size);
    out.u32(static_cast<std::uint32_t>(links_.size() * 6));
    for (const Hyperlink& link : links_) {
        // dwHash, dwApp, dwOfficeInst, dwInfo: nothing that readers use.
        for (int i = 0; i < 4; ++i) out.u16(static_cast<std::uint16_t>(ole::PropertyType::VT_I4)).u16(0).i32(0);
        writeLpwstr(out, link.address);
        writeLpwstr(out, link.location);
    }
    return std::move(out).finish();
}

}  // namespace fg::formats::ppt
