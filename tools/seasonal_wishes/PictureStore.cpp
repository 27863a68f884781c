/*
 * Turns each kPictureStore entry, in table order, into one picture: the object metafile as WMF,
 * the sound icon and decorations as PNG, photos as JPEG, and an empty picture for the removed
 * slot. Slot numbers from slotOf therefore index the result directly.
 */
#include "tools/seasonal_wishes/PictureStore.h"

namespace fg::tools::seasonal_wishes {

std::vector<model::Picture> pictureStore(const Assets& assets, formats::ByteVector objectMetafile) {
    using Format = model::Picture::Format;
    std::vector<model::Picture> pictures;
    for (const StoredArt& art : kPictureStore) switch (art.kind) {
            case StoredArt::Kind::ObjectPicture:
                pictures.push_back({Format::Wmf, std::move(objectMetafile)});
                break;
            case StoredArt::Kind::SoundIcon:
                pictures.push_back({Format::Png, assets.soundIcon});
                break;
            case StoredArt::Kind::Photo:
                // at() throws std::out_of_range when the assets hold fewer photos than the table
                // asks for.
                pictures.push_back({Format::Jpeg, assets.photos.at(art.index)});
                break;
            case StoredArt::Kind::Decoration:
                pictures.push_back({Format::Png, assets.decorations.at(art.index)});
                break;
            case StoredArt::Kind::Removed:
                pictures.push_back({});
                break;
        }
    return pictures;
}

}  // namespace fg::tools::seasonal_wishes
