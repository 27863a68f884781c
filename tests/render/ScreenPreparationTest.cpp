// While the first screen waits for the user, the screens not loaded yet are
// painted once off the display, one per turn of the event loop, without
// being loaded and without a window on view.

#include "tests/render/ScreenFixture.h"

#include "platform/qt/ScreenWindow.h"

#include <QApplication>
#include <QTest>

using namespace fg::testing;

namespace {

using ScreenPreparation = ScreenFixture;

int screenWindowsOnView() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<fg::platform::qt::ScreenWindow*>(widget) && widget->isVisible()) ++count;
    return count;
}

// Turns of the event loop enough for every screen to have its turn.
void letTheLoopRun() {
    for (int turn = 0; turn < 10; ++turn) QTest::qWait(10);
}

TEST_F(ScreenPreparation, StartsAfterTheFirstPaintAndLoadsNothing) {
    show("Form1");
    EXPECT_TRUE(platform.preparedScreens().empty()) << "nothing before the first screen has painted";
    ASSERT_TRUE(QTest::qWaitFor([&] { return platform.preparedScreens().size() == 2; }, 5000));
    EXPECT_EQ(platform.preparedScreens(), (std::vector<std::string>{"Form2", "Form3"}));
    for (const char* name : {"Form2", "Form3"}) EXPECT_FALSE(program.hasInstance(name)) << name;
    EXPECT_EQ(screenWindowsOnView(), 1);

    letTheLoopRun();
    EXPECT_EQ(platform.preparedScreens().size(), 2u) << "each screen once";
}

TEST_F(ScreenPreparation, LeavesTheScreensLoadedBeforeTheirTurn) {
    struct Case {
        std::vector<const char*> shown;
        std::vector<std::string> prepared;
    };
    const Case cases[] = {
        {{"Form1", "Form3"}, {"Form2"}},
        {{"Form1", "Form2", "Form3"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.size());
        fg::platform::qt::QtPlatform ownPlatform(noServers());
        fg::screens::Program ownProgram(ownPlatform, program.classes());
        ownPlatform.attach(ownProgram);
        ownProgram.ensureGlobalService();
        for (const char* name : c.shown) EXPECT_EQ(ownPlatform.showModeless(*ownProgram.obtainScreen(name)), fg::screens::S_OK);
        letTheLoopRun();
        EXPECT_EQ(ownPlatform.preparedScreens(), c.prepared);
    }
}

}  // namespace
