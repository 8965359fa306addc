// Where a window opened from another window stands.
#pragma once

#include "ui/Forms.h"

// Puts a still hidden window 20 pixels right of and 20 pixels below the reference window's
// top-left corner. Nothing keeps it on the screen.
inline void OffsetPlacement(ui::Form& window, const ui::Form& reference)
{
    window.SetTop(reference.Top() + 20);
    window.SetLeft(reference.Left() + 20);
}
