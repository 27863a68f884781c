#pragma once
// The wrong-code screen, Form3: opened by any other text; mocking texts, the
// loudspeaker of the sound object and a quit button.

#include "screens/common/Program.h"

namespace fg::wrong_code {

const screens::ScreenClass& wrongCodeScreen();

// The quit button, member of the control array Command1: ends the program
// whatever member raised the click.
void Command1_Click(screens::Program& program, screens::ScreenRef screen, std::optional<std::int16_t> index);

}  // namespace fg::wrong_code
