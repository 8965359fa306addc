// The faces that several windows share; a face used by one window alone stays with it.
#pragma once

#include "ui/Controls.h"

namespace Fonts {

// The windows' own font: the test, results, instructions and "Different Ways" windows write in
// it wherever a control has no face of its own.
inline const ui::Font Window{"MS Sans Serif", 11, false};
// Buttons, statements and descriptions.
inline const ui::Font Verdana11{"Verdana", 11, false};
// A window's heading above its black rule.
inline const ui::Font Heading{"Verdana", 16, true};

} // namespace Fonts
