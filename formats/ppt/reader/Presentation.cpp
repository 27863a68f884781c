#include "formats/ppt/reader/Presentation.h"

namespace fg::formats::ppt::reader {

const Hyperlink* ExternalObjects::hyperlink(std::uint32_t id) const {
    for (const Hyperlink& link : hyperlinks)
        if (link.id == id) return &link;
    return nullptr;
}

std::optional<std::size_t> ExternalObjects::hyperlinkIndex(std::uint32_t id) const {
    for (std::size_t i = 0; i < hyperlinks.size(); ++i)
        if (hyperlinks[i].id == id) return i;
    return std::nullopt;
}

const MediaClip* ExternalObjects::clip(std::uint32_t exObjId) const {
    for (const MediaClip& candidate : clips)
        if (candidate.exObjId == exObjId) return &candidate;
    return nullptr;
}

const OleEmbed* ExternalObjects::embed(std::uint32_t exObjId) const {
    for (const OleEmbed& candidate : embeds)
        if (candidate.exObjId == exObjId) return &candidate;
    return nullptr;
}

const Slide* Presentation::slideById(std::uint32_t slideId) const {
    for (const Slide& slide : slides)
        if (slide.slideId == slideId) return &slide;
    return nullptr;
}

}  // namespace fg::formats::ppt::reader
