/*
 * Tests the start screen's code check end to end over MemoryPlatform. The real screen handlers run
 * in a Program that holds the start screen and the two screens it can open, and the tests read the
 * platform's log, screen states and reports. Typing into Text1 and clicking Command1 must open
 * Form2 for the exact code and Form3 for anything else. Failures are injected one operation at a
 * time, to check that each is reported with its facts and ends the program.
 */
#include "app/StartScreen.h"
#include "screens/greeting/GreetingScreen.h"
#include "screens/wrong_code/WrongCodeScreen.h"
#include "tests/support/MemoryPlatform.h"

#include <gtest/gtest.h>

using namespace fg::screens;
using fg::testing::MemoryPlatform;

namespace {

class CodeGate : public ::testing::Test {
protected:
    // The fixture ends with Form1 shown and the log cleared, so each test sees only the calls its
    // own steps cause.
    CodeGate() : program(platform, {&fg::app::startScreen(), &fg::greeting::greetingScreen(),
                                    &fg::wrong_code::wrongCodeScreen()}) {
        program.ensureGlobalService();
        start = program.obtainScreen("Form1");
        EXPECT_EQ(platform.showModeless(*start), S_OK);
        platform.log.clear();
    }

    // Sets the text box in the peer directly, as a user's typing would, then clicks Command1,
    // which is not a control array member.
    void typeAndGo(const std::u16string& text) {
        platform.type(*start, "Text1", text);
        program.dispatchClick(*start, "Command1", std::nullopt);
    }

    MemoryPlatform platform;
    Program program;
    ScreenRef start;
};

struct TypedText {
    const char* name;
    std::u16string text;
    const char* opens;
};

// Only the exact code opens Form2. Added spaces, a different length, one changed digit, the same
// digits in other scripts and the password mask characters all open Form3.
const TypedText kTypedTexts[] = {
    {"the code", u"4705862", "Form2"},
    {"empty", u"", "Form3"},
    {"space before", u" 4705862", "Form3"},
    {"space after", u"4705862 ", "Form3"},
    {"one more character", u"47058621", "Form3"},
    {"six digits", u"470586", "Form3"},
    {"one digit changed", u"4705863", "Form3"},
    {"first digit changed", u"5705862", "Form3"},
    {"full-width digits", u"\uFF14\uFF17\uFF10\uFF15\uFF18\uFF16\uFF12", "Form3"},
    {"Arabic-Indic digits", u"\u0664\u0667\u0660\u0665\u0668\u0666\u0662", "Form3"},
    {"the password characters", u"*******", "Form3"},
};

TEST_F(CodeGate, EachTypedTextOpensItsScreenAndHidesTheStartScreen) {
    for (const TypedText& row : kTypedTexts) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh platform and program, so screens made by an earlier row cannot
        // satisfy this one.
        MemoryPlatform rowPlatform;
        Program rowProgram(rowPlatform, {&fg::app::startScreen(), &fg::greeting::greetingScreen(),
                                         &fg::wrong_code::wrongCodeScreen()});
        ScreenRef form1 = rowProgram.obtainScreen("Form1");
        ASSERT_EQ(rowPlatform.showModeless(*form1), S_OK);
        rowPlatform.type(*form1, "Text1", row.text);
        rowProgram.dispatchClick(*form1, "Command1", std::nullopt);

        // This is the screen the row must not open; checking that it is absent shows that exactly
        // one branch ran.
        const char* other = std::string(row.opens) == "Form2" ? "Form3" : "Form2";
        ASSERT_TRUE(rowProgram.hasInstance(row.opens));
        EXPECT_FALSE(rowProgram.hasInstance(other));
        EXPECT_EQ(rowProgram.obtainScreen(row.opens)->state(), ScreenState::Visible);
        EXPECT_EQ(form1->state(), ScreenState::Hidden);
        EXPECT_EQ(rowPlatform.active, row.opens);
        EXPECT_TRUE(rowPlatform.reports.empty());
    }
}

TEST_F(CodeGate, StepsRunInTheirOrderAndTheTargetShowsBeforeTheStartScreenHides) {
    typeAndGo(u"4705862");
    const std::vector<std::string> expected = {
        "get control Text1", "read text Text1", "load Form2", "show Form2", "set invisible Form1"};
    EXPECT_EQ(platform.log, expected);
}

TEST_F(CodeGate, TheGlobalServiceIsCreatedOnceBeforeTheFirstLoad) {
    MemoryPlatform fresh;
    Program freshProgram(fresh, {&fg::app::startScreen(), &fg::greeting::greetingScreen(),
                                 &fg::wrong_code::wrongCodeScreen()});
    ScreenRef form1 = freshProgram.obtainScreen("Form1");
    // Loading Form1 directly does not create the global service, so the first click is the first
    // step that needs it.
    ASSERT_EQ(fresh.load(*form1), S_OK);
    fresh.log.clear();
    freshProgram.dispatchClick(*form1, "Command1", std::nullopt);
    freshProgram.dispatchClick(*form1, "Command1", std::nullopt);
    // With Text1 empty, both clicks take the Form3 path. The service's entry comes right after the
    // first click's get control and read text.
    ASSERT_GE(fresh.log.size(), 3u);
    EXPECT_EQ(fresh.log[2], "create global service");
    EXPECT_EQ(fresh.log[3], "load Form3");
    // The second click finds the service already made and must not create it again.
    EXPECT_EQ(std::count(fresh.log.begin(), fresh.log.end(), "create global service"), 1);
}

TEST_F(CodeGate, ASecondRunFindsTheSameInstanceAndTheStartScreenStaysHidden) {
    typeAndGo(u"wrong");
    ScreenRef first = program.obtainScreen("Form3");
    // MemoryPlatform::load keeps an existing peer, so the marker tells a reused Form3 apart from a
    // newly made one.
    MemoryPlatform::peerOf(*first)->controls.front()->record.caption = u"marker";  // survives only if not rebuilt
    typeAndGo(u"wrong");
    ScreenRef second = program.obtainScreen("Form3");
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(MemoryPlatform::peerOf(*second)->controls.front()->record.caption, u"marker");
    EXPECT_EQ(start->state(), ScreenState::Hidden);
    EXPECT_FALSE(program.hasInstance("Form2"));
}

TEST_F(CodeGate, TheTypedTextStaysInTheHiddenStartScreen) {
    typeAndGo(u"4705862");
    ASSERT_EQ(start->state(), ScreenState::Hidden);
    std::u16string kept;
    // Form1's peer outlives its hiding, so its control can still be found and read.
    ControlRef text1 = platform.getControl(*start, "Text1");
    ASSERT_EQ(platform.readText(*text1, kept), S_OK);
    EXPECT_EQ(kept, u"4705862");
}

struct InjectedFailure {
    const char* name;
    MemoryPlatform::Operation operation;
    const char* reportedOperation;
    const char* object;
    ScreenState targetState;   // the target screen's state after the report
    ScreenState startState;    // the start screen's
};

TEST_F(CodeGate, AFailingStatusIsReportedWithItsFactsAndEndsTheProgramLeavingEarlierStepsDone) {
    // Each row fails one step of the correct-code path with E_OUTOFMEMORY. Read text fails before
    // Form2 exists, load after Form2 is created, show after it is loaded and hidden, and set
    // invisible after Form2 is visible; Form1 stays visible in every case.
    const InjectedFailure cases[] = {
        {"read text", MemoryPlatform::Operation::ReadText, "read text", "Text1", ScreenState::Destroyed, ScreenState::Visible},
        {"load", MemoryPlatform::Operation::Load, "load", "Form2", ScreenState::Created, ScreenState::Visible},
        {"show", MemoryPlatform::Operation::Show, "show", "Form2", ScreenState::Hidden, ScreenState::Visible},
        {"set invisible", MemoryPlatform::Operation::SetInvisible, "set invisible", "Form1", ScreenState::Visible,
         ScreenState::Visible},
    };
    for (const InjectedFailure& row : cases) {
        SCOPED_TRACE(row.name);
        MemoryPlatform failing;
        Program failingProgram(failing, {&fg::app::startScreen(), &fg::greeting::greetingScreen(),
                                         &fg::wrong_code::wrongCodeScreen()});
        ScreenRef form1 = failingProgram.obtainScreen("Form1");
        ASSERT_EQ(failing.showModeless(*form1), S_OK);
        failing.type(*form1, "Text1", u"4705862");
        ControlRef text1 = failing.getControl(*form1, "Text1");
        // Counted before the click, so any reference the program kept to Text1 after the failure
        // would show up as a larger count.
        const long text1References = text1.use_count();

        // Queued only after the setup's own show and getControl, so those calls do not use up the
        // failure.
        failing.failNext(row.operation, E_OUTOFMEMORY);
        // dispatchClick must return normally even though endProgram throws ProgramEnded, since the
        // checks below run after it.
        failingProgram.dispatchClick(*form1, "Command1", std::nullopt);

        ASSERT_EQ(failing.reports.size(), 1u);
        const RunTimeError& report = failing.reports.front();
        EXPECT_EQ(report.status(), E_OUTOFMEMORY);
        EXPECT_EQ(report.operation(), row.reportedOperation);
        EXPECT_EQ(report.object(), row.object);
        EXPECT_FALSE(report.interfaceName().empty());
        EXPECT_NE(report.report().find(row.reportedOperation), std::string::npos);
        EXPECT_TRUE(failing.ended);
        EXPECT_EQ(failing.log.back(), "end program");

        // Temporaries released: only the test's own references remain.
        EXPECT_EQ(text1.use_count(), text1References);
        EXPECT_EQ(form1.use_count(), 2);  // the program-wide variable and this test
        EXPECT_EQ(form1->state(), row.startState);
        // Asking obtainScreen for a Form2 that should not exist would make one, so this case uses
        // hasInstance instead.
        if (row.targetState == ScreenState::Destroyed) {
            EXPECT_FALSE(failingProgram.hasInstance("Form2"));
        } else {
            ScreenRef target = failingProgram.obtainScreen("Form2");
            EXPECT_EQ(target->state(), row.targetState);
        }
    }
}

TEST_F(CodeGate, QuitButtonsEndTheProgramFromEveryScreen) {
    // Command2 on the start screen quits before any other screen is made.
    program.dispatchClick(*start, "Command2", std::nullopt);
    EXPECT_TRUE(platform.ended);
    EXPECT_FALSE(program.hasInstance("Form2"));
    EXPECT_FALSE(program.hasInstance("Form3"));

    for (const char* screenName : {"Form2", "Form3"}) {
        SCOPED_TRACE(screenName);
        MemoryPlatform other;
        Program otherProgram(other, {&fg::app::startScreen(), &fg::greeting::greetingScreen(),
                                     &fg::wrong_code::wrongCodeScreen()});
        ScreenRef screen = otherProgram.obtainScreen(screenName);
        ASSERT_EQ(other.showModeless(*screen), S_OK);
        std::optional<std::int16_t> member;
        if (std::string(screenName) == "Form3") member = 1;  // Command1(1), the array's only member
        // Command1 on each of the other screens quits, and the program must end without a report.
        otherProgram.dispatchClick(*screen, "Command1", member);
        EXPECT_TRUE(other.ended);
        EXPECT_TRUE(other.reports.empty());
    }
}

TEST_F(CodeGate, ClicksWithoutAHandlerDoNothing) {
    // Neither Label3(2) nor Text1 has a click handler, and the fixture cleared the log, so an
    // empty log means no platform call was made at all.
    program.dispatchClick(*start, "Label3", 2);
    program.dispatchClick(*start, "Text1", std::nullopt);
    EXPECT_TRUE(platform.log.empty());
    EXPECT_FALSE(platform.ended);
}

}  // namespace
