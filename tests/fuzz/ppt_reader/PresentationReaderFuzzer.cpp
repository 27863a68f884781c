// Feeds arbitrary streams to the presentation reader. The input frames the
// streams: three 32-bit lengths (`Current User`, `Pictures`, the document
// summary), those streams, then `PowerPoint Document` to the end. The
// reader must return a presentation or an error, never read out of bounds,
// recurse without end or allocate beyond the input's measure.

#include "formats/ppt/reader/PresentationReader.h"

#include <cstddef>
#include <cstdint>

namespace {

fg::formats::Bytes take(fg::formats::ByteReader& in, std::uint32_t length) {
    auto bytes = in.bytes(std::min<std::size_t>(length, in.remaining()));
    return bytes.ok() ? *bytes : fg::formats::Bytes{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fg::formats;
    ByteReader in(Bytes(reinterpret_cast<const std::byte*>(data), size));
    auto currentUserLength = in.u32();
    auto picturesLength = in.u32();
    auto summaryLength = in.u32();
    if (!currentUserLength.ok() || !picturesLength.ok() || !summaryLength.ok()) return 0;
    ppt::reader::PresentationStreamView streams;
    streams.currentUser = take(in, *currentUserLength);
    streams.pictures = take(in, *picturesLength);
    streams.documentSummaryInformation = take(in, *summaryLength);
    streams.powerPointDocument = take(in, static_cast<std::uint32_t>(in.remaining()));
    auto presentation = ppt::reader::PresentationReader::read(streams);
    if (!presentation.ok()) return 0;
    // Touch every view the reader hands out, so that one into freed or
    // foreign memory shows.
    std::size_t sum = 0;
    for (const auto& sound : presentation->sounds)
        for (std::byte b : sound.data) sum += static_cast<std::size_t>(b);
    for (const auto& slide : presentation->slides) {
        for (const auto& shape : slide.shapes) sum += shape.filled();
        if (const auto* sound = presentation->transitionSound(slide)) sum += sound->data.size();
        if (const auto* notes = presentation->notesPageOf(slide.slideId())) sum += notes->offset;
    }
    volatile std::size_t sink = sum;
    (void)sink;
    return 0;
}
