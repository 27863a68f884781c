/*
 * Tests the description compiler against the program's own reader. JSON source is compiled with an
 * assets folder, and the result is read back with readDescription so each field can be checked.
 * For bad source, the compile must fail with a message naming the mistake. The fixture's assets
 * folder holds one file, picture.bmp, whose bytes are plain text, which shows that pictures are
 * stored byte for byte.
 */
#include "screens/common/DescriptionReader.h"
#include "tools/describe/DescriptionSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fg::screens;

namespace {

// An assets folder with one picture file.
class DescriptionSource : public ::testing::Test {
protected:
    void SetUp() override {
        // QTemporaryDir can fail to make its folder. The tests then stop here rather than compile
        // against a folder that does not exist.
        ASSERT_TRUE(assets_.isValid());
        QFile picture(QDir(assets_.path()).filePath("picture.bmp"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("BM-not-really");
    }

    // Asset names in the JSON, such as "picture.bmp", are looked up in this fixture's folder.
    fg::formats::Made<fg::formats::ByteVector> compile(const QByteArray& json) {
        return fg::tools::compileDescription(json, assets_.path());
    }

    QTemporaryDir assets_;
};

TEST_F(DescriptionSource, EveryKindOfValueComesThroughTheSource) {
    // Cyrillic text, a negative clientLeft, enum names, numbers written as strings and one control
    // of each of three kinds cover every kind of value the source takes.
    auto stored = compile(R"({
        "name": "FormA", "caption": "Заголовок", "clientWidth": 4500, "clientHeight": 3000, "clientLeft": -15,
        "borderStyle": "fixedDialog", "startUpPosition": 2, "controlBox": false, "backgroundPicture": "none",
        "font": {"face": "Tahoma", "size": "9.75", "weight": 700, "charset": 204},
        "controls": [
            {"name": "Label1", "kind": "label", "index": 3, "bounds": [1, 2, 30, 40], "alignment": "centre",
             "foreColour": "0x000000FF", "caption": "Метка"},
            {"name": "Text1", "kind": "textBox", "bounds": [0, 0, 100, 20], "passwordChar": "*", "inputMethod": 3,
             "tabIndex": 1},
            {"name": "Picture1", "kind": "pictureBox", "bounds": [0, 0, 10, 10], "picture": "picture.bmp",
             "border": false, "style": "graphical", "displayType": "icon", "oleClass": "Some.Class"}
        ]})");
    ASSERT_TRUE(stored.ok()) << stored.error().describe();
    auto screen = readDescription(*stored);
    ASSERT_TRUE(screen.ok()) << screen.error().describe();
    EXPECT_EQ(screen->caption, u"Заголовок");
    EXPECT_EQ(screen->clientLeft, -15);
    // clientTop is left out of the source, so it must stay unset rather than turn into zero.
    EXPECT_FALSE(screen->clientTop.has_value());
    EXPECT_EQ(screen->borderStyle, BorderStyle::FixedDialog);
    EXPECT_EQ(screen->startUpPosition, StartUpPosition::CentreScreen);
    EXPECT_FALSE(screen->controlBox);
    EXPECT_EQ(screen->backgroundPicture.state, PictureField::State::None);
    // The font size "9.75" comes back as 97500, and charset 204 as kRussianCharset.
    EXPECT_EQ(screen->font, (Font{u"Tahoma", 97500, 700, false, false, false, kRussianCharset}));
    ASSERT_EQ(screen->controls.size(), 3u);
    const ControlRecord& label = screen->controls[0];
    // The index 3 shows up in the display name as "Label1(3)".
    EXPECT_EQ(label.displayName(), "Label1(3)");
    EXPECT_EQ(label.bounds, (TwipsRect{1, 2, 30, 40}));
    EXPECT_EQ(label.alignment, Alignment::Centre);
    EXPECT_EQ(label.foreColour, Colour(0x000000FF));
    const ControlRecord& text = screen->controls[1];
    EXPECT_EQ(text.passwordChar, u'*');
    EXPECT_EQ(text.inputMethod, 3);
    EXPECT_EQ(text.tabIndex, 1);
    const ControlRecord& picture = screen->controls[2];
    // The picture holds the asset's bytes exactly as written, even though they are not a real
    // bitmap.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(picture.picture.file.data()), picture.picture.file.size()),
              "BM-not-really");
    EXPECT_FALSE(picture.border);
    EXPECT_EQ(picture.buttonStyle, ButtonStyle::Graphical);
    EXPECT_EQ(picture.displayType, DisplayType::Icon);
    EXPECT_EQ(picture.oleClass, "Some.Class");
}

TEST_F(DescriptionSource, MistakesInTheSourceAreToldByName) {
    struct Case {
        const char* control;  // one control's fields, in a screen that is otherwise right
        const char* told;
    };
    // Each row breaks one field and names a piece of the message the compiler must give for it.
    const Case cases[] = {
        {R"("name": "L", "kind": "label", "bounds": [0, 0, 1, 1], "colour": "0x0")", "unknown field colour"},
        {R"("name": "L", "kind": "slider", "bounds": [0, 0, 1, 1])", "unknown control kind slider"},
        {R"("name": "L", "kind": "label")", "needs bounds"},
        {R"("name": "L", "kind": "label", "bounds": [0, 0, 1, 1], "alignment": "middle")", "unknown alignment middle"},
        {R"("name": "L", "kind": "label", "bounds": [0, 0, 1, 1], "tabIndex": "first")", "L tabIndex"},
        {R"("name": "L", "kind": "label", "bounds": [0, 0, 1, 1], "index": -1)", "L index"},
        {R"("name": "L", "kind": "label", "bounds": [0, 0, 1, 1], "backColour": "red")", "hexadecimal"},
        {R"("name": "L", "kind": "label", "bounds": [0, 0, 1, 1], "objectData": "picture.bmp")",
         "ObjectData on a control of a kind that does not store it"},
        {R"("name": "L", "kind": "label", "bounds": [0, 0, 1, 1], "picture": "missing.bmp")", "cannot read asset"},
        {R"("name": "L", "kind": "label", "bounds": [0, 0, 40000, 1])", "16-bit range"},
        {R"("name": "L", "kind": "label", "bounds": [0, 0, 1, 1], "caption": "中")", "not in Windows-1251"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.control);
        // The row's fields become the only control of a screen that is otherwise correct, so only
        // that control's mistake can fail the compile.
        const QByteArray json = QByteArray(R"({"name": "FormA", "clientWidth": 100, "clientHeight": 100, "controls": [{)") +
                                row.control + "}]}";
        auto stored = compile(json);
        ASSERT_FALSE(stored.ok());
        EXPECT_NE(stored.error().what.find(row.told), std::string::npos) << stored.error().what;
    }
    // Leaving out clientHeight must fail with a message saying the result does not read back.
    auto withoutSize = compile(R"({"name": "FormA", "clientWidth": 100})");
    ASSERT_FALSE(withoutSize.ok());
    EXPECT_NE(withoutSize.error().what.find("does not read back"), std::string::npos) << withoutSize.error().what;
    // Malformed JSON fails as well.
    EXPECT_FALSE(compile("{").ok());
}

}  // namespace
