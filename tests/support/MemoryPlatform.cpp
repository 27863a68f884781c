/*
 * Stands in for the screen platform. Each operation first appends a line to `log`, then takes any
 * failure queued by failNext, and only then acts on the Screen, so a failed call still shows in
 * the log. Loading builds a MemoryScreen peer from the screen class's stored description, with one
 * MemoryControl per control record. Showing and hiding load the screen on demand and set its
 * state.
 */
#include "tests/support/MemoryPlatform.h"

#include "screens/common/DescriptionReader.h"

namespace fg::testing {

using namespace screens;

// Failures are one-shot: the queued status is removed when used, so only the next call of that
// operation fails.
HRESULT MemoryPlatform::injected(Operation operation) {
    auto found = failures_.find(operation);
    if (found == failures_.end()) return S_OK;
    HRESULT status = found->second;
    failures_.erase(found);
    return status;
}

MemoryScreen* MemoryPlatform::peerOf(const Screen& screen) { return dynamic_cast<MemoryScreen*>(screen.peer()); }

void MemoryPlatform::createGlobalService() { log.push_back("create global service"); }

HRESULT MemoryPlatform::load(Screen& screen) {
    log.push_back("load " + screen.name());
    if (HRESULT status = injected(Operation::Load); failed(status)) return status;
    // A loaded screen keeps its peer and controls, so typed text and edits to them survive
    // repeated loads.
    if (screen.loaded()) return S_OK;
    auto record = readDescription(screen.screenClass().description);
    // A description that the reader rejects becomes E_FAIL.
    if (!record.ok()) return E_FAIL;
    auto peer = std::make_unique<MemoryScreen>();
    peer->record = std::move(record).value();
    for (const ControlRecord& control : peer->record.controls)
        peer->controls.push_back(std::make_shared<MemoryControl>(control));
    screen.setPeer(std::move(peer));
    screen.setState(ScreenState::Hidden);
    return S_OK;
}

HRESULT MemoryPlatform::showModeless(Screen& screen) {
    log.push_back("show " + screen.name());
    if (HRESULT status = injected(Operation::Show); failed(status)) return status;
    if (!screen.loaded()) {
        if (HRESULT status = load(screen); failed(status)) return status;
    }
    screen.setPlaced();
    screen.setState(ScreenState::Visible);
    // Only a successful show makes the screen the active one.
    active = screen.name();
    return S_OK;
}

HRESULT MemoryPlatform::setInvisible(Screen& screen) {
    log.push_back("set invisible " + screen.name());
    if (HRESULT status = injected(Operation::SetInvisible); failed(status)) return status;
    if (!screen.loaded()) {
        if (HRESULT status = load(screen); failed(status)) return status;
    }
    screen.setState(ScreenState::Hidden);
    return S_OK;
}

ControlRef MemoryPlatform::getControl(Screen& screen, std::string_view name) {
    log.push_back("get control " + std::string(name));
    MemoryScreen* peer = peerOf(screen);
    // A screen that was never loaded has no peer and so no controls.
    if (!peer) return nullptr;
    for (const auto& control : peer->controls)
        if (control->displayName() == name) return control;
    return nullptr;
}

HRESULT MemoryPlatform::readText(Control& textBox, std::u16string& text) {
    log.push_back("read text " + textBox.displayName());
    if (HRESULT status = injected(Operation::ReadText); failed(status)) return status;
    // Throws std::bad_cast for a control not made by this platform.
    auto& control = dynamic_cast<MemoryControl&>(textBox);
    if (control.record.kind != ControlKind::TextBox) return E_INVALIDARG;
    text = control.text;
    return S_OK;
}

void MemoryPlatform::endProgram() {
    log.push_back("end program");
    ended = true;
    // Throwing leaves the caller at once, so nothing after endProgram in the same handler runs.
    throw ProgramEnded{};
}

void MemoryPlatform::reportRunTimeError(const RunTimeError& error) {
    log.push_back("report " + error.operation());
    reports.push_back(error);
}

void MemoryPlatform::type(Screen& screen, std::string_view control, std::u16string text) {
    // The screen must be loaded, since its peer is used without a check. Every control with that
    // display name gets the text.
    for (const auto& item : peerOf(screen)->controls)
        if (item->displayName() == control) item->text = std::move(text);
}

}  // namespace fg::testing
