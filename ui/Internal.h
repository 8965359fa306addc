// What the window layer's own files share and the windows never see.
#pragma once

#include <QAccessible>

class QStyle;
class QWidget;

namespace ui::detail {

// Gives the widget the role a screen reader announces it by, in place of Qt's default.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
// Installs the accessibility factory that honours SetAccessibleRole, hidden controls and
// pressable labels. Needs the application object.
void InstallAccessibleFactory();
// The program's style: Fusion, with focus marks that can be seen and a menu bar that shows
// where the keyboard is.
QStyle* CreateStyle();

} // namespace ui::detail
