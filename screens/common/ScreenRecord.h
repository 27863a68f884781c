#pragma once
// One screen description: the window settings and the controls in stored
// order (also the order of creation, and front to back within a group).

#include "screens/common/ControlRecord.h"

#include <vector>

namespace fg::screens {

enum class BorderStyle : std::uint8_t {
    None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4, SizableToolWindow = 5
};
enum class StartUpPosition : std::uint8_t { Manual = 0, CentreOwner = 1, CentreScreen = 2, WindowsDefault = 3 };

struct ScreenRecord {
    std::string name;
    std::u16string caption;
    PictureField icon;  // not set: the platform's standard window icon
    int clientWidth = 0, clientHeight = 0;  // twips
    std::optional<int> clientLeft, clientTop;  // stored position, twips
    Colour backColour = Colour::system(COLOR_BTNFACE);
    Colour foreColour = Colour::system(COLOR_BTNTEXT);
    PictureField backgroundPicture = PictureField::none();
    Font font = defaultScreenFont();
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool controlBox = true, maxButton = true, minButton = true;
    StartUpPosition startUpPosition = StartUpPosition::Manual;
    std::vector<ControlRecord> controls;

    const ControlRecord* find(std::string_view controlName, std::optional<std::int16_t> member = {}) const;
};

}  // namespace fg::screens
