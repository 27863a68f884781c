// Frostgleam: starts the platform with the start screen and runs the
// message loop until a quit button (or the window system) ends the program.

#include "app/ProgramInfo.h"
#include "app/StartScreen.h"
#include "platform/qt/QtPlatform.h"
#include "screens/greeting/GreetingScreen.h"
#include "platform/qt/picture/Picture.h"
#include "platform/qt/servers/TerminationSignals.h"
#include "screens/wrong_code/WrongCodeScreen.h"

#include <QApplication>

extern "C" const std::byte fg_program_icon[];
extern "C" const std::uint64_t fg_program_icon_size;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(fg::app::kInternalName));
    QApplication::setApplicationVersion(QString::fromUtf16(fg::app::kProductVersion));
    QApplication::setOrganizationName(QString::fromUtf16(fg::app::kCompanyName));
    QGuiApplication::setDesktopFileName(QStringLiteral("frostgleam"));
    QApplication::setWindowIcon(
        fg::platform::qt::makeIcon({fg_program_icon, static_cast<std::size_t>(fg_program_icon_size)}));
    QApplication::setQuitOnLastWindowClosed(false);  // the flow ends the program, never a hidden screen

    fg::platform::qt::QtPlatform platform;
    fg::screens::Program program(
        platform, {&fg::app::startScreen(), &fg::greeting::greetingScreen(), &fg::wrong_code::wrongCodeScreen()});
    platform.attach(program);
    // A termination signal ends the program as its quit buttons do: windows
    // closed, players stopped, copies of the objects removed.
    fg::platform::qt::TerminationSignals terminationSignals([&program](int) { program.end(); });

    // The start screen is the startup screen: loaded and shown by the platform.
    program.ensureGlobalService();
    fg::screens::ScreenRef start = program.obtainScreen("Form1");
    fg::screens::HRESULT status = platform.showModeless(*start);
    if (fg::screens::failed(status)) {
        platform.reportRunTimeError(fg::screens::RunTimeError(status, "Form1", "Screen", "show"));
        return 1;
    }
    start.reset();
    return QApplication::exec();
}
