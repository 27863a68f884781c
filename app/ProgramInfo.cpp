#include "app/ProgramInfo.h"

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
    return formats::writeVersionInfo(info);
}

}  // namespace fg::app
