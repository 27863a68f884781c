#include "screens/common/DescriptionReader.h"
#include "screens/common/DescriptionWriter.h"

#include <gtest/gtest.h>

using namespace fg::screens;
using fg::formats::ByteVector;
using ScreenProperty = description::ScreenProperty;
using ControlProperty = description::ControlProperty;

namespace {

const Font kTahoma12{u"Tahoma", 120000, 400, false, false, false, kRussianCharset};

// A screen with a control array of members 0 and 10, one of member 1 alone,
// a caption with leading, trailing and double spaces, and an OLE object.
ByteVector sampleDescription(const ByteVector& object) {
    DescriptionWriter out;
    EXPECT_TRUE(out.text(ScreenProperty::Caption, u"  two  spaces ").ok());
    out.picture(ScreenProperty::Icon, PictureField::none());
    out.number(ScreenProperty::ClientWidth, 11880);
    out.number(ScreenProperty::ClientHeight, 8430);
    out.flag(ScreenProperty::ControlBox, 0);
    out.flag(ScreenProperty::StartUpPosition, 1);

    out.beginControl(ControlKind::OleContainer, "OLE4");
    out.number(ControlProperty::MemberIndex, 0);
    out.bounds({600, 3120, 1455, 615});
    out.objectData(object);
    out.beginControl(ControlKind::Label, "Label1");
    out.number(ControlProperty::MemberIndex, 1);
    out.bounds({600, 600, 10695, 255});
    EXPECT_TRUE(out.text(ControlProperty::Caption, u" КАК НАЧАТЬ:  \"QDK\" ").ok());
    EXPECT_TRUE(out.font(ControlProperty::Font, kTahoma12).ok());
    out.beginControl(ControlKind::OleContainer, "OLE4");
    out.number(ControlProperty::MemberIndex, 10);
    out.bounds({600, 1320, 1455, 615});
    out.beginControl(ControlKind::TextBox, "Text1");
    out.bounds({8280, 4800, 3015, 405});
    out.flag(ControlProperty::PasswordChar, '*');
    return std::move(out).finish();
}

// An OLE container's object: the 24-byte header and a document of `length` bytes.
ByteVector containerObject(std::uint32_t length) {
    fg::formats::ByteWriter out;
    out.u16(24).u32(length).u64(1).u64(2).u16(0).zeros(length);
    return std::move(out).finish();
}

TEST(Description, RoundTripKeepsOrderArraysSpacesAndDefaults) {
    ByteVector object = containerObject(100);
    ByteVector stored = sampleDescription(object);
    auto screen = readDescription(stored);
    ASSERT_TRUE(screen.ok()) << screen.error().describe();

    EXPECT_EQ(screen->caption, u"  two  spaces ");
    EXPECT_EQ(screen->icon.state, PictureField::State::None);
    EXPECT_EQ(screen->borderStyle, BorderStyle::Sizable);  // not stored: the default
    EXPECT_FALSE(screen->controlBox);
    EXPECT_TRUE(screen->maxButton);
    EXPECT_EQ(screen->font, defaultScreenFont());

    ASSERT_EQ(screen->controls.size(), 4u);
    std::vector<std::string> order;
    for (const ControlRecord& control : screen->controls) order.push_back(control.displayName());
    EXPECT_EQ(order, (std::vector<std::string>{"OLE4(0)", "Label1(1)", "OLE4(10)", "Text1"}));
    for (int missing = 1; missing < 10; ++missing) EXPECT_EQ(screen->find("OLE4", static_cast<std::int16_t>(missing)), nullptr);
    EXPECT_EQ(screen->find("Label1", 0), nullptr);

    const ControlRecord& label = *screen->find("Label1", 1);
    EXPECT_EQ(label.caption, u" КАК НАЧАТЬ:  \"QDK\" ");
    EXPECT_EQ(label.font, kTahoma12);
    EXPECT_EQ(label.font->pixelHeight(), 16);
    EXPECT_EQ(label.backColour, Colour::system(COLOR_BTNFACE));  // the label defaults
    EXPECT_EQ(label.foreColour, Colour::system(COLOR_BTNTEXT));

    const ControlRecord& text = *screen->find("Text1");
    EXPECT_EQ(text.backColour, Colour::system(COLOR_WINDOW));
    EXPECT_EQ(text.passwordChar, u'*');
    EXPECT_TRUE(text.border);

    // The object stands inline: its header's length and no more, as a view.
    const ControlRecord& ole = *screen->find("OLE4", 0);
    EXPECT_EQ(ole.objectData.size(), object.size());
    EXPECT_GE(ole.objectData.data(), stored.data());
    EXPECT_LT(ole.objectData.data(), stored.data() + stored.size());
}

TEST(Description, EveryCutShortDescriptionFailsCleanly) {
    ByteVector stored = sampleDescription(containerObject(40));
    for (std::size_t length = 0; length < stored.size(); ++length) {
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
    const std::size_t objectAt = [&] {
        auto screen = readDescription(good);
        return static_cast<std::size_t>(screen->controls[0].objectData.data() - good.data());
    }();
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
        ByteVector damaged = good;
        row.damage(damaged);
        auto result = readDescription(damaged);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().what.find(row.reason), std::string::npos) << result.error().what;
    }
}

TEST(Description, AControlStoredTwiceOrBothArrayAndSingleIsRejected) {
    for (bool asArray : {false, true}) {
        DescriptionWriter out;
        out.number(ScreenProperty::ClientWidth, 100);
        out.number(ScreenProperty::ClientHeight, 100);
        out.beginControl(ControlKind::Label, "Label1");
        out.bounds({0, 0, 10, 10});
        out.beginControl(ControlKind::Label, "Label1");
        if (asArray) out.number(ControlProperty::MemberIndex, 1);
        out.bounds({0, 0, 10, 10});
        EXPECT_FALSE(readDescription(std::move(out).finish()).ok());
    }
}

TEST(Colour, SystemColoursFollowTheScheme) {
    struct Row {
        std::uint8_t index;
        Rgb classic;
        Rgb later;
    };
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
    EXPECT_EQ(Colour(0x00FFC0C0).resolve(ColourScheme::LaterWindows), (Rgb{192, 192, 255}));
}

TEST(Font, CharacterHeightsOfTheScreensSizes) {
    const std::pair<std::uint32_t, int> sizes[] = {{82500, 11}, {97500, 13}, {120000, 16}, {142500, 19}, {157500, 21},
                                                   {180000, 24}, {202500, 27}, {262500, 35}, {277500, 37}};
    for (auto [size, pixels] : sizes) EXPECT_EQ((Font{u"Tahoma", size}).pixelHeight(), pixels) << size;
}

}  // namespace
