// The Qt window behind a form, and the filter that hands it its input first.
#include "ui/FormWindow.h"

#include "ui/AccessibleControls.h"
#include "ui/Application.h"
#include "ui/Announcer.h"
#include "ui/Desktop.h"
#include "ui/Keys.h"
#include "ui/Text.h"
#include "ui/TitleBar.h"
#include "ui/Translation.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {
constexpr int WheelNotch = 120;

// The program's form windows in the order they were made; the lock looks among them for the
// locked window and for the windows that stand over it.
std::vector<FormWindow*> formWindows;
} // namespace

FormWindow::FormWindow(const FormDesign& design, Desktop& desktop, FormHandlers handlers)
    : desktop_(desktop), handlers_(std::move(handlers)),
      placement_(*this, desktop, design.Position == ui::Placement::DesktopCenter)
{
    // A screen reader announces a window by its caption; Qt would call a plain widget a filler.
    SetAccessibleRole(this, QAccessible::Window);
    // Where the title bar is ours to draw, Qt draws none (and takes the button hints for a frame).
    const bool ownTitleBar = desktop_.ProgramDrawsTitleBars();
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (!ownTitleBar) {
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        if (design.MaximizeButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);

    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    setFont(ToQFont(design.WindowFont));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A fixed-size layout gives the window a single border the user cannot drag.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (ownTitleBar) {
        titleBar_ = new TitleBar(*this);
        layout->addWidget(titleBar_);
    }
    client_ = new QWidget(this);
    client_->setFixedSize(design.ClientWidth, design.ClientHeight);
    layout->addWidget(client_);

    setWindowTitle(ToQString(design.Caption));
    setAttribute(Qt::WA_QuitOnClose, false);
    // The voice stands in the client area, out of sight, beside the window's controls.
    announcer_ = new Announcer(*client_);
    // Fixed in size before the desktop first sees the window: a window manager frames a window it
    // may not resize differently (openbox leaves off the grip along the bottom).
    layout->activate();
    desktop_.Prepare(*this);
    formWindows.push_back(this);
}

FormWindow::~FormWindow() { std::erase(formWindows, this); }

Menu FormWindow::AddMenu(std::string_view caption)
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->setFont(QApplication::font("QMenuBar"));
        // The menu bar stands below a title bar of ours, and at the top otherwise.
        if (titleBar_)
            static_cast<QVBoxLayout*>(layout())->insertWidget(1, menuBar_);
        else
            layout()->setMenuBar(menuBar_);
    }
    QMenu* menu = menuBar_->addMenu(ToQString(caption));
    menu->setFont(QApplication::font("QMenu"));
    // A screen reader speaks the item a menu opens on, never the menu: the window says which.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        const Application* application = Application::Instance();
        if (application && !application->MenuWording().empty())
            Say(ToQString(Format(application->MenuWording(), FromQString(menu->title().remove(QLatin1Char('&'))))));
        QTimer::singleShot(0, menu, [menu] { RetellActiveItem(menu); });
    });
    return Menu(menu, nullptr);
}

Menu FormWindow::AddPopupMenu()
{
    if (!popupMenu_) {
        popupMenu_ = new QMenu(this);
        popupMenu_->setFont(QApplication::font("QMenu"));
    }
    return Menu(popupMenu_, this);
}

void FormWindow::SetFirstFocus(QWidget* control)
{
    firstFocus_ = control;
    control->setFocus(Qt::OtherFocusReason);
}

void FormWindow::SetNotOpenedOn(QWidget* control) { notOpenedOn_.emplace_back(control); }

void FormWindow::Say(const QString& text, const QString& subject) { announcer_->Say(text, subject); }

// A window shown while another window of the program is locked stands over it until the lock
// ends: its transient child, kept above it by the window manager. The first one, the window that
// locked it, is also modal to it, and takes the activation the locked window is offered.
FormWindow* FormWindow::LockedWindow(const FormWindow* except)
{
    for (FormWindow* window : formWindows) {
        if (window != except && window->isVisible() && !window->isEnabled())
            return window;
    }
    return nullptr;
}

bool FormWindow::TakeWindowOver(FormWindow& shown)
{
    if (!lockedBy_)
        lockedBy_ = &shown;
    return lockedBy_ == &shown;
}

void FormWindow::ShowForm(bool mainWindow)
{
    if (isVisible())
        return;
    placement_.BeforeShowing();
    handlers_.Show();
    winId();
    FormWindow* const locked = LockedWindow(this);
    standsOver_ = locked;
    const bool modal = locked && locked->TakeWindowOver(*this);
    windowHandle()->setTransientParent(locked ? locked->windowHandle() : nullptr);
    desktop_.Show(*this, Desktop::Standing{mainWindow, locked, modal});
    raise();
    activateWindow();
}

void FormWindow::BringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void FormWindow::SetLocked(bool locked)
{
    if (locked)
        KeepFocus();
    setEnabled(!locked);
    if (locked) {
        desktop_.Lock(*this);
        return;
    }
    desktop_.Unlock(*this);
    for (FormWindow* window : formWindows)
        window->LockEnded(*this);
    lockedBy_ = nullptr;
}

void FormWindow::LockEnded(const FormWindow& locked)
{
    if (standsOver_ != &locked)
        return;
    standsOver_ = nullptr;
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(nullptr);
    desktop_.StandAlone(*this);
}

void FormWindow::HandOnActivation()
{
    if (lockedBy_ && lockedBy_->isVisible())
        lockedBy_->BringToFront();
}

// The control that had the focus when the window was hidden or locked gets it back when the
// window is next activated. Qt keeps it only in part: disabling the window clears the focus, and
// an activation the window is offered while hidden moves it on to the next visible control.
void FormWindow::KeepFocus()
{
    QWidget* focus = focusWidget();
    if (focus && !qobject_cast<QMenuBar*>(focus))
        focusToRestore_ = focus;
}

void FormWindow::RestoreFocus()
{
    QWidget* focus = focusToRestore_;
    focusToRestore_ = nullptr;
    // A control disabled or hidden meanwhile keeps the focus Qt chose instead.
    if (focus->isEnabled() && focus->isVisibleTo(this) && (focus->focusPolicy() & Qt::TabFocus))
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (popupMenu_)
        popupMenu_->popup(event->globalPos());
    else
        event->ignore();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // A disabled window takes no input, its title bar's close included.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    handlers_.Close();
    event->accept();
}

void FormWindow::hideEvent(QHideEvent* event)
{
    KeepFocus();
    if (std::find(notOpenedOn_.begin(), notOpenedOn_.end(), focusToRestore_) != notOpenedOn_.end())
        focusToRestore_ = firstFocus_;
    QWidget::hideEvent(event);
}

bool FormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !isEnabled())
        HandOnActivation();
    if (event->type() == QEvent::WindowActivate && isEnabled() && isVisible() && focusToRestore_)
        RestoreFocus();
    // A window manager may still minimise a locked window (from a task bar): it comes back.
    if (event->type() == QEvent::WindowStateChange && !isEnabled() && isMinimized())
        QTimer::singleShot(0, this, [this] {
            showNormal();
            HandOnActivation();
        });
    return QWidget::event(event);
}

bool FormWindow::HandleWindowKey(const QKeyEvent& event, const QWidget* focus)
{
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        return false;
    // F10 opens the first menu of the menu bar on its first item, as Alt with a letter does.
    if (event.key() == Qt::Key_F10 && menuBar_ && !menuBar_->actions().isEmpty()) {
        QAction* first = menuBar_->actions().constFirst();
        menuBar_->setActiveAction(first);
        if (QMenu* menu = first->menu(); menu && !menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().constFirst());
        return true;
    }
    // Escape closes a window that asks for it, as a dialog closes; on the menu bar it only
    // leaves the menu bar.
    if (event.key() == Qt::Key_Escape && closeOnEscape_ && !qobject_cast<const QMenuBar*>(focus)) {
        close();
        return true;
    }
    return false;
}

bool FormWindow::FilterKey(const QKeyEvent& event, const QWidget& receiver)
{
    // The menu bar shows its access keys while Alt is held.
    if (event.key() == Qt::Key_Alt && menuBar_)
        menuBar_->update();
    if (event.type() == QEvent::KeyRelease)
        return false;
    // A key travels from the focused control up to its parents; act on it once.
    const QWidget* focus = QApplication::focusWidget();
    if (&receiver != focus && !(focus == nullptr && &receiver == this))
        return false;
    if (HandleWindowKey(event, focus))
        return true;
    if (!keyPreview_ || MovesTheFocus(event.key(), focus))
        return false;
    const Qt::KeyboardModifiers mods = event.modifiers();
    unsigned short key = VirtualKey(event, desktop_);
    handlers_.KeyDown(key, ShiftState{mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::ControlModifier),
                                      mods.testFlag(Qt::AltModifier)});
    return false;
}

bool FormWindow::FilterWheel(int delta)
{
    if (!wheelEvents_)
        return false;
    wheelRemainder_ += delta;
    while (wheelRemainder_ >= WheelNotch) {
        wheelRemainder_ -= WheelNotch;
        handlers_.WheelUp();
    }
    while (wheelRemainder_ <= -WheelNotch) {
        wheelRemainder_ += WheelNotch;
        handlers_.WheelDown();
    }
    return true;
}

bool FormInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::Wheel)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    auto* window = dynamic_cast<FormWindow*>(widget->window());
    if (!window || !window->isEnabled())
        return false;
    if (type == QEvent::Wheel)
        return window->FilterWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    return window->FilterKey(*static_cast<QKeyEvent*>(event), *widget);
}

} // namespace ui
