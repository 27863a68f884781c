// Enter on a presentation box: one press, one activation, however long the
// key is held.

#include "platform/qt/OleContainerWidget.h"
#include "tests/render/ScreenFixture.h"

#include <QApplication>
#include <QKeyEvent>

#include <vector>

namespace fg::testing {
namespace {

class ObjectHostKeysTest : public ScreenFixture {};

// One key event to send: its type, whether Qt marks it as an auto-repeat, and a time in
// milliseconds from the start of its row.
struct Key {
    QEvent::Type type;
    bool autoRepeat;
    quint64 timestamp;
};

TEST_F(ObjectHostKeysTest, AHeldEnterActivatesOnce) {
    constexpr auto press = QEvent::KeyPress;
    constexpr auto release = QEvent::KeyRelease;
    struct Case {
        const char* label;
        std::vector<Key> keys;
        int activations;
    };
    // The third row gives a held key as release and press pairs with equal times (600, 640), and
    // it must still activate only once. The fourth row has a real release at 180 and a new press
    // at 400, so it counts twice.
    const Case cases[] = {
        {"one press", {{press, false, 100}, {release, false, 180}}, 1},
        {"repeats marked as such", {{press, false, 100}, {press, true, 600}, {press, true, 640}}, 1},
        // What the window system sends while the program is busy.
        {"repeats as a release and a press of one moment",
         {{press, false, 100}, {release, false, 600}, {press, false, 600}, {release, false, 640}, {press, false, 640}},
         1},
        {"pressed again", {{press, false, 100}, {release, false, 180}, {press, false, 400}}, 2},
    };
    auto* box = show("Form2").findChild<platform::qt::OleContainerWidget*>("OLE4(10)");
    ASSERT_NE(box, nullptr);
    int activations = 0;
    // Each verbRequested emission counts as one activation. Enter must ask for verb 0.
    QObject::connect(box, &platform::qt::OleContainerWidget::verbRequested, box, [&](int verb) {
        EXPECT_EQ(verb, 0);
        ++activations;
    });
    quint64 start = 0;
    for (const Case& row : cases) {
        activations = 0;
        // The rows lie 10000 ms apart, so a row's first press is never read as a repeat of the
        // previous row's last event.
        start += 10'000;  // each row at its own time
        for (const Key& key : row.keys) {
            QKeyEvent event(key.type, Qt::Key_Return, Qt::NoModifier, QString(), key.autoRepeat);
            event.setTimestamp(start + key.timestamp);
            QApplication::sendEvent(box, &event);
        }
        EXPECT_EQ(activations, row.activations) << row.label;
    }
}

}  // namespace
}  // namespace fg::testing
