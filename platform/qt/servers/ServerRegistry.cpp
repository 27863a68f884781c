#include "platform/qt/servers/ServerRegistry.h"

#include "platform/qt/servers/ExecutableSearch.h"

#include <algorithm>
#include <cctype>

namespace fg::platform::qt {

namespace {

bool sameClassName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

ServerClass presentationClass() {
    // "Show" runs the slide show at once; "Edit" opens the document for
    // changes, which stay in the object's copy for the rest of the run (a later
    // "Show" shows them); "Open" shows it read-only. The helper "slide-show"
    // starts the show so that hidden slides advance to the slide after them,
    // which `--show` does not do.
    ServerClass entry;
    entry.objectClass = "PowerPoint.Show.8";
    entry.verbs = {"Show", "Edit", "Open"};
    entry.programs = {{"soffice", {{"--show"}, {"-o"}, {"--view"}}, {"slide-show"}}};
    entry.lifetime = ServerLifetime::Detached;
    entry.fileStem = "presentation";
    entry.fileSuffix = ".ppt";
    // The documents' texts are set in the screens' Tahoma: a wider face
    // would wrap them where they must not wrap.
    entry.usesScreenFonts = true;
    entry.texts = presentationServerTexts();
    return entry;
}

ServerClass soundClass() {
    // The PCM players of the desktop's sound systems, the newest first.
    ServerClass entry;
    entry.objectClass = "SoundRec";
    entry.verbs = {"Play"};
    entry.programs = {{"pw-play", {{}}}, {"paplay", {{}}}, {"aplay", {{"-q"}}}};
    entry.lifetime = ServerLifetime::Child;
    entry.fileStem = "recording";
    entry.fileSuffix = ".wav";
    entry.texts = soundServerTexts();
    return entry;
}

}  // namespace

ServerRegistry::ServerRegistry(std::vector<ServerClass> classes) : classes_(std::move(classes)) {}

ServerRegistry ServerRegistry::standard() {
    return ServerRegistry({presentationClass(), soundClass()});
}

const ServerClass* ServerRegistry::find(std::string_view objectClass) const {
    for (const ServerClass& entry : classes_) {
        if (sameClassName(entry.objectClass, objectClass)) return &entry;
    }
    return nullptr;
}

std::vector<ResolvedServer> ServerRegistry::resolve(const ServerClass& serverClass, std::string_view searchPath) {
    std::vector<ResolvedServer> found;
    for (const ServerProgram& program : serverClass.programs) {
        if (auto executable = findExecutable(program.name, searchPath)) found.push_back({*executable, &program});
    }
    return found;
}

}  // namespace fg::platform::qt
