// One QCoreApplication for the whole test program: children are reaped and
// signals delivered through its event loop.
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class CoreEnvironment : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "servers_test";
        static char* argv[] = {name, nullptr};
        app_ = new QCoreApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QCoreApplication* app_ = nullptr;
};

const auto* const registered = testing::AddGlobalTestEnvironment(new CoreEnvironment);

}  // namespace
