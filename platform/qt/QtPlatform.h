#pragma once
// The screen operations on Qt Widgets: each loaded screen is a top-level
// window built from its stored description.

#include "platform/qt/ScreenPreparation.h"
#include "platform/qt/ScreenWindow.h"
#include "platform/qt/servers/ObjectServers.h"
#include "screens/common/Platform.h"
#include "screens/common/Program.h"

#include <vector>

namespace fg::platform::qt {

class QtPlatform : public screens::Platform {
public:
    // servers: how embedded objects reach their outside servers.
    explicit QtPlatform(platform::qt::ObjectServers::Settings servers = {});
    ~QtPlatform() override;

    // The program whose handlers the platform's clicks go to.
    void attach(screens::Program& program) { program_ = &program; }

    void createGlobalService() override;
    screens::HRESULT load(screens::Screen& screen) override;
    screens::HRESULT showModeless(screens::Screen& screen) override;
    screens::HRESULT setInvisible(screens::Screen& screen) override;
    screens::ControlRef getControl(screens::Screen& screen, std::string_view name) override;
    screens::HRESULT readText(screens::Control& textBox, std::u16string& text) override;
    [[noreturn]] void endProgram() override;
    void reportRunTimeError(const screens::RunTimeError& error) override;

    // The window of a loaded screen, or null.
    static ScreenWindow* windowOf(const screens::Screen& screen);
    // Switches the colour scheme and repaints every window.
    void setColourScheme(screens::ColourScheme scheme);
    bool ended() const { return ended_; }

    platform::qt::ObjectServers& servers() { return *servers_; }
    // The screens painted off the display while the first one waited for the user.
    const std::vector<std::string>& preparedScreens() const { return preparation_.prepared(); }

private:
    // Looks the object's server up once and carries it into the activation.
    void activate(ScreenWindow& window, const HostedObject& object, int verb);
    void activate(ScreenWindow& window, const HostedObject& object, const platform::qt::ServerClass& serverClass,
                  int verb);
    void showVerbMenu(ScreenWindow& window, const HostedObject& object, QPoint at);
    void tell(QWidget* parent, const std::string& message);
    void place(ScreenWindow& window, const screens::ScreenRecord& record);
    // The program's screens that are not loaded (none once it ended).
    std::vector<const screens::ScreenClass*> unloadedScreens() const;

    screens::Program* program_ = nullptr;
    // Destroyed after the windows: players are stopped and copies removed last.
    std::unique_ptr<platform::qt::ObjectServers> servers_;
    std::vector<screens::Screen*> loaded_;
    // Windows of ended screens, destroyed with the platform once the event
    // loop has stopped (never while one of their own signals runs).
    std::vector<std::unique_ptr<screens::ScreenPeer>> ended_peers_;
    bool ended_ = false;
    // Started by the first paint of a screen on view.
    ScreenPreparation preparation_{[this] { return unloadedScreens(); }};
};

// "Label3(2)" to the name and member index.
std::pair<std::string_view, std::optional<std::int16_t>> splitControlName(std::string_view name);

}  // namespace fg::platform::qt
