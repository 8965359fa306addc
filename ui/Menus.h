// Menus of the window layer: a form's menu bar menus and its pop-up menu, and their items.
#pragma once

#include "ui/Controls.h"

#include <string>
#include <string_view>

class QAction;
class QMenu;
class QWidget;

namespace ui {

class MenuItem {
public:
    MenuItem() = default;
    // Made by its menu.
    explicit MenuItem(QAction* action) : action_(action) {}

    std::string Caption() const;
    bool Checked() const;
    void SetChecked(bool checked);
    bool Enabled() const;
    void SetOnClick(Handler handler);
    // Runs the handler as a user's choice does, only while the item is enabled.
    void Click();

    QAction* Action() const { return action_; }

private:
    QAction* action_ = nullptr;
};

// A shortcut whose keys the platform decides, named for what it does.
enum class StandardKey { Copy };

class Menu {
public:
    // Made by a form: popupOf is the window of a pop-up menu, null for a menu of the menu bar.
    Menu(QMenu* menu, QWidget* popupOf) : menu_(menu), popupOf_(popupOf) {}

    // A checkable item shows a check mark that only SetChecked turns; the item never turns it
    // on its own. The shortcut, written like "Ctrl+R", acts from every window of the program
    // while the main window is enabled; the shortcut of a pop-up menu's item acts only in the
    // menu's own window, while that window is active.
    MenuItem AddItem(std::string_view caption, std::string_view shortcut = {}, bool checkable = false);
    MenuItem AddItem(std::string_view caption, StandardKey shortcut);

    QMenu* Widget() const { return menu_; }

private:
    QAction* AddAction(std::string_view caption, bool checkable);
    QMenu* menu_ = nullptr;
    QWidget* popupOf_ = nullptr;
};

} // namespace ui
