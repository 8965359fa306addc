// The X11 desktop over xcb, on the connection Qt opened.
#include "ui/platform/X11Desktop.h"

#include "ui/platform/XkbKeys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {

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

xcb_window_t Id(const QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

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

// Asks the window manager to set _NET_FRAME_EXTENTS on a window it has not mapped yet. Its answer
// comes as a change of the property, which the desktop watches for.
void RequestFrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_window_t root = Root(connection, window);
    if (root == XCB_WINDOW_NONE || !Supported(connection, root, "_NET_REQUEST_FRAME_EXTENTS"))
        return;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

// The frame the window manager has set on the window, in the layer's scaled pixels; null when it
// has set none.
QMargins FrameExtents(xcb_connection_t* connection, const QWidget& window)
{
    const std::vector<std::uint32_t> extents =
        Read(connection, Id(window), Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return {};
    // The window manager counts device pixels; the layer, like Qt, counts scaled ones.
    const qreal ratio = window.devicePixelRatioF();
    const auto side = [ratio](std::uint32_t value) {
        return qRound(static_cast<qreal>(std::min<std::uint32_t>(value, 1000)) / ratio);
    };
    // left, right, top, bottom
    return {side(extents[0]), side(extents[2]), side(extents[1]), side(extents[3])};
}

// Where the window's client area stands on the screen, in device pixels; nothing once it is gone.
std::optional<QPoint> ScreenPlace(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_window_t root = Root(connection, window);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0),
                                        nullptr),
        &std::free);
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

// A client message about WINDOW to the window manager, sent to the root window: TYPE names the request
// (_NET_WM_STATE, _NET_ACTIVE_WINDOW, ...), DATA its up to five arguments.
void SendToWindowManager(xcb_connection_t* connection, xcb_window_t window, const char* type,
                         const std::vector<std::uint32_t>& data)
{
    const xcb_window_t root = Root(connection, window);
    if (root == XCB_WINDOW_NONE)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, type);
    std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 5), message.data.data32);
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

enum class State { SkipTaskbar, Modal };

// Turns a _NET_WM_STATE on or off on a window about to be mapped; Qt keeps the states it finds on
// an unmapped window when it maps it.
void SetStateWhenMapped(xcb_connection_t* connection, const QWidget& window, State state, bool on)
{
    const xcb_atom_t property = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t atom =
        Atom(connection, state == State::SkipTaskbar ? "_NET_WM_STATE_SKIP_TASKBAR" : "_NET_WM_STATE_MODAL");
    std::vector<std::uint32_t> states = Read(connection, Id(window), property, XCB_ATOM_ATOM);
    std::erase(states, atom);
    if (on)
        states.push_back(atom);
    Write(connection, Id(window), property, XCB_ATOM_ATOM, states);
}

// Withdraws the move and minimise functions from a window (the window manager then neither moves
// nor minimises it) or gives them back.
void AllowMoveAndMinimize(xcb_connection_t* connection, const QWidget& window, bool allowed)
{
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
        else if (window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
            hints[2] |= MwmDecorMinimize;
    }
    Write(connection, Id(window), property, property, hints);
}

} // namespace

X11Desktop::X11Desktop()
{
    xcb_connection_t* connection = Connection();
    frameExtentsAtom_ = Atom(connection, "_NET_FRAME_EXTENTS");
    activeWindowAtom_ = Atom(connection, "_NET_ACTIVE_WINDOW");
    stateAtom_ = Atom(connection, "_NET_WM_STATE");
    protocolsAtom_ = Atom(connection, "WM_PROTOCOLS");
    takeFocusAtom_ = Atom(connection, "WM_TAKE_FOCUS");
    // The window manager tells which window is active on the root window: the desktop hears of it
    // besides whatever Qt listens for there.
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem;
         xcb_screen_next(&screen)) {
        const xcb_window_t root = screen.data->root;
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr),
            &std::free);
        const std::uint32_t mask =
            (attributes ? attributes->your_event_mask : 0U) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    }
    xcb_flush(connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Desktop::~X11Desktop()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Asked now, the frame is known before the window is first shown: the window manager answers
// while the program builds its windows, and the window is mapped where it stays.
void X11Desktop::Prepare(QWidget& window)
{
    xcb_connection_t* connection = Connection();
    windows_[Id(window)] = &window;
    if (FrameExtents(connection, window).isNull())
        RequestFrameExtents(connection, Id(window));
}

void X11Desktop::Show(QWidget& window, const Standing& standing)
{
    xcb_connection_t* connection = Connection();
    // The main window is the program's one task-bar entry.
    SetStateWhenMapped(connection, window, State::SkipTaskbar, !standing.TaskBarEntry);
    SetStateWhenMapped(connection, window, State::Modal, standing.Modal);
    const qreal ratio = window.devicePixelRatioF();
    if (framesAtAskedPlace_ && lastKnownFrame_) {
        // The window manager will put the frame where the client area is asked to stand.
        window.setGeometry(window.geometry().translated(-lastKnownFrame_->left(), -lastKnownFrame_->top()));
    } else if (!framesAtAskedPlace_) {
        const QPoint asked = window.geometry().topLeft();
        shownAt_[Id(window)] = QPoint(qRound(asked.x() * ratio), qRound(asked.y() * ratio));
    }
    window.show();
    // Qt removes WM_TRANSIENT_FOR from an ordinary window each time it maps it, so it is set once
    // the window is shown.
    if (standing.Over)
        Write(connection, Id(window), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, {Id(*standing.Over)});
    if (standing.Over && standing.Modal)
        over_[Id(*standing.Over)] = &window;
}

void X11Desktop::StandAlone(QWidget& window)
{
    std::erase_if(over_, [&window](const auto& entry) { return entry.second == &window; });
    if (!window.isVisible())
        return;
    xcb_connection_t* connection = Connection();
    xcb_delete_property(connection, Id(window), XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(connection);
}

void X11Desktop::Lock(QWidget& window)
{
    xcb_connection_t* connection = Connection();
    AllowMoveAndMinimize(connection, window, false);
    if (const std::optional<QPoint> place = ScreenPlace(connection, Id(window)))
        locked_[Id(window)] = *place;
}

void X11Desktop::Unlock(QWidget& window)
{
    locked_.erase(Id(window));
    over_.erase(Id(window));
    AllowMoveAndMinimize(Connection(), window, true);
}

std::optional<QMargins> X11Desktop::Frame(QWidget& window)
{
    // The window manager's own word, as soon as it has set it; what Qt reckons from the windows
    // around a window before then is the frame of the moment, which may still be a stand-in.
    QMargins frame = FrameExtents(Connection(), window);
    if (frame.isNull())
        frame = FrameAround(window);
    if (!frame.isNull())
        lastKnownFrame_ = frame;
    return lastKnownFrame_;
}

// Under a window manager that never sets _NET_FRAME_EXTENTS (i3), the frame Qt finds around the
// window once it is mapped. One that sets it is waited for: until then the frame window around a
// window may still be a stand-in (kwin_x11 first frames a window in one of 1 by 1 pixels).
QMargins X11Desktop::FrameAround(QWidget& window) const
{
    if (!window.isVisible() || !window.windowHandle())
        return {};
    xcb_connection_t* connection = Connection();
    const xcb_window_t root = Root(connection, Id(window));
    if (root == XCB_WINDOW_NONE || Supported(connection, root, "_NET_FRAME_EXTENTS"))
        return {};
    return window.windowHandle()->frameMargins();
}

bool X11Desktop::ProgramDrawsTitleBars() { return false; }

std::optional<int> X11Desktop::MainRowDigit(unsigned nativeScanCode) const
{
    return xkb::MainRowDigit(nativeScanCode);
}

bool X11Desktop::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t window = XCB_WINDOW_NONE;
    switch (event->response_type & 0x7F) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->atom == frameExtentsAtom_)
            window = notify->window;
        if (notify->atom == activeWindowAtom_ && !locked_.empty()) {
            const std::uint32_t root = notify->window;
            const std::uint32_t time = notify->time;
            QMetaObject::invokeMethod(
                &announcer_,
                [this, root, time] {
                    const std::vector<std::uint32_t> active =
                        Read(Connection(), root, activeWindowAtom_, XCB_ATOM_WINDOW);
                    if (!active.empty())
                        HandOn(active.front(), time);
                },
                Qt::QueuedConnection);
        }
        if (notify->atom == stateAtom_ && locked_.contains(notify->window)) {
            const std::uint32_t id = notify->window;
            QMetaObject::invokeMethod(
                &announcer_, [this, id] { KeepShown(id); }, Qt::QueuedConnection);
        }
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        // A window manager that gives a window the focus offers it first to a window that takes
        // it itself; a locked window hands it on instead, and Qt never sees the offer.
        const auto* offer = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (offer->format == 32 && offer->type == protocolsAtom_ && offer->data.data32[0] == takeFocusAtom_ &&
            locked_.contains(offer->window) && StandsOver(offer->window)) {
            const std::uint32_t id = offer->window;
            const std::uint32_t time = offer->data.data32[1];
            QMetaObject::invokeMethod(
                &announcer_, [this, id, time] { HandOn(id, time); }, Qt::QueuedConnection);
            return true;
        }
        break;
    }
    case XCB_REPARENT_NOTIFY:
        window = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
        break;
    case XCB_CONFIGURE_NOTIFY:
        window = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
        if (locked_.contains(window))
            QMetaObject::invokeMethod(
                &announcer_, [this, window] { KeepInPlace(window); }, Qt::QueuedConnection);
        break;
    case XCB_MAP_NOTIFY: window = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window; break;
    default: break;
    }
    // Told once Qt has handled the event too, so that what Qt says of the window is up to date.
    if (window != XCB_WINDOW_NONE && windows_.contains(window) && pending_.insert(window).second &&
        pending_.size() == 1)
        QMetaObject::invokeMethod(
            &announcer_, [this] { AnnouncePending(); }, Qt::QueuedConnection);
    return false;
}

void X11Desktop::KeepInPlace(std::uint32_t id)
{
    const auto found = locked_.find(id);
    if (found == locked_.end())
        return;
    xcb_connection_t* connection = Connection();
    const std::optional<QPoint> place = ScreenPlace(connection, id);
    if (!place || *place == found->second)
        return;
    // A move the user is still making with the mouse or the keys ends here, where the window
    // manager can end one; the window goes back either way. Its gravity is static: the request
    // names where its client area stands.
    constexpr std::uint32_t cancel = 11;
    constexpr std::uint32_t fromApplication = 1;
    SendToWindowManager(connection, id, "_NET_WM_MOVERESIZE", {0, 0, cancel, 0, fromApplication});
    const std::uint32_t where[] = {static_cast<std::uint32_t>(found->second.x()),
                                   static_cast<std::uint32_t>(found->second.y())};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, where);
    xcb_flush(connection);
}

QWidget* X11Desktop::StandsOver(std::uint32_t id) const
{
    const auto over = over_.find(id);
    if (over == over_.end() || !over->second || !over->second->isVisible())
        return nullptr;
    return over->second;
}

void X11Desktop::HandOn(std::uint32_t id, std::uint32_t time)
{
    QWidget* over = locked_.contains(id) ? StandsOver(id) : nullptr;
    if (!over)
        return;
    // The activation came from the user (a click, a key, a task bar); it is handed on as the
    // user's, which a window manager grants even where it keeps programs from taking the focus.
    constexpr std::uint32_t fromUser = 2;
    xcb_connection_t* connection = Connection();
    SendToWindowManager(connection, Id(*over), "_NET_ACTIVE_WINDOW", {fromUser, time, id});
    xcb_flush(connection);
}

void X11Desktop::KeepShown(std::uint32_t id)
{
    if (!locked_.contains(id))
        return;
    xcb_connection_t* connection = Connection();
    const std::vector<std::uint32_t> states = Read(connection, id, stateAtom_, XCB_ATOM_ATOM);
    const auto has = [&states, connection](const char* state) {
        return std::find(states.begin(), states.end(), Atom(connection, state)) != states.end();
    };
    // Rolled up into its title bar (fluxbox does so at a double click on it): rolled down again.
    if (has("_NET_WM_STATE_SHADED")) {
        constexpr std::uint32_t remove = 0;
        constexpr std::uint32_t fromApplication = 1;
        SendToWindowManager(connection, id, "_NET_WM_STATE",
                            {remove, Atom(connection, "_NET_WM_STATE_SHADED"), 0, fromApplication});
    }
    // Minimised: a window that maps itself again is restored.
    if (has("_NET_WM_STATE_HIDDEN"))
        xcb_map_window(connection, id);
    xcb_flush(connection);
}

void X11Desktop::AnnouncePending()
{
    const std::set<std::uint32_t> windows = std::exchange(pending_, {});
    for (const std::uint32_t id : windows) {
        const auto found = windows_.find(id);
        if (found != windows_.end() && found->second) {
            LearnWherePut(*found->second);
            AnnounceFrame(*found->second);
        }
    }
}

// Once a window is in its frame, the frame known, where it stands tells how the window manager
// reads the place a window asks for: as its client area's (the window's gravity is static) or, as
// i3 reads it, as its frame's.
void X11Desktop::LearnWherePut(QWidget& window)
{
    const auto asked = shownAt_.find(Id(window));
    if (asked == shownAt_.end())
        return;
    xcb_connection_t* connection = Connection();
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, Id(window)), nullptr), &std::free);
    QMargins frame = FrameExtents(connection, window);
    if (frame.isNull())
        frame = FrameAround(window);
    const std::optional<QPoint> place = ScreenPlace(connection, Id(window));
    if (!tree || tree->parent == tree->root || frame.isNull() || !place)
        return;
    // The program's windows all have the same frame: the next to be placed takes this one.
    lastKnownFrame_ = frame;
    const qreal ratio = window.devicePixelRatioF();
    const QPoint shift(qRound(frame.left() * ratio), qRound(frame.top() * ratio));
    if (*place - asked->second == shift && !shift.isNull())
        framesAtAskedPlace_ = true;
    shownAt_.erase(asked);
}

} // namespace ui
