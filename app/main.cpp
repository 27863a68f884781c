// Frostgleam: starts the platform with the start screen and runs the
// message loop until a quit button (or the window system) ends the program.
// `frostgleam --version` prints the program's version record instead.

#include "app/ProgramInfo.h"
#include "app/StartScreen.h"
#include "platform/qt/QtPlatform.h"
#include "screens/common/ScreenNames.h"
#include "screens/greeting/GreetingScreen.h"
#include "platform/qt/picture/Picture.h"
#include "platform/qt/servers/TerminationSignals.h"
#include "screens/wrong_code/WrongCodeScreen.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" const std::byte fg_program_icon[];
extern "C" const std::uint64_t fg_program_icon_size;

namespace {

// Prints the strings of the version record the program keeps; needs no display.
int printVersion() {
    auto text = fg::app::versionText(fg::app::versionRecord());
    if (!text.ok()) {
        std::fprintf(stderr, "frostgleam: %s\n", text.error().describe().c_str());
        return 1;
    }
    std::fputs(text->c_str(), stdout);
    return 0;
}

// The folder of the helpers installed with the program, found from the
// program's own place; FG_HELPER_FOLDER names another (empty: none).
std::string helperFolder() {
    if (const char* chosen = std::getenv("FG_HELPER_FOLDER")) return chosen;
    return (QApplication::applicationDirPath() + QStringLiteral("/" FG_HELPERS_FROM_PROGRAM)).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--version") return printVersion();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(fg::app::kInternalName));
    QApplication::setApplicationVersion(QString::fromUtf16(fg::app::kProductVersion));
    QApplication::setOrganizationName(QString::fromUtf16(fg::app::kCompanyName));
    QGuiApplication::setDesktopFileName(QStringLiteral("frostgleam"));
    QApplication::setWindowIcon(
        fg::platform::qt::makeIcon({fg_program_icon, static_cast<std::size_t>(fg_program_icon_size)}));
    QApplication::setQuitOnLastWindowClosed(false);  // the flow ends the program, never a hidden screen

    fg::platform::qt::ObjectServers::Settings servers;
    servers.helperFolder = helperFolder();
    // Installed beside the helpers: the fonts the presentation programs get.
    if (!servers.helperFolder.empty()) servers.serverFonts = servers.helperFolder + "/server-fonts.conf";
    fg::platform::qt::QtPlatform platform(std::move(servers));
    fg::screens::Program program(
        platform, {&fg::app::startScreen(), &fg::greeting::greetingScreen(), &fg::wrong_code::wrongCodeScreen()});
    platform.attach(program);
    // A termination signal ends the program as its quit buttons do: windows
    // closed, players stopped, copies of the objects removed.
    fg::platform::qt::TerminationSignals terminationSignals([&program](int) { program.end(); });

    // The start screen is the startup screen: loaded and shown by the platform.
    program.ensureGlobalService();
    fg::screens::ScreenRef start = program.obtainScreen(fg::screens::kStartScreen);
    fg::screens::HRESULT status = platform.showModeless(*start);
    if (fg::screens::failed(status)) {
        platform.reportRunTimeError(fg::screens::RunTimeError(status, fg::screens::kStartScreen, "Screen", "show"));
        return 1;
    }
    start.reset();
    return QApplication::exec();
}
