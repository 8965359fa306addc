// The accessible interfaces Qt is given for the layer's controls and menu items.
#include "ui/AccessibleControls.h"

#include "ui/ControlWidgets.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QMenu>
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

// A menu item that carries a check mark, told as a check box: a screen reader says that it can be
// checked and whether it is. Qt tells every menu item as a plain item.
class AccessibleCheckItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleCheckItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    bool isValid() const override { return !menu_.isNull() && !action_.isNull(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    void setText(QAccessible::Text, const QString&) override {}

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
        s.checkable = true;
        s.checked = action_->isChecked();
        s.disabled = !action_->isEnabled();
        s.focusable = true;
        s.invisible = !menu_->isVisible();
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

    QStringList actionNames() const override { return {toggleAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (name == toggleAction() || name == pressAction())
            action_->trigger();
    }

private:
    static QString WithoutAccessKeys(QString text) { return text.remove(QLatin1Char('&')); }

    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

QAccessibleInterface* AccessibleFactory(const QString&, QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (!action->isCheckable())
            return nullptr;
        for (QObject* owner : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(owner))
                return new AccessibleCheckItem(menu, action);
        }
        return nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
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
