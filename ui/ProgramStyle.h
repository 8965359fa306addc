// The program's look: Qt's Fusion style, with focus marks that can be seen and a menu bar that
// shows where the keyboard is.
#pragma once

class QStyle;

namespace ui {

// A new style for the application to own.
QStyle* CreateProgramStyle();

} // namespace ui
