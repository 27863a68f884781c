#include "formats/ppt/reader/ShapeReader.h"

#include "formats/ppt/reader/RecordBody.h"

namespace fg::formats::ppt::reader {
namespace {

constexpr std::size_t kFSPLength = 8;
constexpr std::size_t kFOPTELength = 6;
constexpr std::size_t kSmallAnchorLength = 8;
constexpr std::size_t kLargeAnchorLength = 16;
constexpr std::size_t kExObjRefLength = 4;
constexpr std::size_t kAnimationInfoLength = 28;
constexpr std::size_t kInteractiveInfoLength = 16;
constexpr std::uint16_t kPropertyIdBits = 0x3FFF;
constexpr std::uint16_t kBlipBit = 0x4000;
constexpr std::uint16_t kComplexBit = 0x8000;
constexpr std::uint16_t kMouseClick = 0;

Status readProperties(const RecordNode& fopt, Shape& shape) {
    // The instance counts the entries; complex data follows the table.
    const std::size_t count = fopt.header.recInstance;
    if (count > fopt.body.size() / kFOPTELength)
        return Error{"shape property table counts " + std::to_string(count) + " entries in " +
                         std::to_string(fopt.body.size()) + " bytes",
                     fopt.offset};
    FG_TRY(ByteReader in, atomBody(fopt, count * kFOPTELength));
    shape.properties.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        FG_TRY(std::uint16_t opid, in.u16());
        FG_TRY(std::uint32_t op, in.u32());
        shape.properties.push_back({static_cast<std::uint16_t>(opid & kPropertyIdBits), (opid & kBlipBit) != 0,
                                    (opid & kComplexBit) != 0, op});
    }
    return success();
}

Result<Anchor> readAnchor(const RecordNode& atom) {
    Anchor anchor;
    if (atom.body.size() >= kLargeAnchorLength) {
        FG_TRY(ByteReader in, atomBody(atom, kLargeAnchorLength));
        FG_TRY(anchor.top, in.i32());
        FG_TRY(anchor.left, in.i32());
        FG_TRY(anchor.right, in.i32());
        FG_TRY(anchor.bottom, in.i32());
        return anchor;
    }
    FG_TRY(ByteReader in, atomBody(atom, kSmallAnchorLength));
    FG_TRY(anchor.top, in.i16());
    FG_TRY(anchor.left, in.i16());
    FG_TRY(anchor.right, in.i16());
    FG_TRY(anchor.bottom, in.i16());
    return anchor;
}

Result<AnimationInfo> readAnimation(const RecordNode& container) {
    FG_TRY(const RecordNode* atom, requiredChild(container, RecordType::AnimationInfoAtom));
    FG_TRY(ByteReader in, atomBody(*atom, kAnimationInfoLength));
    AnimationInfo info;
    FG_TRY(info.dimColor, in.u32());
    FG_TRY(info.flags, in.u16());
    FG_CHECK(in.skip(2));  // unused
    FG_TRY(info.soundIdRef, in.u32());
    FG_TRY(info.delayTime, in.i32());
    FG_TRY(info.orderId, in.u16());
    FG_TRY(info.slideCount, in.u16());
    FG_TRY(info.buildType, in.u8());
    FG_TRY(info.effect, in.u8());
    FG_TRY(info.effectDirection, in.u8());
    FG_TRY(info.afterEffect, in.u8());
    FG_TRY(info.subEffect, in.u8());
    FG_TRY(info.oleVerb, in.u8());
    return info;
}

Result<InteractiveInfo> readInteractive(const RecordNode& container) {
    FG_TRY(const RecordNode* atom, requiredChild(container, RecordType::InteractiveInfoAtom));
    FG_TRY(ByteReader in, atomBody(*atom, kInteractiveInfoLength));
    InteractiveInfo info;
    FG_TRY(info.soundIdRef, in.u32());
    FG_TRY(info.exHyperlinkIdRef, in.u32());
    FG_TRY(info.action, in.u8());
    FG_TRY(info.oleVerb, in.u8());
    FG_TRY(info.jump, in.u8());
    FG_TRY(info.flags, in.u8());
    FG_TRY(info.hyperlinkType, in.u8());
    return info;
}

Status readClientData(const RecordNode& data, Shape& shape) {
    if (const RecordNode* ref = childOf(data, RecordType::ExObjRefAtom)) {
        FG_TRY(ByteReader in, atomBody(*ref, kExObjRefLength));
        FG_TRY(shape.exObjIdRef, in.u32());
    }
    if (const RecordNode* animation = childOf(data, RecordType::AnimationInfo)) {
        FG_TRY(shape.animation, readAnimation(*animation));
    }
    // Instance 1 is the action on mouse-over, which a show without a mouse
    // pointer never runs.
    if (const RecordNode* click = childOf(data, RecordType::InteractiveInfo, kMouseClick)) {
        FG_TRY(shape.click, readInteractive(*click));
    }
    return success();
}

Status readText(const RecordNode& textbox, Shape& shape) {
    for (const RecordNode& atom : textbox.children) {
        if (is(atom, RecordType::TextCharsAtom)) {
            FG_TRY(std::u16string text, utf16Text(atom));
            shape.text += text;
        } else if (is(atom, RecordType::TextBytesAtom)) {
            // Each byte is the low half of a UTF-16 character.
            for (std::byte b : atom.body) shape.text.push_back(static_cast<char16_t>(b));
        }
    }
    return success();
}

}  // namespace

const ShapeProperty* Shape::property(std::uint16_t id) const {
    for (const ShapeProperty& candidate : properties)
        if (candidate.id == id) return &candidate;
    return nullptr;
}

bool Shape::filled() const {
    const ShapeProperty* fill = property(fillStyleBooleanProperties);
    if (!fill || !(fill->value & fUsefFilled)) return true;
    return (fill->value & fFilled) != 0;
}

bool Shape::hitTestedUnfilled() const {
    const ShapeProperty* fill = property(fillStyleBooleanProperties);
    return fill && (fill->value & fUseNoFillHitTest) && (fill->value & fNoFillHitTest);
}

std::optional<std::uint32_t> Shape::pictureIndex() const {
    const ShapeProperty* blip = property(pib);
    if (!blip || !blip->blip) return std::nullopt;
    return blip->value;
}

Result<Shape> ShapeReader::read(const RecordNode& container) {
    Shape shape;
    shape.offset = container.offset;
    FG_TRY(const RecordNode* fsp, requiredChild(container, RecordType::OfficeArtFSP));
    FG_TRY(ByteReader in, atomBody(*fsp, kFSPLength));
    shape.shapeType = fsp->header.recInstance;
    FG_TRY(shape.spid, in.u32());
    FG_TRY(shape.flags, in.u32());
    if (const RecordNode* fopt = childOf(container, RecordType::OfficeArtFOPT)) FG_CHECK(readProperties(*fopt, shape));
    if (const RecordNode* anchor = childOf(container, RecordType::OfficeArtClientAnchor)) {
        FG_TRY(shape.anchor, readAnchor(*anchor));
    }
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
            if (!(shape.flags & Shape::fGroup)) shapes.push_back(std::move(shape));
        }
    }
    return success();
}

}  // namespace fg::formats::ppt::reader
