/*
 * Builds a Slide from its persist record. It checks the record type and requires the SlideAtom,
 * then reads the optional show settings and drawing. Show settings start as manual advance, so a
 * slide without them still has defined flags. When the settings say a sound plays, its sound
 * number is resolved to a position in the sound collection read earlier. The drawing's shape group
 * is flattened into slide.shapes by ShapeReader.
 */
#include "formats/ppt/reader/SlideReader.h"

#include "formats/ppt/reader/RecordBody.h"
#include "formats/ppt/reader/ShapeReader.h"

namespace fg::formats::ppt::reader {
namespace {

Status readDrawing(const RecordNode& drawing, Slide& slide) {
    // A PPDrawing that is present must hold its OfficeArtDgContainer; the FDG and the shape group
    // inside it are optional.
    FG_TRY(const RecordNode* container, requiredChild(drawing, RecordType::OfficeArtDgContainer));
    if (const RecordNode* fdg = childOf(*container, RecordType::OfficeArtFDG)) {
        FG_TRY(OfficeArtFDG atom, readAtom<OfficeArtFDG>(*fdg));
        slide.drawingId = atom.dgid;
    }
    if (const RecordNode* group = childOf(*container, RecordType::OfficeArtSpgrContainer))
        FG_CHECK(ShapeReader::readGroup(*group, slide.shapes));
    return success();
}

Status readShowSettings(const RecordNode& info, const std::vector<EmbeddedSound>& sounds, Slide& slide) {
    FG_TRY(slide.show, readAtom<SlideShowSlideInfoAtom>(info));
    // When the slide plays no sound, soundIdRef is not looked up at all.
    if (!slide.playsSound()) return success();
    for (std::size_t i = 0; i < sounds.size(); ++i)
        if (sounds[i].soundId == slide.show.soundIdRef) {
            // transitionSound holds the position in sounds, not the sound number: number 7 found
            // at position 2 stores 2.
            slide.transitionSound = i;
            return success();
        }
    return Error{"transition plays sound " + std::to_string(slide.show.soundIdRef) + ", which the collection lacks",
                 info.offset};
}

}  // namespace

Result<Slide> SlideReader::read(const RecordNode& slideRecord, const SlidePersistAtom& persist,
                                const std::vector<EmbeddedSound>& sounds) {
    // The error names the persist id, because this record was reached through the slide list's
    // persist reference.
    if (!is(slideRecord, RecordType::Slide))
        return Error{"persist object " + std::to_string(persist.persistIdRef) + " of the slide list is not a Slide",
                     slideRecord.offset};
    Slide slide;
    slide.offset = slideRecord.offset;
    slide.persist = persist;
    FG_TRY(slide.atom, requiredAtom<SlideAtom>(slideRecord));
    // A slide without show settings advances by click or key alone.
    slide.show.flags = SlideShowSlideInfoAtom::fManualAdvance;
    if (const RecordNode* info = childOf(slideRecord, RecordType::SlideShowSlideInfoAtom))
        FG_CHECK(readShowSettings(*info, sounds, slide));
    if (const RecordNode* drawing = childOf(slideRecord, RecordType::PPDrawing)) FG_CHECK(readDrawing(*drawing, slide));
    return slide;
}

}  // namespace fg::formats::ppt::reader
