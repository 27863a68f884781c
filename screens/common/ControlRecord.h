#pragma once
// One control of a screen description, with every field any kind uses. A
// field that the description does not store holds the kind's default, which
// the reader fills in (see ControlDefaults).

#include "screens/common/Colour.h"
#include "screens/common/Font.h"
#include "screens/common/Picture.h"
#include "screens/common/Twips.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace fg::screens {

enum class ControlKind : std::uint8_t {
    Label = 1,
    TextBox = 2,
    CommandButton = 3,
    Image = 4,
    PictureBox = 5,
    Shape = 6,
    OleContainer = 7,
    InsertableObject = 8,
};

// Whether a kind has a window of its own (drawn above the screen surface and
// able to take the focus) or is drawn on the screen surface.
constexpr bool hasOwnWindow(ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::Image && kind != ControlKind::Shape;
}

enum class Alignment : std::uint8_t { Left = 0, Right = 1, Centre = 2 };
enum class ButtonStyle : std::uint8_t { Standard = 0, Graphical = 1 };
enum class DisplayType : std::uint8_t { Content = 0, Icon = 1 };

struct ControlRecord {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::optional<std::int16_t> memberIndex;  // set for a member of a control array
    TwipsRect bounds;
    std::optional<std::int16_t> tabIndex;
    std::u16string caption;  // a label's or button's caption, a text box's text
    std::optional<Font> font;  // none: the screen's font
    Colour backColour;
    Colour foreColour;
    Alignment alignment = Alignment::Left;
    ButtonStyle buttonStyle = ButtonStyle::Standard;
    Colour maskColour;
    std::optional<char16_t> passwordChar;
    std::optional<std::uint8_t> inputMethod;
    PictureField picture;
    bool border = false;  // a picture box's or container's frame
    std::string oleClass;
    DisplayType displayType = DisplayType::Content;
    std::span<const std::byte> objectData;  // the stored object, a view into the description

    // "Text1" or "Label3(2)".
    std::string displayName() const {
        return memberIndex ? name + "(" + std::to_string(*memberIndex) + ")" : name;
    }
};

// A control record of the kind with the platform's defaults for every field.
ControlRecord defaultControl(ControlKind kind);

}  // namespace fg::screens
