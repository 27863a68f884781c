/*
 * Provides the wrong-code screen's class, built once from its linked description; its quit binding
 * on Command1 serves every array member.
 */
#include "screens/wrong_code/WrongCodeScreen.h"

#include "screens/common/QuitButton.h"
#include "screens/common/ScreenNames.h"
#include "screens/common/StoredDescription.h"

FG_STORED_DESCRIPTION(fg_form3_description)

const fg::screens::ScreenClass& fg::wrong_code::wrongCodeScreen() {
    static const auto screenClass = screens::quitButtonScreen(screens::kWrongCodeScreen, storedDescription(), "Command1");
    return screenClass;
}
