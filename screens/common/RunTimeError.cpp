/*
 * Turns failing statuses into run-time errors. The message and the report show the status as eight
 * hex digits, and the report's number keeps only the low word of a control-facility status.
 */
#include "screens/common/RunTimeError.h"

#include <cstdio>

namespace fg::screens {

namespace {
std::string hex(HRESULT status) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(status));
    return text;
}
}  // namespace

RunTimeError::RunTimeError(HRESULT status, std::string object, std::string interface, std::string operation)
    : std::runtime_error("run-time error " + hex(status)),
      status_(status), object_(std::move(object)), interface_(std::move(interface)), operation_(std::move(operation)) {}

std::int32_t RunTimeError::number() const {
    constexpr unsigned kFacilityControl = 0x000A;  // errors raised by automation objects carry their number
    auto code = static_cast<unsigned>(status_);
    // Bits 16 to 28 hold the facility: for 0x800A01E2 they give 0x000A, so the number is the low
    // word 0x01E2, which is 482.
    if ((code >> 16 & 0x1FFF) == kFacilityControl) return static_cast<std::int32_t>(code & 0xFFFF);
    return status_;
}

std::string RunTimeError::report() const {
    return "Run-time error " + std::to_string(number()) + " (" + hex(status_) + "):\n\nThe operation '" + operation_ +
           "' of the " + interface_ + " '" + object_ + "' failed.";
}

void check(HRESULT status, const std::string& object, const char* interface, const char* operation) {
    // Only negative statuses throw, so zero and positive success codes pass.
    if (failed(status)) throw RunTimeError(status, object, interface, operation);
}

}  // namespace fg::screens
