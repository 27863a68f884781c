/*
 * Restores an embedded object from a control's stored bytes and measures and plays its cached
 * picture. restore reads the wrapper the control kind calls for, requires it to end the bytes,
 * then hands the inner document to the OLE restorer; naturalSize and paintCachedPicture both read
 * the cached picture that restore kept.
 */
#include "platform/qt/HostedObject.h"

#include "formats/ole/InsertableObjectState.h"
#include "formats/ole/ObjectDataHeader.h"
#include "platform/qt/picture/Picture.h"

#include <cmath>

namespace fg::platform::qt {

using namespace formats;

namespace {
constexpr double kHimetricPerInch = 2540.0;
constexpr double kPixelsPerInch = 96.0;

// Himetric is hundredths of a millimetre, 2540 to the inch: 2540 gives 96 pixels, and 1000 gives
// 37.8, rounded to 38.
int himetricToPixels(std::uint32_t himetric) {
    return static_cast<int>(std::lround(himetric * kPixelsPerInch / kHimetricPerInch));
}
}  // namespace

Result<HostedObject> HostedObject::restore(screens::ControlKind kind, Bytes objectData) {
    ByteReader reader(objectData);
    Bytes document;
    if (kind == screens::ControlKind::OleContainer) {
        FG_TRY(ole::ContainerObjectData data, ole::readContainerObjectData(reader));
        document = data.compoundFile;
    } else {
        FG_TRY(ole::InsertableObjectState state, ole::readInsertableObjectState(reader));
        document = state.document;
    }
    // Trailing bytes fail the whole restore rather than being ignored.
    if (!reader.atEnd()) return reader.fail("bytes after the stored object");
    FG_TRY(ole::EmbeddedObject object, ole::restoreEmbeddedObject(document));
    return HostedObject(std::move(object));
}

QSize HostedObject::naturalSize() const {
    const auto& picture = object_.cachedPicture();
    // No cached picture gives the default, invalid QSize.
    if (!picture) return {};
    return QSize(himetricToPixels(picture->width), himetricToPixels(picture->height));
}

void HostedObject::paintCachedPicture(QPainter& painter, const QRect& target) const {
    const auto& picture = object_.cachedPicture();
    // Only a standard metafile picture is played; any other cached format draws nothing.
    if (!picture || picture->clipboardFormat.kind != ole::ClipboardFormat::Kind::Standard ||
        picture->clipboardFormat.standard != ole::CF_METAFILEPICT)
        return;
    platform::qt::drawMetafile(painter, target, picture->data);
}

}  // namespace fg::platform::qt
