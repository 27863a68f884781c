/*
 * Provides the greeting screen's class, built once from its linked stored description with a quit
 * binding on Command1.
 */
#include "screens/greeting/GreetingScreen.h"

#include "screens/common/QuitButton.h"
#include "screens/common/ScreenNames.h"
#include "screens/common/StoredDescription.h"

FG_STORED_DESCRIPTION(fg_form2_description)

const fg::screens::ScreenClass& fg::greeting::greetingScreen() {
    static const auto screenClass = screens::quitButtonScreen(screens::kGreetingScreen, storedDescription(), "Command1");
    return screenClass;
}
