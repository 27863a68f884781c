#include "screens/common/QuitButton.h"

namespace fg::screens {

void quitButtonClick(Program& program, ScreenRef screen, std::optional<std::int16_t>) {
    const ScreenRef held = std::move(screen);  // held until the program has ended
    program.platform().endProgram();
}

}  // namespace fg::screens
