/*
 * Builds the metafiles cached as embedded objects' pictures, each drawn in an MM_ANISOTROPIC
 * logical window so that it stretches to any target rectangle. Images are encoded as DIBs with
 * writeDib and recorded through MetafileWriter.
 */
#include "formats/wmf/CachedPictures.h"

#include "formats/image/Dib.h"
#include "formats/wmf/MetafileWriter.h"
#include "formats/wmf/WindowsText.h"

#include <array>
#include <limits>

namespace fg::formats::wmf {
namespace {

constexpr int kIconSide = 32;
constexpr std::int16_t kPictureWidth = 96;
constexpr std::int16_t kPictureHeight = 75;
// (96 - 32) / 2 = 32, so the icon spans x 32 to 64, and the caption's top is at 32 + 4 = 36.
constexpr std::int16_t kIconLeft = (kPictureWidth - kIconSide) / 2;
constexpr std::int16_t kCaptionGap = 4;  // units between the icon and the caption's top
constexpr std::int16_t kCaptionHeight = 11;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::array<std::uint32_t, 2> kMonochromePalette = {0xFF000000, 0xFFFFFFFF};

ByteVector withNul(std::string_view text) {
    ByteVector out = ByteWriter().text(text).u8(0).buffer();
    return out;
}

}  // namespace

Made<ByteVector> buildIconAndLabelMetafile(const Image& icon32, std::u16string_view caption, std::string_view iconPath) {
    if (icon32.width != kIconSide || icon32.height != kIconSide) return Message("the icon must be 32 x 32");
    FG_TRY(std::string captionBytes, encodeWindowsText(caption, DEFAULT_CHARSET));

    // The mask is twice the icon's height, as an icon's monochrome bitmap:
    // its upper half is the AND mask (set where the icon is transparent),
    // the lower half is never drawn.
    Image mask(kIconSide, 2 * kIconSide, 0xFF000000);
    Image colour(kIconSide, kIconSide);
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x) {
            // Only a pixel whose alpha byte is 0 counts as transparent; a partly transparent pixel
            // is drawn opaque in its colour.
            const bool transparent = icon32.at(x, y) >> 24 == 0;
            if (transparent) mask.at(x, y) = 0xFFFFFFFF;
            // Transparent pixels are black in the colour bitmap, so the XOR blit leaves the
            // background there.
            colour.at(x, y) = transparent ? 0xFF000000 : icon32.at(x, y);
        }
    FG_TRY(ByteVector maskDib, writeDib(mask, 1, kMonochromePalette));
    FG_TRY(ByteVector colourDib, writeDib(colour, 24));

    const Area16 iconSource{0, 0, kIconSide, kIconSide};
    const Area16 iconCell{kIconLeft, 0, kIconSide, kIconSide};
    LogFont font;
    // A negative height asks for an 11-unit character height rather than a cell height.
    font.height = -kCaptionHeight;
    font.weight = 400;
    font.charSet = DEFAULT_CHARSET;
    font.faceName = "Tahoma";

    MetafileWriter w;
    w.setMapMode(MM_ANISOTROPIC).setWindowOrg(0, 0).setWindowExt(kPictureWidth, kPictureHeight);
    // The player paints a 1-bit bitmap's 0 bits in the text colour and its 1 bits in the
    // background colour. Black and white here make the mask blit clear opaque pixels and keep the
    // background under transparent ones.
    w.setTextColor(kBlack).setBkColor(kWhite);
    w.dibStretchBlt(SRCAND, iconSource, iconCell, maskDib);
    w.dibStretchBlt(SRCINVERT, iconSource, iconCell, colourDib);
    w.escape(MFCOMMENT, withNul("IconOnly"));
    w.setTextColor(kBlack).setBkMode(TRANSPARENT);
    const std::uint16_t fontIndex = w.createFontIndirect(font);
    w.selectObject(fontIndex).setTextAlign(TA_CENTER | TA_TOP);
    // Centred on x 48 and clipped to the picture's rectangle.
    w.extTextOut(kPictureWidth / 2, kIconSide + kCaptionGap, ETO_CLIPPED, Rect16{0, 0, kPictureWidth, kPictureHeight},
                 captionBytes);
    w.setTextAlign(TA_UPDATECP);
    w.escape(MFCOMMENT, withNul(iconPath));
    w.escape(MFCOMMENT, withNul("0"));
    return std::move(w).finish();
}

Made<ByteVector> buildStretchedBitmapMetafile(const Image& image, int extent) {
    // The extent and the image size must both fit the records' 16-bit coordinates.
    if (extent <= 0 || extent > std::numeric_limits<std::int16_t>::max()) return Message("extent out of range");
    if (image.width <= 0 || image.height <= 0 || image.width > std::numeric_limits<std::int16_t>::max() ||
        image.height > std::numeric_limits<std::int16_t>::max())
        return Message("image size out of range");
    FG_TRY(ByteVector dib, writeDib(image, 24));
    const auto side = static_cast<std::int16_t>(extent);
    MetafileWriter w;
    w.setMapMode(MM_ANISOTROPIC).setWindowOrg(0, 0).setWindowExt(side, side);
    w.dibStretchBlt(SRCCOPY, Area16{0, 0, static_cast<std::int16_t>(image.width), static_cast<std::int16_t>(image.height)},
                    Area16{0, 0, side, side}, dib);
    return std::move(w).finish();
}

}  // namespace fg::formats::wmf
