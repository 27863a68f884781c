// Reads arbitrary bytes as each OLE stream the hosts read.
#include "formats/ole/CompObjStream.h"
#include "formats/ole/OleNativeStream.h"
#include "formats/ole/OlePresentationStream.h"
#include "formats/ole/OleStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fg::formats;
    Bytes bytes{reinterpret_cast<const std::byte*>(data), size};
    (void)ole::OleStream::read(bytes);
    (void)ole::OleNativeStream::read(bytes);
    // A stream that reads is written again, which exercises the writer on whatever the reader
    // accepts.
    if (auto compObj = ole::CompObjStream::read(bytes); compObj.ok()) (void)compObj->write();
    if (auto pres = ole::OlePresentationStream::read(bytes); pres.ok()) {
        // A presentation read from these bytes can hold no more data than the input, or the run
        // stops.
        if (pres->data.size() > size) __builtin_trap();
        (void)pres->write();
    }
    return 0;
}
