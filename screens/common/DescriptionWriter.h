#pragma once
// Writes a screen description in its stored form: used by the build-time
// description compiler and by tests. Only what is written is stored; the
// reader fills the defaults of everything else.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "screens/common/ControlRecord.h"
#include "screens/common/DescriptionFormat.h"

#include <string>

namespace fg::screens {

class DescriptionWriter {
public:
    using ScreenProperty = description::ScreenProperty;
    using ControlProperty = description::ControlProperty;

    DescriptionWriter();

    // Screen properties, before the first control.
    formats::Status text(ScreenProperty id, std::u16string_view value);
    void number(ScreenProperty id, std::int32_t value);
    void colour(ScreenProperty id, Colour value);
    void flag(ScreenProperty id, std::uint8_t value);
    formats::Status font(ScreenProperty id, const Font& value);
    void picture(ScreenProperty id, const PictureField& value);

    void beginControl(ControlKind kind, std::string_view name);
    formats::Status text(ControlProperty id, std::u16string_view value);
    void number(ControlProperty id, std::int16_t value);
    void bounds(TwipsRect value);
    void colour(ControlProperty id, Colour value);
    void flag(ControlProperty id, std::uint8_t value);
    formats::Status font(ControlProperty id, const Font& value);
    void picture(ControlProperty id, const PictureField& value);
    // The stored object, whose own header gives its length.
    void objectData(std::span<const std::byte> object);

    formats::ByteVector finish() &&;

private:
    // The screen's properties, or the control's being written.
    formats::ByteWriter& current() { return inControl_ ? control_ : out_; }
    void endPropertyList();
    formats::Status writeText(std::u16string_view value);
    formats::Status writeFont(const Font& value);
    void writePicture(const PictureField& value);

    formats::ByteWriter out_;
    std::vector<formats::ByteVector> controls_;
    formats::ByteWriter control_;
    bool inControl_ = false;
};

}  // namespace fg::screens
