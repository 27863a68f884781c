/*
 * Builds one slide's PPDrawing record. The constructor reserves the group shape's id, and
 * addTextBox and setBackground each take the next id from the drawing's cluster. record then
 * assembles the drawing from the group shape, the text shapes in the order they were added, and
 * the background last. Ids are dgid * kShapeIdsPerDrawing plus a running count, so they stay
 * inside the cluster and lastShapeId is the highest issued. toSlideText converts line endings to
 * the format's separators.
 */
#include "formats/ppt/SlideDrawing.h"

#include <stdexcept>

namespace fg::formats::ppt {
namespace {

constexpr char16_t kParagraphEnd = 0x0D;
constexpr char16_t kLineBreak = 0x0B;

}  // namespace

SlideDrawing::SlideDrawing(std::uint32_t dgid) : dgid_(dgid) {
    if (dgid == 0 || dgid > kMaxDrawingId) throw std::logic_error("drawing id out of range");
    // Takes the first id of the cluster, which record gives the group shape, so shapeCount always
    // counts the group.
    nextShapeId();  // the group shape's
}

std::uint32_t SlideDrawing::nextShapeId() {
    // Throws when the cluster is used up, instead of handing out an id from the next drawing's
    // range.
    if (usedIds_ == kShapeIdsPerDrawing) throw std::logic_error("more shapes than a drawing's id cluster holds");
    return dgid_ * kShapeIdsPerDrawing + usedIds_++;
}

std::uint32_t SlideDrawing::shapeCount() const { return usedIds_; }

void SlideDrawing::addTextBox(const ClientAnchor& anchor, std::u16string_view text, const TextBoxStyle& style) {
    OfficeArtFSP fsp{OfficeArtFSP::msosptTextBox, nextShapeId(), OfficeArtFSP::fHaveAnchor | OfficeArtFSP::fHaveSpt};
    Record textbox = Record::container(RecordType::OfficeArtClientTextbox);
    textbox.add(textHeaderAtom(TextType::Other));
    textbox.add(textCharsAtom(text));
    // Both runs cover the text plus one character: "Hi" gives size 2 and a count of 3, as
    // StyleTextPropAtom::read requires.
    const auto runLength = static_cast<std::uint32_t>(text.size() + 1);
    textbox.add(styleTextPropAtom(text.size(), {{runLength, 0, style.paragraph}}, {{runLength, style.character}}));

    shapes_.push_back(Record::container(
        RecordType::OfficeArtSpContainer,
        {fsp.record(),
         officeArtFOPT({{opid::fillStyleBooleanProperties, opvalue::unfilled},
                        {opid::lineStyleBooleanProperties, opvalue::lineOff}}),
         anchor.record(), std::move(textbox)}));
}

void SlideDrawing::setBackground() {
    // A second call returns early, adding no shape and using no id.
    if (!background_.empty()) return;
    OfficeArtFSP fsp{OfficeArtFSP::msosptRectangle, nextShapeId(), OfficeArtFSP::fBackground | OfficeArtFSP::fHaveSpt};
    background_.push_back(Record::container(
        RecordType::OfficeArtSpContainer,
        {fsp.record(),
         officeArtFOPT({{opid::fillColor, opvalue::schemeColor(0)},
                        {opid::fillBackColor, opvalue::schemeColor(0)},
                        {opid::fillStyleBooleanProperties, opvalue::filled},
                        {opid::lineStyleBooleanProperties, opvalue::lineOff},
                        {opid::shadowStyleBooleanProperties, opvalue::shadowOff}})}));
}

Record SlideDrawing::record() const {
    // Reuses the id that the constructor reserved, so the group needs no nextShapeId call here.
    OfficeArtFSP groupFsp{OfficeArtFSP::msosptNotPrimitive, dgid_ * kShapeIdsPerDrawing,
                          OfficeArtFSP::fGroup | OfficeArtFSP::fPatriarch};
    Record group = Record::container(RecordType::OfficeArtSpgrContainer);
    group.add(Record::container(RecordType::OfficeArtSpContainer, {officeArtFSPGR(), groupFsp.record()}));
    for (const Record& shape : shapes_) group.add(shape);

    Record drawing = Record::container(RecordType::OfficeArtDgContainer);
    // shapeCount includes the group and the background, so the count and last id match the ids
    // issued. With k ids per cluster, dgid 1 and two text boxes give 3 shapes and a last id of k +
    // 2.
    drawing.add(OfficeArtFDG{dgid_, shapeCount(), lastShapeId()}.record());
    drawing.add(std::move(group));
    // The background sits in the drawing container after the group, not inside the group.
    for (const Record& shape : background_) drawing.add(shape);
    return Record::container(RecordType::PPDrawing, {std::move(drawing)});
}

std::u16string toSlideText(std::u16string_view text) {
    std::u16string out;
    // The output is never longer than the input, so this reserve is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // A \r directly before \n is dropped, so the pair gives one paragraph end, from the \n.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        // A lone \r also ends a paragraph.
        if (c == u'\n' || c == u'\r')
            out.push_back(kParagraphEnd);
        else if (c == u'\v')
            out.push_back(kLineBreak);
        else
            out.push_back(c);
    }
    return out;
}

}  // namespace fg::formats::ppt
