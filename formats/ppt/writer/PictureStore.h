#pragma once
// The picture store: shapes take a slot by its index and so count a
// reference; `finish` writes the `Pictures` stream and the drawing group's
// list of entries, with each entry's size, offset and reference count.

#include "formats/core/Result.h"
#include "formats/ppt/Record.h"
#include "formats/ppt/model/Presentation.h"

#include <cstdint>
#include <vector>

namespace fg::formats::ppt {

struct WrittenPictures {
    Record store;  // the BStoreContainer; no children when there are no slots
    ByteVector stream;
};

class PictureStore {
public:
    explicit PictureStore(const std::vector<model::Picture>& pictures)
        : pictures_(pictures), references_(pictures.size(), 0) {}

    // The slot's picture id for a shape (1-based); the index is checked by
    // the caller.
    std::uint32_t use(std::size_t index) {
        ++references_[index];
        return static_cast<std::uint32_t>(index + 1);
    }

    // Fails on a metafile without its placeable header or a stream over 4 GiB.
    Result<WrittenPictures> finish() const;

private:
    const std::vector<model::Picture>& pictures_;
    std::vector<std::uint32_t> references_;
};

// A placeable metafile's header and the metafile behind it.
struct PlaceableMetafile {
    static constexpr std::uint32_t kKey = 0x9AC6CDD7;
    static constexpr std::size_t kHeaderSize = 22;

    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
    std::uint16_t unitsPerInch = 0;
    Bytes metafile;  // without the placeable header

    static Result<PlaceableMetafile> read(Bytes file);
};

}  // namespace fg::formats::ppt
