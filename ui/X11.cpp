// Window-manager hints over xcb, on the connection Qt opened.
#include "ui/X11.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ui::x11 {

namespace {

// The motif hints that window managers read for the functions a window offers.
constexpr std::uint32_t MwmHintsFunctions = 1U << 0;
constexpr std::uint32_t MwmFuncAll = 1U << 0;
constexpr std::uint32_t MwmFuncMove = 1U << 2;
constexpr std::uint32_t MwmFuncMinimize = 1U << 3;
constexpr std::uint32_t MwmHintsDecorations = 1U << 1;
constexpr std::uint32_t MwmDecorAll = 1U << 0;
constexpr std::uint32_t MwmDecorMinimize = 1U << 5;
constexpr std::uint32_t MwmHintsLength = 5;

xcb_connection_t* Connection()
{
    if (!qGuiApp)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    static std::map<std::string, xcb_atom_t> atoms;
    if (const auto found = atoms.find(name); found != atoms.end())
        return found->second;
    xcb_atom_t atom = XCB_ATOM_NONE;
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    atoms.emplace(name, atom);
    return atom;
}

xcb_window_t Id(const QWidget* window) { return static_cast<xcb_window_t>(window->winId()); }

std::vector<std::uint32_t> Read(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                xcb_atom_t type, std::uint32_t longest = 64)
{
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, longest);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

void Write(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
           const std::vector<std::uint32_t>& values)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
    xcb_flush(connection);
}

xcb_window_t Root(xcb_connection_t* connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// True when the running window manager lists the hint among those it supports.
bool Supported(xcb_connection_t* connection, xcb_window_t root, const char* hint)
{
    const std::vector<std::uint32_t> supported =
        Read(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), Atom(connection, hint)) != supported.end();
}

// Asks the window manager to set _NET_FRAME_EXTENTS on a window it has not mapped yet; false
// when it does not take such requests.
bool RequestFrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_window_t root = Root(connection, window);
    if (root == XCB_WINDOW_NONE || !Supported(connection, root, "_NET_REQUEST_FRAME_EXTENTS"))
        return false;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    return true;
}

} // namespace

bool Present() { return Connection() != nullptr; }

void SetStateWhenMapped(QWidget* window, State state, bool on)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    const xcb_atom_t property = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t atom =
        Atom(connection, state == State::SkipTaskbar ? "_NET_WM_STATE_SKIP_TASKBAR" : "_NET_WM_STATE_MODAL");
    std::vector<std::uint32_t> states = Read(connection, Id(window), property, XCB_ATOM_ATOM);
    std::erase(states, atom);
    if (on)
        states.push_back(atom);
    Write(connection, Id(window), property, XCB_ATOM_ATOM, states);
}

QMargins FrameExtents(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return {};
    const xcb_atom_t property = Atom(connection, "_NET_FRAME_EXTENTS");
    const auto read = [&] { return Read(connection, Id(window), property, XCB_ATOM_CARDINAL); };
    std::vector<std::uint32_t> extents = read();
    if (extents.size() != 4 && RequestFrameExtents(connection, Id(window))) {
        // The window manager answers by setting the property, within a few milliseconds; one
        // that does not is waited for a fifth of a second, once.
        for (int waited = 0; waited < 200 && extents.size() != 4; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            extents = read();
        }
    }
    if (extents.size() != 4)
        return {};
    // The window manager counts device pixels; the layer, like Qt, counts scaled ones.
    const qreal ratio = window->devicePixelRatioF();
    const auto side = [ratio](std::uint32_t value) {
        return qRound(static_cast<qreal>(std::min<std::uint32_t>(value, 1000)) / ratio);
    };
    // left, right, top, bottom
    return {side(extents[0]), side(extents[2]), side(extents[1]), side(extents[3])};
}

void SetTransientFor(QWidget* window, const QWidget* owner)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    if (owner) {
        Write(connection, Id(window), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, {Id(owner)});
    } else {
        xcb_delete_property(connection, Id(window), XCB_ATOM_WM_TRANSIENT_FOR);
        xcb_flush(connection);
    }
}

void AllowMoveAndMinimize(QWidget* window, bool allowed)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    const xcb_atom_t property = Atom(connection, "_MOTIF_WM_HINTS");
    std::vector<std::uint32_t> hints = Read(connection, Id(window), property, property);
    hints.resize(MwmHintsLength, 0);
    if (!(hints[0] & MwmHintsFunctions)) {
        hints[0] |= MwmHintsFunctions;
        hints[1] = MwmFuncAll;
    }
    constexpr std::uint32_t both = MwmFuncMove | MwmFuncMinimize;
    // With "all" set, the functions listed are the ones withdrawn.
    const bool listsWithdrawn = hints[1] & MwmFuncAll;
    if (allowed == listsWithdrawn)
        hints[1] &= ~both;
    else
        hints[1] |= both;
    // Some window managers keep the minimise function for a window that keeps its button: the
    // button goes with the function. A window without the minimise button never gets it.
    if ((hints[0] & MwmHintsDecorations) && !(hints[2] & MwmDecorAll)) {
        if (!allowed)
            hints[2] &= ~MwmDecorMinimize;
        else if (window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
            hints[2] |= MwmDecorMinimize;
    }
    Write(connection, Id(window), property, property, hints);
}

} // namespace ui::x11
