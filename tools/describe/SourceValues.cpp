/*
 * Turns JSON values into stored property values, with one parse overload for each value form,
 * chosen by an empty Tag. Shared helpers check whole numbers in range and texts, convert font
 * sizes, and read asset files. Asset bytes are kept in SourceAssets behind unique_ptr, so the
 * spans handed out stay valid as more files are added.
 */
#include "tools/describe/SourceValues.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <limits>

namespace fg::tools::values {

using formats::Made;
using formats::Message;
using formats::success;

namespace {

Message fail(const QString& what) { return Message(what.toStdString()); }

Made<int> wholeNumber(const QJsonValue& json, int lowest, int highest) {
    const double number = json.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!json.isDouble() || number != static_cast<double>(static_cast<long long>(number)) || number < lowest ||
        number > highest)
        return fail(QStringLiteral("expected a whole number from %1 to %2").arg(lowest).arg(highest));
    return static_cast<int>(number);
}

Made<QString> text(const QJsonValue& json) {
    if (!json.isString()) return fail("expected a text");
    return json.toString();
}

Made<std::span<const std::byte>> readAsset(const QJsonValue& json, SourceAssets& assets) {
    FG_TRY(QString name, text(json));
    QFile file(QDir(assets.dir).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return fail("cannot read asset " + file.fileName());
    // Each file gets its own heap buffer. Growing the vector moves only pointers, so earlier spans
    // keep pointing at live bytes.
    assets.files.push_back(std::make_unique<QByteArray>(file.readAll()));
    const QByteArray& bytes = *assets.files.back();
    return std::span(reinterpret_cast<const std::byte*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

// "9.75" to 97,500 ten-thousandths of a point, exactly.
Made<std::uint32_t> parsePoints(const QString& size) {
    QStringList parts = size.split('.');
    bool ok = false;
    uint whole = parts[0].toUInt(&ok);
    if (!ok || parts.size() > 2) return fail("font size must be a decimal number of points: " + size);
    QString fraction = parts.size() == 2 ? parts[1] : QString();
    if (fraction.size() > 4) return fail("font size has more than four decimals: " + size);
    uint decimals = fraction.isEmpty() ? 0 : fraction.leftJustified(4, '0').toUInt(&ok);
    if (!ok) return fail("font size must be a decimal number of points: " + size);
    return static_cast<std::uint32_t>(whole * 10000 + decimals);
}

}  // namespace

Done parse(const QJsonValue& json, SourceAssets&, std::u16string& out, Tag<TextValue>) {
    FG_TRY(QString value, text(json));
    out = value.toStdU16String();
    return success();
}

Done parse(const QJsonValue& json, SourceAssets&, std::string& out, Tag<Utf8TextValue>) {
    FG_TRY(QString value, text(json));
    out = value.toStdString();
    return success();
}

Done parse(const QJsonValue& json, SourceAssets&, int& out, Tag<Int32Value>) {
    FG_TRY(out, wholeNumber(json, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    return success();
}

Done parse(const QJsonValue& json, SourceAssets&, std::int16_t& out, Tag<Int16Value>) {
    FG_TRY(int value, wholeNumber(json, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    out = static_cast<std::int16_t>(value);
    return success();
}

// Negative values are rejected here, unlike Int16Value.
Done parse(const QJsonValue& json, SourceAssets&, std::int16_t& out, Tag<MemberIndexValue>) {
    FG_TRY(int value, wholeNumber(json, 0, std::numeric_limits<std::int16_t>::max()));
    out = static_cast<std::int16_t>(value);
    return success();
}

Done parse(const QJsonValue& json, SourceAssets&, std::uint8_t& out, Tag<ByteValue>) {
    FG_TRY(int value, wholeNumber(json, 0, std::numeric_limits<std::uint8_t>::max()));
    out = static_cast<std::uint8_t>(value);
    return success();
}

// Exactly one UTF-16 unit is required, so a character outside the Basic Multilingual Plane (two
// units) fails.
Done parse(const QJsonValue& json, SourceAssets&, char16_t& out, Tag<CharacterValue>) {
    FG_TRY(QString value, text(json));
    if (value.size() != 1) return fail("expected one character: " + value);
    out = value[0].unicode();
    return success();
}

Done parse(const QJsonValue& json, SourceAssets&, bool& out, Tag<SwitchValue>) {
    if (!json.isBool()) return fail("expected true or false");
    out = json.toBool();
    return success();
}

Done parse(const QJsonValue& json, SourceAssets&, screens::Colour& out, Tag<ColourValue>) {
    FG_TRY(QString value, text(json));
    bool ok = false;
    // Parsed in base 16. A text that is not hexadecimal, or that does not fit an unsigned int,
    // leaves ok false.
    uint stored = value.toUInt(&ok, 16);
    if (!ok) return fail("colour must be a hexadecimal string such as \"0x8000000F\": " + value);
    out = screens::Colour(stored);
    return success();
}

// A missing size reads as an empty text and fails in parsePoints. Weight defaults to 400, charset
// to 0, and the three style switches to false.
Done parse(const QJsonValue& json, SourceAssets&, screens::Font& out, Tag<FontValue>) {
    if (!json.isObject()) return fail("expected a font object");
    const QJsonObject object = json.toObject();
    out.face = object["face"].toString().toStdU16String();
    FG_TRY(out.sizeTenThousandths, parsePoints(object["size"].toString()));
    out.weight = static_cast<std::uint16_t>(object["weight"].toInt(400));
    out.italic = object["italic"].toBool();
    out.underline = object["underline"].toBool();
    out.strikeOut = object["strikeOut"].toBool();
    out.charset = static_cast<std::uint8_t>(object["charset"].toInt(0));
    return success();
}

Done parse(const QJsonValue& json, SourceAssets&, screens::TwipsRect& out, Tag<BoundsValue>) {
    // A non-array becomes an empty array and fails the count check. A failure on a later element
    // leaves earlier fields already written.
    const QJsonArray parts = json.toArray();
    if (parts.size() != 4) return fail("bounds are [left, top, width, height]");
    int* fields[] = {&out.left, &out.top, &out.width, &out.height};
    for (qsizetype i = 0; i < 4; ++i) {
        FG_TRY(*fields[i], wholeNumber(parts[i], std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    return success();
}

Done parse(const QJsonValue& json, SourceAssets& assets, screens::PictureField& out, Tag<PictureValue>) {
    // Only the text "none" clears the picture. Any other value is an asset name, and a non-text
    // fails in readAsset.
    if (json.toString() == "none") {
        out = screens::PictureField::none();
        return success();
    }
    FG_TRY(auto file, readAsset(json, assets));
    out = screens::PictureField::picture(file);
    return success();
}

Done parse(const QJsonValue& json, SourceAssets& assets, std::span<const std::byte>& out, Tag<ObjectDataValue>) {
    FG_TRY(out, readAsset(json, assets));
    return success();
}

Done parseEnumIndex(const QJsonValue& json, std::span<const std::string_view> names, std::string_view what,
                      std::uint8_t& out) {
    // A name takes the index of its first exact match in names. A number must lie from 0 to the
    // last index, so with no names every number fails.
    if (json.isString()) {
        const std::string name = json.toString().toStdString();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                out = static_cast<std::uint8_t>(i);
                return success();
            }
        return fail(QString::fromStdString("unknown " + std::string(what) + " " + name));
    }
    FG_TRY(int index, wholeNumber(json, 0, static_cast<int>(names.size()) - 1));
    out = static_cast<std::uint8_t>(index);
    return success();
}

}  // namespace fg::tools::values
