#include "screens/common/DescriptionWriter.h"

#include "formats/core/Cp1251.h"

#include <limits>
#include <stdexcept>

namespace fg::screens {

using formats::ByteVector;
using formats::Status;

namespace {
template <typename Id>
std::uint8_t idByte(Id id) { return static_cast<std::uint8_t>(id); }
}  // namespace

DescriptionWriter::DescriptionWriter() {
    out_.bytes(std::as_bytes(std::span(description::kMagic))).u16(description::kVersion);
}

Status DescriptionWriter::writeText(std::u16string_view value) {
    FG_TRY(std::string stored, formats::encodeCp1251(value));
    if (stored.size() > std::numeric_limits<std::uint16_t>::max())
        return formats::Error{"text longer than 65,535 bytes", 0};
    formats::ByteWriter& writer = current();
    writer.u16(static_cast<std::uint16_t>(stored.size())).text(stored);
    return formats::success();
}

Status DescriptionWriter::writeFont(const Font& value) {
    FG_CHECK(writeText(value.face));
    formats::ByteWriter& writer = current();
    writer.u32(value.sizeTenThousandths).u16(value.weight);
    writer.u8(static_cast<std::uint8_t>((value.italic ? 1 : 0) | (value.underline ? 2 : 0) | (value.strikeOut ? 4 : 0)));
    writer.u8(value.charset);
    return formats::success();
}

void DescriptionWriter::writePicture(const PictureField& value) {
    formats::ByteWriter& writer = current();
    if (!value.hasPicture()) {
        writer.u8(0);
        return;
    }
    writer.u8(1).u32(static_cast<std::uint32_t>(value.file.size())).bytes(value.file);
}

Status DescriptionWriter::text(ScreenProperty id, std::u16string_view value) {
    out_.u8(idByte(id));
    return writeText(value);
}

void DescriptionWriter::number(ScreenProperty id, std::int32_t value) { out_.u8(idByte(id)).i32(value); }
void DescriptionWriter::colour(ScreenProperty id, Colour value) { out_.u8(idByte(id)).u32(value.stored()); }
void DescriptionWriter::flag(ScreenProperty id, std::uint8_t value) { out_.u8(idByte(id)).u8(value); }

Status DescriptionWriter::font(ScreenProperty id, const Font& value) {
    out_.u8(idByte(id));
    return writeFont(value);
}

void DescriptionWriter::picture(ScreenProperty id, const PictureField& value) {
    out_.u8(idByte(id));
    writePicture(value);
}

void DescriptionWriter::endPropertyList() {
    if (inControl_) {
        control_.u8(description::kEnd);
        controls_.push_back(std::move(control_).finish());
        control_ = formats::ByteWriter();
        inControl_ = false;
    }
}

void DescriptionWriter::beginControl(ControlKind kind, std::string_view name) {
    endPropertyList();
    inControl_ = true;
    control_.u8(static_cast<std::uint8_t>(kind)).u16(static_cast<std::uint16_t>(name.size())).text(name);
}

Status DescriptionWriter::text(ControlProperty id, std::u16string_view value) {
    control_.u8(idByte(id));
    return writeText(value);
}

void DescriptionWriter::number(ControlProperty id, std::int16_t value) { control_.u8(idByte(id)).i16(value); }

void DescriptionWriter::bounds(TwipsRect value) {
    control_.u8(idByte(ControlProperty::Bounds));
    for (int part : {value.left, value.top, value.width, value.height}) {
        if (part < std::numeric_limits<std::int16_t>::min() || part > std::numeric_limits<std::int16_t>::max())
            throw std::invalid_argument("control bounds outside the 16-bit range");
        control_.i16(static_cast<std::int16_t>(part));
    }
}

void DescriptionWriter::colour(ControlProperty id, Colour value) { control_.u8(idByte(id)).u32(value.stored()); }
void DescriptionWriter::flag(ControlProperty id, std::uint8_t value) { control_.u8(idByte(id)).u8(value); }

Status DescriptionWriter::font(ControlProperty id, const Font& value) {
    control_.u8(idByte(id));
    return writeFont(value);
}

void DescriptionWriter::picture(ControlProperty id, const PictureField& value) {
    control_.u8(idByte(id));
    writePicture(value);
}

void DescriptionWriter::objectData(std::span<const std::byte> object) {
    control_.u8(idByte(ControlProperty::ObjectData)).bytes(object);
}

ByteVector DescriptionWriter::finish() && {
    endPropertyList();
    out_.u8(description::kEnd).u16(static_cast<std::uint16_t>(controls_.size()));
    for (const ByteVector& control : controls_) out_.bytes(control);
    return std::move(out_).finish();
}

}  // namespace fg::screens
