#pragma once
// Errors as values. Readers report an Error: what went wrong and at which
// byte offset. Writers and tools report a Message: what is wrong with what
// they were asked to make, for the user, with no offset since no bytes are
// involved. Where a writer reads (or a reader writes), the one converts into
// the other through Result.

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace fg::formats {

struct Message;

struct Error {
    std::string what;
    std::size_t offset = 0;

    Error(std::string whatWentWrong, std::size_t at = 0) : what(std::move(whatWentWrong)), offset(at) {}
    // A writer's message met while reading: it has no place in the bytes.
    explicit Error(const Message& message);

    std::string describe() const { return what + " (at byte " + std::to_string(offset) + ")"; }
};

struct Message {
    std::string what;

    Message(std::string text) : what(std::move(text)) {}
    // A reader's error met while writing: its offset is part of the message.
    explicit Message(const Error& error) : what(error.describe()) {}

    const std::string& describe() const { return what; }
};

inline Error::Error(const Message& message) : what(message.what) {}

template <typename T, typename E = Error>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(E error) : state_(std::move(error)) {}
    // The error of the other kind, converted.
    template <typename Other>
        requires(!std::is_same_v<Other, E> && (std::is_same_v<Other, Error> || std::is_same_v<Other, Message>))
    Result(Other error) : state_(E(std::move(error))) {}
    // A result with the other kind of error: its value, or its error converted.
    template <typename Other>
        requires(!std::is_same_v<Other, E> && (std::is_same_v<Other, Error> || std::is_same_v<Other, Message>))
    Result(Result<T, Other> other)
        : state_(other.ok() ? std::variant<T, E>(std::in_place_index<0>, std::move(other).value())
                            : std::variant<T, E>(std::in_place_index<1>, E(other.error()))) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const E& error() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

// A Result without a value: success, or the error.
struct Ok {};
using Status = Result<Ok>;

// What writers and tools return: the value made, or a message for the user.
template <typename T>
using Made = Result<T, Message>;
using Done = Made<Ok>;

// Success, for a Status or a Done alike.
inline Ok success() { return {}; }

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
