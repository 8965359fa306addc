// The desktop of an X11 session: what the program tells the window manager beyond what Qt says
// (the one task-bar entry, the window a locked one stands under, the functions a locked window
// withdraws) and what it asks of it (the frame a window will have, before it is first shown).
// The frame is asked for as each window is made and heard of when the window manager sets it; one
// that takes no such requests tells the frame only once it has mapped the window, which the layer
// then places again. How and when a window is mapped is this desktop's own affair (Show).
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
    // _NET_FRAME_EXTENTS, reparenting the window into its frame, mapping and moving it.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void AnnouncePending();

    std::uint32_t frameExtentsAtom_ = 0;
    // The program's windows by their X id.
    std::map<std::uint32_t, QPointer<QWidget>> windows_;
    // Windows whose frame news waits for Qt to have handled the event that brought it.
    std::set<std::uint32_t> pending_;
    // The frame last learnt of any of the program's windows. All of them have the same
    // decoration, so a window whose own frame is not known yet takes this one.
    std::optional<QMargins> lastKnownFrame_;
    // Queued announcements are dropped with it, should the desktop go first.
    QObject announcer_;
};

} // namespace ui
