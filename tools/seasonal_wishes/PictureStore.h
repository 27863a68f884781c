#pragma once
// The picture store of the seasonal wishes: 29 slots in the order the
// pictures first came into the document -- the title slide's object
// picture, the sound icon, then each photo slide's photo and the
// decorations it was the first to use -- with the 27th slot left empty
// where a picture was taken out again.

#include "formats/ppt/model/Presentation.h"
#include "tools/seasonal_wishes/Assets.h"

#include <array>
#include <cstddef>

namespace fg::tools::seasonal_wishes {

namespace model = formats::ppt::model;

struct StoredArt {
    enum class Kind { ObjectPicture, SoundIcon, Photo, Decoration, Removed };
    Kind kind = Kind::Removed;
    // Photo: its index in `Assets::photos`; Decoration: its `Decoration`.
    std::size_t index = 0;
};

inline constexpr std::array<StoredArt, 29> kPictureStore{{
    {StoredArt::Kind::ObjectPicture, 0},
    {StoredArt::Kind::SoundIcon, 0},
    {StoredArt::Kind::Photo, 0},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::LightsString)},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::VerticalLightsString)},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::Bauble)},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::Sparkle)},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::Deer)},
    {StoredArt::Kind::Photo, 1},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::FirTree)},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::LongLightsString)},
    {StoredArt::Kind::Photo, 2},
    {StoredArt::Kind::Photo, 3},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::Garland)},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::Wreath)},
    {StoredArt::Kind::Photo, 4},
    {StoredArt::Kind::Photo, 5},
    {StoredArt::Kind::Photo, 6},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::Angel)},
    {StoredArt::Kind::Photo, 7},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::Unicorn)},
    {StoredArt::Kind::Photo, 8},
    {StoredArt::Kind::Photo, 9},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::Fairy)},
    {StoredArt::Kind::Photo, 10},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::Star)},
    {StoredArt::Kind::Removed, 0},
    {StoredArt::Kind::Photo, 11},
    {StoredArt::Kind::Decoration, static_cast<std::size_t>(Decoration::Bird)},
}};

// The slot of a piece of art; every piece has exactly one.
constexpr std::size_t slotOf(StoredArt::Kind kind, std::size_t index = 0) {
    for (std::size_t slot = 0; slot < kPictureStore.size(); ++slot)
        if (kPictureStore[slot].kind == kind && kPictureStore[slot].index == index) return slot;
    return kPictureStore.size();
}
constexpr std::size_t photoSlot(std::size_t photo) { return slotOf(StoredArt::Kind::Photo, photo); }
constexpr std::size_t decorationSlot(Decoration decoration) {
    return slotOf(StoredArt::Kind::Decoration, static_cast<std::size_t>(decoration));
}
inline constexpr std::size_t kObjectPictureSlot = slotOf(StoredArt::Kind::ObjectPicture);
inline constexpr std::size_t kSoundIconSlot = slotOf(StoredArt::Kind::SoundIcon);

// The store's pictures: the assets' files and the object's metafile, each
// in its slot.
std::vector<model::Picture> pictureStore(const Assets& assets, formats::ByteVector objectMetafile);

}  // namespace fg::tools::seasonal_wishes
