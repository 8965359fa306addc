// The accessible interfaces Qt is given for the layer's controls and menu items.
#include "ui/AccessibleControls.h"

#include "ui/ControlWidgets.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace ui {

namespace {

// The window layer's own word on a widget, for a screen reader: its role, or that it is left out.
constexpr char RoleProperty[] = "uiAccessibleRole";
constexpr char HiddenProperty[] = "uiAccessibleHidden";

// Qt's view of a plain widget, with the role the window layer gave it; a label keeps its text as
// its name; a hidden control says it is not showing, so a screen reader passes over it; a label
// that can be pressed from the keyboard can be pressed by a screen reader too.
class AccessibleControl : public QAccessibleWidget {
public:
    explicit AccessibleControl(QWidget* widget) : QAccessibleWidget(widget) {}

    // Read at every question: the interface may be made, by an event of the widget's own
    // construction, before the window layer has given the widget its role.
    QAccessible::Role role() const override
    {
        const QVariant role = widget()->property(RoleProperty);
        if (role.isValid())
            return static_cast<QAccessible::Role>(role.toInt());
        return qobject_cast<const QLabel*>(widget()) ? QAccessible::StaticText : QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && value.isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                value = label->text();
        }
        return value;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->property(HiddenProperty).toBool()) {
            s.invisible = true;
            s.focusable = false;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (PressableLabel())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            if (LabelWidget* label = PressableLabel())
                label->Press();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    LabelWidget* PressableLabel() const
    {
        auto* label = dynamic_cast<LabelWidget*>(widget());
        return label && label->Pressable() ? label : nullptr;
    }
};

// A menu's item, as Qt tells it but for two things: an item that carries a check mark is told as a
// check box, so that a screen reader says that it can be checked and whether it is (Qt tells every
// item as a plain item, and never tells the mark); and its menu finds it among its children whatever
// its role (AccessibleMenu).
class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    bool isValid() const override { return !menu_.isNull() && !action_.isNull(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override
    {
        if (action_->isSeparator())
            return QAccessible::Separator;
        return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return WithoutAccessKeys(action_->text());
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }

    QRect rect() const override
    {
        if (!menu_ || !menu_->isVisible())
            return {};
        const QRect local = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.disabled = !action_->isEnabled();
        s.focusable = !action_->isSeparator();
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        if (menu_->activeAction() == action_.data()) {
            s.focused = true;
            s.selected = true;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        if (action_->isSeparator())
            return {};
        return {action_->isCheckable() ? toggleAction() : pressAction()};
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if ((name == toggleAction() || name == pressAction()) && action_->isEnabled())
            action_->trigger();
    }

private:
    static QString WithoutAccessKeys(QString text) { return text.remove(QLatin1Char('&')); }

    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// A menu, as Qt tells it, but finding each of its items by the item's action: Qt's own finds only
// plain items and separators, so a screen reader takes a check box in it for an object that is gone
// and says nothing of it.
class AccessibleMenu : public QAccessibleWidget {
public:
    explicit AccessibleMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return static_cast<int>(Menu()->actions().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> actions = Menu()->actions();
        return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }

    // A menu of the menu bar stands under its title there, as Qt's does.
    QAccessibleInterface* parent() const override
    {
        QAction* title = Menu()->menuAction();
        for (QObject* owner : title->associatedObjects()) {
            auto* bar = qobject_cast<QMenuBar*>(owner);
            if (!bar)
                continue;
            QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
            const qsizetype index = bar->actions().indexOf(title);
            if (barInterface && index >= 0 && index < barInterface->childCount())
                return barInterface->child(static_cast<int>(index));
        }
        return QAccessibleWidget::parent();
    }

private:
    QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
};

QAccessibleInterface* AccessibleFactory(const QString&, QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object)) {
        // A menu's title in the menu bar keeps Qt's own item.
        if (action->menu())
            return nullptr;
        for (QObject* owner : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(owner))
                return new AccessibleMenuItem(menu, action);
        }
        return nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* menu = qobject_cast<QMenu*>(widget))
        return new AccessibleMenu(menu);
    if (dynamic_cast<LabelWidget*>(widget) || dynamic_cast<PanelWidget*>(widget) ||
        widget->property(RoleProperty).isValid())
        return new AccessibleControl(widget);
    return nullptr;
}

} // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void HideFromScreenReaders(QWidget* widget) { widget->setProperty(HiddenProperty, true); }

void RetellActiveItem(QMenu* menu)
{
    QAction* active = menu->activeAction();
    if (!active || !menu->isVisible())
        return;
    QAccessibleEvent focus(menu, QAccessible::Focus);
    focus.setChild(static_cast<int>(menu->actions().indexOf(active)));
    QAccessible::updateAccessibility(&focus);
}

void InstallAccessibleFactory()
{
    // Installed once for the process; later factories are asked first, so Qt's own come after it.
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace ui
