// Window placement from the client area's position and the desktop's frame.
#include "ui/WindowPlacement.h"

#include "ui/Desktop.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace ui {

WindowPlacement::WindowPlacement(QWidget& window, Desktop& desktop, bool centredAtFirstShowing)
    : window_(window), desktop_(desktop), centredAtFirstShowing_(centredAtFirstShowing)
{
}

void WindowPlacement::BeforeShowing()
{
    if (!shownBefore_ && centredAtFirstShowing_)
        Centre();
    shownBefore_ = true;
}

std::optional<QMargins> WindowPlacement::Frame() const { return desktop_.Frame(window_); }

QPoint WindowPlacement::OuterCorner() const
{
    const QMargins frame = Frame().value_or(QMargins());
    return window_.geometry().topLeft() - QPoint(frame.left(), frame.top());
}

void WindowPlacement::MoveOuterCorner(QPoint corner)
{
    corner_ = corner;
    redo_ = Frame() ? Aim::Nothing : Aim::Corner;
    Put(corner);
}

void WindowPlacement::Centre()
{
    // The size the window will have once its menu bar and client area are laid out.
    window_.layout()->activate();
    const std::optional<QMargins> known = Frame();
    redo_ = known ? Aim::Nothing : Aim::Centre;
    const QMargins frame = known.value_or(QMargins());
    const int outerWidth = window_.width() + frame.left() + frame.right();
    const int outerHeight = window_.height() + frame.top() + frame.bottom();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, outerWidth, outerHeight);
    const int left = std::max(0, (desktop.width() - outerWidth) / 2);
    const int top = std::max(0, (desktop.height() - outerHeight) / 2);
    Put(QPoint(desktop.left() + left, desktop.top() + top));
}

void WindowPlacement::Put(QPoint corner)
{
    window_.layout()->activate();
    const QMargins frame = Frame().value_or(QMargins());
    window_.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window_.size()));
}

void WindowPlacement::FrameAnnounced()
{
    // A window the desktop shows stays where it was first shown: a frame learnt since is the
    // next placement's.
    if (window_.isVisible())
        redo_ = Aim::Nothing;
    if (redo_ == Aim::Nothing || !Frame())
        return;
    switch (std::exchange(redo_, Aim::Nothing)) {
    case Aim::Centre: Centre(); break;
    case Aim::Corner: Put(corner_); break;
    case Aim::Nothing: break;
    }
}

} // namespace ui
