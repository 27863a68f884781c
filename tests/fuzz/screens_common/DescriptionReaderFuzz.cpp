// Any bytes given to the screen description reader give a record or an
// error; every view it returns lies within the bytes.

#include "screens/common/DescriptionReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    auto screen = fg::screens::readDescription(bytes);
    if (!screen.ok()) return 0;
    auto inside = [&](std::span<const std::byte> view) {
        if (view.empty()) return;
        if (view.data() < bytes.data() || view.data() + view.size() > bytes.data() + bytes.size()) std::abort();
    };
    inside(screen->icon.file);
    inside(screen->backgroundPicture.file);
    for (const auto& control : screen->controls) {
        inside(control.picture.file);
        inside(control.objectData);
    }
    return 0;
}
