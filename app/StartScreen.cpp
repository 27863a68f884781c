#include "app/StartScreen.h"

#include "screens/common/QuitButton.h"
#include "screens/common/ScreenNames.h"
#include "screens/common/StoredDescription.h"

FG_STORED_DESCRIPTION(fg_form1_description)

namespace fg::app {

using namespace screens;

const ScreenClass& startScreen() {
    static const ScreenClass screenClass{
        kStartScreen, storedDescription(), {{"Command1", Command1_Click}, {"Command2", quitButtonClick}}};
    return screenClass;
}

// The go button. Its temporaries (the typed text, the reference to Text1 and
// the one to the target taken for the load) are scoped so that each is
// released as soon as it has served, and also when a run-time error passes.
void Command1_Click(Program& program, ScreenRef form, std::optional<std::int16_t>) {
    Platform& platform = program.platform();
    const ScreenRef held = std::move(form);  // held until the handler returns

    bool match = false;
    {
        ControlRef text1 = platform.getControl(*held, "Text1");
        if (!text1) throw RunTimeError(E_INVALIDARG, held->name(), "Screen", "get control Text1");
        std::u16string typed;
        check(platform.readText(*text1, typed), text1->displayName(), "TextBox", "read text");
        match = typed == kAccessCode;  // whole text against whole text, nothing trimmed or folded
    }
    const char* target = match ? kGreetingScreen : kWrongCodeScreen;

    program.ensureGlobalService();
    {
        ScreenRef loading = program.obtainScreen(target);
        check(platform.load(*loading), loading->name(), "Global", "load");
    }
    {
        ScreenRef shown = program.obtainScreen(target);
        check(platform.showModeless(*shown), shown->name(), "Screen", "show");
    }
    ScreenRef start = program.obtainScreen(kStartScreen);
    check(platform.setInvisible(*start), start->name(), "Screen", "set invisible");
}

}  // namespace fg::app
