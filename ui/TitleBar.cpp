// The window layer's own title bar.
#include "ui/TitleBar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace ui {

// The bar is a child of the window it serves. The lambda gives each button a standard style icon,
// a fixed square size and an accessible name, and adds it after the stretch, so both buttons sit
// at the right end. NoFocus keeps a click from taking the keyboard focus off the window's
// controls.
TitleBar::TitleBar(QWidget& window) : QWidget(&window)
{
    setFixedHeight(Height);
    setFont(QApplication::font());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(2);
    layout->addStretch(1);
    auto button = [this, layout](QStyle::StandardPixmap icon, const char* name) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(icon, nullptr, this));
        b->setFixedSize(ButtonSize, ButtonSize);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAccessibleName(QString::fromLatin1(name));
        layout->addWidget(b);
        return b;
    };
    minimise_ = button(QStyle::SP_TitleBarMinButton, "Minimise");
    close_ = button(QStyle::SP_TitleBarCloseButton, "Close");
    connect(minimise_, &QToolButton::clicked, this, [this] { this->window()->showMinimized(); });
    connect(close_, &QToolButton::clicked, this, [this] { this->window()->close(); });
    // paintEvent reads the title from the window each time, so a repaint is enough to show a new
    // title.
    connect(&window, &QWidget::windowTitleChanged, this, [this] { update(); });
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool active = window()->isActiveWindow();
    // The colours follow activation; event() repaints on each activation change so this stays
    // current.
    painter.fillRect(rect(), active ? QColor(0xd6, 0xdb, 0xe4) : QColor(0xee, 0xee, 0xee));
    painter.setPen(QColor(0xa0, 0xa0, 0xa0));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);

    const QIcon icon = window()->windowIcon();
    const int iconSize = 16;
    int left = Margin + 2;
    if (!icon.isNull()) {
        icon.paint(&painter, QRect(left, (height() - iconSize) / 2, iconSize, iconSize));
        // With an icon, the caption starts at Margin + 2 + 16 + 6 = 27 pixels; without one, at 5.
        left += iconSize + 6;
    }
    const int right = minimise_->geometry().left() - 6;
    painter.setPen(active ? Qt::black : QColor(0x80, 0x80, 0x80));
    // std::max keeps the width at zero or more on a bar too narrow for the icon and the buttons;
    // elidedText then cuts the title to fit that width.
    const QRect text(left, 0, std::max(0, right - left), height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    // windowHandle() is null until the window has a native window. startSystemMove leaves the drag
    // to the compositor.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

// The window passes its activation and deactivation on to its children as WindowActivate and
// WindowDeactivate; ActivationChange reaches the window alone.
bool TitleBar::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QWidget::event(event);
}

} // namespace ui
