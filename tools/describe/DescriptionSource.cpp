/*
 * Compiles a screen's JSON source into the stored description. parseScreen rejects unknown keys,
 * fills the screen's fields from the property table, then parses each control the same way through
 * parseControl. compileDescription then writes the record and reads it back with the program's own
 * reader. Asset files read during parsing stay in one SourceAssets until writing is done.
 */
#include "tools/describe/DescriptionSource.h"

#include "screens/common/DescriptionFormat.h"
#include "screens/common/DescriptionReader.h"
#include "screens/common/DescriptionWriter.h"
#include "tools/describe/SourceValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <map>

namespace fg::tools {

using formats::Done;
using formats::Made;
using formats::Message;
using screens::ControlKind;
using screens::ControlRecord;
using screens::ScreenRecord;
// The value forms and enumerations that the property tables name.
using namespace screens;
using namespace screens::description;

namespace {

// Wraps a message as an error result.
Message fail(const QString& what) { return Message(what.toStdString()); }

// Reads the value of `key`, when the source has it, into `member`; an error
// names the field.
template <typename Form, typename Value>
Done parseField(const QJsonObject& source, const char* key, const QString& owner, SourceAssets& assets,
                  Value& member) {
    // An absent key leaves the member at its default: a default-constructed screen, or the kind's
    // defaultControl.
    if (!source.contains(key)) return formats::success();
    // The empty Tag<Form> picks the values::parse overload for the property's stored form.
    Done parsed = values::parse(source[key], assets, member, values::Tag<Form>{});
    if (!parsed.ok()) return fail(owner + " " + key + ": " + QString::fromStdString(parsed.error().what));
    return formats::success();
}

#define FG_SOURCE_KEY(name, tag, Form, member, key, ...) key,
// The known keys come from the same property tables that drive parsing, so accepted and parsed
// fields stay in step.
const QStringList kScreenKeys = {"name", "controls", FG_SCREEN_PROPERTIES(FG_SOURCE_KEY)};
const QStringList kControlKeys = {"name", "kind", FG_CONTROL_PROPERTIES(FG_SOURCE_KEY)};
#undef FG_SOURCE_KEY

const std::map<QString, ControlKind> kKinds = {
    {"label", ControlKind::Label},           {"textBox", ControlKind::TextBox},
    {"commandButton", ControlKind::CommandButton}, {"image", ControlKind::Image},
    {"pictureBox", ControlKind::PictureBox}, {"shape", ControlKind::Shape},
    {"oleContainer", ControlKind::OleContainer}, {"insertableObject", ControlKind::InsertableObject},
};

// Stops at the first key not in the list. A misspelt property is an error, not silently ignored.
Done checkKeys(const QJsonObject& source, const QStringList& known, const QString& owner) {
    for (const QString& key : source.keys())
        if (!known.contains(key)) return fail("unknown field " + key + " in " + owner);
    return formats::success();
}

Made<ControlRecord> parseControl(const QJsonObject& source, SourceAssets& assets) {
    // Read before any check, so every error names the control. A missing name gives an empty
    // string.
    const QString name = source["name"].toString();
    FG_CHECK(checkKeys(source, kControlKeys, name));
    auto kind = kKinds.find(source["kind"].toString());
    if (kind == kKinds.end()) return fail("unknown control kind " + source["kind"].toString() + " of " + name);
    // Bounds have no usable default, so every control must give them.
    if (!source.contains("bounds")) return fail("control " + name + " needs bounds [left, top, width, height]");
    // Starts from the kind's defaults, then overrides only the fields present in the source.
    ControlRecord control = screens::defaultControl(kind->second);
    control.name = name.toStdString();
#define FG_PARSE_CONTROL_FIELD(property, tag, Form, member, key, kinds) \
    FG_CHECK(parseField<Form>(source, key, name, assets, control.member));
    FG_CONTROL_PROPERTIES(FG_PARSE_CONTROL_FIELD)
#undef FG_PARSE_CONTROL_FIELD
    return control;
}

Made<ScreenRecord> parseScreen(const QJsonObject& source, SourceAssets& assets) {
    const QString name = source["name"].toString();
    FG_CHECK(checkKeys(source, kScreenKeys, name));
    ScreenRecord screen;
    screen.name = name.toStdString();
#define FG_PARSE_SCREEN_FIELD(property, tag, Form, member, key) \
    FG_CHECK(parseField<Form>(source, key, name, assets, screen.member));
    FG_SCREEN_PROPERTIES(FG_PARSE_SCREEN_FIELD)
#undef FG_PARSE_SCREEN_FIELD
    for (const QJsonValue& control : source["controls"].toArray()) {
        FG_TRY(ControlRecord record, parseControl(control.toObject(), assets));
        screen.controls.push_back(std::move(record));
    }
    return screen;
}

}  // namespace

Made<formats::ByteVector> compileDescription(const QByteArray& json, const QString& assetsDir) {
    QJsonParseError parseError;
    // fromJson returns a null document on a syntax error, and parseError gives the character
    // offset.
    QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull())
        return fail("JSON: " + parseError.errorString() + " at character " + QString::number(parseError.offset));
    // Owns the bytes of every asset read, which stay alive through writeDescription below.
    SourceAssets assets{assetsDir, {}};
    FG_TRY(ScreenRecord screen, parseScreen(document.object(), assets));
    FG_TRY(formats::ByteVector stored, screens::writeDescription(screen));
    // What the program will read: a description it would reject fails the build.
    auto check = screens::readDescription(stored);
    if (!check.ok()) return fail("the description does not read back: " + QString::fromStdString(check.error().describe()));
    return stored;
}

}  // namespace fg::tools
