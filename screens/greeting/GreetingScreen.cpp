#include "screens/greeting/GreetingScreen.h"

#include "screens/common/QuitButton.h"
#include "screens/common/ScreenNames.h"
#include "screens/common/StoredDescription.h"

FG_STORED_DESCRIPTION(fg_form2_description)

namespace fg::greeting {

const screens::ScreenClass& greetingScreen() {
    static const screens::ScreenClass screenClass{
        screens::kGreetingScreen, storedDescription(), {{"Command1", screens::quitButtonClick}}};
    return screenClass;
}

}  // namespace fg::greeting
