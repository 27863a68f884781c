/*
 * Builds the program's version record from its name and version constants, and turns a stored
 * record back into text. versionText reads the record, needs the InternalName and ProductVersion
 * strings, and lists every string after a first line made of those two.
 */
#include "app/ProgramInfo.h"

#include "formats/core/Cp1251.h"

namespace fg::app {

formats::ByteVector versionRecord() {
    formats::VersionInfo info;
    info.fixed.fileVersionMS = 0x00010000;  // 1.0.0.0
    info.fixed.productVersionMS = 0x00010000;
    info.stringTable = u"040904B0";
    info.strings = {
        {u"CompanyName", kCompanyName},   {u"ProductName", kProductName},
        {u"FileVersion", kFileVersion},   {u"ProductVersion", kProductVersion},
        {u"InternalName", kInternalName}, {u"OriginalFilename", kOriginalFilename},
    };
    info.translations = {kTranslation};
    // The program's own strings are short: the record always fits.
    return formats::writeVersionInfo(info).value();
}

formats::Result<std::string> versionText(formats::Bytes record) {
    FG_TRY(formats::VersionInfo info, formats::readVersionInfo(record));
    // Linear search in stored order: with a repeated key the first entry wins, and a missing key
    // gives null.
    auto find = [&info](std::u16string_view key) -> const std::u16string* {
        for (const auto& [name, value] : info.strings)
            if (name == key) return &value;
        return nullptr;
    };
    const std::u16string* name = find(u"InternalName");
    const std::u16string* version = find(u"ProductVersion");
    if (name == nullptr || version == nullptr)
        return formats::Error{"the version record has no internal name or product version", 0};
    // For an internal name "x" and product version "1.0" the first line is "x 1.0", then one "key:
    // value" line follows for each string in stored order.
    std::string text = formats::utf16ToUtf8(*name) + " " + formats::utf16ToUtf8(*version) + "\n";
    for (const auto& [key, value] : info.strings)
        text += formats::utf16ToUtf8(key) + ": " + formats::utf16ToUtf8(value) + "\n";
    return text;
}

}  // namespace fg::app
