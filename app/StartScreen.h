#pragma once
// The start screen, Form1, and its code gate: the go button compares the
// typed text with the access code and opens the greeting screen or the
// wrong-code screen; the quit button (Command2) ends the program.

#include "screens/common/Program.h"

#include <string_view>

namespace fg::app {

// Seven decimal digits, compared exactly with the typed text.
inline constexpr std::u16string_view kAccessCode = u"4705862";

const screens::ScreenClass& startScreen();

void Command1_Click(screens::Program& program, screens::ScreenRef form, std::optional<std::int16_t>);

}  // namespace fg::app
