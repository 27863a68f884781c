#pragma once
// Reads the shapes of a slide's drawing: each shape's type and flags, its
// anchor, its simple properties, the client data that ties it to external
// objects, its animation and click action, and its text.

#include "formats/core/Result.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/reader/Presentation.h"

#include <vector>

namespace fg::formats::ppt::reader {

class ShapeReader {
public:
    // One shape container.
    static Result<Shape> read(const RecordNode& shapeContainer);
    // The shapes of a group container back to front, nested groups
    // flattened in place; the group shapes themselves are left out.
    static Status readGroup(const RecordNode& groupContainer, std::vector<Shape>& shapes);
};

}  // namespace fg::formats::ppt::reader
