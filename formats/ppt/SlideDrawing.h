#pragma once
// The drawing of one slide or master: a group shape that holds the shapes
// back to front, and optionally the background shape. It numbers its shapes
// within its own cluster of shape ids.

#include "formats/ppt/OfficeArtRecords.h"
#include "formats/ppt/Record.h"
#include "formats/ppt/TextAtoms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fg::formats::ppt {

struct TextBoxStyle {
    TextPFException paragraph;
    TextCFException character;
};

class SlideDrawing {
public:
    // Drawing ids go in a record instance: 12 bits, and 0 is not a drawing.
    static constexpr std::uint32_t kMaxDrawingId = 0x0FFF;

    explicit SlideDrawing(std::uint32_t dgid);

    // A text box whose text is stored with the shape. The text uses the
    // format's separators: 0x0D between paragraphs, 0x0B a line break.
    void addTextBox(const ClientAnchor& anchor, std::u16string_view text, const TextBoxStyle& style);
    // The full-slide background shape, filled with the scheme's background.
    void setBackground();

    std::uint32_t dgid() const { return dgid_; }
    // Shapes including the group shape and the background.
    std::uint32_t shapeCount() const;
    std::uint32_t lastShapeId() const { return dgid_ * kShapeIdsPerDrawing + shapeCount() - 1; }

    // The PPDrawing record.
    Record record() const;

private:
    std::uint32_t nextShapeId();

    std::uint32_t dgid_;
    std::uint32_t usedIds_ = 0;
    std::vector<Record> shapes_;
    std::vector<Record> background_;
};

// Turns '\n' (and "\r\n") into paragraph ends and '\v' into line breaks.
std::u16string toSlideText(std::u16string_view text);

}  // namespace fg::formats::ppt
