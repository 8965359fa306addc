// What the window layer tells an X11 window manager beyond what Qt says, and asks of it: task-bar
// entries, the window a locked one stands under, the functions a locked window withdraws, and the
// frame a window will have. On any other platform (offscreen, Wayland) every call does nothing.
#pragma once

#include <QMargins>

class QWidget;

namespace ui::x11 {

// True while the program runs on an X display.
bool Present();

enum class State { SkipTaskbar, Modal };

// Turns a _NET_WM_STATE on or off on a window about to be mapped; Qt keeps the states it finds on
// an unmapped window when it maps it.
void SetStateWhenMapped(QWidget* window, State state, bool on);

// The frame the window manager gives or will give the window, asked of it before the window is
// first mapped; null when no window manager tells it.
QMargins FrameExtents(QWidget* window);

// Sets WM_TRANSIENT_FOR of a mapped window to owner, or removes it when owner is null. Qt removes
// the property of an ordinary window each time it maps it, so it is set after the window is shown.
void SetTransientFor(QWidget* window, const QWidget* owner);

// Withdraws the move and minimise functions from a window (the window manager then neither moves
// nor minimises it) or gives them back.
void AllowMoveAndMinimize(QWidget* window, bool allowed);

} // namespace ui::x11
