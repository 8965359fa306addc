// The window layer's bridge to screen readers: what each control is (its role), which controls
// they pass over, labels that can be pressed, and menus whose items carry a check mark.
#pragma once

#include <QAccessible>

class QMenu;
class QWidget;

namespace ui {

// Gives the widget the role a screen reader announces it by, in place of Qt's default.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
// Leaves the widget out of what a screen reader reads.
void HideFromScreenReaders(QWidget* widget);
// Tells a screen reader again which item of the open MENU is chosen. Moving from one menu of a
// menu bar to the next, Qt tells the new item before the focus comes back from the old menu, and
// the screen reader speaks the window behind instead.
void RetellActiveItem(QMenu* menu);
// Installs the accessibility factory that honours the two above, pressable labels, and menus with
// their items, a checkable one told as a check box. Needs the application object; installed once for the process.
void InstallAccessibleFactory();

} // namespace ui
