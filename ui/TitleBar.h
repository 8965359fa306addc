// The title bar the window layer draws itself where the desktop leaves title bars to the program
// (a Wayland compositor without decorations of its own): Qt's own would offer a maximise button
// even on a window of fixed size.
#pragma once

#include <QWidget>

class QToolButton;

namespace ui {

// A caption between the window icon and the minimise and close buttons. A press on the bar
// lets the compositor move the window; the buttons act as a compositor's would, and a disabled
// window, taking no input, ignores them.
class TitleBar : public QWidget {
public:
    static constexpr int Height = 28;
    static constexpr int ButtonSize = 22;
    static constexpr int Margin = 3;

    explicit TitleBar(QWidget& window);

    QToolButton* MinimiseButton() const { return minimise_; }
    QToolButton* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QToolButton* minimise_ = nullptr;
    QToolButton* close_ = nullptr;
};

} // namespace ui
