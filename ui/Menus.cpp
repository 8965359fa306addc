// Menus and their items over Qt's menus and actions.
#include "ui/Menus.h"

#include "ui/Text.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace ui {

std::string MenuItem::Caption() const { return FromQString(action_->text()); }
bool MenuItem::Checked() const { return action_->isChecked(); }
void MenuItem::SetChecked(bool checked) { action_->setChecked(checked); }
bool MenuItem::Enabled() const { return action_->isEnabled(); }

void MenuItem::SetOnClick(Handler handler)
{
    QObject::connect(action_, &QAction::triggered, action_, [handler = std::move(handler)] { handler(); });
}

void MenuItem::Click()
{
    if (action_->isEnabled())
        action_->trigger();
}

QAction* Menu::AddAction(std::string_view caption, bool checkable)
{
    QAction* action = menu_->addAction(ToQString(caption));
    action->setCheckable(checkable);
    if (checkable) {
        // Qt turns a checkable item's mark on its own before the triggered signal; turn it back
        // first, so that the handler, connected later, finds the mark as it was and decides it.
        QObject::connect(action, &QAction::triggered, action,
                         [action] { action->setChecked(!action->isChecked()); });
    }
    if (popupOf_) {
        // A pop-up menu is out of sight until it opens: its window carries the items too, so
        // that their shortcuts act there.
        popupOf_->addAction(action);
        action->setShortcutContext(Qt::WindowShortcut);
    } else {
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    return action;
}

MenuItem Menu::AddItem(std::string_view caption, std::string_view shortcut, bool checkable)
{
    QAction* action = AddAction(caption, checkable);
    if (!shortcut.empty())
        action->setShortcut(QKeySequence(QString::fromStdString(std::string(shortcut))));
    return MenuItem(action);
}

MenuItem Menu::AddItem(std::string_view caption, StandardKey shortcut)
{
    QAction* action = AddAction(caption, false);
    switch (shortcut) {
    case StandardKey::Copy: action->setShortcuts(QKeySequence::Copy); break;
    }
    return MenuItem(action);
}

} // namespace ui
