/*
 * Writes the picture store. `use` counts how many shapes reference each slot. `finish` turns each
 * non-empty picture into a blip: PNG and JPEG bytes go in unchanged, and a metafile has its
 * placeable header read and its body compressed. It sums the stream size and checks it, then
 * writes one FBSE entry per slot with the blip's offset in the `Pictures` stream and its reference
 * count.
 */
#include "formats/ppt/writer/PictureStore.h"

#include "formats/ppt/PictureRecords.h"
#include "formats/ppt/Zlib.h"

#include <limits>

namespace fg::formats::ppt {
namespace {

constexpr std::int64_t kEmuPerInch = 914400;

BlipType blipType(model::Picture::Format format) {
    switch (format) {
        case model::Picture::Format::Png: return BlipType::Png;
        case model::Picture::Format::Jpeg: return BlipType::Jpeg;
        case model::Picture::Format::Wmf: return BlipType::Wmf;
        case model::Picture::Format::Empty: break;
    }
    return BlipType::Error;
}

// compressed: where a metafile's compressed bytes are kept while the blip
// views them.
Result<OfficeArtBlip> blipOf(const model::Picture& picture, std::size_t slot, ByteVector& compressed) {
    OfficeArtBlip blip;
    blip.type = blipType(picture.format);
    blip.rgbUid = blipUid(picture.bytes);
    if (blip.type != BlipType::Wmf) {
        blip.data = picture.bytes;
        return blip;
    }
    // The uid above is taken from the whole file, header included; only the metafile behind the
    // header is stored.
    auto placeable = PlaceableMetafile::read(picture.bytes);
    if (!placeable.ok()) return Error{"picture " + std::to_string(slot) + ": " + placeable.error().what, 0};
    OfficeArtMetafileHeader& header = blip.metafileHeader;
    header.cbSize = static_cast<std::uint32_t>(placeable->metafile.size());
    header.boundsLeft = placeable->left;
    header.boundsTop = placeable->top;
    header.boundsRight = placeable->right;
    header.boundsBottom = placeable->bottom;
    // Example: a width of 2880 units at 576 units per inch is 5 in, giving 4,572,000 EMU. The
    // product is computed in 64 bits.
    header.sizeX = static_cast<std::int32_t>((placeable->right - placeable->left) * kEmuPerInch / placeable->unitsPerInch);
    header.sizeY = static_cast<std::int32_t>((placeable->bottom - placeable->top) * kEmuPerInch / placeable->unitsPerInch);
    // The buffer belongs to the caller's slot, so `blip.data` still views live bytes after this
    // returns. `cbSize` is the uncompressed length and `cbSave` the compressed one.
    compressed = zlibCompress(placeable->metafile);
    blip.data = compressed;
    header.cbSave = static_cast<std::uint32_t>(blip.data.size());
    return blip;
}

}  // namespace

// The 22-byte header is: key, handle, four bounds, units per inch, a reserved word and a checksum.
// Neither the reserved word nor the checksum is checked.
Result<PlaceableMetafile> PlaceableMetafile::read(Bytes file) {
    ByteReader in(file);
    FG_TRY(std::uint32_t key, in.u32());
    if (key != kKey) return Error{"not a placeable metafile", 0};
    PlaceableMetafile out;
    FG_CHECK(in.skip(2));  // handle
    FG_TRY(out.left, in.i16());
    FG_TRY(out.top, in.i16());
    FG_TRY(out.right, in.i16());
    FG_TRY(out.bottom, in.i16());
    FG_TRY(out.unitsPerInch, in.u16());
    FG_CHECK(in.skip(4 + 2));  // reserved, checksum
    // Zero units per inch or empty or inverted bounds would give no size in inches.
    if (out.unitsPerInch == 0 || out.right <= out.left || out.bottom <= out.top)
        return Error{"placeable metafile without a size", 0};
    // All header reads succeeded, so the file holds at least the 22 bytes skipped here.
    out.metafile = file.subspan(kHeaderSize);
    return out;
}

Result<WrittenPictures> PictureStore::finish() const {
    // Pictures are written straight from the model; only metafiles are
    // compressed into buffers of their own, one a slot, never moved.
    std::vector<ByteVector> compressed(pictures_.size());
    std::vector<OfficeArtBlip> blips;
    std::size_t streamSize = 0;
    // The first pass sizes the stream so that the 4 GiB check comes before anything is written and
    // the writer is sized exactly.
    for (std::size_t slot = 0; slot < pictures_.size(); ++slot) {
        if (pictures_[slot].format == model::Picture::Format::Empty) continue;
        FG_TRY(OfficeArtBlip blip, blipOf(pictures_[slot], slot, compressed[slot]));
        streamSize += RecordHeader::kSize + blip.wireSize();
        blips.push_back(std::move(blip));
    }
    if (streamSize > std::numeric_limits<std::uint32_t>::max()) return Error{"picture stream exceeds 4 GiB", 0};

    // The instance is the slot count, empty slots included.
    WrittenPictures out{Record::container(RecordType::OfficeArtBStoreContainer, {},
                                          static_cast<std::uint16_t>(pictures_.size())),
                        {}};
    ByteWriter stream(streamSize);
    // `blip` advances only on non-empty slots, as in the first pass, so it stays in step with
    // them.
    auto blip = blips.begin();
    for (std::size_t slot = 0; slot < pictures_.size(); ++slot) {
        OfficeArtFBSE entry;
        if (pictures_[slot].format != model::Picture::Format::Empty) {
            entry.btWin32 = blip->type;
            // A Windows metafile is listed as PICT for the Mac side; other types list the same
            // type twice.
            entry.btMacOS = blip->type == BlipType::Wmf ? BlipType::Pict : blip->type;
            entry.rgbUid = blip->rgbUid;
            entry.size = static_cast<std::uint32_t>(RecordHeader::kSize + blip->wireSize());
            entry.cRef = references_[slot];
            // The offset is where the blip's record header starts. The second blip begins after
            // the first blip's header and its `wireSize`.
            entry.foDelay = static_cast<std::uint32_t>(stream.size());
            blip->writeRecord(stream);
            ++blip;
        }
        // An empty slot still gets a default entry, so that the picture ids from `use` (index + 1)
        // keep pointing at their slots.
        out.store.add(toRecord(entry));
    }
    out.stream = std::move(stream).finish();
    return out;
}

}  // namespace fg::formats::ppt
