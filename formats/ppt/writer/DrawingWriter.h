#pragma once
// The drawing of one slide or master: a group shape that holds the shapes
// back to front, then the background shape. Shape ids come from the
// registry, in the drawing's own cluster.

#include "formats/ppt/Record.h"
#include "formats/ppt/writer/IdRegistry.h"

#include <cstdint>
#include <vector>

namespace fg::formats::ppt {

class DrawingWriter {
public:
    // Takes a new drawing id and the group shape's id.
    explicit DrawingWriter(IdRegistry& ids);

    std::uint32_t dgid() const { return dgid_; }
    std::uint32_t nextShapeId() { return ids_.shape(dgid_); }
    // A shape container, in front of those added before.
    void add(Record shape) { shapes_.push_back(std::move(shape)); }

    // The PPDrawing record, with the full-slide background shape filled
    // with the scheme's background colour.
    Record finish() &&;

private:
    IdRegistry& ids_;
    std::uint32_t dgid_;
    std::uint32_t groupShapeId_;
    std::vector<Record> shapes_;
};

// The drawing group's record of every drawing and the picture store.
Record drawingGroup(const IdRegistry& ids, Record pictureStore);

}  // namespace fg::formats::ppt
