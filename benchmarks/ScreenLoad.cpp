// One screen's whole load as the user gets it, timed inside the program's own
// code path: the program's screens and platform are set up as main() sets
// them up, the start screen is shown, the code is typed into its text box and
// its go button is pressed. The time runs from the press (the code gate
// decides at once) until the chosen screen's window is exposed, painted with
// all its controls, and the X server has drawn it (a round trip after the
// paint's flush). The typing takes the program's event loop through the
// turns it has while a user types. Each run starts again from a fresh
// program, so every run loads the screen; the first run in a process is the
// one with cold caches.
//
// usage: fg_screen_load right|wrong [RUNS]
// Prints one time in milliseconds per line. Fails when the server's picture
// of the window differs from what the window painted.

#include "app/StartScreen.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TextBoxWidget.h"
#include "screens/common/ScreenNames.h"
#include "screens/greeting/GreetingScreen.h"
#include "screens/wrong_code/WrongCodeScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace fg;
using platform::qt::QtPlatform;
using platform::qt::ScreenWindow;

constexpr int kTimeoutMs = 20000;
constexpr int kKeyIntervalMs = 60;

// Watches a window for a paint while it is exposed: the paint of the whole
// window (its children into the same backing store) and the flush follow.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& window) : window_(window) { window.installEventFilter(this); }
    bool paintedOnView() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint && window_.windowHandle() &&
            window_.windowHandle()->isExposed())
            painted_ = true;
        return false;
    }

private:
    QWidget& window_;
    bool painted_ = false;
};

// Runs the event loop until the condition holds; false on the time-out.
template <typename Condition>
bool processUntil(Condition done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kTimeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fg_screen_load: %s\n", what);
    std::exit(1);
}

QImage serverPicture(const QWidget& window) {
    return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QWidget* widgetOf(QtPlatform& platform, screens::Screen& screen, std::string_view name) {
    auto item = std::dynamic_pointer_cast<platform::qt::ControlItem>(platform.getControl(screen, name));
    return item ? item->widget() : nullptr;
}

// The timed part, a function of its own for the profilers: the press, and
// the event loop until the target is on view.
[[gnu::noinline]] ScreenWindow& loadFromGoButton(QAbstractButton& button, screens::Program& program, const char* target) {
    button.click();  // the go button's handler loads and shows the target, hides the start screen
    screens::ScreenRef shown = program.obtainScreen(target);
    ScreenWindow* window = QtPlatform::windowOf(*shown);
    if (!window || !window->isVisible()) fail("the target screen was not shown");
    PaintWatch watch(*window);
    if (!processUntil([&] { return watch.paintedOnView(); })) fail("the target screen was not painted");
    QGuiApplication::primaryScreen()->grabWindow(window->winId(), 0, 0, 1, 1);  // a round trip: the server has drawn
    return *window;
}

// One load of the target screen; returns the milliseconds from the press.
double timeOneLoad(const char* target, bool checkPicture) {
    QtPlatform platform;
    screens::Program program(platform, {&app::startScreen(), &greeting::greetingScreen(), &wrong_code::wrongCodeScreen()});
    platform.attach(program);
    program.ensureGlobalService();
    screens::ScreenRef start = program.obtainScreen(screens::kStartScreen);
    if (screens::failed(platform.showModeless(*start))) fail("the start screen was not shown");
    ScreenWindow* startWindow = QtPlatform::windowOf(*start);
    PaintWatch startWatch(*startWindow);
    if (!processUntil([&] { return startWatch.paintedOnView(); })) fail("the start screen was not painted");

    const std::u16string code = target == std::string_view(screens::kGreetingScreen) ? std::u16string(app::kAccessCode)
                                                                                      : u"1234567";
    auto* text = qobject_cast<platform::qt::TextBoxWidget*>(widgetOf(platform, *start, "Text1"));
    auto* button = qobject_cast<QAbstractButton*>(widgetOf(platform, *start, "Command1"));
    if (!text || !button) fail("the start screen has no Text1 or Command1");
    // Typed as a quick typist types, while the program runs its event loop.
    QTest::keyClicks(text->edit(), QString::fromStdU16String(code), Qt::NoModifier, kKeyIntervalMs);
    start.reset();

    QElapsedTimer clock;
    clock.start();
    ScreenWindow& window = loadFromGoButton(*button, program, target);
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    if (checkPicture) {
        // Once the updates that followed (the focus mark) are drawn too, the
        // server shows what the window paints: the window is where it was timed.
        processUntil([&, settled = QElapsedTimer()]() mutable {
            if (!settled.isValid()) settled.start();
            return settled.elapsed() > 200;
        });
        if (serverPicture(window) != window.grab().toImage().convertToFormat(QImage::Format_RGB32))
            fail("the server's picture of the window differs from its paint");
    }
    return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (std::string_view(argv[1]) != "right" && std::string_view(argv[1]) != "wrong")) {
        std::fprintf(stderr, "usage: fg_screen_load right|wrong [RUNS]\n");
        return 2;
    }
    const char* target = std::string_view(argv[1]) == "right" ? screens::kGreetingScreen : screens::kWrongCodeScreen;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 1;
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    for (int run = 0; run < runs; ++run) {
        std::printf("%.3f\n", timeOneLoad(target, run == runs - 1));
        std::fflush(stdout);
    }
    return 0;
}
