/*
 * Builds screen classes whose single click binding is a handler that ends the program, ignoring
 * any member index.
 */
#include "screens/common/QuitButton.h"

namespace fg::screens {

void quitButtonClick(Program& program, ScreenRef screen, std::optional<std::int16_t>) {
    const ScreenRef held = std::move(screen);  // held until the program has ended
    program.platform().endProgram();
}

ScreenClass quitButtonScreen(std::string name, std::span<const std::byte> description, std::string quitButton) {
    return ScreenClass{std::move(name), description, {{std::move(quitButton), quitButtonClick}}};
}

}  // namespace fg::screens
