// Ways a test drives the windows as a user would: clicks, drags, wheel notches, keys and
// title-bar closes as the window system delivers them, menus opened with the mouse. For every
// suite of the window layer and of the windows.
#pragma once

#include "ui/Forms.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

// One notch of a mouse wheel, in Qt's angle units.
constexpr int WheelNotch = 120;

// A point of a widget in its window's coordinates, where the window system reports it.
inline QPoint InWindow(const QWidget* widget, QPoint pos) { return widget->mapTo(widget->window(), pos); }

// Mouse events through the window system, at a point of a widget: Qt finds the widget under it,
// as it does for the user's.
inline void Click(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(widget->window()->windowHandle(), button, {}, InWindow(widget, pos));
}
inline void Click(QWidget* widget) { Click(widget, widget->rect().center()); }
inline void Click(const ui::Control& control) { Click(control.Widget()); }
inline void RightClick(QWidget* widget, QPoint pos) { Click(widget, pos, Qt::RightButton); }
inline void Press(QWidget* widget, QPoint pos)
{
    QTest::mousePress(widget->window()->windowHandle(), Qt::LeftButton, {}, InWindow(widget, pos));
}
inline void Move(QWidget* widget, QPoint pos)
{
    QTest::mouseMove(widget->window()->windowHandle(), InWindow(widget, pos));
}
inline void Release(QWidget* widget, QPoint pos)
{
    QTest::mouseRelease(widget->window()->windowHandle(), Qt::LeftButton, {}, InWindow(widget, pos));
}

// Turns the wheel by DELTA (WheelNotch a notch, up positive) with the pointer at a point of a
// widget.
inline void WheelAt(QWidget* widget, QPoint pos, int delta)
{
    QWidget* window = widget->window();
    const QPoint local = InWindow(widget, pos);
    // Qt 6.4 queues wheel events from the window system; the flush delivers this one at once.
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), local, window->mapToGlobal(local),
                                             QPoint(), QPoint(0, delta));
    QWindowSystemInterface::flushWindowSystemEvents();
}
inline void Wheel(QWidget* over, int delta) { WheelAt(over, over->rect().center(), delta); }
inline void Wheel(const ui::Control& over, int delta) { Wheel(over.Widget(), delta); }

// The close of the window's title bar, as the window manager sends it.
inline void CloseFromTitleBar(const ui::Form& form)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        form.Widget()->windowHandle());
}

// The window's outer top-left corner, as the form tells it.
inline QPoint Corner(const ui::Form& form) { return QPoint(form.Left(), form.Top()); }

// A key as the user types it: it goes to the focused control of the active window.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

// Where a part of a scroll bar (an arrow, the thumb, the trough on either side) stands on it.
inline QRect ScrollBarPart(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// The action whose caption reads TEXT, access-key marks aside ("Options" finds "&Options").
inline QAction* FindAction(const QList<QAction*>& actions, const QString& text)
{
    const auto plain = [](QString caption) { return caption.remove(QLatin1Char('&')); };
    for (QAction* action : actions) {
        if (plain(action->text()) == plain(text))
            return action;
    }
    return nullptr;
}

// Opens the menu of the menu bar that holds the item by clicking its title; null if it does not
// open.
inline QMenu* OpenMenuOf(const ui::MenuItem& item)
{
    QMenu* menu = nullptr;
    for (QObject* object : item.Action()->associatedObjects()) {
        if (auto* candidate = qobject_cast<QMenu*>(object))
            menu = candidate;
    }
    auto* bar = menu ? qobject_cast<QMenuBar*>(menu->parentWidget()) : nullptr;
    if (!bar)
        return nullptr;
    Click(bar, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return nullptr;
    return menu;
}

// Opens the item's menu and clicks the item; false if the menu does not open and close.
[[nodiscard]] inline bool ChooseFromMenu(const ui::MenuItem& item)
{
    QMenu* menu = OpenMenuOf(item);
    if (!menu)
        return false;
    Click(menu, menu->actionGeometry(item.Action()).center());
    return QTest::qWaitFor([menu] { return !menu->isVisible(); });
}

// Opens a menu of the window's menu bar by its title and clicks one of its items by its caption.
// False if the menu or the item is missing or the menu does not open and close.
[[nodiscard]] inline bool ChooseFromMenu(const ui::Form& form, const QString& menuTitle,
                                         const QString& itemText)
{
    auto* bar = form.Widget()->findChild<QMenuBar*>();
    QAction* menuAction = bar ? FindAction(bar->actions(), menuTitle) : nullptr;
    QMenu* menu = menuAction ? menuAction->menu() : nullptr;
    QAction* item = menu ? FindAction(menu->actions(), itemText) : nullptr;
    return item && ChooseFromMenu(ui::MenuItem(item));
}

// Opens the item's menu and presses the item's underlined letter; false if the menu does not open
// and close.
[[nodiscard]] inline bool ChooseByAccessKey(const ui::MenuItem& item, Qt::Key key)
{
    QMenu* menu = OpenMenuOf(item);
    if (!menu)
        return false;
    QTest::keyClick(menu, key);
    return QTest::qWaitFor([menu] { return !menu->isVisible(); });
}
