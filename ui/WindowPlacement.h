// Where a form's window stands on the desktop: the one owner of its position.
#pragma once

#include <QMargins>
#include <QPoint>

#include <optional>

class QWidget;

namespace ui {

class Desktop;

// Positions are kept as the client area's, which Qt places exactly on every platform, and turned
// into the outer frame's with the frame the desktop tells. A window placed while the desktop did
// not know its frame yet is placed again, as it was meant to be, once the desktop announces it,
// if it is still hidden then: a shown window never moves but by the user's doing or the code's.
class WindowPlacement {
public:
    WindowPlacement(QWidget& window, Desktop& desktop, bool centredAtFirstShowing);

    // Before each showing: the first showing of a window placed at the centre centres it.
    void BeforeShowing();
    // The screen position of the outer frame's top-left corner.
    QPoint OuterCorner() const;
    // Moves the window at once, shown or hidden, so that its outer frame's corner stands there.
    void MoveOuterCorner(QPoint corner);
    // The desktop has learnt the window's frame, or learnt it anew.
    void FrameAnnounced();

private:
    std::optional<QMargins> Frame() const;
    void Centre();
    void Put(QPoint corner);

    QWidget& window_;
    Desktop& desktop_;
    bool centredAtFirstShowing_;
    bool shownBefore_ = false;
    // What the last placement made without the frame meant to do, for when the frame is known.
    enum class Aim { Nothing, Centre, Corner };
    Aim redo_ = Aim::Nothing;
    QPoint corner_;
};

} // namespace ui
