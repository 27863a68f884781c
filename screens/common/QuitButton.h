#pragma once
// The quit button that every screen has: a click ends the program, whatever
// member of a control array raised it.

#include "screens/common/Program.h"

namespace fg::screens {

void quitButtonClick(Program& program, ScreenRef screen, std::optional<std::int16_t> index);

}  // namespace fg::screens
