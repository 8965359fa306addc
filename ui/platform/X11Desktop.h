// The desktop of an X11 session: what the program tells the window manager beyond what Qt says
// (the one task-bar entry, the window a locked one stands under, the functions a locked window
// withdraws) and what it asks of it (the frame a window will have, before it is first shown).
// The frame is asked for as each window is made and heard of when the window manager sets it; one
// that takes no such requests tells the frame only once it has mapped the window, too late for
// that window (the layer never moves a shown window) but in time for the others, which have the
// same frame. How and when a window is mapped is this desktop's own affair (Show). Where the
// window manager ignores the withdrawn functions of a locked window, the desktop undoes what it
// did: a move is put back, a minimised or rolled-up window shown again, an activation handed on
// to the window over it.
#pragma once

#include "ui/Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <map>
#include <set>

class QWidget;

namespace ui {

class X11Desktop : public Desktop, private QAbstractNativeEventFilter {
public:
    X11Desktop();
    ~X11Desktop() override;

    void Prepare(QWidget& window) override;
    void Show(QWidget& window, const Standing& standing) override;
    void StandAlone(QWidget& window) override;
    void Lock(QWidget& window) override;
    void Unlock(QWidget& window) override;
    std::optional<QMargins> Frame(QWidget& window) override;
    bool ProgramDrawsTitleBars() override;
    std::optional<int> MainRowDigit(unsigned nativeScanCode) const override;

private:
    // Watches the events that tell of a prepared window's frame: the window manager setting
    // _NET_FRAME_EXTENTS, reparenting the window into its frame, mapping and moving it; and those
    // that tell of a locked window moved or activated.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void AnnouncePending();
    // Puts a locked window the window manager has moved back where it stood when locked.
    void KeepInPlace(std::uint32_t id);
    // The window that stands over a locked one and takes its activations, while it is shown.
    QWidget* StandsOver(std::uint32_t id) const;
    // Hands an activation of a locked window (if it is one) on to the window that stands over it.
    void HandOn(std::uint32_t id, std::uint32_t time);
    // Restores a locked window the window manager has minimised or rolled up.
    void KeepShown(std::uint32_t id);
    void LearnWherePut(QWidget& window);
    QMargins FrameAround(QWidget& window) const;

    std::uint32_t frameExtentsAtom_ = 0;
    std::uint32_t activeWindowAtom_ = 0;
    std::uint32_t stateAtom_ = 0;
    std::uint32_t protocolsAtom_ = 0;
    std::uint32_t takeFocusAtom_ = 0;
    // The program's windows by their X id.
    std::map<std::uint32_t, QPointer<QWidget>> windows_;
    // Windows whose frame news waits for Qt to have handled the event that brought it.
    std::set<std::uint32_t> pending_;
    // The frame last learnt of any of the program's windows. All of them have the same
    // decoration, so a window whose own frame is not known yet takes this one.
    std::optional<QMargins> lastKnownFrame_;
    // The windows just shown, and where their client area was asked to stand, in device pixels,
    // until they stand in their frame.
    std::map<std::uint32_t, QPoint> shownAt_;
    // The window manager puts a window's frame, not its client area, where the window asks to
    // stand (i3): a window is then shown that much further up and left.
    bool framesAtAskedPlace_ = false;
    // The locked windows, and where each stood on the screen when it was locked. Window managers
    // that do not read the functions a window withdraws while it is mapped (kwin_x11, fluxbox,
    // i3) still move it; it is put back at once.
    std::map<std::uint32_t, QPoint> locked_;
    // For each locked window, the window that stands over it, modal: the one that takes the
    // activations the locked window is offered, which some window managers hand it (a click on
    // its title bar, a drag with the move modifier) whatever it asks.
    std::map<std::uint32_t, QPointer<QWidget>> over_;
    // Queued announcements and checks are dropped with it, should the desktop go first.
    QObject announcer_;
};

} // namespace ui
