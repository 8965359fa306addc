// Ways a test drives the program as a user would: menus, buttons, title-bar closes, scoring.
#pragma once

#include "ProgramFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <qpa/qwindowsysteminterface.h>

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

// Opens a menu of the window's menu bar with the mouse and clicks one of its items, as a user would.
// False if the menu or the item is missing or the menu does not open and close.
inline bool ChooseFromMenu(const ui::Form& form, const QString& menuTitle, const QString& itemText)
{
    auto* bar = form.Widget()->findChild<QMenuBar*>();
    QAction* menuAction = bar ? FindAction(bar->actions(), menuTitle) : nullptr;
    QMenu* menu = menuAction ? menuAction->menu() : nullptr;
    if (!menu)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
    QAction* item = FindAction(menu->actions(), itemText);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }) || !item)
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return QTest::qWaitFor([menu] { return !menu->isVisible(); });
}

inline void ClickButton(const ui::Button& button) { QTest::mouseClick(button.Widget(), Qt::LeftButton); }

inline void CloseFromTitleBar(const ui::Form& form)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        form.Widget()->windowHandle());
}

inline QPoint Corner(const ui::Form& form) { return QPoint(form.Left(), form.Top()); }

// Answers every question with its first statement by clicking through the nine pages of the test
// window, then presses Score Test: the results window opens on type 5, the top type of that set,
// and locks the test window.
inline bool ScoreAllFirstStatements()
{
    for (int page = 1; page <= 9; ++page) {
        for (int slot = 1; slot <= 4; ++slot)
            QTest::mouseClick(Form1->Slot(slot).Radio(1).Widget(), Qt::LeftButton, {}, QPoint(8, 8));
        if (page < 9)
            ClickButton(Form1->Button2);
    }
    ClickButton(Form1->Button3);
    return AnsweredCount == 36 && Form2->Visible() && !Form1->Enabled();
}
