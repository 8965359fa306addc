// The window layer's bridge to screen readers: what each control is (its role), which controls
// they pass over, labels that can be pressed, and menu items that carry a check mark.
#pragma once

#include <QAccessible>

class QWidget;

namespace ui {

// Gives the widget the role a screen reader announces it by, in place of Qt's default.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
// Leaves the widget out of what a screen reader reads.
void HideFromScreenReaders(QWidget* widget);
// Installs the accessibility factory that honours the two above, pressable labels and checkable
// menu items. Needs the application object; installed once for the process.
void InstallAccessibleFactory();

} // namespace ui
