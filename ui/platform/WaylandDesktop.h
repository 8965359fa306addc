// The desktop of a Wayland session: the compositor places every window, keeps a window shown over
// another above it from what Qt tells it, and may leave the title bars to the program. Showing,
// locking and the frame are Qt's alone, as on a desktop that adds nothing: a Wayland client has no
// say over its window's moves and minimising, and the program's own title bar, where it draws one,
// takes no input while its window is disabled. What differs is who draws the title bars and where
// the digit keys stand.
#pragma once

#include "ui/platform/NullDesktop.h"

#include <optional>

namespace ui {

class WaylandDesktop : public NullDesktop {
public:
    bool ProgramDrawsTitleBars() override;
    std::optional<int> MainRowDigit(unsigned nativeScanCode) const override;

private:
    std::optional<bool> ownTitleBars_;
};

} // namespace ui
