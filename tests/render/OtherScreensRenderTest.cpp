/*
 * Checks the greeting screen (Form2) and the wrong-code screen (Form3) as shown: size, title,
 * focus, frame and icon pixels, stacking of overlapping labels, colours and keyboard handling.
 * Each test shows a screen through ScreenFixture and reads pixels of the grabbed image at fixed
 * coordinates. grabWithout builds the same record minus one control as a separate window. sameRows
 * then compares an area of the two images, which tells whether a control is drawn in front where
 * it overlaps another. The fixture's destructor puts the Classic colour scheme back after the
 * scheme test.
 */
#include "tests/render/ScreenFixture.h"

#include "platform/qt/ScreenWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

using namespace fg::testing;
using fg::screens::ColourScheme;
using fg::screens::ScreenRecord;

namespace {

using OtherScreens = ScreenFixture;

const QRgb kBlack = rgb(0, 0, 0);
// The fill inside the greeting screen's presentation boxes.
const QRgb kLightBlue = rgb(192, 192, 255);

// The screen's record without one control, built as a window of its own: what
// the screen shows where that control is not.
QImage grabWithout(const fg::platform::qt::ScreenWindow& window, const char* name, std::optional<std::int16_t> member) {
    // A copy of the record, so the shown window keeps all its controls.
    ScreenRecord record = window.record();
    // Both the name and the member index must match, so other members of a control array stay in
    // the record.
    std::erase_if(record.controls, [&](const auto& control) { return control.name == name && control.memberIndex == member; });
    // The window is never shown. grab renders it all the same.
    fg::platform::qt::ScreenWindow other(record, {});
    return other.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True only if every pixel of the area matches. Both images must cover the area.
bool sameRows(const QImage& a, const QImage& b, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

TEST_F(OtherScreens, GreetingScreenIsSizableWithItsBoxesAndFirstFocusOnTheUpperBox) {
    auto& window = show("Form2");
    EXPECT_EQ(window.size(), QSize(792, 562));
    // Different minimum and maximum sizes mean the user can resize the window.
    EXPECT_NE(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("\"Quendrel\" the Brisk! - лучший")));
    EXPECT_EQ(window.focusWidget(), window.findChild<QWidget*>("OLE4(10)"));

    QImage image = grab(window);
    // Both boxes are 97 x 41 pixels, as the bottom-right offset (96, 40) shows. The upper box
    // starts at y 88 and the lower one at y 208.
    for (QPoint box : {QPoint(40, 88), QPoint(40, 208)}) {
        SCOPED_TRACE(box.y());
        EXPECT_EQ(image.pixel(box), rgb(128, 128, 128));                    // outer frame, top-left
        EXPECT_EQ(image.pixel(box + QPoint(1, 1)), kBlack);                // inner frame, top-left
        EXPECT_EQ(image.pixel(box + QPoint(96, 40)), rgb(255, 255, 255));  // outer frame, bottom-right
        EXPECT_EQ(image.pixel(box + QPoint(5, 35)), kLightBlue);           // inside
    }
}

TEST_F(OtherScreens, EachPresentationBoxShowsTheIconAloneAtTheTopOfItsInside) {
    QImage image = grab(show("Form2"));
    for (QPoint box : {QPoint(40, 88), QPoint(40, 208)}) {
        SCOPED_TRACE(box.y());
        // 97 - 4 = 93 columns and 41 - 4 = 37 rows inside the frame.
        const QPoint inside = box + QPoint(2, 2);  // 93 x 37 inside the two-pixel frame
        // The icon starts 32 columns into the inside, at its top row. That leaves 93 - 64 = 29
        // columns to its right and 37 - 32 = 5 rows below it.
        const QRect icon(inside + QPoint(32, 0), QSize(32, 32));
        EXPECT_EQ(image.pixel(icon.topLeft()), kBlack);                  // the icon's black border
        EXPECT_EQ(image.pixel(icon.center()), rgb(255, 255, 0)) << "the yellow square";
        EXPECT_EQ(image.pixel(icon.bottomRight()), kBlack);
        // Light blue everywhere else: 32 columns left, 29 right, 5 rows below; no caption.
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 93; ++x) {
                if (icon.contains(inside + QPoint(x, y))) continue;
                // ASSERT stops at the first wrong pixel of a box instead of reporting every pixel
                // after it.
                ASSERT_EQ(image.pixel(inside + QPoint(x, y)), kLightBlue) << x << "," << y;
            }
    }
}

TEST_F(OtherScreens, EnterOnTheFocusedBoxActivatesItAndWithoutAServerAMessageNamesWhatToInstall) {
    auto& window = show("Form2");
    // The focused widget is OLE4(10), as the first greeting test checks.
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    QMessageBox* message = nullptr;
    // The box is not modal, so it is looked for among the top-level widgets. The last visible one
    // found is kept.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) message = box;
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->isModal());  // the screen behind stays usable
    // The fixture's search path does not exist, so no server is found and the message names the
    // package to install.
    EXPECT_TRUE(message->text().contains(QStringLiteral("libreoffice-impress"))) << message->text().toStdString();
    EXPECT_TRUE(window.isVisible());
    // Closed here so that it does not stay among the top-level widgets for later tests.
    message->close();
}

TEST_F(OtherScreens, GreetingTabCyclesTheThreeControlsThatTakeTheFocus) {
    auto& window = show("Form2");
    // Focus starts on OLE4(10). Three Tabs visit Command1, then OLE4(0), and come back to
    // OLE4(10).
    const char* order[] = {"Command1", "OLE4(0)", "OLE4(10)"};
    for (const char* name : order) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window.focusWidget(), window.findChild<QWidget*>(name)) << name;
    }
}

TEST_F(OtherScreens, GreetingResizeMovesNothing) {
    auto& window = show("Form2");
    QWidget* quit = window.findChild<QWidget*>("Command1");
    const QRect before = quit->geometry();
    // The window is made both smaller and larger, and the quit button must stay where it was both
    // times.
    window.resize(500, 300);
    EXPECT_EQ(quit->geometry(), before);
    window.resize(1000, 700);
    EXPECT_EQ(quit->geometry(), before);
    EXPECT_EQ(before, QRect(40, 432, 713, 73));
}

TEST_F(OtherScreens, WishesLineLiesInFrontOfTheTitleInTheirSharedRow) {
    auto& window = show("Form2");
    QImage image = grab(window);
    QImage withoutTitle = grabWithout(window, "Label4", 3);
    // Row 144 belongs to both labels; the wishes line, stored earlier, wins.
    EXPECT_TRUE(sameRows(image, withoutTitle, QRect(152, 144, 625, 1)));
    // The rows above do change when the title is removed. This shows that the title is drawn
    // there, so the row 144 check is not passing only because the title is missing.
    EXPECT_FALSE(sameRows(image, withoutTitle, QRect(152, 80, 625, 64)));
}

TEST_F(OtherScreens, WrongCodeScreenHidesItsBackgroundPictureAndOverlapsLabels) {
    auto& window = show("Form3");
    EXPECT_EQ(window.size(), QSize(794, 568));
    // Equal minimum and maximum sizes make this screen fixed in size.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("    "));
    EXPECT_EQ(window.focusWidget(), window.findChild<QWidget*>("Command1(1)"));

    QImage image = grab(window);
    // The whole 73 x 41 corner reads black: the background picture's area shows the screen's own
    // colour.
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 73; ++x) ASSERT_EQ(image.pixel(x, y), kBlack) << x << "," << y;
    // Label2 (stored fifth) in front of Label1(1) (sixth) in the strip they share.
    QImage withoutEnglish = grabWithout(window, "Label1", 1);
    EXPECT_TRUE(sameRows(image, withoutEnglish, QRect(152, 184, 481, 49)));
    // Red ink in that strip shows that Label2 is drawn there, so the match above is not two empty
    // areas.
    EXPECT_TRUE(contains(image, QRect(152, 184, 481, 49), rgb(255, 0, 0)));  // Label2's first lines are there
    // The English label shows elsewhere, so removing it does change the image.
    EXPECT_FALSE(sameRows(image, withoutEnglish, QRect(32, 56, 745, 120)));
}

TEST_F(OtherScreens, LoudspeakerStandsAsAWhiteSquareAboveTheQuitButton) {
    QImage image = grab(show("Form3"));
    // The picture is read from the source tree named by FG_SOURCE_DIR. If the variable is unset,
    // the path has no prefix and the size assertion fails.
    const QString source = QString::fromLocal8Bit(qgetenv("FG_SOURCE_DIR"));
    QImage stored(source + QStringLiteral("/assets/wrong_code_sound/loudspeaker.bmp"));
    ASSERT_EQ(stored.size(), QSize(32, 32));
    stored = stored.convertToFormat(QImage::Format_RGB32);
    // At 96 dots per inch each pixel of the picture falls on one pixel of the screen.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(image.pixel(112 + x, 392 + y), stored.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(image.pixel(112 + 31, 392), rgb(255, 255, 255));  // a white corner on the dark screen
    // The columns just outside the picture, 111 and 144, stay black, so the picture is neither
    // scaled nor framed.
    EXPECT_EQ(image.pixel(111, 400), kBlack);
    EXPECT_EQ(image.pixel(144, 400), kBlack);
}

TEST_F(OtherScreens, WrongCodeColoursFollowTheScheme) {
    auto& window = show("Form3");
    struct Row {
        ColourScheme scheme;
        QRgb background;
    };
    for (Row row : {Row{ColourScheme::Classic, kBlack}, Row{ColourScheme::LaterWindows, rgb(100, 100, 100)}}) {
        // The scheme is switched on the shown window, and the next grab must repaint in the new
        // colours without the screen being shown again.
        platform.setColourScheme(row.scheme);
        QImage image = grab(window);
        EXPECT_EQ(image.pixel(10, 10), row.background);   // Picture1, in the screen's colour
        EXPECT_EQ(image.pixel(5, 300), row.background);   // the screen itself
        EXPECT_EQ(image.pixel(33, 57), kBlack);          // Label1(1) stays black (system colour 18)
        EXPECT_EQ(image.pixel(153, 278), kBlack);        // Label2 likewise
    }
}

TEST_F(OtherScreens, SpaceOnTheFocusedQuitButtonEndsTheProgram) {
    auto& window = show("Form3");
    // Space on Command1(1), which takes the focus when the screen is shown.
    QTest::keyClick(window.focusWidget(), Qt::Key_Space);
    // ended() reports that the platform has ended the program, and the window must be hidden too.
    EXPECT_TRUE(platform.ended());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
