/*
 * Plays a Windows metafile onto a Canvas. play checks the header, sizes an object table from it,
 * and hands each record's parameters to Player::playRecord until META_EOF, the end of the bytes,
 * or an error. Player keeps the GDI state that records change: map mode, window origin and extent,
 * the selected pen, brush and font, colours, alignment and current position. Before each canvas
 * call it maps logical coordinates into the target rectangle. Creating an object fills the lowest
 * free table slot, and selecting one copies it into the current state, so deleting an object
 * leaves its selected copy in use.
 */
#include "formats/wmf/MetafilePlayer.h"

#include "formats/image/Dib.h"
#include "formats/wmf/WindowsText.h"
#include "formats/wmf/WmfConstants.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

namespace fg::formats::wmf {
namespace {

// More objects than any picture creates; bounds the table a header may ask for.
constexpr std::uint16_t kMaxObjects = 1024;

// The pen as its record stores it, its width in logical units; devicePen converts it when drawing.
struct LogicalPen {
    std::uint16_t style = PS_SOLID;
    std::int16_t width = 0;
    std::uint32_t colorRef = 0;
};

struct LogicalFont {
    std::int16_t height = 0;
    std::int16_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charSet = DEFAULT_CHARSET;
    std::string faceName;
};

using GdiObject = std::variant<LogicalPen, Brush, LogicalFont>;

class Player {
public:
    // Every slot starts empty, as many as the header names but at most kMaxObjects.
    Player(Canvas& canvas, const DeviceRect& target, std::uint16_t objects)
        : canvas_(canvas), target_(target), objects_(std::min(objects, kMaxObjects)) {}

    // Plays one record; returns false after META_EOF.
    Result<bool> playRecord(std::uint16_t function, ByteReader& params);

private:
    double scaleX() const;
    double scaleY() const;
    // Example: with window origin x 10 and scale 2, logical x 15 maps to target_.left + 10.
    DevicePoint map(double x, double y) const {
        return {target_.left + (x - windowOrgX_) * scaleX(), target_.top + (y - windowOrgY_) * scaleY()};
    }
    DeviceRect mapRect(double left, double top, double right, double bottom) const;
    bool mapsWindow() const { return mapMode_ == MM_ANISOTROPIC || mapMode_ == MM_ISOTROPIC; }

    void store(GdiObject object);
    void select(std::uint16_t index);
    Pen devicePen() const;
    TextStyle textStyle() const;
    Status drawText(ByteReader& params, bool extended);
    Status drawBitmap(ByteReader& params, std::uint16_t function);
    Status drawPolygon(ByteReader& params);

    Canvas& canvas_;
    DeviceRect target_;
    std::vector<std::optional<GdiObject>> objects_;

    std::uint16_t mapMode_ = MM_TEXT;
    double windowOrgX_ = 0, windowOrgY_ = 0;
    double windowExtX_ = 1, windowExtY_ = 1;
    LogicalPen pen_;
    Brush brush_{BS_SOLID, 0x00FFFFFF, 0};
    LogicalFont font_;
    std::uint32_t textColor_ = 0x00000000;
    std::uint32_t bkColor_ = 0x00FFFFFF;
    std::uint16_t bkMode_ = OPAQUE;
    std::uint16_t textAlign_ = TA_TOP | TA_LEFT;
    double currentX_ = 0, currentY_ = 0;  // logical
};

// Outside the two window modes, one logical unit is one device pixel. Example: a 200 x 100 target
// over a 100 x 100 window gives 2 across and 1 down under MM_ANISOTROPIC. Under MM_ISOTROPIC both
// are 1, each keeping its own sign so that a negative extent still flips its axis.
double Player::scaleX() const {
    if (!mapsWindow()) return 1;
    const double sx = target_.width() / windowExtX_;
    if (mapMode_ == MM_ISOTROPIC) return std::copysign(std::min(std::abs(sx), std::abs(target_.height() / windowExtY_)), sx);
    return sx;
}

double Player::scaleY() const {
    if (!mapsWindow()) return 1;
    const double sy = target_.height() / windowExtY_;
    if (mapMode_ == MM_ISOTROPIC) return std::copysign(std::min(std::abs(sy), std::abs(target_.width() / windowExtX_)), sy);
    return sy;
}

// Corners are reordered after mapping, so a negative scale or a rectangle given right to left
// still yields left below right and top below bottom.
DeviceRect Player::mapRect(double left, double top, double right, double bottom) const {
    const DevicePoint a = map(left, top);
    const DevicePoint b = map(right, bottom);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void Player::store(GdiObject object) {
    // The lowest free slot, as the system assigns them; a full table drops it.
    auto free = std::find_if(objects_.begin(), objects_.end(), [](const auto& slot) { return !slot; });
    if (free != objects_.end()) *free = std::move(object);
}

void Player::select(std::uint16_t index) {
    // An index past the table or an empty slot leaves the current state unchanged.
    if (index >= objects_.size() || !objects_[index]) return;
    const GdiObject& object = *objects_[index];
    if (auto* pen = std::get_if<LogicalPen>(&object)) pen_ = *pen;
    if (auto* brush = std::get_if<Brush>(&object)) brush_ = *brush;
    if (auto* font = std::get_if<LogicalFont>(&object)) font_ = *font;
}

Pen Player::devicePen() const {
    // A width of 0 or less draws one pixel. A positive width scales horizontally and never falls
    // below one pixel: width 3 at scale 0.25 gives 1, not 0.75.
    const double width = pen_.width <= 0 ? 1 : std::max(1.0, std::abs(pen_.width * scaleX()));
    return {static_cast<std::uint16_t>(pen_.style & kPenStyleMask), width, pen_.colorRef};
}

TextStyle Player::textStyle() const {
    TextStyle style;
    // Only the magnitude is scaled, so the sign keeps its meaning: negative for character height,
    // positive for cell height.
    style.font.height = font_.height * std::abs(scaleY());
    style.font.weight = font_.weight;
    style.font.italic = font_.italic;
    style.font.underline = font_.underline;
    style.font.strikeOut = font_.strikeOut;
    style.font.charSet = font_.charSet;
    style.font.faceName = font_.faceName;
    style.colorRef = textColor_;
    style.opaque = bkMode_ == OPAQUE;
    style.backgroundColorRef = bkColor_;
    // The player moves the current position itself, so the canvas never sees TA_UPDATECP.
    style.align = static_cast<std::uint16_t>(textAlign_ & ~TA_UPDATECP);
    return style;
}

// Reads a LOGFONT record body in stored order, keeping only the fields the canvas uses.
Result<LogicalFont> readFont(ByteReader& params) {
    LogicalFont font;
    FG_TRY(font.height, params.i16());
    FG_CHECK(params.skip(6));  // Width, Escapement, Orientation
    FG_TRY(font.weight, params.i16());
    FG_TRY(std::uint8_t italic, params.u8());
    FG_TRY(std::uint8_t underline, params.u8());
    FG_TRY(std::uint8_t strikeOut, params.u8());
    FG_TRY(font.charSet, params.u8());
    FG_CHECK(params.skip(4));  // OutPrecision, ClipPrecision, Quality, PitchAndFamily
    font.italic = italic != 0;
    font.underline = underline != 0;
    font.strikeOut = strikeOut != 0;
    // The face name runs to its NUL or to the end of the record, at most 32 bytes.
    FG_TRY(Bytes face, params.bytes(std::min(params.remaining(), LF_FACESIZE)));
    for (std::byte b : face) {
        if (b == std::byte{0}) break;
        font.faceName.push_back(static_cast<char>(b));
    }
    return font;
}

Status Player::drawText(ByteReader& params, bool extended) {
    std::int16_t x = 0, y = 0, length = 0;
    std::uint16_t options = 0;
    std::optional<DeviceRect> clip;
    Bytes text;
    std::vector<double> advances;
    if (extended) {
        // META_EXTTEXTOUT stores y before x, then the length and options, the rectangle only when
        // an option needs it, then the string padded to an even length.
        FG_TRY(y, params.i16());
        FG_TRY(x, params.i16());
        FG_TRY(length, params.i16());
        FG_TRY(options, params.u16());
        if (length < 0) return params.fail("negative text length");
        if (options & (ETO_OPAQUE | ETO_CLIPPED)) {
            FG_TRY(std::int16_t left, params.i16());
            FG_TRY(std::int16_t top, params.i16());
            FG_TRY(std::int16_t right, params.i16());
            FG_TRY(std::int16_t bottom, params.i16());
            clip = mapRect(left, top, right, bottom);
        }
        FG_TRY(text, params.bytes(static_cast<std::size_t>(length)));
        if (length % 2 != 0 && !params.atEnd()) FG_CHECK(params.skip(1));
        // The spacing array is optional: present when the record holds it.
        if (params.remaining() >= text.size() * 2) {
            for (std::size_t i = 0; i < text.size(); ++i) {
                FG_TRY(std::int16_t dx, params.i16());
                advances.push_back(dx * scaleX());
            }
        }
    } else {
        // META_TEXTOUT stores the length first and the position after the padded string.
        FG_TRY(length, params.i16());
        if (length < 0) return params.fail("negative text length");
        FG_TRY(text, params.bytes(static_cast<std::size_t>(length)));
        if (length % 2 != 0) FG_CHECK(params.skip(1));
        FG_TRY(y, params.i16());
        FG_TRY(x, params.i16());
    }

    // The opaque rectangle is filled in the background colour, without an outline, before the
    // text.
    if (clip && (options & ETO_OPAQUE))
        canvas_.rectangle(*clip, Pen{PS_NULL, 1, 0}, Brush{BS_SOLID, bkColor_, 0});
    const bool updateCp = (textAlign_ & TA_UPDATECP) != 0;
    const DevicePoint reference = updateCp ? map(currentX_, currentY_) : map(x, y);
    const std::u16string decoded = decodeWindowsText(text, font_.charSet);
    const double advance = canvas_.text(reference, decoded, textStyle(), advances,
                                        clip && (options & ETO_CLIPPED) ? &*clip : nullptr);
    // The advance arrives in device pixels and is turned back into logical units: 40 pixels at
    // scale 2 move the position 20 units. A zero scale leaves the position unchanged.
    if (updateCp && scaleX() != 0) currentX_ += advance / scaleX();
    return success();
}

Status Player::drawBitmap(ByteReader& params, std::uint16_t function) {
    FG_TRY(std::uint32_t rop, params.u32());
    // Only META_STRETCHDIB has ColorUsage after the raster operation; both functions then share
    // one field order, each pair stored height or y first.
    if (function == META_STRETCHDIB) FG_CHECK(params.skip(2));  // ColorUsage
    FG_TRY(std::int16_t srcHeight, params.i16());
    FG_TRY(std::int16_t srcWidth, params.i16());
    FG_TRY(std::int16_t ySrc, params.i16());
    FG_TRY(std::int16_t xSrc, params.i16());
    FG_TRY(std::int16_t destHeight, params.i16());
    FG_TRY(std::int16_t destWidth, params.i16());
    FG_TRY(std::int16_t yDest, params.i16());
    FG_TRY(std::int16_t xDest, params.i16());
    FG_TRY(Bytes dib, params.bytes(params.remaining()));
    if (dib.empty()) return success();  // a pattern blit without bitmap: not drawn by our pictures

    FG_TRY(DibLayout layout, readDibLayout(dib, 1));
    // A monochrome bitmap takes the text colour for 0 and the background
    // colour for 1, whatever its colour table says.
    if (layout.header.biBitCount == 1)
        layout.palette = {fromColorRef(textColor_), fromColorRef(bkColor_)};
    FG_TRY(Image image, decodeDibRows(layout, layout.storedHeight));

    SourceArea area{xSrc, ySrc, srcWidth, srcHeight};
    // The DIB stretch of a device-independent bitmap counts a bottom-up
    // bitmap's rows from its bottom.
    if (function == META_STRETCHDIB && layout.bottomUp) area.y = image.height - ySrc - srcHeight;
    // Example: a 32-pixel-wide bitmap with xSrc 20 and width 20 gives right 32, so the width is
    // cut to 12.
    const int right = std::min(area.x + area.width, image.width);
    const int bottom = std::min(area.y + area.height, image.height);
    if (area.x < 0 || area.y < 0 || area.width <= 0 || area.height <= 0 || right <= area.x || bottom <= area.y)
        return success();
    // A source running past the bitmap is cut at its edge.
    area.width = right - area.x;
    area.height = bottom - area.y;
    const DeviceRect destination = mapRect(xDest, yDest, xDest + destWidth, yDest + destHeight);
    canvas_.bitmap(destination, image, area, rop);
    return success();
}

Status Player::drawPolygon(ByteReader& params) {
    // Each point is two 16-bit values, so count points need count × 4 bytes.
    FG_TRY(std::int16_t count, params.i16());
    if (count < 0) return params.fail("negative polygon point count");
    // Divided, not multiplied: the count comes from the file.
    if (static_cast<std::size_t>(count) > params.remaining() / 4) return params.fail("polygon points run past the record");
    std::vector<DevicePoint> corners;
    corners.reserve(static_cast<std::size_t>(count));
    for (std::int16_t i = 0; i < count; ++i) {
        FG_TRY(std::int16_t x, params.i16());
        FG_TRY(std::int16_t y, params.i16());
        corners.push_back(map(x, y));
    }
    // Fewer than three corners enclose nothing; the system draws nothing.
    if (corners.size() >= 3) canvas_.polygon(corners, devicePen(), brush_);
    return success();
}

Result<bool> Player::playRecord(std::uint16_t function, ByteReader& params) {
    switch (function) {
    case META_EOF:
        return false;
    case META_SETMAPMODE: {
        FG_TRY(mapMode_, params.u16());
        break;
    }
    case META_SETWINDOWORG: {
        // Position records store y before x.
        FG_TRY(std::int16_t y, params.i16());
        FG_TRY(std::int16_t x, params.i16());
        windowOrgX_ = x;
        windowOrgY_ = y;
        break;
    }
    case META_SETWINDOWEXT: {
        FG_TRY(std::int16_t height, params.i16());
        FG_TRY(std::int16_t width, params.i16());
        // A zero extent is ignored and the previous one kept, so scaleX and scaleY never divide by
        // zero.
        if (width != 0 && height != 0) {
            windowExtX_ = width;
            windowExtY_ = height;
        }
        break;
    }
    case META_SETTEXTCOLOR: {
        FG_TRY(textColor_, params.u32());
        break;
    }
    case META_SETBKCOLOR: {
        FG_TRY(bkColor_, params.u32());
        break;
    }
    case META_SETBKMODE: {
        FG_TRY(bkMode_, params.u16());
        break;
    }
    case META_SETTEXTALIGN: {
        FG_TRY(textAlign_, params.u16());
        break;
    }
    case META_MOVETO: {
        FG_TRY(std::int16_t y, params.i16());
        FG_TRY(std::int16_t x, params.i16());
        currentX_ = x;
        currentY_ = y;
        break;
    }
    case META_CREATEPENINDIRECT: {
        LogicalPen pen;
        FG_TRY(pen.style, params.u16());
        FG_TRY(pen.width, params.i16());
        FG_CHECK(params.skip(2));  // Width.y
        FG_TRY(pen.colorRef, params.u32());
        // Creation does not select; a META_SELECTOBJECT record must name the slot.
        store(pen);
        break;
    }
    case META_CREATEBRUSHINDIRECT: {
        Brush brush;
        FG_TRY(brush.style, params.u16());
        FG_TRY(brush.colorRef, params.u32());
        FG_TRY(brush.hatch, params.u16());
        store(brush);
        break;
    }
    case META_CREATEFONTINDIRECT: {
        FG_TRY(LogicalFont font, readFont(params));
        store(std::move(font));
        break;
    }
    case META_SELECTOBJECT: {
        FG_TRY(std::uint16_t index, params.u16());
        select(index);
        break;
    }
    case META_DELETEOBJECT: {
        FG_TRY(std::uint16_t index, params.u16());
        // The freed slot is reused by the next created object, since store takes the lowest free
        // slot.
        if (index < objects_.size()) objects_[index].reset();
        break;
    }
    case META_RECTANGLE: {
        FG_TRY(std::int16_t bottom, params.i16());
        FG_TRY(std::int16_t right, params.i16());
        FG_TRY(std::int16_t top, params.i16());
        FG_TRY(std::int16_t left, params.i16());
        canvas_.rectangle(mapRect(left, top, right, bottom), devicePen(), brush_);
        break;
    }
    case META_POLYGON:
        FG_CHECK(drawPolygon(params));
        break;
    case META_TEXTOUT:
        FG_CHECK(drawText(params, false));
        break;
    case META_EXTTEXTOUT:
        FG_CHECK(drawText(params, true));
        break;
    case META_DIBSTRETCHBLT:
    case META_STRETCHDIB:
        FG_CHECK(drawBitmap(params, function));
        break;
    default:
        break;  // META_ESCAPE comments and records our pictures do not use
    }
    // Any record other than META_EOF lets play continue.
    return true;
}

}  // namespace

// The header's HeaderSize field, after its Type.
constexpr std::size_t kHeaderSizeAt = sizeof(std::uint16_t);

// The header holds Type, HeaderSize, Version, a 32-bit Size, NumberOfObjects, a 32-bit MaxRecord
// and NumberOfMembers: 18 bytes in all.
Status play(Bytes metafile, Canvas& canvas, const DeviceRect& target) {
    ByteReader reader(metafile);
    FG_TRY(std::uint16_t type, reader.u16());
    FG_TRY(std::uint16_t headerWords, reader.u16());
    FG_TRY(std::uint16_t version, reader.u16());
    if (type != 1 && type != 2) return Error{"not a metafile", 0};
    if (headerWords != kHeaderWords) return Error{"metafile header is not 9 words", kHeaderSizeAt};
    (void)version;
    FG_CHECK(reader.skip(4));  // Size: the records themselves say where they end
    FG_TRY(std::uint16_t objects, reader.u16());
    FG_CHECK(reader.skip(6));  // MaxRecord, NumberOfMembers

    Player player(canvas, target, objects);
    while (!reader.atEnd()) {
        const std::size_t start = reader.absoluteOffset();
        FG_TRY(std::uint32_t words, reader.u32());
        FG_TRY(std::uint16_t function, reader.u16());
        if (words < kRecordHeaderWords) return Error{"metafile record shorter than its header", start};
        // A record's size counts 16-bit words, header included. Comparing against half the
        // remaining bytes avoids multiplying a size taken from the file. Example: 5 words leave 2
        // parameter words, which is 4 bytes.
        if ((words - kRecordHeaderWords) > reader.remaining() / 2)
            return Error{"metafile record runs past the end", start};
        // Parameters get their own bounded reader, so a record that reads less than its size does
        // not shift the next record's start.
        FG_TRY(ByteReader params, reader.sub(std::size_t{words - kRecordHeaderWords} * 2));
        FG_TRY(bool goOn, player.playRecord(function, params));
        // META_EOF ends playback even when bytes follow it.
        if (!goOn) break;
    }
    return success();
}

}  // namespace fg::formats::wmf
