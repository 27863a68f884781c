#pragma once
// The quit button that every screen has: a click ends the program, whatever
// member of a control array raised it.

#include "screens/common/Program.h"

namespace fg::screens {

void quitButtonClick(Program& program, ScreenRef screen, std::optional<std::int16_t> index);

// The class of a screen whose only handler is its quit button's.
ScreenClass quitButtonScreen(std::string name, std::span<const std::byte> description, std::string quitButton);

}  // namespace fg::screens
