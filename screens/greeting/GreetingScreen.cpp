#include "screens/greeting/GreetingScreen.h"

#include "screens/common/StoredDescription.h"

FG_STORED_DESCRIPTION(fg_form2_description)

namespace fg::greeting {

const screens::ScreenClass& greetingScreen() {
    static const screens::ScreenClass screenClass{"Form2", storedDescription(), {{"Command1", Command1_Click}}};
    return screenClass;
}

void Command1_Click(screens::Program& program, screens::ScreenRef screen, std::optional<std::int16_t>) {
    screens::ScreenRef held = std::move(screen);
    program.platform().endProgram();
}

}  // namespace fg::greeting
