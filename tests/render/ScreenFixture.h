#pragma once
// Builds the program's screens offscreen with the Qt platform and grabs them
// as images, for tests of what the screens show.

#include "app/StartScreen.h"
#include "platform/qt/Palette.h"
#include "platform/qt/QtPlatform.h"
#include "screens/greeting/GreetingScreen.h"
#include "screens/wrong_code/WrongCodeScreen.h"

#include <QImage>
#include <gtest/gtest.h>

namespace fg::testing {

class ScreenFixture : public ::testing::Test {
protected:
    // No outside program is ever started from a render test: the servers are
    // looked for in a folder that does not exist.
    static platform::qt::ObjectServers::Settings noServers() {
        platform::qt::ObjectServers::Settings settings;
        settings.searchPath = "/nonexistent-frostgleam-test";
        return settings;
    }

    ScreenFixture()
        : platform(noServers()),
          program(platform, {&app::startScreen(), &greeting::greetingScreen(), &wrong_code::wrongCodeScreen()}) {
        platform.attach(program);
        program.ensureGlobalService();
    }
    ~ScreenFixture() override { platform::qt::setColourScheme(screens::ColourScheme::Classic); }

    // The screen loaded and shown; its window.
    platform::qt::ScreenWindow& show(const char* name) {
        screens::ScreenRef screen = program.obtainScreen(name);
        EXPECT_EQ(platform.showModeless(*screen), screens::S_OK);
        return *platform::qt::QtPlatform::windowOf(*screen);
    }

    static QImage grab(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    platform::qt::QtPlatform platform;
    screens::Program program;
};

inline QRgb rgb(int red, int green, int blue) { return qRgb(red, green, blue); }

// Whether any pixel of the rectangle has the colour.
inline bool contains(const QImage& image, const QRect& area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour) return true;
    return false;
}

}  // namespace fg::testing
