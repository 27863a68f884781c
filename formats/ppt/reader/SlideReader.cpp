#include "formats/ppt/reader/SlideReader.h"

#include "formats/ppt/reader/RecordBody.h"
#include "formats/ppt/reader/ShapeReader.h"

namespace fg::formats::ppt::reader {
namespace {

constexpr std::size_t kSlideAtomLength = 24;
constexpr std::size_t kPlaceholderTypes = 8;
constexpr std::size_t kSlideShowSlideInfoLength = 16;

Status readSlideAtom(const RecordNode& slideRecord, Slide& slide) {
    FG_TRY(const RecordNode* atom, requiredChild(slideRecord, RecordType::SlideAtom));
    FG_TRY(ByteReader in, atomBody(*atom, kSlideAtomLength));
    FG_TRY(slide.layout, in.u32());
    FG_CHECK(in.skip(kPlaceholderTypes));
    FG_TRY(slide.masterIdRef, in.u32());
    FG_CHECK(in.skip(4));  // notesIdRef
    FG_TRY(slide.slideFlags, in.u16());
    return success();
}

Status readShowInfo(const RecordNode& atom, ShowInfo& show) {
    FG_TRY(ByteReader in, atomBody(atom, kSlideShowSlideInfoLength));
    FG_TRY(show.slideTime, in.i32());
    FG_TRY(show.soundIdRef, in.u32());
    FG_TRY(show.effectDirection, in.u8());
    FG_TRY(show.effectType, in.u8());
    FG_TRY(show.flags, in.u16());
    FG_TRY(show.speed, in.u8());
    return success();
}

Status readDrawing(const RecordNode& drawing, Slide& slide) {
    FG_TRY(const RecordNode* container, requiredChild(drawing, RecordType::OfficeArtDgContainer));
    if (const RecordNode* fdg = childOf(*container, RecordType::OfficeArtFDG)) slide.drawingId = fdg->header.recInstance;
    if (const RecordNode* group = childOf(*container, RecordType::OfficeArtSpgrContainer))
        FG_CHECK(ShapeReader::readGroup(*group, slide.shapes));
    return success();
}

}  // namespace

Result<Slide> SlideReader::read(const RecordNode& slideRecord, std::uint32_t persistIdRef, std::uint32_t slideId) {
    if (!is(slideRecord, RecordType::Slide))
        return Error{"persist object " + std::to_string(persistIdRef) + " of the slide list is not a Slide",
                     slideRecord.offset};
    Slide slide;
    slide.offset = slideRecord.offset;
    slide.persistIdRef = persistIdRef;
    slide.slideId = slideId;
    FG_CHECK(readSlideAtom(slideRecord, slide));
    if (const RecordNode* info = childOf(slideRecord, RecordType::SlideShowSlideInfoAtom))
        FG_CHECK(readShowInfo(*info, slide.show));
    if (const RecordNode* drawing = childOf(slideRecord, RecordType::PPDrawing)) FG_CHECK(readDrawing(*drawing, slide));
    return slide;
}

}  // namespace fg::formats::ppt::reader
