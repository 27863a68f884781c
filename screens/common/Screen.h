#pragma once
// A program-wide screen instance: created (unloaded) on first use of its
// name, then loaded, shown and hidden through the platform, and destroyed
// when the program ends.

#include "screens/common/ScreenClass.h"

#include <memory>

namespace fg::screens {

enum class ScreenState { Created, Hidden, Visible, Destroyed };

// What the platform keeps for a loaded screen: its window and controls.
class ScreenPeer {
public:
    virtual ~ScreenPeer() = default;
};

class Screen {
public:
    explicit Screen(const ScreenClass& screenClass) : class_(screenClass) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const ScreenClass& screenClass() const { return class_; }
    const std::string& name() const { return class_.name; }

    ScreenState state() const { return state_; }
    bool loaded() const { return state_ == ScreenState::Hidden || state_ == ScreenState::Visible; }
    void setState(ScreenState state) { state_ = state; }

    // Whether the start-up position has placed the window yet (done at the first show).
    bool placed() const { return placed_; }
    void setPlaced() { placed_ = true; }

    ScreenPeer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<ScreenPeer> peer) { peer_ = std::move(peer); }
    std::unique_ptr<ScreenPeer> takePeer() { return std::move(peer_); }

private:
    const ScreenClass& class_;
    ScreenState state_ = ScreenState::Created;
    bool placed_ = false;
    std::unique_ptr<ScreenPeer> peer_;
};

// Counted reference to a screen instance; the program-wide variable holds one.
using ScreenRef = std::shared_ptr<Screen>;

}  // namespace fg::screens
