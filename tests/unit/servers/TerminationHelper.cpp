// A small program for the termination tests: starts playing through the
// player found on the given search path, prints its private folder and runs
// the event loop until a termination signal ends it.
#include "platform/qt/servers/ObjectServers.h"
#include "platform/qt/servers/TerminationSignals.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    using namespace fg::platform::qt;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEMPORARY-ROOT SEARCH-PATH\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    ObjectServers::Settings settings;
    settings.temporaryRoot = argv[1];
    settings.searchPath = argv[2];
    ObjectServers objects(settings);
    TerminationSignals termination([](int) { QCoreApplication::exit(0); });
    const std::string recording = "RIFF....WAVE";
    auto soundClass = objects.serverFor("SoundRec");
    if (!soundClass.ok()) return 2;
    auto status = objects.activate(**soundClass, &recording, 0, std::as_bytes(std::span(recording.data(), recording.size())));
    if (!status.ok()) {
        std::fprintf(stderr, "%s\n", status.error().what.c_str());
        return 2;
    }
    std::printf("%s\n", objects.folderPath().c_str());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
