/*
 * Pixel and input checks on the start screen Form1, shown through the shared screen fixture: show
 * builds and displays a screen, grab captures it as an image, and the tests compare pixels with
 * the face grey and black of its frames. The layout tests read fixed client coordinates, so they
 * hold only while the window keeps the 794 x 568 client size checked first. The input tests drive
 * the text box, the two command buttons and the keys through QTest, then look at the program's
 * instances of Form2 and Form3.
 */
#include "tests/render/ScreenFixture.h"

#include "platform/qt/TextBoxWidget.h"

#include <QLineEdit>
#include <QTest>

using namespace fg::testing;

namespace {

using StartScreen = ScreenFixture;

// The form's background grey: pixels just outside the frames and the unpainted last column and row
// of each picture must match it exactly.
const QRgb kFace = rgb(192, 192, 192);
const QRgb kBlack = rgb(0, 0, 0);

TEST_F(StartScreen, WindowHasItsClientSizeAndCaption) {
    auto& window = show("Form1");
    EXPECT_EQ(window.size(), QSize(794, 568));
    // A fixed window shows in Qt as equal minimum and maximum sizes; a resizable one would have
    // different bounds.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());  // fixed single: not resizable
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Мы обучаем")));
    // The customized flags without the close button hint leave the caption with no close box.
    EXPECT_TRUE(window.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
}

// Each frame line is one pixel wide, at columns 24 and 768. Columns 23 and 769 just outside must
// stay face grey, which shows that no neighbouring control draws over them.
TEST_F(StartScreen, FramesRunFrom24To768AndTouchNoControl) {
    QImage image = grab(show("Form1"));
    for (int y : {256, 360, 376, 536}) {  // top and bottom edges of both frames
        SCOPED_TRACE(y);
        EXPECT_EQ(image.pixel(23, y), kFace);
        EXPECT_EQ(image.pixel(24, y), kBlack);
        EXPECT_EQ(image.pixel(400, y), kBlack);
        EXPECT_EQ(image.pixel(768, y), kBlack);
        EXPECT_EQ(image.pixel(769, y), kFace);
    }
    // The vertical edges are checked at one row each; column 25, just inside the left edge, is the
    // face again.
    EXPECT_EQ(image.pixel(24, 300), kBlack);
    EXPECT_EQ(image.pixel(25, 300), kFace);
    EXPECT_EQ(image.pixel(768, 450), kBlack);
}

// QRect's right() and bottom() are the last column and row of the natural size. For the logo, 24 +
// 744 - 1 = 767 and 8 + 82 - 1 = 89: that column and that row must stay face grey, while pixels
// one step inside them are the panel colour.
TEST_F(StartScreen, EachPictureStandsAtItsControlAndLeavesItsLastColumnAndRowUnpainted) {
    QImage image = grab(show("Form1"));
    struct Picture {
        const char* name;
        QRect box;      // the picture's natural size at its control's corner
        QRgb painted;   // the colour of its panel
    };
    const Picture pictures[] = {
        {"logo", QRect(24, 8, 744, 82), rgb(255, 255, 0)},
        {"banner", QRect(24, 136, 737, 59), rgb(255, 255, 255)},
        {"advert", QRect(40, 392, 497, 129), rgb(0, 255, 255)},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QRect& box = picture.box;
        EXPECT_EQ(image.pixel(box.left(), box.top()), picture.painted);
        EXPECT_EQ(image.pixel(box.right() - 1, box.top() + 2), picture.painted);
        EXPECT_EQ(image.pixel(box.left() + 2, box.bottom() - 1), picture.painted);
        // ASSERT ends the whole test at the first wrong pixel, so one bad edge does not report
        // every pixel along it.
        for (int y = box.top(); y <= box.bottom(); ++y) ASSERT_EQ(image.pixel(box.right(), y), kFace) << y;
        for (int x = box.left(); x <= box.right(); ++x) ASSERT_EQ(image.pixel(x, box.bottom()), kFace) << x;
    }
}

TEST_F(StartScreen, InstructionLabelWrapsToTwoCentredVisibleLines) {
    QImage image = grab(show("Form1"));
    // The label spans columns 552 to 752 and rows 272 to 304. A row counts as ink when any pixel
    // in it is black, and consecutive ink rows make up one line of text.
    const QRect label(552, 272, 201, 33);
    // Rows of the label that hold ink, grouped into lines.
    std::vector<std::pair<int, int>> lines;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        bool ink = contains(image, QRect(label.left(), y, label.width(), 1), kBlack);
        // A new line starts when the previous ink row is not directly above this one; otherwise
        // the current line's bottom moves down to this row.
        if (ink && (lines.empty() || lines.back().second != y - 1)) lines.push_back({y, y});
        else if (ink) lines.back().second = y;
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LT(lines.back().second, label.bottom());  // the second line ends inside the box
    for (auto [top, bottom] : lines) {
        // The bounds start crossed so the first black pixel sets both. Left and right margins that
        // are equal within 2 pixels show the line is centred.
        int left = label.right(), right = label.left();
        for (int y = top; y <= bottom; ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                if (image.pixel(x, y) == kBlack) left = std::min(left, x), right = std::max(right, x);
        EXPECT_NEAR(left - label.left(), label.right() - right, 2) << "line at " << top;
    }
}

TEST_F(StartScreen, TextBoxStartsEmptyWithFocusAndShowsOneStarPerCharacter) {
    auto& window = show("Form1");
    auto* text1 = window.findChild<fg::platform::qt::TextBoxWidget*>("Text1");
    ASSERT_NE(text1, nullptr);
    EXPECT_TRUE(text1->text().isEmpty());
    EXPECT_EQ(window.focusWidget(), text1->edit());
    // Seven characters, counting the space, show as seven stars in the masked display, while
    // text() keeps the plain characters.
    QTest::keyClicks(text1->edit(), QStringLiteral("47 058x"));
    EXPECT_EQ(text1->text(), QStringLiteral("47 058x"));
    EXPECT_EQ(text1->edit()->displayText(), QStringLiteral("*******"));

    QImage image = grab(window);
    // The sunken frame: grey then black on the top-left, white then light grey on the bottom-right.
    EXPECT_EQ(image.pixel(552, 330), rgb(128, 128, 128));
    EXPECT_EQ(image.pixel(553, 330), kBlack);
    EXPECT_EQ(image.pixel(752, 330), rgb(255, 255, 255));
    EXPECT_EQ(image.pixel(751, 330), kFace);
    EXPECT_EQ(image.pixel(745, 335), rgb(255, 255, 255));  // the box's own background inside the frame
}

// 32767 sevens come in through insert, then seven keys are typed. The text read back through the
// platform holds 32774 units and ends in the last inserted 7 followed by 4705862.
TEST_F(StartScreen, TextBoxTakesTextBeyond32767Characters) {
    auto& window = show("Form1");
    QLineEdit* edit = window.findChild<fg::platform::qt::TextBoxWidget*>("Text1")->edit();
    edit->insert(QString(32767, u'7'));
    QTest::keyClicks(edit, QStringLiteral("4705862"));
    // The whole text reaches the code gate, every character shown as a star.
    std::u16string text;
    EXPECT_EQ(platform.readText(*platform.getControl(*program.obtainScreen("Form1"), "Text1"), text), fg::screens::S_OK);
    EXPECT_EQ(text.size(), 32767u + 7);
    EXPECT_TRUE(text.ends_with(u"74705862"));
    EXPECT_TRUE(edit->displayText() == QString(32767 + 7, u'*'));
}

// Focus starts in the text box, so three Tabs visit Command1, then Command2, then wrap back to the
// text box's edit.
TEST_F(StartScreen, TabCyclesTextBoxGoButtonQuitButton) {
    auto& window = show("Form1");
    QWidget* order[] = {window.findChild<QWidget*>("Command1"), window.findChild<QWidget*>("Command2"),
                        window.findChild<fg::platform::qt::TextBoxWidget*>("Text1")->edit()};
    for (QWidget* expected : order) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window.focusWidget(), expected);
    }
}

// Return and Escape typed into the edit create neither Form2 nor Form3, and Form1 stays shown.
TEST_F(StartScreen, EnterInTheTextBoxAndEscapePressNoButton) {
    auto& window = show("Form1");
    QWidget* edit = window.focusWidget();
    QTest::keyClicks(edit, QStringLiteral("4705862"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(program.hasInstance("Form2"));
    EXPECT_FALSE(program.hasInstance("Form3"));
    EXPECT_TRUE(window.isVisible());
}

// One Tab from the text box focuses Command1, so Return presses it. After the code is entered this
// way, Form2 exists and is visible and Form1 is hidden.
TEST_F(StartScreen, EnterOnTheFocusedGoButtonRunsTheCodeGate) {
    auto& window = show("Form1");
    QTest::keyClicks(window.focusWidget(), QStringLiteral("4705862"));
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(program.hasInstance("Form2"));
    EXPECT_TRUE(fg::platform::qt::QtPlatform::windowOf(*program.obtainScreen("Form2"))->isVisible());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
