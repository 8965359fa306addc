// Keys as the forms see them: the virtual key codes of their key-down handlers, and the keys that
// move the focus between controls rather than reach a form.
#pragma once

class QKeyEvent;
class QWidget;

namespace ui {

class Desktop;

// A virtual key code for a key-down: letters as their upper-case character, the digits of the
// main row as their digit by the key's place on the keyboard (whatever the layout types there,
// as the desktop tells), those of the number pad with codes of their own, the common keys with
// the codes desktop programs know them by, anything else 0xFF.
unsigned short VirtualKey(const QKeyEvent& event, const Desktop& desktop);

// The keys that move the focus between controls, which are no key-downs of the window's own: Tab
// from any control, and the arrows from a button: between the radio buttons of a group, and from
// a push button to the previous or next control.
bool MovesTheFocus(int key, const QWidget* focus);

} // namespace ui
