// The controls of the window layer over Qt Widgets.
#include "ui/Controls.h"

#include "ui/AccessibleControls.h"
#include "ui/ControlWidgets.h"
#include "ui/Text.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindow>

namespace ui {
namespace {

// Only the horizontal part is returned; callers add the vertical alignment they need. Left, and
// any value not named, gives AlignLeft.
Qt::Alignment ToQAlignment(Align align)
{
    switch (align) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// Only the checked radio button of a group takes part in the Tab order, as in any radio group;
// a group with nothing checked offers its first button so the keyboard can still reach it.
void UpdateRadioFocus(QWidget* panel)
{
    // Direct children only, so radio buttons of a nested panel form their own group. Example: with
    // two buttons and none checked, the first gets StrongFocus and the second ClickFocus. Once the
    // second is checked, the two swap. ClickFocus still lets a click focus a button.
    const auto radios = panel->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    bool anyChecked = false;
    for (const QRadioButton* radio : radios)
        anyChecked = anyChecked || radio->isChecked();
    for (qsizetype i = 0; i < radios.size(); ++i) {
        const bool inTabOrder = radios[i]->isChecked() || (!anyChecked && i == 0);
        radios[i]->setFocusPolicy(inTabOrder ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// The copy of a picture drawn at twice its size (name@2x.png beside name.png), brought to as many
// device pixels as a screen scaled by RATIO has for the picture; the picture itself where there is
// no such copy, which Qt then enlarges.
QPixmap LargerPicture(const QString& file, const QPixmap& picture, qreal ratio)
{
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    QPixmap larger(file.left(dot) + QStringLiteral("@2x") + file.mid(dot));
    if (larger.isNull())
        return picture;
    // Example: a 32x32 picture at ratio 1.5 needs 48x48 device pixels. A 64x64 copy is scaled down
    // to 48x48, and the ratio of 1.5 lays it out as 32x32 again.
    const QSize device = (QSizeF(picture.size()) * ratio).toSize();
    if (larger.size() != device)
        larger = larger.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    larger.setDevicePixelRatio(ratio);
    return larger;
}

// The button that takes the focus when a paired button loses it by being disabled.
constexpr char FocusPartner[] = "orvaneFocusPartner";
} // namespace

// isEnabledTo the window: a control inside a disabled panel reads as disabled, whatever the
// window's own state.
bool Control::Enabled() const { return widget_->isEnabledTo(widget_->window()); }
// The partner takes the focus before the control is disabled, so Qt no longer finds the focus on
// it and moves nothing. If there is no partner, or the partner is disabled, Qt's own move happens.
void Control::SetEnabled(bool enabled)
{
    // Qt would move the focus of a control it disables on to the next one in the focus order.
    if (!enabled && widget_->isEnabled() && widget_->window()->focusWidget() == widget_) {
        auto* partner = qobject_cast<QWidget*>(widget_->property(FocusPartner).value<QObject*>());
        if (partner && partner->isEnabled())
            partner->setFocus(Qt::OtherFocusReason);
    }
    widget_->setEnabled(enabled);
}
// isVisibleTo the window: a control of a hidden form reads as visible when it would show with the
// form.
bool Control::Visible() const { return widget_->isVisibleTo(widget_->window()); }
void Control::SetVisible(bool visible) { widget_->setVisible(visible); }
int Control::Left() const { return widget_->x(); }
int Control::Top() const { return widget_->y(); }
int Control::Width() const { return widget_->width(); }
int Control::Height() const { return widget_->height(); }
// Only the left edge moves; the top is kept.
void Control::SetLeft(int left) { widget_->move(left, widget_->y()); }
void Control::SetWidth(int width) { widget_->resize(width, widget_->height()); }
std::string Control::Hint() const { return FromQString(widget_->toolTip()); }
void Control::SetHint(std::string_view hint) { widget_->setToolTip(ToQString(hint)); }
std::string Control::AccessibleName() const { return FromQString(widget_->accessibleName()); }
void Control::SetAccessibleName(std::string_view name) { widget_->setAccessibleName(ToQString(name)); }
std::string Control::AccessibleDescription() const { return FromQString(widget_->accessibleDescription()); }

// The text is compared first, so an unchanged description sends no change event.
void Control::SetAccessibleDescription(std::string_view description)
{
    const QString text = ToQString(description);
    if (widget_->accessibleDescription() != text)
        widget_->setAccessibleDescription(text);
}

void Control::SetAccessibleHidden() { HideFromScreenReaders(widget_); }
// Compares against the window's focus widget, which Qt keeps while the window is inactive, so this
// stays true then.
bool Control::Focused() const { return widget_->window()->focusWidget() == widget_; }
void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

// Bounds are in the parent container's coordinates.
void Control::Place(const Bounds& bounds)
{
    widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void Control::SetFont(const Font& font) { widget_->setFont(ToQFont(font)); }

// The order matters for a label sized to its text. The font comes first, so the size hint is
// measured in the label's own font. Place comes before SetCaption, so the label keeps the left and
// top of its bounds, and the resize to the text replaces only the width and height. Plain text
// shows markup in a caption as typed.
Label::Label(Container& parent, const Bounds& bounds, const Font& font, std::string_view caption, Size size,
             bool wordWrap, Align align)
    : Control(new LabelWidget(parent.Widget())), sizeToText_(size == Size::ToText)
{
    auto* label = static_cast<QLabel*>(widget_);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wordWrap);
    label->setAlignment(ToQAlignment(align) | Qt::AlignTop);
    SetFont(font);
    Place(bounds);
    SetCaption(caption);
}

std::string Label::Caption() const { return FromQString(static_cast<QLabel*>(widget_)->text()); }

// A label sized to its text is resized again at every caption change; a fixed label keeps its
// bounds.
void Label::SetCaption(std::string_view caption)
{
    auto* label = static_cast<QLabel*>(widget_);
    label->setText(ToQString(caption));
    if (sizeToText_)
        label->resize(label->sizeHint());
}

void Label::SetHandCursor() { widget_->setCursor(Qt::PointingHandCursor); }

// TabFocus only: Tab reaches the label, but a click does not focus it.
void Label::SetKeyboardPressable()
{
    widget_->setFocusPolicy(Qt::TabFocus);
    SetAccessibleRole(widget_, QAccessible::Button);
}

void Label::SetKeyboardReadable() { widget_->setFocusPolicy(Qt::TabFocus); }

void Label::SetOnClick(Handler handler)
{
    static_cast<LabelWidget*>(widget_)->SetOnClick(std::move(handler));
}

Button::Button(Container& parent, const Bounds& bounds, const Font& font, std::string_view caption)
    : Control(new QPushButton(parent.Widget()))
{
    auto* button = static_cast<QPushButton*>(widget_);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    SetFont(font);
    Place(bounds);
    SetCaption(caption);
}

std::string Button::Caption() const { return FromQString(static_cast<QPushButton*>(widget_)->text()); }
void Button::SetCaption(std::string_view caption)
{
    static_cast<QPushButton*>(widget_)->setText(ToQString(caption));
}

// Each call connects one more handler, and all of them run. The widget is the connection's
// context, so the connection ends with it.
void Button::SetOnClick(Handler handler)
{
    QObject::connect(static_cast<QPushButton*>(widget_), &QPushButton::clicked, widget_,
                     [handler = std::move(handler)] { handler(); });
}

// Each button keeps the other in a dynamic property, which SetEnabled reads. Pairing a button
// again replaces its partner.
void Button::PairFocus(Button& first, Button& second)
{
    first.widget_->setProperty(FocusPartner, QVariant::fromValue<QObject*>(second.widget_));
    second.widget_->setProperty(FocusPartner, QVariant::fromValue<QObject*>(first.widget_));
}

// QPushButton::click emits clicked, so every handler from SetOnClick runs. A disabled or hidden
// button does nothing.
void Button::Click()
{
    if (widget_->isEnabled() && Visible())
        static_cast<QPushButton*>(widget_)->click();
}

// Qt makes radio buttons of one parent exclusive, which is why the group is the panel. Every
// toggle of this button updates the Tab order of the whole panel, and the first update already
// counts the new button.
RadioButton::RadioButton(Container& parent, const Bounds& bounds) : Control(new QRadioButton(parent.Widget()))
{
    auto* radio = static_cast<QRadioButton*>(widget_);
    Place(bounds);
    QWidget* panel = parent.Widget();
    QObject::connect(radio, &QRadioButton::toggled, radio, [panel] { UpdateRadioFocus(panel); });
    UpdateRadioFocus(panel);
}

bool RadioButton::Checked() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }

// Unchecking can leave the group with nothing checked. The toggled connection then offers the
// first button to Tab.
void RadioButton::SetChecked(bool checked)
{
    auto* radio = static_cast<QRadioButton*>(widget_);
    if (checked) {
        radio->setChecked(true);
        return;
    }
    // Qt keeps the checked button of an exclusive group checked; lift the group for a moment.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

void RadioButton::SetOnClick(Handler handler)
{
    // toggled(true) comes after the group has unchecked the other button; a click on a button
    // that is already checked toggles nothing and so raises nothing.
    QObject::connect(static_cast<QRadioButton*>(widget_), &QRadioButton::toggled, widget_,
                     [handler = std::move(handler)](bool on) {
                         if (on)
                             handler();
                     });
}

Panel::Panel(Container& parent, const Bounds& bounds, Colour colour, Bevel outer, Bevel inner,
             int borderWidth)
    : Container(new PanelWidget(parent.Widget(), colour, outer, inner, borderWidth))
{
    Place(bounds);
}

void Panel::SetGroupRole() { SetAccessibleRole(widget_, QAccessible::Grouping); }

// With a single step and a page step of 1, a click in the trough moves the bar one position, just
// as an arrow does.
ScrollBar::ScrollBar(Container& parent, const Bounds& bounds, int min, int max)
    : Control(new QScrollBar(Qt::Vertical, parent.Widget()))
{
    auto* bar = static_cast<QScrollBar*>(widget_);
    bar->setRange(min, max);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::TabFocus);
    Place(bounds);
}

int ScrollBar::Position() const { return static_cast<QScrollBar*>(widget_)->value(); }
// QScrollBar clamps a position outside the range to its minimum or maximum.
void ScrollBar::SetPosition(int position) { static_cast<QScrollBar*>(widget_)->setValue(position); }

void ScrollBar::SetOnChange(Handler handler)
{
    QObject::connect(static_cast<QScrollBar*>(widget_), &QScrollBar::valueChanged, widget_,
                     [handler = std::move(handler)] { handler(); });
}

// Read-only, but selectable by mouse and keyboard, so a caret can move through the text. Tab moves
// the focus on instead of typing a tab. With no frame the document margin is 0, so the text starts
// at the box's edge.
Memo::Memo(Container& parent, const Bounds& bounds, const Font& font, std::span<const std::string_view> lines,
           Frame frame, bool verticalScrollBar, Align align)
    : Control(new MemoWidget(parent.Widget()))
{
    auto* edit = static_cast<QTextEdit*>(widget_);
    SetFont(font);
    Place(bounds);
    edit->setAcceptRichText(false);
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setFrameStyle(frame == Frame::Sunken ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (frame == Frame::None)
        edit->document()->setDocumentMargin(0);

    // Lines are joined by line feeds, with none after the last line, so there is no trailing empty
    // line. An empty span gives empty text.
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += ToQString(lines[i]);
    }
    edit->setPlainText(text);
    // setAlignment applies to the selected paragraphs, so everything is selected first. The cursor
    // then goes back to the start, leaving nothing selected and the view at the top.
    if (align != Align::Left) {
        edit->selectAll();
        edit->setAlignment(ToQAlignment(align));
        QTextCursor cursor = edit->textCursor();
        cursor.movePosition(QTextCursor::Start);
        edit->setTextCursor(cursor);
    }
}

// toPlainText joins the paragraphs with line feeds.
std::string Memo::Text() const { return FromQString(static_cast<QTextEdit*>(widget_)->toPlainText()); }

// The ratio comes from the form's native window where one exists, and from the application
// otherwise. The geometry comes from the plain picture, so a larger copy never changes the size of
// the layout.
Image::Image(Container& parent, int left, int top, std::string_view resource)
    : Control(new QLabel(parent.Widget()))
{
    auto* label = static_cast<QLabel*>(widget_);
    const QString file = QString::fromStdString(std::string(resource));
    const QPixmap picture(file);
    const QWindow* window = label->window()->windowHandle();
    const qreal ratio = window ? window->devicePixelRatio() : qApp->devicePixelRatio();
    label->setPixmap(ratio > 1 ? LargerPicture(file, picture, ratio) : picture);
    const QSize size = picture.size();
    label->setGeometry(left, top, size.width(), size.height());
}

} // namespace ui
