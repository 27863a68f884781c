/*
 * Tests Program against MemoryPlatform. obtainScreen creates a screen on first use and returns
 * that same instance afterwards, and loading, showing and hiding go through the platform.
 * dispatchClick passes an array member's index to the class's handler, and RunTimeError reports
 * its number, operation and object. oneTextBox supplies the stored description that every
 * ScreenClass here is built from.
 */
#include "screens/common/DescriptionWriter.h"
#include "screens/common/Program.h"
#include "tests/support/MemoryPlatform.h"

#include <gtest/gtest.h>

using namespace fg::screens;
using fg::testing::MemoryPlatform;

namespace {

fg::formats::ByteVector oneTextBox() {
    ScreenRecord screen;
    screen.clientWidth = 1500;
    screen.clientHeight = 1500;
    ControlRecord text = defaultControl(ControlKind::TextBox);
    text.name = "Text1";
    text.bounds = {0, 0, 900, 300};
    screen.controls.push_back(text);
    // The write result is dereferenced without a check, so the description is expected to be
    // valid.
    return *writeDescription(screen);
}

TEST(Program, FirstUseCreatesTheInstanceAndLaterUsesReturnIt) {
    const auto stored = oneTextBox();
    const ScreenClass form{"FormA", stored, {}};
    MemoryPlatform platform;
    Program program(platform, {&form});
    EXPECT_FALSE(program.hasInstance("FormA"));
    ScreenRef first = program.obtainScreen("FormA");
    EXPECT_EQ(first->state(), ScreenState::Created);
    EXPECT_EQ(first->peer(), nullptr);  // created, not loaded
    // A later call returns the same object, not a new screen of the same class.
    EXPECT_EQ(program.obtainScreen("FormA").get(), first.get());
    // A name that no ScreenClass has throws instead of returning an empty reference.
    EXPECT_THROW(program.obtainScreen("NoSuchForm"), RunTimeError);
}

TEST(Program, LoadTwiceChangesNothingAndHideKeepsTheTypedText) {
    const auto stored = oneTextBox();
    const ScreenClass form{"FormA", stored, {}};
    MemoryPlatform platform;
    Program program(platform, {&form});
    ScreenRef screen = program.obtainScreen("FormA");
    ASSERT_EQ(platform.load(*screen), S_OK);
    ScreenPeer* built = screen->peer();
    EXPECT_EQ(screen->state(), ScreenState::Hidden);  // loaded, not shown
    // A second load of an already loaded screen must keep the peer it built, not replace it.
    ASSERT_EQ(platform.load(*screen), S_OK);
    EXPECT_EQ(screen->peer(), built);

    ASSERT_EQ(platform.showModeless(*screen), S_OK);
    // The text is typed while the screen is shown, then read after setInvisible. Hiding must keep
    // the controls' contents.
    platform.type(*screen, "Text1", u"typed");
    ASSERT_EQ(platform.setInvisible(*screen), S_OK);
    std::u16string text;
    ASSERT_EQ(platform.readText(*platform.getControl(*screen, "Text1"), text), S_OK);
    EXPECT_EQ(text, u"typed");
}

TEST(Program, AnArrayHandlerReceivesTheMemberIndex) {
    std::optional<std::int16_t> received;
    const auto stored = oneTextBox();
    // The handler is registered for Command1, which the description does not contain. The index
    // still reaches it, so dispatchClick finds the handler by the given name.
    const ScreenClass form{"FormA", stored,
                           {{"Command1", [&](Program&, ScreenRef, std::optional<std::int16_t> index) { received = index; }}}};
    MemoryPlatform platform;
    Program program(platform, {&form});
    ScreenRef screen = program.obtainScreen("FormA");
    program.dispatchClick(*screen, "Command1", 1);
    EXPECT_EQ(received, 1);
}

TEST(RunTimeError, ReportNamesTheNumberOperationAndObject) {
    RunTimeError error(E_FAIL, "Form2", "Screen", "show");
    EXPECT_EQ(error.number(), E_FAIL);
    // E_FAIL appears in the report as its eight hexadecimal digits.
    EXPECT_NE(error.report().find("80004005"), std::string::npos);
    EXPECT_NE(error.report().find("show"), std::string::npos);
    EXPECT_NE(error.report().find("Form2"), std::string::npos);
    RunTimeError automation(static_cast<HRESULT>(0x800A01B6u), "Form1", "Screen", "show");
    // For an HRESULT beginning 0x800A, number() gives the low 16 bits, 0x01B6 = 438, while E_FAIL
    // is returned whole.
    EXPECT_EQ(automation.number(), 438);
}

}  // namespace
