/*
 * Converts a control's twips bounds to pixels once, at construction, and keeps them beside its own
 * copy of the record.
 */
#include "platform/qt/ControlItem.h"

namespace fg::platform::qt {

QRect toPixels(const screens::TwipsRect& bounds) {
    return QRect(screens::twipsToPixels(bounds.left), screens::twipsToPixels(bounds.top),
                 screens::twipsToPixels(bounds.width), screens::twipsToPixels(bounds.height));
}

ControlItem::ControlItem(const screens::ControlRecord& record) : record_(record), bounds_(toPixels(record.bounds)) {}

}  // namespace fg::platform::qt
