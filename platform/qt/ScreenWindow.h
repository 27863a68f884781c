#pragma once
// The window of a loaded screen: its client area painted in the background
// colour with the background picture, the surface controls (labels, images,
// shapes) drawn on it and the controls with a window of their own above
// them, all created from the screen's record in stored order.

#include "platform/qt/ControlItem.h"
#include "platform/qt/HostedObject.h"
#include "screens/common/Screen.h"
#include "screens/common/ScreenRecord.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace fg::platform::qt {

class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(const ControlItem&)> click;  // a command button was pressed
        std::function<void()> closedByWindowSystem;
        // The user asked an embedded object for a verb (0: the primary one).
        std::function<void(const ControlItem&, const HostedObject&, int verb)> objectVerb;
        // The user asked for the menu of an embedded object's verbs.
        std::function<void(const ControlItem&, const HostedObject&, QPoint globalPosition)> objectVerbMenu;
        // The window has painted itself.
        std::function<void()> painted;
    };

    ScreenWindow(screens::ScreenRecord record, Callbacks callbacks);

    const screens::ScreenRecord& record() const { return record_; }
    const std::vector<std::shared_ptr<ControlItem>>& controls() const { return controls_; }
    std::shared_ptr<ControlItem> control(std::string_view name, std::optional<std::int16_t> member) const;

    // Why the screen could not be built (an embedded object that cannot be
    // restored), or nothing when it was.
    const std::optional<std::string>& failure() const { return failure_; }

    // The client size in pixels that the description stores.
    QSize clientSize() const;
    // Gives the focus to the control with the lowest tab index that takes it.
    void focusFirstControl();
    // Repaints with the current colour scheme.
    void refreshColours();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    QWidget* createWidget(ControlItem& item);
    std::optional<HostedObject> restoreObject(const screens::ControlRecord& record);
    void orderWindowedControls();
    const screens::Font& fontOf(const screens::ControlRecord& control) const;

    screens::ScreenRecord record_;
    Callbacks callbacks_;
    std::vector<std::shared_ptr<ControlItem>> controls_;
    std::vector<QWidget*> tabOrder_;
    std::optional<std::string> failure_;
};

// What the platform keeps for a loaded screen.
class QtScreenPeer : public screens::ScreenPeer {
public:
    explicit QtScreenPeer(std::unique_ptr<ScreenWindow> window) : window_(std::move(window)) {}
    ScreenWindow& window() const { return *window_; }

private:
    std::unique_ptr<ScreenWindow> window_;
};

}  // namespace fg::platform::qt
