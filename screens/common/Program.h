#pragma once
// The program: its screens' program-wide instances, the global service and
// the dispatch of clicks to handlers.

#include "screens/common/Platform.h"

#include <map>
#include <vector>

namespace fg::screens {

class Program {
public:
    Program(Platform& platform, std::vector<const ScreenClass*> classes);

    Platform& platform() { return platform_; }
    const std::vector<const ScreenClass*>& classes() const { return classes_; }

    // The screen's program-wide instance, created (unloaded) when its
    // variable is empty; never a second one.
    ScreenRef obtainScreen(std::string_view name);
    // Whether the instance exists yet (for tests and the flow's checks).
    bool hasInstance(std::string_view name) const;

    // Creates the platform's global service object on first use.
    void ensureGlobalService();

    // A click on a control of a screen: runs the handler bound to the control
    // (if any) with the member index; a run-time error that passes the
    // handler is reported and ends the program.
    void dispatchClick(Screen& screen, const std::string& control, std::optional<std::int16_t> memberIndex);

    // Ends the program through the platform, from outside any handler (the
    // window system closed a screen).
    void end();

private:
    Platform& platform_;
    std::vector<const ScreenClass*> classes_;
    std::map<std::string, ScreenRef, std::less<>> instances_;
    bool globalServiceCreated_ = false;
};

}  // namespace fg::screens
