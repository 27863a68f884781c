/*
 * Turns one shape container record into a Shape, and walks a group container collecting its
 * shapes. read requires the OfficeArtFSP atom and reads the property table, anchor, client data
 * and client textbox only when they are present. Client data adds the external-object reference,
 * the animation and the click action, and the textbox appends its character atoms in record order.
 * readGroup recurses into nested group containers and appends each non-group shape to the caller's
 * vector, so the vector follows the order of the records.
 */
#include "formats/ppt/reader/ShapeReader.h"

#include "formats/ppt/TextAtoms.h"
#include "formats/ppt/reader/RecordBody.h"

namespace fg::formats::ppt::reader {
namespace {

// The InteractiveInfo instance that holds the action run on a click.
constexpr std::uint16_t kMouseClick = 0;

Status readClientData(const RecordNode& data, Shape& shape) {
    if (const RecordNode* ref = childOf(data, RecordType::ExObjRefAtom)) {
        FG_TRY(ExObjRefAtom atom, readAtom<ExObjRefAtom>(*ref));
        shape.exObjIdRef = atom.exObjIdRef;
    }
    if (const RecordNode* animation = childOf(data, RecordType::AnimationInfo)) {
        // An AnimationInfo container without its atom fails the whole shape rather than being
        // skipped.
        FG_TRY(shape.animation, requiredAtom<AnimationInfoAtom>(*animation));
    }
    // Instance 1 is the action on mouse-over, which a show without a mouse
    // pointer never runs.
    if (const RecordNode* click = childOf(data, RecordType::InteractiveInfo, kMouseClick)) {
        FG_TRY(shape.click, requiredAtom<InteractiveInfoAtom>(*click));
    }
    return success();
}

Status readText(const RecordNode& textbox, Shape& shape) {
    // Text atoms join in child order into one string; children of other types are ignored.
    for (const RecordNode& atom : textbox.children) {
        if (is(atom, RecordType::TextCharsAtom)) {
            FG_TRY(TextCharsAtom chars, readAtom<TextCharsAtom>(atom));
            shape.text += chars.text;
        } else if (is(atom, RecordType::TextBytesAtom)) {
            // Each byte is the low half of a UTF-16 character.
            for (std::byte b : atom.body) shape.text.push_back(static_cast<char16_t>(b));
        }
    }
    return success();
}

}  // namespace

Result<Shape> ShapeReader::read(const RecordNode& container) {
    Shape shape;
    shape.offset = container.offset;
    FG_TRY(shape.fsp, requiredAtom<OfficeArtFSP>(container));
    if (const RecordNode* fopt = childOf(container, RecordType::OfficeArtFOPT)) {
        FG_TRY(shape.properties, readAtom<OfficeArtFOPT>(*fopt));
    }
    if (const RecordNode* anchor = childOf(container, RecordType::OfficeArtClientAnchor)) {
        FG_TRY(shape.anchor, readAtom<ClientAnchor>(*anchor));
    }
    // A failure in client data or text fails the whole shape; no partly filled shape is returned.
    if (const RecordNode* data = childOf(container, RecordType::OfficeArtClientData)) FG_CHECK(readClientData(*data, shape));
    if (const RecordNode* textbox = childOf(container, RecordType::OfficeArtClientTextbox)) FG_CHECK(readText(*textbox, shape));
    return shape;
}

Status ShapeReader::readGroup(const RecordNode& group, std::vector<Shape>& shapes) {
    for (const RecordNode& child : group.children) {
        if (is(child, RecordType::OfficeArtSpgrContainer)) {
            // Nesting is bounded by the record walk's depth limit.
            FG_CHECK(readGroup(child, shapes));
        } else if (is(child, RecordType::OfficeArtSpContainer)) {
            FG_TRY(Shape shape, read(child));
            // A shape with the fGroup flag stands for a group itself and is dropped; any failing
            // shape fails the whole group.
            if (!(shape.fsp.flags & OfficeArtFSP::fGroup)) shapes.push_back(std::move(shape));
        }
    }
    return success();
}

}  // namespace fg::formats::ppt::reader
