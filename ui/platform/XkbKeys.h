// Keys by their place on the keyboard as X11 and Wayland number them: both hand Qt the XKB key
// code as a key event's native scan code.
#pragma once

#include <optional>

namespace ui::xkb {

// The main row's digit keys 1 to 9 and 0 have the XKB key codes 10 to 19, whatever they type in
// the layout (é, è, à on a French keyboard).
inline std::optional<int> MainRowDigit(unsigned keyCode)
{
    if (keyCode < 10 || keyCode > 19)
        return std::nullopt;
    return static_cast<int>((keyCode - 9) % 10);
}

} // namespace ui::xkb
