// The windows of the three screens as the window system sees them: title
// bar, icon and what its minimise command does.

#include "tests/render/ScreenFixture.h"

#include <QApplication>

using namespace fg::testing;

namespace {

using ScreenWindows = ScreenFixture;

// No screen has the control box: every title bar shows the caption alone,
// with no button and no icon, the start screen's own icon included.
TEST_F(ScreenWindows, NoneAsksForAnIconOrATitleBarButton) {
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        SCOPED_TRACE(name);
        auto& window = show(name);
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
        const QImage icon = window.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(icon.isNull());
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) ASSERT_EQ(qAlpha(icon.pixel(x, y)), 0) << x << "," << y;
    }
}

// The greeting and wrong-code screens store the minimise switch off: a
// minimise by the window system is undone. The start screen leaves it on.
TEST_F(ScreenWindows, MinimiseIsUndoneWhereTheMinimiseSwitchIsOff) {
    for (auto [name, minimisable] : {std::pair{"Form1", true}, {"Form2", false}, {"Form3", false}}) {
        SCOPED_TRACE(name);
        auto& window = show(name);
        window.setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        EXPECT_EQ(bool(window.windowState() & Qt::WindowMinimized), minimisable);
        EXPECT_TRUE(window.isVisible());
    }
}

}  // namespace
