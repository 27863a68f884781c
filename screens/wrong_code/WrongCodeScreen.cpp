#include "screens/wrong_code/WrongCodeScreen.h"

#include "screens/common/QuitButton.h"
#include "screens/common/ScreenNames.h"
#include "screens/common/StoredDescription.h"

FG_STORED_DESCRIPTION(fg_form3_description)

namespace fg::wrong_code {

const screens::ScreenClass& wrongCodeScreen() {
    static const screens::ScreenClass screenClass{
        screens::kWrongCodeScreen, storedDescription(), {{"Command1", screens::quitButtonClick}}};
    return screenClass;
}

}  // namespace fg::wrong_code
