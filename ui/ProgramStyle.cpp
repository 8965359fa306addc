// The program's look: Qt's Fusion style, with a focus mark that can be seen on the controls where
// Fusion's is faint or missing, and a menu bar that shows where the keyboard is.
#include "ui/ProgramStyle.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {
namespace {

constexpr qreal RingWidth = 2;

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Menu titles show their access keys while Alt is held or the keyboard is on the menu
        // bar, and look as plain words otherwise; the items of an open menu always show theirs.
        if (hint == SH_UnderlineShortcut && qobject_cast<const QMenuBar*>(widget) != nullptr)
            return widget->hasFocus() || QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // Fusion marks a menu title only while its menu is open; with the keyboard on the menu
        // bar (after Alt) the title it stands on is marked the same way.
        if (element == CE_MenuBarItem && widget && widget->hasFocus() &&
            option->state.testFlag(State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem marked(*item);
                marked.state |= State_Sunken;
                QProxyStyle::drawControl(element, &marked, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        // A radio button without a caption has only its small circle to show the focus on.
        if (element == CE_RadioButton && option->state.testFlag(State_HasFocus)) {
            const QRectF circle = subElementRect(SE_RadioButtonIndicator, option, widget);
            DrawRing(painter, option->palette, [&](QPainter& p) {
                p.drawEllipse(circle.adjusted(RingWidth / 2, RingWidth / 2, -RingWidth / 2, -RingWidth / 2));
            });
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // Fusion shows no focus on a scroll bar at all.
        if (control == CC_ScrollBar && option->state.testFlag(State_HasFocus)) {
            const QRectF frame =
                QRectF(option->rect).adjusted(RingWidth / 2, RingWidth / 2, -RingWidth / 2, -RingWidth / 2);
            DrawRing(painter, option->palette, [&](QPainter& p) { p.drawRect(frame); });
        }
    }

private:
    template <class Shape> static void DrawRing(QPainter* painter, const QPalette& palette, Shape shape)
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(palette.color(QPalette::Highlight), RingWidth));
        painter->setBrush(Qt::NoBrush);
        shape(*painter);
        painter->restore();
    }
};

} // namespace

QStyle* CreateProgramStyle() { return new ProgramStyle; }

} // namespace ui
