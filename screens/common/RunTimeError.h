#pragma once
// A failing status of a screen operation becomes a run-time error that
// carries the status, the object on which the operation was called, the
// interface by which it was called and the operation. Handlers do not catch
// it: their temporaries are released as it passes, and the event dispatch
// reports it and ends the program.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace fg::screens {

using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

constexpr bool failed(HRESULT status) { return status < 0; }

class RunTimeError : public std::runtime_error {
public:
    RunTimeError(HRESULT status, std::string object, std::string interface, std::string operation);

    HRESULT status() const { return status_; }
    const std::string& object() const { return object_; }
    const std::string& interfaceName() const { return interface_; }
    const std::string& operation() const { return operation_; }

    // The error's number as the report shows it: the status's low word for a
    // status of the automation facility, else the status itself.
    std::int32_t number() const;
    // The report's text: the number and a description naming the failed
    // operation and the object's interface.
    std::string report() const;

private:
    HRESULT status_;
    std::string object_, interface_, operation_;
};

// Raises a run-time error when status is a failure.
void check(HRESULT status, const std::string& object, const char* interface, const char* operation);

// Thrown by the platform's end-the-program operation: nothing after it in a
// handler runs. The event dispatch catches it.
struct ProgramEnded {};

}  // namespace fg::screens
