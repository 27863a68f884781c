// One QGuiApplication for the whole test program (fonts and pixmaps need it).
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

class GuiEnvironment : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "picture_test";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QGuiApplication* app_ = nullptr;
};

const auto* const registered = testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
