#pragma once
// What the program needs of the platform: the screen operations that the
// handlers call. Each operation that can fail returns a status (negative:
// failure). The Qt platform implements it for the desktop; tests use an
// in-memory one that can be told to fail.

#include "screens/common/RunTimeError.h"
#include "screens/common/Screen.h"

#include <memory>
#include <string>
#include <string_view>

namespace fg::screens {

// A control of a loaded screen, as an object reference.
class Control {
public:
    virtual ~Control() = default;
    virtual std::string displayName() const = 0;
};
using ControlRef = std::shared_ptr<Control>;

class Platform {
public:
    virtual ~Platform() = default;

    // The platform's global service object, by which screens are loaded;
    // the program creates it on first use, before the first load.
    virtual void createGlobalService() = 0;

    // Builds the window and its controls from the description, in stored
    // order, embedded objects restored; the window stays hidden. Nothing
    // more when the screen is loaded already.
    virtual HRESULT load(Screen& screen) = 0;
    // Loads when needed, places the window by its start-up position the first
    // time, makes it visible and the active window; returns at once.
    virtual HRESULT showModeless(Screen& screen) = 0;
    // Hides the window; the screen stays loaded with its controls' state.
    virtual HRESULT setInvisible(Screen& screen) = 0;
    // The control of a loaded screen, or null when there is none of that name.
    virtual ControlRef getControl(Screen& screen, std::string_view name) = 0;
    // The whole text of a text box as typed.
    virtual HRESULT readText(Control& textBox, std::u16string& text) = 0;
    // Destroys every screen, releases every object and ends the program. It
    // throws ProgramEnded, so nothing after it in a handler runs.
    [[noreturn]] virtual void endProgram() = 0;
    // The default report of a run-time error: a message stating it.
    virtual void reportRunTimeError(const RunTimeError& error) = 0;
};

}  // namespace fg::screens
