// The widgets behind the labels, panels and text boxes.
#include "ui/ControlWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace ui {

namespace {
// Panel colours map to Qt colours. HotTrack follows the palette's highlight, so it changes with
// the theme. White, and any value the switch does not name, ends up white.
QColor ToQColor(Colour colour, const QPalette& palette)
{
    switch (colour) {
    case Colour::Black: return Qt::black;
    case Colour::HotTrack: return palette.color(QPalette::Highlight);
    case Colour::White: break;
    }
    return Qt::white;
}
} // namespace

// Callers check that a click is set first, since calling an empty std::function throws
// std::bad_function_call.
void LabelWidget::Press()
{
    // The handler may replace itself while it runs.
    const Handler handler = onClick_;
    handler();
}

// Space, Return and the keypad's Enter press the label only while it is Pressable. Every other
// key, and every key on a label without a click, goes on to QLabel, so Tab still moves the focus.
void LabelWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (Pressable() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        Press();
        return;
    }
    QLabel::keyPressEvent(event);
}

// The style's focus frame is drawn over the label's own painting, and only while the label has the
// focus.
void LabelWidget::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// The click runs only if the release falls inside the label, so pressing and then dragging off the
// label cancels the click. Other buttons, or a label with no click, go to QLabel.
void LabelWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_) {
        Press();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

PanelWidget::PanelWidget(QWidget* parent, Colour colour, Bevel outer, Bevel inner, int borderWidth)
    : QWidget(parent), colour_(colour), outer_(outer), inner_(inner), borderWidth_(borderWidth)
{
}

// Example: a 100x40 panel with a raised outer bevel and a border of 2. The outer bevel runs along
// (0,0,100,40) and leaves (1,1,98,38). The border shrinks that to (3,3,94,34), where the inner
// bevel is drawn.
void PanelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect();
    painter.fillRect(area, ToQColor(colour_, palette()));
    area = DrawBevel(painter, area, outer_);
    area.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevel(painter, area, inner_);
}

// A missing bevel, or an area too small for one, draws nothing and returns the area unchanged, so
// the border still shrinks it. Otherwise each side gets a one-pixel line and the area comes back
// one pixel smaller on every side.
QRect PanelWidget::DrawBevel(QPainter& painter, const QRect& area, Bevel bevel) const
{
    if (bevel == Bevel::None || area.width() < 2 || area.height() < 2)
        return area;
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor& topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor& bottomRight = bevel == Bevel::Raised ? dark : light;
    painter.setPen(topLeft);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
    return area.adjusted(1, 1, -1, -1);
}

// The frame around a text box while it has the focus, a sibling of the box laid just outside it.
class FocusRing : public QWidget {
public:
    // Mouse events pass through to what lies beneath, and the ring never takes the focus itself.
    // It stays hidden until its box gains the focus.
    explicit FocusRing(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // How many pixels the ring reaches past each side of its box.
    static constexpr int Margin = 3;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The 2-pixel pen is centred on a rectangle inset by 1, so the whole stroke stays inside
        // the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 2, 2);
    }
};

// The ring is made a child of the box's parent, not of the box, so it can reach past the box's
// edges instead of being clipped to them.
MemoWidget::MemoWidget(QWidget* parent) : QTextEdit(parent), ring_(new FocusRing(parent)) {}

// Accepting the ShortcutOverride makes Qt deliver the key to the box as an ordinary key press, and
// the box's own handling then copies.
bool MemoWidget::event(QEvent* event)
{
    // The copy key copies what the user selected here before any shortcut of the window can take
    // it; with nothing selected it is left to the window.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && textCursor().hasSelection()) {
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

// The ring's place is worked out again on each focus-in, from the box's geometry in the parent, so
// it follows any move made since. Example: a box at (10,20) sized 200x100 gives a ring at (7,17)
// sized 206x106. raise keeps siblings made later from covering it.
void MemoWidget::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    const int m = FocusRing::Margin;
    ring_->setGeometry(geometry().adjusted(-m, -m, m, m));
    ring_->show();
    ring_->raise();
}

// Hiding the ring is the only change; the box's own look shows no focus.
void MemoWidget::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    ring_->hide();
}

} // namespace ui
