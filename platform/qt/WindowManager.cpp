/*
 * Talks to the X11 window manager over the XCB connection that Qt exposes. It sets Motif hints so
 * a window gets a title bar and border but no buttons. It also asks for the frame the window
 * manager will add, waiting a bounded time for the answer. Both functions do nothing, or return
 * empty margins, when the application is not on X11.
 */
#include "platform/qt/WindowManager.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace fg::platform::qt {
namespace {

// The Motif window manager hints, as the _MOTIF_WM_HINTS property holds them.
struct MotifWmHints {
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    std::int32_t inputMode = 0;
    std::uint32_t status = 0;
};
// Five 32-bit fields, which the property write sends as sizeof(hints) / 4 = 5 items of format 32.
static_assert(sizeof(MotifWmHints) == 20);

constexpr std::uint32_t MWM_HINTS_FUNCTIONS = 1u << 0;
constexpr std::uint32_t MWM_HINTS_DECORATIONS = 1u << 1;
constexpr std::uint32_t MWM_FUNC_RESIZE = 1u << 1;
constexpr std::uint32_t MWM_FUNC_MOVE = 1u << 2;
constexpr std::uint32_t MWM_DECOR_BORDER = 1u << 1;
constexpr std::uint32_t MWM_DECOR_RESIZEH = 1u << 2;
constexpr std::uint32_t MWM_DECOR_TITLE = 1u << 3;

// How long a window manager that offers frame extents is given to answer.
constexpr auto kFrameAnswerWait = std::chrono::milliseconds(500);
constexpr auto kFramePollInterval = std::chrono::milliseconds(5);
constexpr std::uint32_t kWidestFrameSide = 1024;

// XCB replies are allocated with malloc, so they must be released with free.
struct FreeDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* x11Connection() {
    // qGuiApp is null before the application exists, and the native interface is null on any
    // platform but X11.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    // A failed request gives a null reply, which becomes XCB_ATOM_NONE.
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type, std::uint32_t longs) {
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, longs), nullptr));
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether the running window manager lists the atom in _NET_SUPPORTED; false
// when none runs.
bool supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted) {
    auto supported = property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    if (!supported || supported->format != 32 || supported->type != XCB_ATOM_ATOM) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // The value length is in bytes, four per atom, and at most 1024 atoms are read.
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == wanted) return true;
    return false;
}

}  // namespace

void askForTitleAndBorderOnly(QWidget& window, bool sizable) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    // The toolkit leaves the decorations unsaid for a title bar without
    // buttons, which a window manager reads as all of them: say them here.
    MotifWmHints hints;
    hints.flags = MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS;
    // A fixed-size window may only be moved. A sizable one may also be resized and gets the resize
    // handles.
    hints.functions = MWM_FUNC_MOVE | (sizable ? MWM_FUNC_RESIZE : 0);
    hints.decorations = MWM_DECOR_TITLE | MWM_DECOR_BORDER | (sizable ? MWM_DECOR_RESIZEH : 0);
    const xcb_atom_t name = atom(connection, "_MOTIF_WM_HINTS");
    // winId creates the native window if it does not exist yet, so the hints are in place before
    // the window is shown.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), name, name, 32,
                        sizeof(hints) / 4, &hints);
    xcb_flush(connection);
}

QMargins expectedFrame(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Without a root window, or if the window manager does not list the request, no answer would
    // come, so the wait is skipped.
    if (root == XCB_WINDOW_NONE || !supports(connection, root, request)) return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // The request goes to the root window with the substructure masks, where the window manager
    // listens.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The window manager answers by setting _NET_FRAME_EXTENTS on the window.
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerWait;
    while (std::chrono::steady_clock::now() < deadline) {
        auto answer = property(connection, id, extents, XCB_ATOM_CARDINAL, 4);
        // Only exactly four 32-bit cardinals (16 bytes) count as an answer. Anything else keeps
        // the polling going.
        if (answer && answer->format == 32 && xcb_get_property_value_length(answer.get()) == 16) {
            std::array<std::uint32_t, 4> sides{};  // left, right, top, bottom
            std::memcpy(sides.data(), xcb_get_property_value(answer.get()), sizeof(sides));
            for (std::uint32_t side : sides)
                if (side > kWidestFrameSide) return {};  // not a frame any screen could show
            // The property holds left, right, top, bottom, while QMargins takes left, top, right,
            // bottom. So extents 2, 2, 24, 2 give QMargins(2, 24, 2, 2).
            return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                            static_cast<int>(sides[3]));
        }
        // The poll blocks the calling thread and its event loop for up to kFrameAnswerWait,
        // checking again every 5 ms.
        std::this_thread::sleep_for(kFramePollInterval);
    }
    // No answer in time gives empty margins, the same result as when no window manager runs.
    return {};
}

}  // namespace fg::platform::qt
