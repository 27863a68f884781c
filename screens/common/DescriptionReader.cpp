/*
 * Reads a stored screen description: it checks the magic bytes and version, then reads the
 * screen's tagged properties up to an end tag, then a u16 count of controls. Each control is a
 * kind byte, a name and its own tagged properties. The switch cases for every tag come from the
 * property tables through the macros below, so a table entry is all that a new property needs
 * here. Each control starts from its kind's defaults. After all controls are read, duplicates,
 * names used both as an array and as a single control, and trailing bytes are rejected.
 */
#include "screens/common/DescriptionReader.h"

#include "formats/core/ByteReader.h"
#include "screens/common/DescriptionFormat.h"
#include "screens/common/DescriptionValues.h"

#include <bitset>
#include <set>

namespace fg::screens {

using formats::ByteReader;
using formats::Bytes;
using formats::Error;
using formats::Result;
using formats::Status;
using description::ScreenProperty;
using namespace description;  // the value forms that the property tables name

namespace {

// A property's value, read into its member of the record; the object data
// form needs the control that holds it.
template <typename Form, typename Record>
Result<typename Form::Value> readValue(ByteReader& in, const Record& record) {
    // Takes the two-argument read when the form has one, so a form can size its value by the
    // control that holds it.
    if constexpr (requires { Form::read(in, record); })
        return Form::read(in, record);
    else
        return Form::read(in);
}

// A tag met twice is read twice, and the later value replaces the earlier one.
#define FG_READ_SCREEN_PROPERTY(name, tag, Form, member, key) \
    case tag: { FG_TRY(record.member, (readValue<Form>(in, record))); return true; }
// A tag is rejected, at the tag's own offset, when the control's kind is not among the kinds that
// store it.
#define FG_READ_CONTROL_PROPERTY(name, tag, Form, member, key, kinds)                                            \
    case tag: {                                                                                                  \
        if (!stores(kinds, record.kind)) return Error{"control of a kind that does not store " #name, tagAt};   \
        FG_TRY(record.member, (readValue<Form>(in, record)));                                                    \
        return true;                                                                                             \
    }

// Reads the value of one tag (read at tagAt) into the record; false for a
// tag that the record does not have.
Result<bool> readTagged(ByteReader& in, ScreenRecord& record, std::uint8_t tag, std::size_t) {
    // Screen properties have no kind check, so the tag offset goes unused.
    switch (tag) { FG_SCREEN_PROPERTIES(FG_READ_SCREEN_PROPERTY) default: return false; }
}

Result<bool> readTagged(ByteReader& in, ControlRecord& record, std::uint8_t tag, std::size_t tagAt) {
    switch (tag) { FG_CONTROL_PROPERTIES(FG_READ_CONTROL_PROPERTY) default: return false; }
}

#undef FG_READ_SCREEN_PROPERTY
#undef FG_READ_CONTROL_PROPERTY

using TagSet = std::bitset<256>;

// Reads tagged values into the record up to kEnd; returns the tags read.
template <typename Record>
Result<TagSet> readProperties(ByteReader& in, Record& record, const char* owner) {
    // Records which tags appeared, so the caller can require some; 256 bits cover every u8 tag.
    TagSet seen;
    for (;;) {
        // Taken before the tag byte, so errors point at the tag itself.
        const std::size_t tagAt = in.absoluteOffset();
        FG_TRY(std::uint8_t tag, in.u8());
        if (tag == description::kEnd) return seen;
        FG_TRY(bool known, readTagged(in, record, tag, tagAt));
        if (!known) return Error{"unknown " + std::string(owner) + " property " + std::to_string(tag), tagAt};
        seen.set(tag);
    }
}

Status readScreenProperties(ByteReader& in, ScreenRecord& screen) {
    FG_TRY(const TagSet seen, readProperties(in, screen, "screen"));
    // This is 491,505.
    constexpr int kLargest = 32767 * 15;  // a window larger than the 16-bit pixel range cannot be made
    // The record's defaults are not enough here: both sizes must be stored, and then lie in 1 to
    // 491,505.
    if (!seen[static_cast<std::uint8_t>(ScreenProperty::ClientWidth)] ||
        !seen[static_cast<std::uint8_t>(ScreenProperty::ClientHeight)])
        return in.fail("screen without a client size");
    if (screen.clientWidth <= 0 || screen.clientHeight <= 0 || screen.clientWidth > kLargest ||
        screen.clientHeight > kLargest)
        return in.fail("client size out of range");
    return formats::success();
}

Result<ControlRecord> readControl(ByteReader& in) {
    const std::size_t kindAt = in.absoluteOffset();
    FG_TRY(std::uint8_t kindByte, in.u8());
    // Any byte from Label to InsertableObject inclusive is taken as a kind.
    if (kindByte < static_cast<std::uint8_t>(ControlKind::Label) ||
        kindByte > static_cast<std::uint8_t>(ControlKind::InsertableObject))
        return Error{"unknown control kind", kindAt};
    // Starting from the kind's defaults gives the absent properties their default values.
    ControlRecord control = defaultControl(static_cast<ControlKind>(kindByte));
    FG_TRY(control.name, description::ControlNameValue::read(in));
    FG_CHECK(readProperties(in, control, "control"));
    return control;
}

}  // namespace

Result<ScreenRecord> readDescription(std::span<const std::byte> stored) {
    ByteReader in(stored);
    FG_CHECK(in.expect(std::as_bytes(std::span(description::kMagic)), "a screen description"));
    FG_TRY(std::uint16_t version, in.u16());
    if (version != description::kVersion) return in.fail("unknown description version");

    ScreenRecord screen;
    FG_CHECK(readScreenProperties(in, screen));
    FG_TRY(std::uint16_t count, in.u16());
    // Each control takes at least four bytes (kind, name length, end).
    if (count > in.remaining() / 4) return in.fail("more controls than the description can hold");
    screen.controls.reserve(count);

    // The key is the name and the member index, with -1 for a single control; member indexes are
    // never negative, so -1 cannot clash with a real index.
    std::set<std::pair<std::string, int>> seen;
    for (std::uint16_t i = 0; i < count; ++i) {
        FG_TRY(ControlRecord control, readControl(in));
        if (!seen.insert({control.name, control.memberIndex.value_or(-1)}).second)
            return in.fail("control " + control.displayName() + " stored twice");
        screen.controls.push_back(std::move(control));
    }
    // Compares every pair: for example, "ok" stored alone and "ok" with member 0 fails.
    for (const ControlRecord& control : screen.controls) {
        bool array = control.memberIndex.has_value();
        for (const ControlRecord& other : screen.controls)
            if (other.name == control.name && other.memberIndex.has_value() != array)
                return in.fail("control " + control.name + " is both an array and a single control");
    }
    if (!in.atEnd()) return in.fail("bytes after the last control");
    return screen;
}

// A linear search. An empty member matches only single controls, and a given index matches only
// that array member.
const ControlRecord* ScreenRecord::find(std::string_view controlName, std::optional<std::int16_t> member) const {
    for (const ControlRecord& control : controls)
        if (control.name == controlName && control.memberIndex == member) return &control;
    return nullptr;
}

}  // namespace fg::screens
