// The Qt widgets behind the controls that Qt has no widget for: a label that can be clicked and
// pressed, a painted panel, and a read-only text box with a focus ring.
#pragma once

#include "ui/Controls.h"

#include <QLabel>
#include <QTextEdit>
#include <QWidget>

namespace ui {

class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;

    void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
    // Pressable from the keyboard, and so by a screen reader: it takes the focus and has a click.
    bool Pressable() const { return focusPolicy() != Qt::NoFocus && onClick_; }
    // Runs the click, as a click on the label does.
    void Press();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Handler onClick_;
};

// A panel paints its colour and up to two bevels with a border between them.
class PanelWidget : public QWidget {
public:
    PanelWidget(QWidget* parent, Colour colour, Bevel outer, Bevel inner, int borderWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect DrawBevel(QPainter& painter, const QRect& area, Bevel bevel) const;

    Colour colour_;
    Bevel outer_;
    Bevel inner_;
    int borderWidth_;
};

class FocusRing;

// A text box whose focus shows as a ring drawn just outside it, so that the text inside keeps its
// place; the box's own look shows no focus.
class MemoWidget : public QTextEdit {
public:
    explicit MemoWidget(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    FocusRing* ring_;
};

} // namespace ui
