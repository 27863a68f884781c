/*
 * Keeps one shared instance per screen name, built on demand from the classes given at
 * construction. It creates the platform's global service only once. Click handlers run through it,
 * and a run-time error that escapes a handler is reported and ends the program.
 */
#include "screens/common/Program.h"

#include <stdexcept>

namespace fg::screens {

Program::Program(Platform& platform, std::vector<const ScreenClass*> classes)
    : platform_(platform), classes_(std::move(classes)) {}

ScreenRef Program::obtainScreen(std::string_view name) {
    if (auto found = instances_.find(name); found != instances_.end()) return found->second;
    for (const ScreenClass* screenClass : classes_) {
        if (screenClass->name == name) {
            auto instance = std::make_shared<Screen>(*screenClass);
            instances_.emplace(std::string(name), instance);
            return instance;
        }
    }
    // A name that matches no class is an invalid-argument run-time error that names the screen.
    throw RunTimeError(E_INVALIDARG, std::string(name), "Program", "create instance");
}

bool Program::hasInstance(std::string_view name) const { return instances_.find(name) != instances_.end(); }

void Program::ensureGlobalService() {
    if (globalServiceCreated_) return;
    platform_.createGlobalService();
    globalServiceCreated_ = true;
}

void Program::dispatchClick(Screen& screen, const std::string& control, std::optional<std::int16_t> memberIndex) {
    const ClickHandler* handler = screen.screenClass().clickHandler(control);
    if (!handler) return;
    // The reference is looked up by name, so the handler holds the program-wide instance for the
    // whole call.
    ScreenRef self = obtainScreen(screen.name());
    try {
        try {
            (*handler)(*this, std::move(self), memberIndex);
        } catch (const RunTimeError& error) {
            platform_.reportRunTimeError(error);
            // Ending throws ProgramEnded, which the outer try absorbs just as it absorbs one
            // thrown by the handler.
            platform_.endProgram();
        }
    } catch (const ProgramEnded&) {
    }
}

void Program::end() {
    try {
        platform_.endProgram();
    } catch (const ProgramEnded&) {
    }
}

}  // namespace fg::screens
