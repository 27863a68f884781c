#pragma once
// Errors as values at the byte boundary: what went wrong, and at which offset.

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace fg::formats {

struct Error {
    std::string what;
    std::size_t offset = 0;

    std::string describe() const { return what + " (at byte " + std::to_string(offset) + ")"; }
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

// A Result without a value: success, or the error.
struct Ok {};
using Status = Result<Ok>;

inline Status success() { return Ok{}; }

}  // namespace fg::formats

// FG_TRY(var, expr): evaluates expr (a Result); on error returns that error
// from the calling function, else binds the value to a new variable var.
#define FG_TRY_CONCAT2(a, b) a##b
#define FG_TRY_CONCAT(a, b) FG_TRY_CONCAT2(a, b)
#define FG_TRY(var, expr)                                          \
    auto FG_TRY_CONCAT(fg_try_, __LINE__) = (expr);                \
    if (!FG_TRY_CONCAT(fg_try_, __LINE__).ok())                     \
        return FG_TRY_CONCAT(fg_try_, __LINE__).error();            \
    var = std::move(FG_TRY_CONCAT(fg_try_, __LINE__)).value()

// FG_CHECK(expr): evaluates expr (a Status or Result); on error returns it.
#define FG_CHECK(expr)                                             \
    do {                                                           \
        auto fg_check_result = (expr);                             \
        if (!fg_check_result.ok()) return fg_check_result.error(); \
    } while (false)
