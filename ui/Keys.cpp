// Virtual key codes from Qt's key events.
#include "ui/Keys.h"

#include "ui/Desktop.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace ui {

namespace {
// Qt's codes for the letters and the main-row digits are their ASCII characters, so they pass
// through unchanged; number-pad digits get 0x60 plus their digit (keypad 7 gives 0x67), and F1 to
// F24 count up from 0x70 (F5 gives 0x74).
unsigned short CodeOf(int key, bool numberPad)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<unsigned short>(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<unsigned short>(numberPad ? 0x60 + (key - Qt::Key_0) : key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<unsigned short>(0x70 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab and still gives the Tab code; the shift shows up in ShiftState.
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Meta: return 0x5B;
    // Any key not listed, such as punctuation, gives 0xFF.
    default: return 0xFF;
    }
}
} // namespace

unsigned short VirtualKey(const QKeyEvent& event, const Desktop& desktop)
{
    const bool numberPad = event.modifiers().testFlag(Qt::KeypadModifier);
    int key = event.key();
    // Off the number pad, the desktop's digit for the scan code replaces the typed key, so a
    // layout that types a symbol on the 7 key still gives 0x37.
    if (!numberPad) {
        if (const std::optional<int> digit = desktop.MainRowDigit(event.nativeScanCode()))
            key = Qt::Key_0 + *digit;
    }
    return CodeOf(key, numberPad);
}

bool MovesTheFocus(int key, const QWidget* focus)
{
    // Tab and Backtab move the focus wherever it is.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return true;
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Arrows count only from a button; with no focused widget the cast yields null and the arrow
    // reaches the form.
    return arrow && qobject_cast<const QAbstractButton*>(focus) != nullptr;
}

} // namespace ui
