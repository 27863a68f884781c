#pragma once
// While the program waits for the user on its first screen, each screen it
// has not loaded yet is built and painted once off the display, one per turn
// of the event loop. Its first load then finds the font engines, glyphs and
// pictures that its paint needs ready, and it comes on view as fast as a
// screen painted before. Nothing is kept but those caches: no screen is
// loaded, no window shown.

#include "screens/common/ScreenClass.h"

#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace fg::platform::qt {

class ScreenPreparation {
public:
    // waiting: the screens not loaded yet, asked again at every turn.
    explicit ScreenPreparation(std::function<std::vector<const screens::ScreenClass*>()> waiting);

    // Starts at the next turn of the event loop; once started, it does nothing.
    void start();
    // The screens painted so far, in their order.
    const std::vector<std::string>& prepared() const { return prepared_; }

private:
    void prepareNext();

    std::function<std::vector<const screens::ScreenClass*>()> waiting_;
    QTimer turn_;
    bool started_ = false;
    std::vector<std::string> prepared_;
};

}  // namespace fg::platform::qt
