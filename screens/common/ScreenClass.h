#pragma once
// What the program knows of a screen before it has an instance: its name,
// its stored description and the click handlers bound to its controls.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fg::screens {

class Screen;
class Program;

// A click handler receives the program, its screen (held for the duration of
// the call) and, for a member of a control array, the member index.
using ClickHandler = std::function<void(Program&, std::shared_ptr<Screen>, std::optional<std::int16_t>)>;

struct ClickBinding {
    std::string control;  // the control or control array, by name
    ClickHandler handler;
};

struct ScreenClass {
    std::string name;
    std::span<const std::byte> description;
    std::vector<ClickBinding> clicks;

    const ClickHandler* clickHandler(std::string_view control) const {
        for (const ClickBinding& binding : clicks)
            if (binding.control == control) return &binding.handler;
        return nullptr;
    }
};

}  // namespace fg::screens
