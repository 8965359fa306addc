// The controls of the window layer over Qt Widgets.
#include "ui/Controls.h"

#include "ui/Internal.h"
#include "ui/Text.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextEdit>
#include <QWindow>

namespace ui {
namespace {

QColor ToQColor(Colour colour, const QPalette& palette)
{
    switch (colour) {
    case Colour::Black: return Qt::black;
    case Colour::HotTrack: return palette.color(QPalette::Highlight);
    case Colour::White: break;
    }
    return Qt::white;
}

Qt::Alignment ToQAlignment(Align align)
{
    switch (align) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;
    Handler onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (focusPolicy() != Qt::NoFocus && onClick &&
            (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            const Handler handler = onClick;
            handler();
            return;
        }
        QLabel::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            QStyleOptionFocusRect option;
            option.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) {
            const Handler handler = onClick;
            handler();
            return;
        }
        QLabel::mouseReleaseEvent(event);
    }
};

// The window layer's own word on a widget, for a screen reader: its role, or that it is left out.
constexpr char RoleProperty[] = "uiAccessibleRole";
constexpr char HiddenProperty[] = "uiAccessibleHidden";

// Qt's view of a plain widget, with the role the window layer gave it; a label keeps its text as
// its name; a hidden control says it is not showing, so a screen reader passes over it; a label
// that can be pressed from the keyboard can be pressed by a screen reader too.
class AccessibleControl : public QAccessibleWidget {
public:
    explicit AccessibleControl(QWidget* widget) : QAccessibleWidget(widget) {}

    // Read at every question: the interface may be made, by an event of the widget's own
    // construction, before the window layer has given the widget its role.
    QAccessible::Role role() const override
    {
        const QVariant role = widget()->property(RoleProperty);
        if (role.isValid())
            return static_cast<QAccessible::Role>(role.toInt());
        return qobject_cast<const QLabel*>(widget()) ? QAccessible::StaticText : QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && value.isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                value = label->text();
        }
        return value;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->property(HiddenProperty).toBool()) {
            s.invisible = true;
            s.focusable = false;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (PressableLabel())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            if (LabelWidget* label = PressableLabel()) {
                const Handler handler = label->onClick;
                handler();
            }
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    LabelWidget* PressableLabel() const
    {
        auto* label = dynamic_cast<LabelWidget*>(widget());
        return label && label->focusPolicy() != Qt::NoFocus && label->onClick ? label : nullptr;
    }
};

// A menu item that carries a check mark, told as a check box: a screen reader says that it can be
// checked and whether it is. Qt tells every menu item as a plain item.
class AccessibleCheckItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleCheckItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    bool isValid() const override { return !menu_.isNull() && !action_.isNull(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return WithoutAccessKeys(action_->text());
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }

    QRect rect() const override
    {
        if (!menu_ || !menu_->isVisible())
            return {};
        const QRect local = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.checkable = true;
        s.checked = action_->isChecked();
        s.disabled = !action_->isEnabled();
        s.focusable = true;
        s.invisible = !menu_->isVisible();
        if (menu_->activeAction() == action_.data()) {
            s.focused = true;
            s.selected = true;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (name == toggleAction() || name == pressAction())
            action_->trigger();
    }

private:
    static QString WithoutAccessKeys(QString text) { return text.remove(QLatin1Char('&')); }

    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// A panel paints its colour and up to two bevels with a border between them.
class PanelWidget : public QWidget {
public:
    PanelWidget(QWidget* parent, Colour colour, Bevel outer, Bevel inner, int borderWidth)
        : QWidget(parent), colour_(colour), outer_(outer), inner_(inner), borderWidth_(borderWidth)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QRect area = rect();
        painter.fillRect(area, ToQColor(colour_, palette()));
        area = DrawBevel(painter, area, outer_);
        area.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
        DrawBevel(painter, area, inner_);
    }

private:
    QRect DrawBevel(QPainter& painter, const QRect& area, Bevel bevel) const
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

    Colour colour_;
    Bevel outer_;
    Bevel inner_;
    int borderWidth_;
};

QAccessibleInterface* AccessibleFactory(const QString&, QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (!action->isCheckable())
            return nullptr;
        for (QObject* owner : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(owner))
                return new AccessibleCheckItem(menu, action);
        }
        return nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (dynamic_cast<LabelWidget*>(widget) || dynamic_cast<PanelWidget*>(widget) ||
        widget->property(RoleProperty).isValid())
        return new AccessibleControl(widget);
    return nullptr;
}

// A frame around a text box while it has the focus, drawn just outside the box so that the text
// inside keeps its place; the box's own look shows no focus.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    static constexpr int Margin = 3;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 2, 2);
    }
};

class MemoWidget : public QTextEdit {
public:
    explicit MemoWidget(QWidget* parent) : QTextEdit(parent), ring_(new FocusRing(parent)) {}

    void PlaceRing()
    {
        const int m = FocusRing::Margin;
        ring_->setGeometry(geometry().adjusted(-m, -m, m, m));
    }

protected:
    bool event(QEvent* event) override
    {
        // The copy key copies what the user selected here before any shortcut of the window
        // can take it; with nothing selected it is left to the window.
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && textCursor().hasSelection()) {
            event->accept();
            return true;
        }
        return QTextEdit::event(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QTextEdit::focusInEvent(event);
        PlaceRing();
        ring_->show();
        ring_->raise();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QTextEdit::focusOutEvent(event);
        ring_->hide();
    }

private:
    FocusRing* ring_;
};

// Only the checked radio button of a group takes part in the Tab order, as in any radio group;
// a group with nothing checked offers its first button so the keyboard can still reach it.
void UpdateRadioFocus(QWidget* panel)
{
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
    const QSize device = (QSizeF(picture.size()) * ratio).toSize();
    if (larger.size() != device)
        larger = larger.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    larger.setDevicePixelRatio(ratio);
    return larger;
}

// The button that takes the focus when a paired button loses it by being disabled.
constexpr char FocusPartner[] = "orvaneFocusPartner";
} // namespace

namespace detail {
void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void InstallAccessibleFactory()
{
    // Installed once for the process; later factories are asked first, so Qt's own come after it.
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleFactory);
        return true;
    }();
    (void)installed;
}
} // namespace detail

bool Control::Enabled() const { return widget_->isEnabledTo(widget_->window()); }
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
bool Control::Visible() const { return widget_->isVisibleTo(widget_->window()); }
void Control::SetVisible(bool visible) { widget_->setVisible(visible); }
int Control::Left() const { return widget_->x(); }
int Control::Top() const { return widget_->y(); }
int Control::Width() const { return widget_->width(); }
int Control::Height() const { return widget_->height(); }
void Control::SetLeft(int left) { widget_->move(left, widget_->y()); }
void Control::SetWidth(int width) { widget_->resize(width, widget_->height()); }
std::string Control::Hint() const { return FromQString(widget_->toolTip()); }
void Control::SetHint(std::string_view hint) { widget_->setToolTip(ToQString(hint)); }
std::string Control::AccessibleName() const { return FromQString(widget_->accessibleName()); }
void Control::SetAccessibleName(std::string_view name) { widget_->setAccessibleName(ToQString(name)); }
std::string Control::AccessibleDescription() const { return FromQString(widget_->accessibleDescription()); }

void Control::SetAccessibleDescription(std::string_view description)
{
    const QString text = ToQString(description);
    if (widget_->accessibleDescription() != text)
        widget_->setAccessibleDescription(text);
}

void Control::SetAccessibleHidden() { widget_->setProperty(HiddenProperty, true); }
bool Control::Focused() const { return widget_->window()->focusWidget() == widget_; }
void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void Control::Place(const Bounds& bounds)
{
    widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void Control::SetFont(const Font& font) { widget_->setFont(ToQFont(font)); }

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

void Label::SetCaption(std::string_view caption)
{
    auto* label = static_cast<QLabel*>(widget_);
    label->setText(ToQString(caption));
    if (sizeToText_)
        label->resize(label->sizeHint());
}

void Label::SetHandCursor() { widget_->setCursor(Qt::PointingHandCursor); }

void Label::SetKeyboardPressable()
{
    widget_->setFocusPolicy(Qt::TabFocus);
    detail::SetAccessibleRole(widget_, QAccessible::Button);
}

void Label::SetOnClick(Handler handler) { static_cast<LabelWidget*>(widget_)->onClick = std::move(handler); }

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

void Button::SetOnClick(Handler handler)
{
    QObject::connect(static_cast<QPushButton*>(widget_), &QPushButton::clicked, widget_,
                     [handler = std::move(handler)] { handler(); });
}

void Button::PairFocus(Button& first, Button& second)
{
    first.widget_->setProperty(FocusPartner, QVariant::fromValue<QObject*>(second.widget_));
    second.widget_->setProperty(FocusPartner, QVariant::fromValue<QObject*>(first.widget_));
}

void Button::Click()
{
    if (widget_->isEnabled() && Visible())
        static_cast<QPushButton*>(widget_)->click();
}

RadioButton::RadioButton(Container& parent, const Bounds& bounds) : Control(new QRadioButton(parent.Widget()))
{
    auto* radio = static_cast<QRadioButton*>(widget_);
    Place(bounds);
    QWidget* panel = parent.Widget();
    QObject::connect(radio, &QRadioButton::toggled, radio, [panel] { UpdateRadioFocus(panel); });
    UpdateRadioFocus(panel);
}

bool RadioButton::Checked() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }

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

void Panel::SetGroupRole() { detail::SetAccessibleRole(widget_, QAccessible::Grouping); }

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
void ScrollBar::SetPosition(int position) { static_cast<QScrollBar*>(widget_)->setValue(position); }

void ScrollBar::SetOnChange(Handler handler)
{
    QObject::connect(static_cast<QScrollBar*>(widget_), &QScrollBar::valueChanged, widget_,
                     [handler = std::move(handler)] { handler(); });
}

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

    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += ToQString(lines[i]);
    }
    edit->setPlainText(text);
    if (align != Align::Left) {
        edit->selectAll();
        edit->setAlignment(ToQAlignment(align));
        QTextCursor cursor = edit->textCursor();
        cursor.movePosition(QTextCursor::Start);
        edit->setTextCursor(cursor);
    }
}

std::string Memo::Text() const { return FromQString(static_cast<QTextEdit*>(widget_)->toPlainText()); }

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
