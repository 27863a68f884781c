#pragma once
// Property values as the description sources write them, one parser for
// each stored value form (screens/common/DescriptionValues.h): texts and
// numbers as JSON strings and numbers, colours as hexadecimal strings such
// as "0x8000000F", font objects, enumerations by name or number, bounds as
// [left, top, width, height], pictures and objects as files of the assets
// folder ("none" for no picture).

#include "formats/core/Result.h"
#include "screens/common/DescriptionValues.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <type_traits>
#include <vector>

namespace fg::tools {

// The assets folder, and the files read from it, kept alive until the
// description is written.
struct SourceAssets {
    QString dir;
    std::vector<std::unique_ptr<QByteArray>> files;
};

namespace values {

using namespace screens::description;
using formats::Done;

template <typename Form>
using Tag = std::type_identity<Form>;

Done parse(const QJsonValue& json, SourceAssets&, std::u16string& out, Tag<TextValue>);
Done parse(const QJsonValue& json, SourceAssets&, std::string& out, Tag<Utf8TextValue>);
Done parse(const QJsonValue& json, SourceAssets&, int& out, Tag<Int32Value>);
Done parse(const QJsonValue& json, SourceAssets&, std::int16_t& out, Tag<Int16Value>);
Done parse(const QJsonValue& json, SourceAssets&, std::int16_t& out, Tag<MemberIndexValue>);
Done parse(const QJsonValue& json, SourceAssets&, std::uint8_t& out, Tag<ByteValue>);
Done parse(const QJsonValue& json, SourceAssets&, char16_t& out, Tag<CharacterValue>);
Done parse(const QJsonValue& json, SourceAssets&, bool& out, Tag<SwitchValue>);
Done parse(const QJsonValue& json, SourceAssets&, screens::Colour& out, Tag<ColourValue>);
Done parse(const QJsonValue& json, SourceAssets&, screens::Font& out, Tag<FontValue>);
Done parse(const QJsonValue& json, SourceAssets&, screens::TwipsRect& out, Tag<BoundsValue>);
Done parse(const QJsonValue& json, SourceAssets& assets, screens::PictureField& out, Tag<PictureValue>);
Done parse(const QJsonValue& json, SourceAssets& assets, std::span<const std::byte>& out, Tag<ObjectDataValue>);

// An enumeration by its name in EnumNames, or by its stored number.
Done parseEnumIndex(const QJsonValue& json, std::span<const std::string_view> names, std::string_view what,
                      std::uint8_t& out);

template <typename Enum>
Done parse(const QJsonValue& json, SourceAssets&, Enum& out, Tag<EnumValue<Enum>>) {
    std::uint8_t index = 0;
    FG_CHECK(parseEnumIndex(json, EnumNames<Enum>::names, EnumNames<Enum>::what, index));
    out = static_cast<Enum>(index);
    return formats::success();
}

template <typename Form>
Done parse(const QJsonValue& json, SourceAssets& assets, typename Optional<Form>::Value& out, Tag<Optional<Form>>) {
    typename Form::Value value{};
    FG_CHECK(parse(json, assets, value, Tag<Form>{}));
    out = std::move(value);
    return formats::success();
}

}  // namespace values
}  // namespace fg::tools
