/*
 * Query helpers over the reader's plain data. Shape flags are decoded from the boolean fill
 * property and from the animation atom. The other helpers are linear lookups by id over
 * hyperlinks, clips, embeds, slides and notes pages. Each lookup returns the first match in vector
 * order, or nullptr or nullopt when nothing matches.
 */
#include "formats/ppt/reader/Presentation.h"

namespace fg::formats::ppt::reader {

bool Shape::filled() const {
    const OfficeArtFOPTE* fill = properties.find(opid::fillStyleBooleanProperties);
    // A value bit counts only when its "use" bit is set. Without the property, or without
    // fUsefFilled, the shape is taken as filled.
    if (!fill || !(fill->op & fUsefFilled)) return true;
    return (fill->op & fFilled) != 0;
}

bool Shape::hitTestedUnfilled() const {
    const OfficeArtFOPTE* fill = properties.find(opid::fillStyleBooleanProperties);
    // Both the use bit and the value bit must be set; the absence of the property means no.
    return fill && (fill->op & fUseNoFillHitTest) && (fill->op & fNoFillHitTest);
}

bool Shape::startsClipWithSlide() const {
    constexpr std::uint16_t kStartsByItself = AnimationInfoAtom::fAutomatic | AnimationInfoAtom::fPlay;
    // Needs an external object reference, an animation atom, and both the automatic and the play
    // flags; either flag alone gives false.
    return exObjIdRef && animation && (animation->flags & kStartsByItself) == kStartsByItself;
}

std::optional<std::uint32_t> Shape::pictureIndex() const {
    const OfficeArtFOPTE* blip = properties.find(opid::pib);
    if (!blip) return std::nullopt;
    // The pib value is returned as stored and is not checked against the picture store's size.
    return blip->op;
}

std::optional<std::size_t> ExternalObjects::hyperlinkIndex(std::uint32_t exHyperlinkId) const {
    for (std::size_t i = 0; i < hyperlinks.size(); ++i)
        if (hyperlinks[i].atom.exHyperlinkId == exHyperlinkId) return i;
    return std::nullopt;
}

const MediaClip* ExternalObjects::clip(std::uint32_t exObjId) const {
    for (const MediaClip& candidate : clips)
        if (candidate.media.exObjId == exObjId) return &candidate;
    return nullptr;
}

const OleEmbed* ExternalObjects::embed(std::uint32_t exObjId) const {
    for (const OleEmbed& candidate : embeds)
        if (candidate.atom.exObjId == exObjId) return &candidate;
    return nullptr;
}

const Slide* Presentation::slideById(std::uint32_t slideId) const {
    for (const Slide& slide : slides)
        if (slide.slideId() == slideId) return &slide;
    return nullptr;
}

const NotesPage* Presentation::notesPageOf(std::uint32_t slideId) const {
    for (const NotesPage& page : notesPages)
        if (page.slideId() == slideId) return &page;
    return nullptr;
}

const EmbeddedSound* Presentation::transitionSound(const Slide& slide) const {
    // at throws std::out_of_range for an index past the sound collection.
    return slide.transitionSound ? &sounds.at(*slide.transitionSound) : nullptr;
}

}  // namespace fg::formats::ppt::reader
