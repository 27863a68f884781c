#pragma once
// Where the writer gives out every number that one record uses to name
// another: persist ids (the objects the persist directory lists), slide ids,
// drawing ids and the shape ids of each drawing, and the ids of the
// document's outside objects. Records hold the numbers they were given here,
// never numbers computed from positions.

#include <cstdint>
#include <vector>

namespace fg::formats::ppt {

class IdRegistry {
public:
    static constexpr std::uint32_t kFirstSlideId = 256;
    static constexpr std::uint32_t kFirstMasterId = 0x80000000;
    // Drawing ids go in a record instance: 12 bits, and 0 is not a drawing.
    static constexpr std::uint32_t kMaxDrawingId = 0x0FFF;
    // A drawing's shapes share one cluster of 1,024 ids.
    static constexpr std::uint32_t kShapeIdsPerDrawing = 1024;

    // Persist ids count from 1 in the order the objects are written.
    std::uint32_t persist() { return ++lastPersistId_; }
    // The highest persist id given out.
    std::uint32_t persistIdSeed() const { return lastPersistId_; }

    // Slide ids count from 256, master ids from 0x80000000.
    std::uint32_t slide() { return kFirstSlideId + slides_++; }
    std::uint32_t master() { return kFirstMasterId + masters_++; }

    // A new drawing; its shape ids come from `shape`.
    std::uint32_t drawing();
    // The next shape id of a drawing; the first is the drawing's group shape.
    std::uint32_t shape(std::uint32_t dgid);
    // Shape ids a drawing used.
    std::uint32_t shapesUsed(std::uint32_t dgid) const { return shapesUsed_.at(dgid - 1); }
    std::uint32_t drawingCount() const { return static_cast<std::uint32_t>(shapesUsed_.size()); }

    // Outside objects (hyperlinks, clips, embedded documents) count from 1.
    std::uint32_t exObject() { return ++lastExObjId_; }
    std::uint32_t exObjIdSeed() const { return lastExObjId_; }

private:
    std::uint32_t lastPersistId_ = 0;
    std::uint32_t slides_ = 0;
    std::uint32_t masters_ = 0;
    std::uint32_t lastExObjId_ = 0;
    std::vector<std::uint32_t> shapesUsed_;
};

}  // namespace fg::formats::ppt
