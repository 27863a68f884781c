/*
 * Gives each control kind its default colours and border. The colours are system colours, so they
 * are looked up in the current scheme when drawn.
 */
#include "screens/common/ControlRecord.h"

namespace fg::screens {

ControlRecord defaultControl(ControlKind kind) {
    ControlRecord record;
    record.kind = kind;
    switch (kind) {
    case ControlKind::Label:
        record.backColour = Colour::system(COLOR_BTNFACE);
        record.foreColour = Colour::system(COLOR_BTNTEXT);
        break;
    case ControlKind::TextBox:
        record.backColour = Colour::system(COLOR_WINDOW);
        record.foreColour = Colour::system(COLOR_WINDOWTEXT);
        record.border = true;
        break;
    case ControlKind::CommandButton:
        record.backColour = Colour::system(COLOR_BTNFACE);
        record.foreColour = Colour::system(COLOR_BTNTEXT);
        break;
    case ControlKind::PictureBox:
        record.backColour = Colour::system(COLOR_BTNFACE);
        record.foreColour = Colour::system(COLOR_BTNTEXT);
        record.border = true;
        break;
    // A shape sets only its foreground, so its back colour stays the zero plain colour (black).
    case ControlKind::Shape:
        record.foreColour = Colour::system(COLOR_WINDOWTEXT);
        break;
    case ControlKind::OleContainer:
        record.backColour = Colour::system(COLOR_WINDOW);
        record.border = true;
        break;
    // These kinds keep the record's own defaults.
    case ControlKind::Image:
    case ControlKind::InsertableObject:
        break;
    }
    return record;
}

}  // namespace fg::screens
