/*
 * Builds a shape's SpContainer. It holds the FSP with the shape type and flags, the property
 * table, and the anchor. After these come the client data (outside-object reference, animation,
 * click action) when any is present, and the text box when the shape has text. The ids for
 * pictures, outside objects, hyperlinks and entrance sounds come in through `ShapeLinks`.
 * `effectiveAction` gives a media clip with no action of its own an action that plays it.
 */
#include "formats/ppt/writer/ShapeWriter.h"

#include "formats/ppt/ExObjectAtoms.h"
#include "formats/ppt/OfficeArtRecords.h"
#include "formats/ppt/TextAtoms.h"

#include <cmath>

namespace fg::formats::ppt {
namespace {

using Kind = model::Shape::Kind;
using ActionKind = model::ClickAction::Kind;

// The gradient's end: the fill colour darkened to 118/255.
constexpr std::uint32_t kDarkenedFillColor = 0x107601F4;
// A fill opacity equal to this value is left out of the property table.
constexpr std::uint32_t kOpaque = 0x10000;
// A picture contrast equal to this value is left out of the table.
constexpr std::int32_t kUnchangedContrast = 0x10000;

std::uint32_t rgb(model::Rgb color) { return opvalue::rgb(color.red, color.green, color.blue); }

// An action button's enumerator is cast straight to the shape type number. Pictures, embedded
// objects and clips all use the picture frame type. A value outside the enum gets a rectangle.
std::uint16_t shapeType(const model::Shape& shape) {
    switch (shape.kind) {
        case Kind::TextBox: return OfficeArtFSP::msosptTextBox;
        case Kind::Rectangle: return OfficeArtFSP::msosptRectangle;
        case Kind::ActionButton: return static_cast<std::uint16_t>(shape.button);
        case Kind::Picture:
        case Kind::EmbeddedObject:
        case Kind::MediaClip: return OfficeArtFSP::msosptPictureFrame;
    }
    return OfficeArtFSP::msosptRectangle;
}

std::vector<OfficeArtFOPTE> fillProperties(const model::Fill& fill) {
    switch (fill.kind) {
        case model::Fill::Kind::None: return {{opid::fillStyleBooleanProperties, opvalue::unfilled}};
        case model::Fill::Kind::NoneButHitTested:
            return {{opid::fillStyleBooleanProperties, opvalue::unfilledHitTested}};
        case model::Fill::Kind::Solid:
        // A gradient is linear, from the fill colour to the fixed darkened back colour; a solid
        // fill sets the fill type to solid.
        case model::Fill::Kind::Gradient: {
            std::vector<OfficeArtFOPTE> properties{{opid::fillColor, rgb(fill.color)},
                                                   {opid::fillStyleBooleanProperties, opvalue::filled}};
            if (fill.kind == model::Fill::Kind::Gradient) {
                properties.push_back({opid::fillType, opvalue::fillLinearGradient});
                properties.push_back({opid::fillBackColor, kDarkenedFillColor});
            } else {
                properties.push_back({opid::fillType, opvalue::fillSolid});
            }
            if (fill.opacity != kOpaque) properties.push_back({opid::fillOpacity, fill.opacity});
            return properties;
        }
    }
    return {};
}

// Degrees as the drawing format's 16.16 fixed point.
std::uint32_t fixedDegrees(double degrees) {
    // Example: 90° gives 5,898,240 (0x5A0000). A negative angle goes through int32, so its
    // two's-complement bits are kept.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(degrees * 65536.0)));
}

// Entries are appended in this order: picture, outside object, rotation, contrast, brightness,
// fill, line. The picture entry is added only when `links.pib` is non-zero.
OfficeArtFOPT properties(const model::Shape& shape, const ShapeLinks& links) {
    std::vector<OfficeArtFOPTE> table;
    if (links.pib != 0) table.push_back({opid::pib, links.pib});
    if (shape.kind == Kind::EmbeddedObject) table.push_back({opid::pictureId, links.exObjId});
    if (shape.rotation != 0.0) table.push_back({opid::rotation, fixedDegrees(shape.rotation)});
    if (shape.pictureContrast != kUnchangedContrast)
        table.push_back({opid::pictureContrast, static_cast<std::uint32_t>(shape.pictureContrast)});
    if (shape.pictureBrightness != 0)
        table.push_back({opid::pictureBrightness, static_cast<std::uint32_t>(shape.pictureBrightness)});
    for (const OfficeArtFOPTE& entry : fillProperties(shape.fill)) table.push_back(entry);
    if (shape.line.visible) {
        table.push_back({opid::lineColor, rgb(shape.line.color)});
        table.push_back({opid::lineStyleBooleanProperties, opvalue::lineOn});
    } else {
        // An invisible line is still written, with the line turned off.
        table.push_back({opid::lineStyleBooleanProperties, opvalue::lineOff});
    }
    return OfficeArtFOPT::of(std::move(table));
}

// `highlight` sets the animated flag.
InteractiveInfoAtom interactiveInfo(const model::ClickAction& action, std::uint32_t exHyperlinkId) {
    InteractiveInfoAtom atom;
    atom.exHyperlinkIdRef = exHyperlinkId;
    atom.flags = action.highlight ? InteractiveInfoAtom::fAnimated : 0;
    switch (action.kind) {
        case ActionKind::SlideById:
            atom.action = InteractiveInfoAtom::II_HyperlinkAction;
            atom.hyperlinkType = InteractiveInfoAtom::LT_SlideNumber;
            break;
        case ActionKind::FirstSlide:
            atom.action = InteractiveInfoAtom::II_JumpAction;
            atom.jump = InteractiveInfoAtom::II_FirstSlide;
            atom.hyperlinkType = InteractiveInfoAtom::LT_FirstSlide;
            break;
        case ActionKind::NextSlide:
            atom.action = InteractiveInfoAtom::II_JumpAction;
            atom.jump = InteractiveInfoAtom::II_NextSlide;
            atom.hyperlinkType = InteractiveInfoAtom::LT_NextSlide;
            break;
        case ActionKind::WebPage:
            atom.action = InteractiveInfoAtom::II_HyperlinkAction;
            atom.hyperlinkType = InteractiveInfoAtom::LT_Url;
            break;
        case ActionKind::PlayMedia:
            atom.action = InteractiveInfoAtom::II_MediaAction;
            // Playing a clip creates no hyperlink, so its reference is cleared to 0.
            atom.exHyperlinkIdRef = 0;
            break;
    }
    return atom;
}

// The entrance sound id is used only when the entrance has a sound, and the slide count only when
// it plays a clip.
AnimationInfoAtom animationInfo(const model::Entrance& entrance, const ShapeLinks& links) {
    AnimationInfoAtom atom;
    if (entrance.automatic) atom.flags |= AnimationInfoAtom::fAutomatic;
    if (entrance.sound) {
        atom.flags |= AnimationInfoAtom::fSound;
        atom.soundIdRef = links.entranceSoundId;
    }
    if (entrance.playsClip) {
        atom.flags |= AnimationInfoAtom::fPlay;
        atom.slideCount = entrance.clipSlides;
    }
    atom.delayTime = static_cast<std::int32_t>(entrance.delayMilliseconds);
    atom.orderID = entrance.order;
    atom.animBuildType = entrance.built ? AnimationInfoAtom::kBuildWholeShape : AnimationInfoAtom::kBuildNone;
    atom.animEffect = static_cast<std::uint8_t>(entrance.effect);
    atom.animEffectDirection = entrance.direction;
    return atom;
}

Record clientData(const model::Shape& shape, const ShapeLinks& links) {
    Record data = Record::container(RecordType::OfficeArtClientData);
    // The outside object first, then the automatic start, then the click.
    if (shape.kind == Kind::MediaClip || shape.kind == Kind::EmbeddedObject)
        data.add(toRecord(ExObjRefAtom{links.exObjId}));
    if (shape.entrance) {
        data.add(Record::container(RecordType::AnimationInfo, {toRecord(animationInfo(*shape.entrance, links))}));
    } else if (shape.kind == Kind::MediaClip && shape.clipStartsWithSlide) {
        AnimationInfoAtom start;
        start.flags = AnimationInfoAtom::fAutomatic | AnimationInfoAtom::fPlay;
        start.delayTime = 0;
        start.slideCount = 1;
        data.add(Record::container(RecordType::AnimationInfo, {toRecord(start)}));
    }
    if (auto action = effectiveAction(shape))
        data.add(Record::container(RecordType::InteractiveInfo, {toRecord(interactiveInfo(*action, links.exHyperlinkId))}));
    return data;
}

TextCFException characterFormat(const model::CharacterStyle& style) {
    TextCFException cf;
    std::uint16_t flags = 0;
    if (style.bold) flags |= TextCFException::kBold;
    if (style.italic) flags |= TextCFException::kItalic;
    if (style.underline) flags |= TextCFException::kUnderline;
    if (style.shadow) flags |= TextCFException::kShadow;
    cf.fontStyle = flags;
    cf.fontRef = style.font;
    cf.fontSize = style.size;
    // A colour is written only when the style has one.
    if (style.color) cf.color = ColorIndexStruct{style.color->red, style.color->green, style.color->blue};
    return cf;
}

// Each non-empty run gets one character run. The paragraph's end mark is added to the paragraph's
// last non-empty run. A paragraph with no characters gets a one-character run in its last run's
// style, or the default style. Example: "ab" in bold and "c" give character runs of 2 and 2, and a
// paragraph run of 4.
Record clientTextbox(const model::Text& text) {
    // The model joins its text with the record's own marks.
    static_assert(TextCharsAtom::kParagraphEnd == u'\r' && TextCharsAtom::kLineBreak == u'\v');
    TextCharsAtom chars{text.stored()};
    StyleTextPropAtom style;
    for (const model::Paragraph& paragraph : text.paragraphs) {
        std::uint32_t length = 0;
        for (const model::TextRun& run : paragraph.runs) {
            length += static_cast<std::uint32_t>(run.text.size());
            if (!run.text.empty()) style.rgTextCFRun.push_back({static_cast<std::uint32_t>(run.text.size()), characterFormat(run.style)});
        }
        // The paragraph's end (or, after the last, the one character more)
        // goes with its last run.
        style.rgTextPFRun.push_back({length + 1, 0, TextPFException{static_cast<std::uint16_t>(paragraph.alignment)}});
        if (length == 0)
            style.rgTextCFRun.push_back({1, characterFormat(paragraph.runs.empty() ? model::CharacterStyle{} : paragraph.runs.back().style)});
        else
            ++style.rgTextCFRun.back().count;
    }
    return Record::container(RecordType::OfficeArtClientTextbox,
                             {toRecord(TextHeaderAtom{TextType::Other}), toRecord(chars), toRecord(style)});
}

// A shape turned by 45 to 135 degrees (or 225 to 315) is anchored by its
// rectangle turned a quarter about the centre, as the drawing format wants.
ClientAnchor anchor(const model::Shape& shape) {
    // Example: a rectangle 100..300 by 0..100 turned 90° gives left 150, right 250, top -50,
    // bottom 150. That is the same centre with width and height swapped. Odd sums are halved
    // toward zero.
    const model::Rect& r = shape.bounds;
    double turn = std::fmod(shape.rotation, 180.0);
    // A negative angle is brought into 0..180, so -90 is treated as 90. A turn of exactly 45° is
    // swapped; exactly 135° is not.
    if (turn < 0) turn += 180.0;
    if (turn < 45.0 || turn >= 135.0) return ClientAnchor{r.top, r.left, r.right, r.bottom};
    const int centreX2 = r.left + r.right;
    const int centreY2 = r.top + r.bottom;
    const int width = r.width();
    const int height = r.height();
    auto half = [](int twice) { return static_cast<std::int16_t>(twice / 2); };
    return ClientAnchor{half(centreY2 - width), half(centreX2 - height), half(centreX2 + height), half(centreY2 + width)};
}

}  // namespace

std::optional<model::ClickAction> effectiveAction(const model::Shape& shape) {
    // A shape's own action wins, even on a clip.
    if (shape.action) return shape.action;
    if (shape.kind == Kind::MediaClip) return model::ClickAction::playMedia();
    return std::nullopt;
}

// The FSP, the property table and the anchor are always present. Client data is added only when it
// has children, and the text box only when there is text.
Record shapeRecord(const model::Shape& shape, std::uint32_t spid, const ShapeLinks& links) {
    std::uint32_t flags = OfficeArtFSP::fHaveAnchor | OfficeArtFSP::fHaveSpt;
    if (shape.kind == Kind::EmbeddedObject) flags |= OfficeArtFSP::fOleShape;
    Record container = Record::container(RecordType::OfficeArtSpContainer,
                                         {toRecord(OfficeArtFSP{shapeType(shape), spid, flags}),
                                          toRecord(properties(shape, links)), toRecord(anchor(shape))});
    Record data = clientData(shape, links);
    if (!data.children().empty()) container.add(std::move(data));
    if (!shape.text.empty()) container.add(clientTextbox(shape.text));
    return container;
}

}  // namespace fg::formats::ppt
