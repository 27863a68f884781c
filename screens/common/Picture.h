#pragma once
// A picture field: not set (the platform's default applies), none (set to no
// picture), or a picture file kept whole, as a view into the description.

#include <cstddef>
#include <span>

namespace fg::screens {

struct PictureField {
    enum class State { NotSet, None, Picture };
    State state = State::NotSet;
    std::span<const std::byte> file;  // the picture file's bytes when state is Picture

    static PictureField none() { return {State::None, {}}; }
    static PictureField picture(std::span<const std::byte> bytes) { return {State::Picture, bytes}; }
    bool hasPicture() const { return state == State::Picture; }
};

}  // namespace fg::screens
