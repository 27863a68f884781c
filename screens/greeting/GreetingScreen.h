#pragma once
// The greeting screen, Form2: opened by the right code; two presentation
// boxes and a quit button (Command1).

#include "screens/common/Program.h"

namespace fg::greeting {

const screens::ScreenClass& greetingScreen();

}  // namespace fg::greeting
