#include "platform/qt/ScreenPreparation.h"

#include "platform/qt/ScreenWindow.h"
#include "screens/common/DescriptionReader.h"

#include <QImage>

#include <algorithm>

namespace fg::platform::qt {

namespace {

// The window built from the description as a load builds it, and painted
// with its controls into an image of the window's own pixel format.
void paintOffDisplay(const screens::ScreenClass& screenClass) {
    auto record = screens::readDescription(screenClass.description);
    if (!record.ok()) return;  // the load reports the damaged description
    record->name = screenClass.name;
    ScreenWindow window(std::move(record).value(), {});
    QImage image(window.clientSize(), QImage::Format_RGB32);
    window.render(&image);
}

}  // namespace

ScreenPreparation::ScreenPreparation(std::function<std::vector<const screens::ScreenClass*>()> waiting)
    : waiting_(std::move(waiting)) {
    turn_.setSingleShot(true);
    turn_.setInterval(0);
    QObject::connect(&turn_, &QTimer::timeout, [this] { prepareNext(); });
}

void ScreenPreparation::start() {
    if (started_) return;
    started_ = true;
    turn_.start();
}

void ScreenPreparation::prepareNext() {
    for (const screens::ScreenClass* screenClass : waiting_()) {
        if (std::find(prepared_.begin(), prepared_.end(), screenClass->name) != prepared_.end()) continue;
        paintOffDisplay(*screenClass);
        prepared_.push_back(screenClass->name);
        turn_.start();  // the next one at the next turn: the user's input is handled in between
        return;
    }
}

}  // namespace fg::platform::qt
