#pragma once
// The greeting screen, Form2: opened by the right code; two presentation
// boxes and a quit button.

#include "screens/common/Program.h"

namespace fg::greeting {

const screens::ScreenClass& greetingScreen();

// The quit button: ends the program.
void Command1_Click(screens::Program& program, screens::ScreenRef screen, std::optional<std::int16_t>);

}  // namespace fg::greeting
