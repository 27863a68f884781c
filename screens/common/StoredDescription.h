#pragma once
// The stored description of a screen, linked into the program by the build
// as the symbols NAME and NAME_size.

#include <cstddef>
#include <cstdint>
#include <span>

#define FG_STORED_DESCRIPTION(symbol)                                      \
    extern "C" const std::byte symbol[];                                   \
    extern "C" const std::uint64_t symbol##_size;                          \
    namespace {                                                            \
    std::span<const std::byte> storedDescription() {                       \
        return {symbol, static_cast<std::size_t>(symbol##_size)};          \
    }                                                                      \
    }
