/*
 * Checks that a screen description written by writeDescription reads back through readDescription
 * with its control order, array members, spaces in text and unstored defaults intact. It also
 * checks that truncated, damaged or unrepresentable input fails instead of producing a record. The
 * helpers build one sample ScreenRecord and write it, and the tests then read, cut or damage those
 * bytes. containerObject builds the OLE control's object, and the reader uses the length in its
 * header to decide how many bytes to take. The property test expands FG_SCREEN_PROPERTIES and
 * FG_CONTROL_PROPERTIES, so it also covers any property added to those lists. Colour resolution
 * and font pixel heights are checked at the end.
 */
#include "screens/common/DescriptionFormat.h"
#include "screens/common/DescriptionReader.h"
#include "screens/common/DescriptionValues.h"
#include "screens/common/DescriptionWriter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace fg::screens;
using fg::formats::ByteVector;

namespace {

// Shared by the sample label and the all-properties test. Its size 120000 is asserted to give
// pixelHeight 16 both in the round trip and in the font-size table.
const Font kTahoma12{u"Tahoma", 120000, 400, false, false, false, kRussianCharset};

// Starts from defaultControl, so every property not set here keeps the kind's default, and the
// round trip relies on this when it checks the label and text box colours. Pass std::nullopt as
// member for a control outside any array.
ControlRecord control(ControlKind kind, std::string name, std::optional<std::int16_t> member, TwipsRect bounds) {
    ControlRecord record = defaultControl(kind);
    record.name = std::move(name);
    record.memberIndex = member;
    record.bounds = bounds;
    return record;
}

// A screen with a control array of members 0 and 10, one of member 1 alone,
// a caption with leading, trailing and double spaces, and an OLE object.
ScreenRecord sampleScreen(const ByteVector& object) {
    // Only the fields set below differ from a default ScreenRecord. borderStyle, maxButton and
    // font are left alone so that the round trip can show unstored values coming back as defaults.
    ScreenRecord screen;
    screen.caption = u"  two  spaces ";
    screen.icon = PictureField::none();
    screen.clientWidth = 11880;
    screen.clientHeight = 8430;
    screen.controlBox = false;
    screen.startUpPosition = StartUpPosition::CentreOwner;

    // The reader must keep the written order. Label1 sits between the OLE4 members 0 and 10, so
    // grouping by name would fail the order check, and member 10 with no 1 to 9 tests gaps.
    screen.controls.push_back(control(ControlKind::OleContainer, "OLE4", 0, {600, 3120, 1455, 615}));
    // Only the first OLE4 member carries object data; the member-10 control is written without
    // any.
    screen.controls.back().objectData = object;
    screen.controls.push_back(control(ControlKind::Label, "Label1", 1, {600, 600, 10695, 255}));
    // Leading, trailing and doubled spaces and the embedded double quotes must come back
    // unchanged. Every character must also encode in Windows-1251, because the writer refuses text
    // that does not.
    screen.controls.back().caption = u" КАК НАЧАТЬ:  \"QDK\" ";
    screen.controls.back().font = kTahoma12;
    screen.controls.push_back(control(ControlKind::OleContainer, "OLE4", 10, {600, 1320, 1455, 615}));
    // Has no member index, so displayName adds no suffix and find locates it by name alone.
    screen.controls.push_back(control(ControlKind::TextBox, "Text1", std::nullopt, {8280, 4800, 3015, 405}));
    screen.controls.back().passwordChar = u'*';
    return screen;
}

// A failed write is recorded as a test failure with its reason, but the function still returns. It
// hands back an empty vector, so the caller's later reads fail instead of dereferencing a failed
// result.
ByteVector sampleDescription(const ByteVector& object) {
    auto stored = writeDescription(sampleScreen(object));
    EXPECT_TRUE(stored.ok()) << stored.error().describe();
    return stored.ok() ? *stored : ByteVector{};
}

// An OLE container's object: the 24-byte header and a document of `length` bytes.
ByteVector containerObject(std::uint32_t length) {
    fg::formats::ByteWriter out;
    // The header is the u16 24, which the reader checks as the header length (25 is rejected
    // below), then the u32 document length, two u64 and a u16, followed by `length` zero bytes.
    // For length 100 that is 2 + 4 + 8 + 8 + 2 = 24 header bytes plus 100, 124 in all.
    out.u16(24).u32(length).u64(1).u64(2).u16(0).zeros(length);
    // finish is called on the moved writer, so `out` is not used after this.
    return std::move(out).finish();
}

TEST(Description, RoundTripKeepsOrderArraysSpacesAndDefaults) {
    ByteVector object = containerObject(100);
    ByteVector stored = sampleDescription(object);
    // Reads the very bytes the sample wrote, so every difference comes from the write and read
    // pair.
    auto screen = readDescription(stored);
    ASSERT_TRUE(screen.ok()) << screen.error().describe();

    EXPECT_EQ(screen->caption, u"  two  spaces ");
    EXPECT_EQ(screen->icon.state, PictureField::State::None);
    EXPECT_EQ(screen->borderStyle, BorderStyle::Sizable);  // not stored: the default
    EXPECT_FALSE(screen->controlBox);
    EXPECT_TRUE(screen->maxButton);
    // The screen font was never set, so it must read back as defaultScreenFont and not as the
    // label's font.
    EXPECT_EQ(screen->font, defaultScreenFont());

    ASSERT_EQ(screen->controls.size(), 4u);
    std::vector<std::string> order;
    for (const ControlRecord& control : screen->controls) order.push_back(control.displayName());
    // displayName puts an array member's index in parentheses and adds nothing for Text1. The
    // expected list is exactly the order the controls were written in.
    EXPECT_EQ(order, (std::vector<std::string>{"OLE4(0)", "Label1(1)", "OLE4(10)", "Text1"}));
    // Members 1 to 9 were never written, so find must return nullptr for each of them rather than
    // fill the gap between 0 and 10.
    for (int missing = 1; missing < 10; ++missing) EXPECT_EQ(screen->find("OLE4", static_cast<std::int16_t>(missing)), nullptr);
    // Label1 is an array whose only member is 1, so member 0 does not exist.
    EXPECT_EQ(screen->find("Label1", 0), nullptr);

    // Only caption and font were set on this label, so the colours checked below come from
    // defaultControl for a label.
    const ControlRecord& label = *screen->find("Label1", 1);
    EXPECT_EQ(label.caption, u" КАК НАЧАТЬ:  \"QDK\" ");
    EXPECT_EQ(label.font, kTahoma12);
    EXPECT_EQ(label.font->pixelHeight(), 16);
    EXPECT_EQ(label.backColour, Colour::system(COLOR_BTNFACE));  // the label defaults
    EXPECT_EQ(label.foreColour, Colour::system(COLOR_BTNTEXT));

    // The text box's defaults differ from the label's: a window-coloured background and a border.
    const ControlRecord& text = *screen->find("Text1");
    EXPECT_EQ(text.backColour, Colour::system(COLOR_WINDOW));
    EXPECT_EQ(text.passwordChar, u'*');
    EXPECT_TRUE(text.border);

    // The object stands inline: its header's length and no more, as a view.
    const ControlRecord& ole = *screen->find("OLE4", 0);
    // The pointer checks place objectData inside `stored` itself. The read record therefore
    // depends on `stored` staying alive and unchanged.
    EXPECT_EQ(ole.objectData.size(), object.size());
    EXPECT_GE(ole.objectData.data(), stored.data());
    EXPECT_LT(ole.objectData.data(), stored.data() + stored.size());
}

// Every proper prefix must be rejected, from the empty vector up to all but the last byte. That
// includes prefixes ending inside the object, whose header announces more bytes than remain.
// containerObject(40) keeps the loop short.
TEST(Description, EveryCutShortDescriptionFailsCleanly) {
    ByteVector stored = sampleDescription(containerObject(40));
    for (std::size_t length = 0; length < stored.size(); ++length) {
        // The cast converts the size_t length to the iterator's difference type.
        ByteVector cut(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(readDescription(cut).ok()) << "cut at " << length;
    }
}

TEST(Description, MalformedDescriptionsFailWithAReason) {
    struct Case {
        const char* name;
        std::function<void(ByteVector&)> damage;
        const char* reason;
    };
    ByteVector good = sampleDescription(containerObject(40));
    // Found by reading the undamaged description and measuring where the object view of
    // controls[0] starts inside `good`. controls[0] is OLE4(0), the first control written.
    const std::size_t objectAt = [&] {
        auto screen = readDescription(good);
        return static_cast<std::size_t>(screen->controls[0].objectData.data() - good.data());
    }();
    // Each case damages one copy and names a fragment that must appear in the error text. Offset 0
    // is in the magic and offset 4 is the version. objectAt is the object header's u16 length, and
    // objectAt + 2 is the first byte of the document length, so 0xFF there turns 40 into 255. The
    // appended zero byte leaves data past the last control.
    const Case cases[] = {
        {"magic", [](ByteVector& d) { d[0] = std::byte{'X'}; }, "expected a screen description"},
        {"version", [](ByteVector& d) { d[4] = std::byte{9}; }, "unknown description version"},
        {"object longer than the description", [&](ByteVector& d) { d[objectAt + 2] = std::byte{0xFF}; },
         "announces a compound file of 255 bytes"},
        {"object header length", [&](ByteVector& d) { d[objectAt] = std::byte{25}; }, "header length 25 (expected 24)"},
        {"trailing bytes", [](ByteVector& d) { d.push_back(std::byte{0}); }, "bytes after the last control"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Damages a fresh copy each time, so the cases do not build on one another.
        ByteVector damaged = good;
        row.damage(damaged);
        auto result = readDescription(damaged);
        ASSERT_FALSE(result.ok());
        // Matches a substring of `what`, so the rest of the message may change freely.
        EXPECT_NE(result.error().what.find(row.reason), std::string::npos) << result.error().what;
    }
}

TEST(Description, AControlStoredTwiceOrBothArrayAndSingleIsRejected) {
    // With asArray false, both Label1 controls are single, which is a duplicate. With true, one is
    // single and one is member 1, which mixes the two forms. The write result is dereferenced
    // directly, so the writer is expected to accept both layouts and only the reader to reject
    // them.
    for (bool asArray : {false, true}) {
        ScreenRecord screen;
        screen.clientWidth = 100;
        screen.clientHeight = 100;
        screen.controls.push_back(control(ControlKind::Label, "Label1", std::nullopt, {0, 0, 10, 10}));
        screen.controls.push_back(control(ControlKind::Label, "Label1", asArray ? std::optional<std::int16_t>(1) : std::nullopt, {0, 0, 10, 10}));
        EXPECT_FALSE(readDescription(*writeDescription(screen)).ok());
    }
}

// A screen and a control with every property away from its default: each
// comes back from the stored form as written, through its own tag and form.
TEST(Description, EveryPropertyComesBackAsWritten) {
    const ByteVector picture = containerObject(3);  // any bytes serve as a picture file
    const ByteVector object = containerObject(5);
    ScreenRecord screen;
    screen.caption = u"Заголовок";
    screen.icon = PictureField::picture(picture);
    screen.clientWidth = 4500;
    screen.clientHeight = 3000;
    // A negative left must survive, so positions are stored with a sign.
    screen.clientLeft = -15;
    screen.clientTop = 30;
    screen.backColour = Colour(0x00112233);
    screen.foreColour = Colour(0x00445566);
    screen.backgroundPicture = PictureField::picture(picture);
    screen.font = kTahoma12;
    screen.borderStyle = BorderStyle::SizableToolWindow;
    screen.controlBox = false;
    screen.maxButton = false;
    screen.minButton = false;
    screen.startUpPosition = StartUpPosition::WindowsDefault;

    // The negative left and the non-zero member index are kept through the write as well.
    ControlRecord ole = control(ControlKind::OleContainer, "OLE1", 7, {-10, 20, 300, 400});
    ole.tabIndex = 3;
    ole.caption = u"Подпись";
    ole.font = Font{u"Arial", 97500, 700, true, true, true, kRussianCharset};
    ole.backColour = Colour(0x000000FF);
    ole.foreColour = Colour(0x0000FF00);
    ole.alignment = Alignment::Right;
    ole.buttonStyle = ButtonStyle::Graphical;
    ole.maskColour = Colour(0x00FF0000);
    // This character lies inside Windows-1251, unlike the one the writer refuses below.
    ole.passwordChar = u'Ж';
    ole.inputMethod = 3;
    ole.picture = PictureField::none();
    ole.border = false;
    ole.oleClass = "PowerPoint.Show.8";
    ole.displayType = DisplayType::Icon;
    ole.objectData = object;
    screen.controls.push_back(ole);

    // The baselines are a default-constructed screen and defaultControl for an OLE container, the
    // kind being tested.
    const ScreenRecord screenDefaults;
    const ControlRecord controlDefaults = defaultControl(ControlKind::OleContainer);
    using namespace description;
#define FG_EXPECT_CHANGED(name, tag, Form, member, ...) \
    EXPECT_FALSE(Form::same(screen.member, screenDefaults.member)) << #name;
    // Each entry of the list expands to a check that the test's value differs from the default. If
    // a value equalled its default, the writer could leave it out and the round trip would prove
    // nothing for that property.
    FG_SCREEN_PROPERTIES(FG_EXPECT_CHANGED)
#undef FG_EXPECT_CHANGED
#define FG_EXPECT_CHANGED(name, tag, Form, member, ...) \
    EXPECT_FALSE(Form::same(ole.member, controlDefaults.member)) << #name;
    FG_CONTROL_PROPERTIES(FG_EXPECT_CHANGED)
#undef FG_EXPECT_CHANGED

    auto stored = writeDescription(screen);
    ASSERT_TRUE(stored.ok()) << stored.error().describe();
    auto back = readDescription(*stored);
    ASSERT_TRUE(back.ok()) << back.error().describe();
    ASSERT_EQ(back->controls.size(), 1u);
#define FG_EXPECT_SAME(name, tag, Form, member, ...) \
    EXPECT_TRUE(Form::same(back->member, screen.member)) << #name;
    // Uses the same Form::same comparison as the difference checks, so a property counts as kept
    // exactly when its own form says so.
    FG_SCREEN_PROPERTIES(FG_EXPECT_SAME)
#undef FG_EXPECT_SAME
#define FG_EXPECT_SAME(name, tag, Form, member, ...) \
    EXPECT_TRUE(Form::same(back->controls[0].member, ole.member)) << #name;
    FG_CONTROL_PROPERTIES(FG_EXPECT_SAME)
#undef FG_EXPECT_SAME
    EXPECT_EQ(back->controls[0].name, "OLE1");
    // Name and kind are checked on their own, apart from the property lists.
    EXPECT_EQ(back->controls[0].kind, ControlKind::OleContainer);
}

TEST(Description, TheWriterRefusesWhatTheStoredFormCannotHold) {
    struct Case {
        const char* name;
        std::function<void(ScreenRecord&)> spoil;
    };
    const ByteVector object = containerObject(10);
    // Each case breaks one limit. Object data is allowed only on the OLE container, and text must
    // encode in Windows-1251 and fit in 65,535 bytes (70000 'a' is 70000 bytes). Bounds must fit
    // 16 signed bits (40000 is over 32767) and sizes must not be negative. A name must be a
    // non-empty identifier of at most 40 characters, a member index must not be negative, and a
    // font size must not be zero. controls[0] is OLE4(0) and controls[1] is Label1.
    const Case cases[] = {
        {"object data on a label", [&object](ScreenRecord& s) { s.controls[1].objectData = object; }},
        {"caption outside Windows-1251", [](ScreenRecord& s) { s.caption = u"\u4E2D"; }},
        {"caption over 65,535 bytes", [](ScreenRecord& s) { s.caption = std::u16string(70000, u'a'); }},
        {"bounds past the 16-bit range", [](ScreenRecord& s) { s.controls[0].bounds.left = 40000; }},
        {"negative width", [](ScreenRecord& s) { s.controls[0].bounds.width = -1; }},
        {"name not an identifier", [](ScreenRecord& s) { s.controls[0].name = "Text 1"; }},
        {"empty name", [](ScreenRecord& s) { s.controls[0].name.clear(); }},
        {"name over 40 characters", [](ScreenRecord& s) { s.controls[0].name = std::string(41, 'A'); }},
        {"negative member index", [](ScreenRecord& s) { s.controls[0].memberIndex = -1; }},
        {"password character outside Windows-1251", [](ScreenRecord& s) { s.controls[0].passwordChar = u'\u4E2D'; }},
        {"font size zero", [](ScreenRecord& s) { s.controls[0].font = Font{u"Tahoma", 0}; }},
    };
    const ScreenRecord good = sampleScreen(object);
    // The unspoilt screen must write, so each failure below comes from its one change.
    ASSERT_TRUE(writeDescription(good).ok());
    for (const Case& row : cases) {
        ScreenRecord spoilt = good;
        row.spoil(spoilt);
        EXPECT_FALSE(writeDescription(spoilt).ok()) << row.name;
    }
}

TEST(Colour, SystemColoursFollowTheScheme) {
    struct Row {
        std::uint8_t index;
        Rgb classic;
        Rgb later;
    };
    // Of these rows, only the window frame resolves differently under the two schemes.
    const Row rows[] = {
        {COLOR_WINDOWFRAME, {0, 0, 0}, {100, 100, 100}},
        {COLOR_WINDOWTEXT, {0, 0, 0}, {0, 0, 0}},
        {COLOR_BTNTEXT, {0, 0, 0}, {0, 0, 0}},
        {COLOR_WINDOW, {255, 255, 255}, {255, 255, 255}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.index));
        EXPECT_EQ(Colour::system(row.index).resolve(ColourScheme::Classic), row.classic);
        EXPECT_EQ(Colour::system(row.index).resolve(ColourScheme::LaterWindows), row.later);
    }
    // Rgb is red, green, blue, so the literal's low byte is red: 0xC0 gives 192, the next byte
    // 0xC0 gives 192, and the top byte 0xFF gives 255 for blue.
    EXPECT_EQ(Colour(0x00FFC0C0).resolve(ColourScheme::LaterWindows), (Rgb{192, 192, 255}));
}

TEST(Font, CharacterHeightsOfTheScreensSizes) {
    // Each size is 7500 times its pixel height (120000 = 7500 × 16, 277500 = 7500 × 37), so these
    // rows do not show how sizes between them round.
    const std::pair<std::uint32_t, int> sizes[] = {{82500, 11}, {97500, 13}, {120000, 16}, {142500, 19}, {157500, 21},
                                                   {180000, 24}, {202500, 27}, {262500, 35}, {277500, 37}};
    for (auto [size, pixels] : sizes) EXPECT_EQ((Font{u"Tahoma", size}).pixelHeight(), pixels) << size;
}

}  // namespace
