#pragma once
// The screen operations in memory, for tests of the handlers and the screen
// flow: every operation is logged, any can be told to fail, and screens are
// built from their real stored descriptions.

#include "screens/common/Platform.h"
#include "screens/common/ScreenRecord.h"

#include <map>
#include <string>
#include <vector>

namespace fg::testing {

class MemoryControl : public screens::Control {
public:
    explicit MemoryControl(screens::ControlRecord stored) : record(std::move(stored)), text(record.caption) {}
    std::string displayName() const override { return record.displayName(); }

    screens::ControlRecord record;
    std::u16string text;  // a text box's text as typed
};

struct MemoryScreen : screens::ScreenPeer {
    screens::ScreenRecord record;
    std::vector<std::shared_ptr<MemoryControl>> controls;
};

class MemoryPlatform : public screens::Platform {
public:
    enum class Operation { Load, Show, SetInvisible, ReadText };

    // The next call of the operation returns this status.
    void failNext(Operation operation, screens::HRESULT status) { failures_[operation] = status; }

    void createGlobalService() override;
    screens::HRESULT load(screens::Screen& screen) override;
    screens::HRESULT showModeless(screens::Screen& screen) override;
    screens::HRESULT setInvisible(screens::Screen& screen) override;
    screens::ControlRef getControl(screens::Screen& screen, std::string_view name) override;
    screens::HRESULT readText(screens::Control& textBox, std::u16string& text) override;
    [[noreturn]] void endProgram() override;
    void reportRunTimeError(const screens::RunTimeError& error) override;

    static MemoryScreen* peerOf(const screens::Screen& screen);
    // What the user typed into a text box of a loaded screen.
    void type(screens::Screen& screen, std::string_view control, std::u16string text);

    std::vector<std::string> log;  // "load Form2", "show Form2", ...
    std::vector<screens::RunTimeError> reports;
    bool ended = false;
    std::string active;  // the screen made the active window last

private:
    screens::HRESULT injected(Operation operation);
    std::map<Operation, screens::HRESULT> failures_;
};

}  // namespace fg::testing
