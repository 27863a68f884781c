#pragma once
// What the tests read from the source tree (FG_SOURCE_DIR, set by ctest;
// else the working folder), and the loading of it once per test run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace fg::testing {

// The path of `relative` (no leading slash) in the source tree.
inline std::string sourcePath(std::string_view relative) {
    const char* root = std::getenv("FG_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + std::string(relative);
}

// The loaded value, or an empty one with the loader's error reported as a
// failure of the test that asked first.
template <class Loaded>
auto loadedOrFailure(Loaded&& loaded) -> std::remove_cvref_t<decltype(*loaded)> {
    if (!loaded.ok()) {
        ADD_FAILURE() << loaded.error().describe();
        return {};
    }
    return std::move(loaded).value();
}

}  // namespace fg::testing
