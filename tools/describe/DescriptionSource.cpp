#include "tools/describe/DescriptionSource.h"

#include "screens/common/DescriptionWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <memory>

namespace fg::tools {

using formats::Error;
using formats::Result;
using formats::Status;
using screens::ControlKind;
using screens::DescriptionWriter;
using ScreenProperty = screens::description::ScreenProperty;
using ControlProperty = screens::description::ControlProperty;

namespace {

// Files read for pictures and objects stay alive until the description is written.
using FileStore = std::vector<std::unique_ptr<QByteArray>>;

Error fail(const QString& what) { return Error{what.toStdString(), 0}; }

Result<std::span<const std::byte>> readAsset(const QString& assetsDir, const QString& name, FileStore& store) {
    QFile file(QDir(assetsDir).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return fail("cannot read asset " + file.fileName());
    store.push_back(std::make_unique<QByteArray>(file.readAll()));
    const QByteArray& bytes = *store.back();
    return std::span(reinterpret_cast<const std::byte*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

Result<screens::Colour> parseColour(const QJsonValue& value) {
    bool ok = false;
    uint stored = value.toString().toUInt(&ok, 16);
    if (!ok) return fail("colour must be a hexadecimal string such as \"0x8000000F\": " + value.toString());
    return screens::Colour(stored);
}

// "9.75" to 97,500 ten-thousandths of a point, exactly.
Result<std::uint32_t> parsePoints(const QString& text) {
    QStringList parts = text.split('.');
    bool ok = false;
    uint whole = parts[0].toUInt(&ok);
    if (!ok || parts.size() > 2) return fail("font size must be a decimal number of points: " + text);
    QString fraction = parts.size() == 2 ? parts[1] : QString();
    if (fraction.size() > 4) return fail("font size has more than four decimals: " + text);
    uint decimals = fraction.isEmpty() ? 0 : fraction.leftJustified(4, '0').toUInt(&ok);
    if (!ok) return fail("font size must be a decimal number of points: " + text);
    return static_cast<std::uint32_t>(whole * 10000 + decimals);
}

Result<screens::Font> parseFont(const QJsonObject& object) {
    screens::Font font;
    font.face = object["face"].toString().toStdU16String();
    FG_TRY(font.sizeTenThousandths, parsePoints(object["size"].toString()));
    font.weight = static_cast<std::uint16_t>(object["weight"].toInt(400));
    font.italic = object["italic"].toBool();
    font.underline = object["underline"].toBool();
    font.strikeOut = object["strikeOut"].toBool();
    font.charset = static_cast<std::uint8_t>(object["charset"].toInt(0));
    return font;
}

Result<screens::PictureField> parsePicture(const QJsonValue& value, const QString& assetsDir, FileStore& store) {
    if (value.toString() == "none") return screens::PictureField::none();
    FG_TRY(auto file, readAsset(assetsDir, value.toString(), store));
    return screens::PictureField::picture(file);
}

const std::map<QString, ControlKind> kKinds = {
    {"label", ControlKind::Label},           {"textBox", ControlKind::TextBox},
    {"commandButton", ControlKind::CommandButton}, {"image", ControlKind::Image},
    {"pictureBox", ControlKind::PictureBox}, {"shape", ControlKind::Shape},
    {"oleContainer", ControlKind::OleContainer}, {"insertableObject", ControlKind::InsertableObject},
};

const std::map<QString, std::uint8_t> kAlignments = {{"left", 0}, {"right", 1}, {"centre", 2}};

Status writeScreen(const QJsonObject& screen, const QString& assetsDir, FileStore& store, DescriptionWriter& out) {
    const QStringList known = {"name", "caption", "icon", "clientWidth", "clientHeight", "clientLeft", "clientTop",
                               "backColour", "foreColour", "backgroundPicture", "font", "borderStyle",
                               "controlBox", "maxButton", "minButton", "startUpPosition", "controls"};
    for (const QString& key : screen.keys())
        if (!known.contains(key)) return fail("unknown screen field " + key);
    if (screen.contains("caption")) FG_CHECK(out.text(ScreenProperty::Caption, screen["caption"].toString().toStdU16String()));
    if (screen.contains("icon")) {
        FG_TRY(auto icon, parsePicture(screen["icon"], assetsDir, store));
        out.picture(ScreenProperty::Icon, icon);
    }
    out.number(ScreenProperty::ClientWidth, screen["clientWidth"].toInt());
    out.number(ScreenProperty::ClientHeight, screen["clientHeight"].toInt());
    if (screen.contains("clientLeft")) out.number(ScreenProperty::ClientLeft, screen["clientLeft"].toInt());
    if (screen.contains("clientTop")) out.number(ScreenProperty::ClientTop, screen["clientTop"].toInt());
    if (screen.contains("backColour")) {
        FG_TRY(auto colour, parseColour(screen["backColour"]));
        out.colour(ScreenProperty::BackColour, colour);
    }
    if (screen.contains("foreColour")) {
        FG_TRY(auto colour, parseColour(screen["foreColour"]));
        out.colour(ScreenProperty::ForeColour, colour);
    }
    if (screen.contains("backgroundPicture")) {
        FG_TRY(auto picture, parsePicture(screen["backgroundPicture"], assetsDir, store));
        out.picture(ScreenProperty::BackgroundPicture, picture);
    }
    if (screen.contains("font")) {
        FG_TRY(auto font, parseFont(screen["font"].toObject()));
        FG_CHECK(out.font(ScreenProperty::Font, font));
    }
    if (screen.contains("borderStyle"))
        out.flag(ScreenProperty::BorderStyle, static_cast<std::uint8_t>(screen["borderStyle"].toInt()));
    for (auto [key, id] : {std::pair{"controlBox", ScreenProperty::ControlBox}, {"maxButton", ScreenProperty::MaxButton},
                           {"minButton", ScreenProperty::MinButton}})
        if (screen.contains(key)) out.flag(id, screen[key].toBool() ? 1 : 0);
    if (screen.contains("startUpPosition"))
        out.flag(ScreenProperty::StartUpPosition, static_cast<std::uint8_t>(screen["startUpPosition"].toInt()));
    return formats::success();
}

Status writeControl(const QJsonObject& control, const QString& assetsDir, FileStore& store, DescriptionWriter& out) {
    const QStringList known = {"name", "kind", "index", "bounds", "tabIndex", "caption", "font", "backColour",
                               "foreColour", "alignment", "style", "maskColour", "passwordChar", "inputMethod",
                               "picture", "border", "oleClass", "displayType", "objectData"};
    for (const QString& key : control.keys())
        if (!known.contains(key)) return fail("unknown control field " + key + " in " + control["name"].toString());
    auto kind = kKinds.find(control["kind"].toString());
    if (kind == kKinds.end()) return fail("unknown control kind " + control["kind"].toString());
    out.beginControl(kind->second, control["name"].toString().toStdString());
    if (control.contains("index")) out.number(ControlProperty::MemberIndex, static_cast<std::int16_t>(control["index"].toInt()));
    QJsonArray bounds = control["bounds"].toArray();
    if (bounds.size() != 4) return fail("control " + control["name"].toString() + " needs bounds [left, top, width, height]");
    out.bounds({bounds[0].toInt(), bounds[1].toInt(), bounds[2].toInt(), bounds[3].toInt()});
    if (control.contains("tabIndex")) out.number(ControlProperty::TabIndex, static_cast<std::int16_t>(control["tabIndex"].toInt()));
    if (control.contains("caption")) FG_CHECK(out.text(ControlProperty::Caption, control["caption"].toString().toStdU16String()));
    if (control.contains("font")) {
        FG_TRY(auto font, parseFont(control["font"].toObject()));
        FG_CHECK(out.font(ControlProperty::Font, font));
    }
    for (auto [key, id] : {std::pair{"backColour", ControlProperty::BackColour}, {"foreColour", ControlProperty::ForeColour},
                           {"maskColour", ControlProperty::MaskColour}}) {
        if (!control.contains(key)) continue;
        FG_TRY(auto colour, parseColour(control[key]));
        out.colour(id, colour);
    }
    if (control.contains("alignment")) {
        auto alignment = kAlignments.find(control["alignment"].toString());
        if (alignment == kAlignments.end()) return fail("unknown alignment " + control["alignment"].toString());
        out.flag(ControlProperty::Alignment, alignment->second);
    }
    if (control.contains("style")) out.flag(ControlProperty::ButtonStyle, control["style"].toString() == "graphical" ? 1 : 0);
    if (control.contains("passwordChar")) {
        QString character = control["passwordChar"].toString();
        if (character.size() != 1 || character[0].unicode() >= 0x80) return fail("password character must be one ASCII character");
        out.flag(ControlProperty::PasswordChar, static_cast<std::uint8_t>(character[0].unicode()));
    }
    if (control.contains("inputMethod")) out.flag(ControlProperty::InputMethod, static_cast<std::uint8_t>(control["inputMethod"].toInt()));
    if (control.contains("picture")) {
        FG_TRY(auto picture, parsePicture(control["picture"], assetsDir, store));
        out.picture(ControlProperty::Picture, picture);
    }
    if (control.contains("border")) out.flag(ControlProperty::Border, control["border"].toBool() ? 1 : 0);
    if (control.contains("oleClass")) FG_CHECK(out.text(ControlProperty::OleClass, control["oleClass"].toString().toStdU16String()));
    if (control.contains("displayType")) out.flag(ControlProperty::DisplayType, control["displayType"].toString() == "icon" ? 1 : 0);
    if (control.contains("objectData")) {
        FG_TRY(auto object, readAsset(assetsDir, control["objectData"].toString(), store));
        out.objectData(object);
    }
    return formats::success();
}

}  // namespace

Result<formats::ByteVector> compileDescription(const QByteArray& json, const QString& assetsDir) {
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull()) return Error{"JSON: " + parseError.errorString().toStdString(), static_cast<std::size_t>(parseError.offset)};
    QJsonObject screen = document.object();
    FileStore store;
    DescriptionWriter out;
    FG_CHECK(writeScreen(screen, assetsDir, store, out));
    for (const QJsonValue& control : screen["controls"].toArray())
        FG_CHECK(writeControl(control.toObject(), assetsDir, store, out));
    return std::move(out).finish();
}

}  // namespace fg::tools
