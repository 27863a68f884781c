/*
 * Builds the PPDrawing record of one slide or master from ids taken out of the registry's cluster
 * for that drawing. The constructor takes the drawing id and the group shape's id. Callers then
 * take an id for each shape and add its container. `finish` consumes the writer: it takes the
 * background's id last, so the drawing's id count covers every shape. `drawingGroup` turns each
 * drawing's count of used ids into the cluster list of the drawing group.
 */
#include "formats/ppt/writer/DrawingWriter.h"

#include "formats/ppt/OfficeArtRecords.h"

namespace fg::formats::ppt {

// `groupShapeId_` is declared after `dgid_`, so `dgid_` is already set when the group shape takes
// the first id of the cluster (dgid*1024).
DrawingWriter::DrawingWriter(IdRegistry& ids) : ids_(ids), dgid_(ids.drawing()), groupShapeId_(ids.shape(dgid_)) {}

Record DrawingWriter::finish() && {
    Record group = Record::container(RecordType::OfficeArtSpgrContainer);
    group.add(Record::container(
        RecordType::OfficeArtSpContainer,
        {toRecord(OfficeArtFSPGR{}),
         toRecord(OfficeArtFSP{OfficeArtFSP::msosptNotPrimitive, groupShapeId_,
                               OfficeArtFSP::fGroup | OfficeArtFSP::fPatriarch})}));
    for (Record& shape : shapes_) group.add(std::move(shape));

    // The background's id is taken only here, so it follows the id of every shape added before.
    const OfficeArtFSP background{OfficeArtFSP::msosptRectangle, ids_.shape(dgid_),
                                  OfficeArtFSP::fBackground | OfficeArtFSP::fHaveSpt};
    Record backgroundShape = Record::container(
        RecordType::OfficeArtSpContainer,
        {toRecord(background), toRecord(OfficeArtFOPT::of({{opid::fillColor, opvalue::schemeColor(0)},
                                                           {opid::fillBackColor, opvalue::schemeColor(0)},
                                                           {opid::fillStyleBooleanProperties, opvalue::filled},
                                                           {opid::lineStyleBooleanProperties, opvalue::lineOff},
                                                           {opid::shadowStyleBooleanProperties, opvalue::shadowOff}}))});

    // Example: drawing 2 with three shapes has ids 2048 (group), 2049–2051 (shapes) and 2052
    // (background). Then `used` = 5, and the last id is 2048+5-1 = 2052.
    const std::uint32_t used = ids_.shapesUsed(dgid_);
    Record drawing = Record::container(RecordType::OfficeArtDgContainer);
    drawing.add(toRecord(OfficeArtFDG{dgid_, used, dgid_ * IdRegistry::kShapeIdsPerDrawing + used - 1}));
    drawing.add(std::move(group));
    drawing.add(std::move(backgroundShape));
    return Record::container(RecordType::PPDrawing, {std::move(drawing)});
}

Record drawingGroup(const IdRegistry& ids, Record pictureStore) {
    OfficeArtFDGGBlock block;
    for (std::uint32_t dgid = 1; dgid <= ids.drawingCount(); ++dgid) {
        // A cluster's count is one more than the last id used in it, counted
        // from the cluster's start: the number of ids used.
        const std::uint32_t used = ids.shapesUsed(dgid);
        block.clusters.push_back({dgid, used});
        block.cspSaved += used;
        // Each pass overwrites this value, so it ends as one past the last id of the highest
        // drawing: 2053 in the example above.
        block.spidMax = dgid * IdRegistry::kShapeIdsPerDrawing + used;
    }
    block.cdgSaved = ids.drawingCount();
    Record container = Record::container(RecordType::OfficeArtDggContainer, {toRecord(block)});
    // The store is added only when it has entries, that is, when the presentation has at least one
    // picture slot.
    if (!pictureStore.children().empty()) container.add(std::move(pictureStore));
    // The drawing group's default property table, given as scheme colour indexes.
    container.add(toRecord(OfficeArtFOPT::of({{opid::fillColor, opvalue::schemeColor(4)},
                                              {opid::fillBackColor, opvalue::schemeColor(0)},
                                              {opid::lineColor, opvalue::schemeColor(1)}})));
    return Record::container(RecordType::PPDrawingGroup, {std::move(container)});
}

}  // namespace fg::formats::ppt
