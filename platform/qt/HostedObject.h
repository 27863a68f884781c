#pragma once
// An embedded object restored from a control's stored object data: an OLE
// container's (24-byte header and compound file) or an insertable object's
// (state tag, length and compound document). It keeps views into the stored
// description, which lives as long as the program; nothing is copied.

#include "formats/ole/EmbeddedObject.h"
#include "screens/common/ControlRecord.h"

#include <QPainter>
#include <QRect>
#include <QSize>

namespace fg::platform::qt {

class HostedObject {
public:
    static formats::Result<HostedObject> restore(screens::ControlKind kind, formats::Bytes objectData);

    const formats::ole::EmbeddedObject& object() const { return object_; }

    // The cached picture's natural size in pixels at 96 dots per inch.
    QSize naturalSize() const;
    // Plays the cached picture into the target rectangle (its logical window
    // mapped onto it); nothing when the object has no cached picture.
    void paintCachedPicture(QPainter& painter, const QRect& target) const;

private:
    explicit HostedObject(formats::ole::EmbeddedObject object) : object_(std::move(object)) {}
    formats::ole::EmbeddedObject object_;
};

}  // namespace fg::platform::qt
