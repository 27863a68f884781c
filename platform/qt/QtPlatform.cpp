/*
 * Runs screens on Qt: loads each screen's description into a window, places, shows and hides it,
 * finds controls by name, starts object servers for embedded objects and ends the program. A
 * screen's window lives in its peer and is reached through windowOf; loaded_ lists every loaded
 * screen and is what unloadedScreens, setColourScheme and endProgram walk. Window callbacks send
 * clicks to the program and object verbs to the servers; the click and close callbacks do nothing
 * once the program has ended.
 */
#include "platform/qt/QtPlatform.h"

#include "platform/qt/Palette.h"
#include "platform/qt/picture/ScreenFonts.h"
#include "platform/qt/TextBoxWidget.h"
#include "platform/qt/WindowManager.h"
#include "screens/common/DescriptionReader.h"
#include "screens/common/ServerDocument.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace fg::platform::qt {

using namespace screens;

// Server messages reported later go to a parentless box; the lambda holds this, which is why the
// destructor resets servers_ itself.
QtPlatform::QtPlatform(platform::qt::ObjectServers::Settings servers) {
    servers.reportLater = [this](const std::string& message) { tell(nullptr, message); };
    servers_ = std::make_unique<platform::qt::ObjectServers>(std::move(servers));
}

QtPlatform::~QtPlatform() {
    // The program's screens (and their windows) go first; the ended ones
    // here; the servers last, stopping players and removing the copies.
    ended_peers_.clear();
    servers_.reset();
}

// Splits a control-array name: "Text1(3)" gives "Text1" and 3. No parenthesis, no closing one at
// the end, an empty or non-numeric index, or one outside int16 returns the whole name and no
// index. An empty name returns at the find, before back() is read.
std::pair<std::string_view, std::optional<std::int16_t>> splitControlName(std::string_view name) {
    auto open = name.find('(');
    if (open == std::string_view::npos || name.back() != ')') return {name, std::nullopt};
    std::int16_t index = 0;
    auto digits = name.substr(open + 1, name.size() - open - 2);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size()) return {name, std::nullopt};
    return {name.substr(0, open), index};
}

void QtPlatform::createGlobalService() {
    platform::qt::ensureScreenFonts();
}

ScreenWindow* QtPlatform::windowOf(const Screen& screen) {
    auto* peer = dynamic_cast<QtScreenPeer*>(screen.peer());
    return peer ? &peer->window() : nullptr;
}

// Loading twice is a no-op; a destroyed screen or an ended program fails. A damaged description or
// a window reporting a failure is logged to stderr and leaves the screen unloaded.
HRESULT QtPlatform::load(Screen& screen) {
    if (screen.loaded()) return S_OK;
    if (screen.state() == ScreenState::Destroyed || ended_) return E_FAIL;
    auto record = readDescription(screen.screenClass().description);
    if (!record.ok()) {
        std::fprintf(stderr, "frostgleam: the description of %s is damaged: %s\n", screen.name().c_str(),
                     record.error().describe().c_str());
        return E_FAIL;
    }
    record->name = screen.name();
    ScreenWindow::Callbacks callbacks;
    // The callbacks hold the screen by reference, so it must outlive its window.
    callbacks.click = [this, &screen](const ControlItem& item) {
        if (program_ && !ended_) program_->dispatchClick(screen, item.record().name, item.record().memberIndex);
    };
    callbacks.objectVerb = [this, &screen](const ControlItem&, const HostedObject& object, int verb) {
        if (ScreenWindow* window = windowOf(screen)) activate(*window, object, verb);
    };
    callbacks.objectVerbMenu = [this, &screen](const ControlItem&, const HostedObject& object, QPoint at) {
        if (ScreenWindow* window = windowOf(screen)) showVerbMenu(*window, object, at);
    };
    callbacks.painted = [this] { preparation_.start(); };
    callbacks.closedByWindowSystem = [this] {
        if (program_ && !ended_) program_->end();
    };
    auto window = std::make_unique<ScreenWindow>(std::move(record).value(), std::move(callbacks));
    if (window->failure()) {
        std::fprintf(stderr, "frostgleam: %s: %s\n", screen.name().c_str(), window->failure()->c_str());
        return E_FAIL;
    }
    screen.setPeer(std::make_unique<QtScreenPeer>(std::move(window)));
    // A loaded screen starts hidden; showModeless shows it.
    screen.setState(ScreenState::Hidden);
    loaded_.push_back(&screen);
    return S_OK;
}

// Matches classes to loaded screens by name; empty with no program or after the end.
std::vector<const ScreenClass*> QtPlatform::unloadedScreens() const {
    std::vector<const ScreenClass*> unloaded;
    if (!program_ || ended_) return unloaded;
    for (const ScreenClass* screenClass : program_->classes()) {
        const bool loaded = std::any_of(loaded_.begin(), loaded_.end(),
                                        [&](const Screen* screen) { return screen->name() == screenClass->name; });
        if (!loaded) unloaded.push_back(screenClass);
    }
    return unloaded;
}

void QtPlatform::place(ScreenWindow& window, const ScreenRecord& record) {
    QScreen* display = QGuiApplication::primaryScreen();
    if (!display) return;
    const QRect area = display->geometry();
    switch (record.startUpPosition) {
    case StartUpPosition::CentreScreen:
    case StartUpPosition::CentreOwner: {  // shown without an owner: centred on the screen
        // The window as a whole is centred: the client area with the frame
        // that a window manager puts around it.
        const QMargins frame = expectedFrame(window);
        const QSize outer = window.clientSize().grownBy(frame);
        // The frame is included in the centring, then the frame's widths are added back: a
        // 1920×1080 display, a 400×300 client and frame 8, 31, 8, 8 give an outer 416×339, corner
        // (752, 370), and a move to (760, 401).
        const QPoint corner = area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
        window.move(corner + QPoint(frame.left(), frame.top()));
        break;
    }
    case StartUpPosition::Manual:
        // A missing client position counts as 0 twips.
        window.move(twipsToPixels(record.clientLeft.value_or(0)), twipsToPixels(record.clientTop.value_or(0)));
        break;
    // The window is not moved.
    case StartUpPosition::WindowsDefault: break;
    }
}

HRESULT QtPlatform::showModeless(Screen& screen) {
    // Showing loads the screen first, so after success windowOf finds its peer's window.
    if (HRESULT status = load(screen); failed(status)) return status;
    ScreenWindow* window = windowOf(screen);
    // Placing and first focus happen once per screen; later shows leave the window where it is.
    if (!screen.placed()) {
        place(*window, window->record());
        window->focusFirstControl();
        screen.setPlaced();
    }
    window->show();
    window->raise();
    window->activateWindow();
    screen.setState(ScreenState::Visible);
    return S_OK;
}

HRESULT QtPlatform::setInvisible(Screen& screen) {
    if (HRESULT status = load(screen); failed(status)) return status;
    windowOf(screen)->hide();
    screen.setState(ScreenState::Hidden);
    return S_OK;
}

// "Text1(3)" looks up member 3 of array Text1; an unloaded screen gives null.
ControlRef QtPlatform::getControl(Screen& screen, std::string_view name) {
    ScreenWindow* window = windowOf(screen);
    if (!window) return nullptr;
    auto [base, member] = splitControlName(name);
    return window->control(base, member);
}

HRESULT QtPlatform::readText(Control& control, std::u16string& text) {
    // Only a control whose widget is a text box can be read; any other gives E_INVALIDARG.
    auto* item = dynamic_cast<ControlItem*>(&control);
    auto* textBox = item ? qobject_cast<TextBoxWidget*>(item->widget()) : nullptr;
    if (!textBox) return E_INVALIDARG;
    text = textBox->text().toStdU16String();
    return S_OK;
}

// The first call hides every window, then takes each peer into ended_peers_ rather than freeing
// it, and marks the screen destroyed. Every call, first or later, throws ProgramEnded, so it never
// returns.
void QtPlatform::endProgram() {
    if (!ended_) {
        ended_ = true;
        for (Screen* screen : loaded_) {
            if (ScreenWindow* window = windowOf(*screen)) window->hide();
        }
        for (Screen* screen : loaded_) {
            ended_peers_.push_back(screen->takePeer());
            screen->setState(ScreenState::Destroyed);
        }
        // The event loop returns 0 once control gets back to it.
        QCoreApplication::exit(0);
    }
    throw ProgramEnded{};
}

void QtPlatform::reportRunTimeError(const RunTimeError& error) {
    std::fprintf(stderr, "frostgleam: %s\n", error.report().c_str());
    // Modal: blocks until OK is pressed.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Frostgleam"), QString::fromStdString(error.report()),
                    QMessageBox::Ok);
    box.exec();
}

// With no server for the object's class, the reason is shown over the window and nothing starts.
void QtPlatform::activate(ScreenWindow& window, const HostedObject& object, int verb) {
    auto serverClass = servers_->serverFor(objectClassOf(object.object()));
    if (!serverClass.ok()) {
        tell(&window, serverClass.error().what);
        return;
    }
    activate(window, object, **serverClass, verb);
}

void QtPlatform::activate(ScreenWindow& window, const HostedObject& object,
                          const platform::qt::ServerClass& serverClass, int verb) {
    auto document = ServerDocument::of(object.object());
    if (!document.ok()) {
        tell(&window, "The object's recording cannot be played: " + document.error().what);
        return;
    }
    // The object is passed by address; the server activation may keep it past this call.
    formats::Status started = servers_->activate(serverClass, &object, verb, document->bytes());
    if (!started.ok()) tell(&window, started.error().what);
}

void QtPlatform::showVerbMenu(ScreenWindow& window, const HostedObject& object, QPoint at) {
    auto serverClass = servers_->serverFor(objectClassOf(object.object()));
    QMenu menu(&window);
    if (!serverClass.ok()) {
        menu.addAction(QStringLiteral("(no program for this object)"))->setEnabled(false);
    } else {
        const platform::qt::ServerClass* chosen = *serverClass;
        // A verb's menu position is its number; with no server the menu holds one disabled entry.
        for (std::size_t i = 0; i < chosen->verbs.size(); ++i) {
            QAction* action = menu.addAction(QString::fromStdString(chosen->verbs[i]));
            // The captures by reference hold only while exec runs; the actions go with the menu at
            // the end of the function.
            QObject::connect(action, &QAction::triggered, &window, [this, &window, &object, chosen, i] {
                activate(window, object, *chosen, static_cast<int>(i));
            });
        }
    }
    menu.exec(at);
}

// A null parent gives a top-level box; it deletes itself when closed.
void QtPlatform::tell(QWidget* parent, const std::string& message) {
    std::fprintf(stderr, "frostgleam: %s\n", message.c_str());
    // Not modal: the screen behind it stays usable.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Frostgleam"), QString::fromStdString(message),
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void QtPlatform::setColourScheme(ColourScheme scheme) {
    // The scheme is global: every later toQColor resolves through it, then each loaded window is
    // refreshed.
    fg::platform::qt::setColourScheme(scheme);
    for (Screen* screen : loaded_)
        if (ScreenWindow* window = windowOf(*screen)) window->refreshColours();
}

}  // namespace fg::platform::qt
