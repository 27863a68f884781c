#include "screens/wrong_code/WrongCodeScreen.h"

#include "screens/common/StoredDescription.h"

FG_STORED_DESCRIPTION(fg_form3_description)

namespace fg::wrong_code {

const screens::ScreenClass& wrongCodeScreen() {
    static const screens::ScreenClass screenClass{"Form3", storedDescription(), {{"Command1", Command1_Click}}};
    return screenClass;
}

void Command1_Click(screens::Program& program, screens::ScreenRef screen, std::optional<std::int16_t>) {
    screens::ScreenRef held = std::move(screen);
    program.platform().endProgram();
}

}  // namespace fg::wrong_code
