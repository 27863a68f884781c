/*
 * Writes a screen description in the order the reader expects: magic bytes and version, the
 * screen's properties and an end tag, a u16 control count, then each control as a kind byte, a
 * name, its properties and an end tag. Properties follow the table order, and one equal to its
 * default is left out. Any failure stops the writing and returns that failure.
 */
#include "screens/common/DescriptionWriter.h"

#include "screens/common/DescriptionFormat.h"
#include "screens/common/DescriptionValues.h"

#include <limits>

namespace fg::screens {

using formats::ByteVector;
using formats::ByteWriter;
using formats::Done;
using formats::Made;
using formats::Message;
using namespace description;  // the value forms that the property tables name

namespace {

// Writes the tag and the value unless the value is the default; a control
// can only store what its kind stores (the property's name is given when
// its kind does not).
template <typename Form>
Done writeProperty(ByteWriter& out, std::uint8_t tag, const typename Form::Value& value,
                     const typename Form::Value& fallback, const char* unstoredName = nullptr) {
    // The default check comes first, so a property that its control's kind does not store passes
    // as long as it holds the default.
    if (Form::same(value, fallback)) return formats::success();
    if (unstoredName != nullptr)
        return Message(std::string(unstoredName) + " on a control of a kind that does not store it");
    out.u8(tag);
    return Form::write(out, value);
}

Done writeControl(ByteWriter& out, const ControlRecord& control) {
    // These are the same kind defaults the reader starts from, so a left-out value reads back
    // unchanged.
    const ControlRecord defaults = defaultControl(control.kind);
    // The kind comes before the name, as the reader reads them.
    out.u8(static_cast<std::uint8_t>(control.kind));
    FG_CHECK(description::ControlNameValue::write(out, control.name));
#define FG_WRITE_CONTROL_PROPERTY(name, tag, Form, member, key, kinds)  \
    FG_CHECK(writeProperty<Form>(out, tag, control.member, defaults.member, \
                                 stores(kinds, control.kind) ? nullptr : #name));
    FG_CONTROL_PROPERTIES(FG_WRITE_CONTROL_PROPERTY)
#undef FG_WRITE_CONTROL_PROPERTY
    out.u8(description::kEnd);
    return formats::success();
}

}  // namespace

Made<ByteVector> writeDescription(const ScreenRecord& screen) {
    ByteWriter out;
    out.bytes(std::as_bytes(std::span(description::kMagic))).u16(description::kVersion);
    // A default-constructed record gives the screen defaults that the reader also starts from.
    const ScreenRecord defaults;
#define FG_WRITE_SCREEN_PROPERTY(name, tag, Form, member, key) \
    FG_CHECK(writeProperty<Form>(out, tag, screen.member, defaults.member));
    FG_SCREEN_PROPERTIES(FG_WRITE_SCREEN_PROPERTY)
#undef FG_WRITE_SCREEN_PROPERTY
    out.u8(description::kEnd);
    // The count is stored as a u16, so 65,536 controls fail.
    if (screen.controls.size() > std::numeric_limits<std::uint16_t>::max())
        return Message("more than 65,535 controls");
    out.u16(static_cast<std::uint16_t>(screen.controls.size()));
    for (const ControlRecord& control : screen.controls) FG_CHECK(writeControl(out, control));
    return std::move(out).finish();
}

}  // namespace fg::screens
