#pragma once
// The wrong-code screen, Form3: opened by any other text; mocking texts, the
// loudspeaker of the sound object and a quit button, the control array
// Command1, whose every member ends the program.

#include "screens/common/Program.h"

namespace fg::wrong_code {

const screens::ScreenClass& wrongCodeScreen();

}  // namespace fg::wrong_code
