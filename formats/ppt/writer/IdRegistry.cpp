#include "formats/ppt/writer/IdRegistry.h"

#include <stdexcept>

namespace fg::formats::ppt {

std::uint32_t IdRegistry::drawing() {
    // The writer bounds the number of slides so that this cannot happen.
    if (shapesUsed_.size() == kMaxDrawingId) throw std::logic_error("more drawings than drawing ids");
    shapesUsed_.push_back(0);
    return static_cast<std::uint32_t>(shapesUsed_.size());
}

std::uint32_t IdRegistry::shape(std::uint32_t dgid) {
    std::uint32_t& used = shapesUsed_.at(dgid - 1);
    // The writer bounds the shapes of a slide so that this cannot happen.
    if (used == kShapeIdsPerDrawing) throw std::logic_error("more shapes than a drawing's id cluster holds");
    return dgid * kShapeIdsPerDrawing + used++;
}

}  // namespace fg::formats::ppt
