// Forms, menus and the application object over Qt Widgets.
#include "ui/Forms.h"

#include "ui/AccessibleControls.h"
#include "ui/ProgramStyle.h"
#include "ui/Text.h"
#include "ui/TitleBar.h"
#include "ui/Translation.h"
#include "ui/X11.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <sys/stat.h>

#include <algorithm>

namespace ui {

namespace {
Application* currentApplication = nullptr;

constexpr int WheelNotch = 120;

// Qt's accessibility bridge asks for the session bus at start-up. Where the environment names no
// bus, libdbus would start one of its own (dbus-launch --autolaunch): a daemon that outlives the
// program and leaves files under ~/.dbus. The program uses the session's bus where there is one
// (the variable, or the socket libdbus looks for in the runtime folder) and never starts a bus.
void UseOnlyTheSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat socket {};
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &socket) == 0 &&
        S_ISSOCK(socket.st_mode))
        return;
    // An address of no known transport: libdbus reports it unusable and starts nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// The frame a window manager last reported around one of our windows. All our windows have the
// same decoration, so a window not yet mapped takes this one until its own is known.
QMargins lastKnownFrame;

// A virtual key code for a key: letters as their upper-case character, the digits of the main
// row as their digit (those of the number pad have codes of their own), the common keys with the
// codes desktop programs know them by, anything else 0xFF.
unsigned short VirtualKey(int key, bool numberPad)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<unsigned short>(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<unsigned short>(numberPad ? 0x60 + (key - Qt::Key_0) : key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<unsigned short>(0x70 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Meta: return 0x5B;
    default: return 0xFF;
    }
}
// The keys that move the focus between controls, which are no key-downs of the window's own: Tab
// from any control, and the arrows from a button: between the radio buttons of a group, and from
// a push button to the previous or next control.
bool MovesTheFocus(int key, const QWidget* focus)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return true;
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    return arrow && qobject_cast<const QAbstractButton*>(focus) != nullptr;
}

// The digit keys of the main row, by their place on the keyboard: on X11 and Wayland the native
// scan code is the XKB key code, 10 to 19 for the keys 1 to 9 and 0 whatever they type in the
// layout (é, è, à on a French keyboard). 0 for any other key or platform.
int MainRowDigit(const QKeyEvent& event)
{
    static const bool xkbKeyCodes = QGuiApplication::platformName() == QLatin1String("xcb") ||
                                    QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const quint32 code = event.nativeScanCode();
    if (!xkbKeyCodes || event.modifiers().testFlag(Qt::KeypadModifier) || code < 10 || code > 19)
        return 0;
    return Qt::Key_0 + static_cast<int>((code - 9) % 10);
}
} // namespace

// The top-level Qt widget of a form: a menu bar above a client area of fixed size.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form) : form_(form)
    {
        // A screen reader announces a window by its caption; Qt would call a plain widget a filler.
        SetAccessibleRole(this, QAccessible::Window);
    }
    Form& Owner() const { return form_; }
    TitleBar* titleBar = nullptr;
    QMenuBar* menuBar = nullptr;
    QWidget* client = nullptr;
    QMenu* popupMenu = nullptr;
    bool recentrePending = false;
    bool frameAsked = false;

    // The control that had the focus when the window was hidden or disabled gets it back when the
    // window is next activated. Qt keeps it only in part: disabling the window clears the focus,
    // and an activation the window is offered while hidden moves it on to the next visible control.
    void KeepFocus()
    {
        QWidget* focus = focusWidget();
        if (focus && !qobject_cast<QMenuBar*>(focus))
            focusToRestore = focus;
    }

    // The control the window opens on, and the controls it never opens on again: a window hidden
    // with the focus on one of those opens on its first control instead.
    QPointer<QWidget> firstFocus;
    std::vector<QPointer<QWidget>> notOpenedOn;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (popupMenu)
            popupMenu->popup(event->globalPos());
        else
            event->ignore();
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (form_.HandleClose())
            event->accept();
        else
            event->ignore();
    }

    void hideEvent(QHideEvent* event) override
    {
        KeepFocus();
        if (std::find(notOpenedOn.begin(), notOpenedOn.end(), focusToRestore) != notOpenedOn.end())
            focusToRestore = firstFocus;
        QWidget::hideEvent(event);
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && !isEnabled())
            form_.HandOnActivation();
        if (event->type() == QEvent::WindowActivate && isEnabled() && isVisible() && focusToRestore)
            RestoreFocus();
        // A window manager may still minimise a disabled window (from a task bar): it comes back.
        if (event->type() == QEvent::WindowStateChange && !isEnabled() && isMinimized())
            QTimer::singleShot(0, this, [this] {
                showNormal();
                form_.HandOnActivation();
            });
        // Some window managers tell the frame's size only once the window is mapped; a window
        // centred before that is centred again as soon as the frame is known.
        if (recentrePending && (event->type() == QEvent::Move || event->type() == QEvent::Expose ||
                                event->type() == QEvent::WindowActivate)) {
            if (windowHandle() && !windowHandle()->frameMargins().isNull()) {
                recentrePending = false;
                form_.CentreOnDesktop();
            }
        }
        return QWidget::event(event);
    }

private:
    void RestoreFocus()
    {
        QWidget* focus = focusToRestore;
        focusToRestore = nullptr;
        // A control disabled or hidden meanwhile keeps the focus Qt chose instead.
        if (focus->isEnabled() && focus->isVisibleTo(this) && (focus->focusPolicy() & Qt::TabFocus))
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }

    Form& form_;
    QPointer<QWidget> focusToRestore;
};

// Routes key-downs to a previewing form and wheel notches to a form that takes them.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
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
        Form& form = window->Owner();

        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            // The menu bar shows its access keys while Alt is held.
            if (keyEvent->key() == Qt::Key_Alt && window->menuBar)
                window->menuBar->update();
            if (type == QEvent::KeyRelease)
                return false;
            // A key travels from the focused control up to its parents; act on it once.
            const QWidget* focus = QApplication::focusWidget();
            if (widget != focus && !(focus == nullptr && widget == window))
                return false;
            if (form.HandleWindowKey(*keyEvent, focus))
                return true;
            if (!form.keyPreview_ || MovesTheFocus(keyEvent->key(), focus))
                return false;
            const Qt::KeyboardModifiers mods = keyEvent->modifiers();
            const int digit = MainRowDigit(*keyEvent);
            unsigned short key =
                VirtualKey(digit ? digit : keyEvent->key(), mods.testFlag(Qt::KeypadModifier));
            form.FormKeyDown(key,
                             ShiftState{mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::ControlModifier),
                                        mods.testFlag(Qt::AltModifier)});
            return false;
        }

        if (type != QEvent::Wheel || !form.wheelEvents_)
            return false;
        form.HandleWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
};

std::string MenuItem::Caption() const { return FromQString(action_->text()); }
bool MenuItem::Checked() const { return action_->isChecked(); }
void MenuItem::SetChecked(bool checked) { action_->setChecked(checked); }
bool MenuItem::Enabled() const { return action_->isEnabled(); }

void MenuItem::SetOnClick(Handler handler)
{
    QObject::connect(action_, &QAction::triggered, action_, [handler = std::move(handler)] { handler(); });
}

void MenuItem::Click()
{
    if (action_->isEnabled())
        action_->trigger();
}

QAction* Menu::AddAction(std::string_view caption, bool checkable)
{
    QAction* action = menu_->addAction(ToQString(caption));
    action->setCheckable(checkable);
    if (checkable) {
        // Qt turns a checkable item's mark on its own before the triggered signal; turn it back
        // first, so that the handler, connected later, finds the mark as it was and decides it.
        QObject::connect(action, &QAction::triggered, action,
                         [action] { action->setChecked(!action->isChecked()); });
    }
    if (popupOf_) {
        // A pop-up menu is out of sight until it opens: its window carries the items too, so
        // that their shortcuts act there.
        popupOf_->addAction(action);
        action->setShortcutContext(Qt::WindowShortcut);
    } else {
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    return action;
}

MenuItem Menu::AddItem(std::string_view caption, std::string_view shortcut, bool checkable)
{
    QAction* action = AddAction(caption, checkable);
    if (!shortcut.empty())
        action->setShortcut(QKeySequence(QString::fromStdString(std::string(shortcut))));
    return MenuItem(action);
}

MenuItem Menu::AddItem(std::string_view caption, StandardKey shortcut)
{
    QAction* action = AddAction(caption, false);
    switch (shortcut) {
    case StandardKey::Copy: action->setShortcuts(QKeySequence::Copy); break;
    }
    return MenuItem(action);
}

Form::Form(const FormDesign& design)
    : window_(std::make_unique<FormWindow>(*this)), position_(design.Position)
{
    FormWindow& window = *window_;
    // Where the title bar is ours to draw, Qt draws none (and takes the button hints for a frame).
    const bool ownTitleBar = DrawsOwnTitleBars();
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (!ownTitleBar) {
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        if (design.MaximizeButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    window.setWindowFlags(flags);

    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);

    window.setFont(ToQFont(design.WindowFont));

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A fixed-size layout gives the window a single border the user cannot drag.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (ownTitleBar) {
        window.titleBar = new TitleBar(window);
        layout->addWidget(window.titleBar);
    }
    window.client = new QWidget(&window);
    window.client->setFixedSize(design.ClientWidth, design.ClientHeight);
    layout->addWidget(window.client);
    client_ = Container(window.client);

    window.setWindowTitle(ToQString(design.Caption));
    window.setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() = default;

QWidget* Form::Widget() const { return window_.get(); }

Menu Form::AddMenu(std::string_view caption)
{
    FormWindow& window = *window_;
    if (!window.menuBar) {
        window.menuBar = new QMenuBar(&window);
        window.menuBar->setNativeMenuBar(false);
        QFont menuFont = QApplication::font("QMenuBar");
        window.menuBar->setFont(menuFont);
        // The menu bar stands below a title bar of ours, and at the top otherwise.
        if (window.titleBar)
            static_cast<QVBoxLayout*>(window.layout())->insertWidget(1, window.menuBar);
        else
            window.layout()->setMenuBar(window.menuBar);
    }
    QMenu* menu = window.menuBar->addMenu(ToQString(caption));
    menu->setFont(QApplication::font("QMenu"));
    return Menu(menu, nullptr);
}

Menu Form::AddPopupMenu()
{
    FormWindow& window = *window_;
    if (!window.popupMenu) {
        window.popupMenu = new QMenu(&window);
        window.popupMenu->setFont(QApplication::font("QMenu"));
    }
    return Menu(window.popupMenu, &window);
}

void Form::SetFirstFocus(const Control& control)
{
    window_->firstFocus = control.Widget();
    control.Widget()->setFocus(Qt::OtherFocusReason);
}

void Form::SetNotOpenedOn(const Control& control) { window_->notOpenedOn.emplace_back(control.Widget()); }

// A window shown while another window of the program is disabled stands over it until the lock
// ends: its transient child, kept above it by the window manager. The first one, the window that
// locked it, is also modal to it, and takes the activation the locked window is offered.
Form* Form::LockedForm() const
{
    if (!currentApplication)
        return nullptr;
    for (const auto& form : currentApplication->forms_) {
        if (form.get() != this && form->Visible() && !form->Enabled())
            return form.get();
    }
    return nullptr;
}

void Form::Show()
{
    FormWindow& window = *window_;
    if (window.isVisible())
        return;
    if (!shownBefore_ && position_ == Placement::DesktopCenter)
        CentreOnDesktop();
    shownBefore_ = true;
    FormShow();
    window.winId();
    Form* const locked = LockedForm();
    lockOwner_ = locked;
    if (locked && !locked->lockedBy_)
        locked->lockedBy_ = this;
    window.windowHandle()->setTransientParent(locked ? locked->window_->windowHandle() : nullptr);
    // The main window is the program's one task-bar entry.
    x11::SetStateWhenMapped(&window, x11::State::SkipTaskbar, !isMain_);
    x11::SetStateWhenMapped(&window, x11::State::Modal, locked && locked->lockedBy_ == this);
    window.show();
    if (locked)
        x11::SetTransientFor(&window, locked->window_.get());
    window.raise();
    window.activateWindow();
}

void Form::HandOnActivation()
{
    if (lockedBy_ && lockedBy_->Visible())
        lockedBy_->BringToFront();
}

void Form::Hide() { window_->hide(); }

void Form::Close() { window_->close(); }

void Form::BringToFront()
{
    FormWindow& window = *window_;
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

bool Form::Visible() const { return window_->isVisible(); }
bool Form::Enabled() const { return window_->isEnabled(); }
void Form::SetEnabled(bool enabled)
{
    FormWindow& window = *window_;
    if (!enabled)
        window.KeepFocus();
    window.setEnabled(enabled);
    // A disabled window takes no input from the window manager either: it cannot be moved or
    // minimised, and an activation it is offered goes to the window that locked it.
    x11::AllowMoveAndMinimize(&window, enabled);
    if (!enabled || !currentApplication)
        return;
    for (const auto& form : currentApplication->forms_) {
        if (form->lockOwner_ != this)
            continue;
        form->lockOwner_ = nullptr;
        if (QWindow* handle = form->window_->windowHandle())
            handle->setTransientParent(nullptr);
        if (form->Visible())
            x11::SetTransientFor(form->window_.get(), nullptr);
    }
    lockedBy_ = nullptr;
}
bool Form::Active() const { return window_->isActiveWindow(); }

// Positions are kept as the client area's, which Qt places exactly on every platform, and turned
// into the outer frame's with the frame's margins. Qt's own frame positions go astray on X11
// while a window is hidden, since Qt knows the frame only once the window manager has mapped it:
// before the window's first showing its frame is asked of the window manager, so that the window
// appears in its place rather than moving there once mapped.
QMargins Form::Frame() const
{
    window_->winId();
    if (const QWindow* handle = window_->windowHandle()) {
        QMargins frame = handle->frameMargins();
        if (frame.isNull() && !window_->frameAsked) {
            window_->frameAsked = true;
            frame = x11::FrameExtents(window_.get());
        }
        if (!frame.isNull()) {
            lastKnownFrame = frame;
            return frame;
        }
    }
    return lastKnownFrame;
}

void Form::MoveFrameTo(int left, int top)
{
    FormWindow& window = *window_;
    window.layout()->activate();
    const QMargins frame = Frame();
    window.setGeometry(QRect(QPoint(left + frame.left(), top + frame.top()), window.size()));
}

int Form::Left() const { return window_->geometry().x() - Frame().left(); }
int Form::Top() const { return window_->geometry().y() - Frame().top(); }
void Form::SetLeft(int left) { MoveFrameTo(left, Top()); }
void Form::SetTop(int top) { MoveFrameTo(Left(), top); }
int Form::ClientWidth() const { return window_->client->width(); }
int Form::ClientHeight() const { return window_->client->height(); }

std::string Form::Caption() const { return FromQString(window_->windowTitle()); }
void Form::SetCaption(std::string_view caption) { window_->setWindowTitle(ToQString(caption)); }

void Form::CentreOnDesktop()
{
    FormWindow& window = *window_;
    window.layout()->activate();
    const QMargins frame = Frame();
    window.recentrePending = !shownBefore_ && frame.isNull();
    const int outerWidth = window.width() + frame.left() + frame.right();
    const int outerHeight = window.height() + frame.top() + frame.bottom();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, outerWidth, outerHeight);
    const int left = std::max(0, (desktop.width() - outerWidth) / 2);
    const int top = std::max(0, (desktop.height() - outerHeight) / 2);
    MoveFrameTo(desktop.left() + left, desktop.top() + top);
}

bool Form::HandleClose()
{
    // A disabled window takes no input, its title bar's close included.
    if (!window_->isEnabled())
        return false;
    FormClose();
    if (isMain_ && currentApplication)
        currentApplication->Terminate();
    return true;
}

bool Form::HandleWindowKey(const QKeyEvent& event, const QWidget* focus)
{
    FormWindow& window = *window_;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        return false;
    // F10 opens the first menu of the menu bar on its first item, as Alt with a letter does.
    if (event.key() == Qt::Key_F10 && window.menuBar && !window.menuBar->actions().isEmpty()) {
        QAction* first = window.menuBar->actions().constFirst();
        window.menuBar->setActiveAction(first);
        if (QMenu* menu = first->menu(); menu && !menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().constFirst());
        return true;
    }
    // Escape closes a window that asks for it, as a dialog closes; on the menu bar it only
    // leaves the menu bar.
    if (event.key() == Qt::Key_Escape && closeOnEscape_ && !qobject_cast<const QMenuBar*>(focus)) {
        window.close();
        return true;
    }
    return false;
}

void Form::HandleWheel(int delta)
{
    wheelRemainder_ += delta;
    while (wheelRemainder_ >= WheelNotch) {
        wheelRemainder_ -= WheelNotch;
        FormMouseWheelUp();
    }
    while (wheelRemainder_ <= -WheelNotch) {
        wheelRemainder_ += WheelNotch;
        FormMouseWheelDown();
    }
}

Application::Application(const ProgramIdentity& identity) : identity_(identity), argument0_(identity.FileName)
{
    // Qt is given nothing but the program's name, so no Qt option can be given on the command line.
    arguments_[0] = argument0_.data();
    if (!QApplication::instance()) {
        UseOnlyTheSessionBus();
        ownApplication_ = std::make_unique<QApplication>(argumentCount_, arguments_);
    }
    currentApplication = this;
    QApplication::setQuitOnLastWindowClosed(false);
    InstallAccessibleFactory();
    filter_ = std::make_unique<InputFilter>();
    QApplication::instance()->installEventFilter(filter_.get());
}

Application::~Application()
{
    forms_.clear();
    if (QApplication::instance())
        QApplication::instance()->removeEventFilter(filter_.get());
    if (currentApplication == this)
        currentApplication = nullptr;
}

Application* Application::Instance() { return currentApplication; }

void Application::Initialize()
{
    // Before any window is made, since every window translates its texts as it is made.
    UseLanguage(ChooseLanguage(SessionLanguageSettings(), AvailableLanguages()));
    QApplication::setStyle(CreateProgramStyle());
    if (!identity_.IconResource.empty())
        QApplication::setWindowIcon(QIcon(QString::fromStdString(identity_.IconResource)));
    if (!identity_.DesktopId.empty())
        QGuiApplication::setDesktopFileName(QString::fromStdString(identity_.DesktopId));
}

void Application::SetTitle(std::string_view title)
{
    title_ = std::string(title);
    // The name, not the display name: Qt would append a display name to every window's title.
    QCoreApplication::setApplicationName(ToQString(title));
}

void Application::Adopt(std::unique_ptr<Form> form)
{
    form->isMain_ = forms_.empty();
    forms_.push_back(std::move(form));
}

Form* Application::MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

void Application::ShowMainForm()
{
    if (Form* main = MainForm())
        main->Show();
}

int Application::Run()
{
    ShowMainForm();
    if (!terminated_)
        QApplication::exec();
    return 0;
}

void Application::Terminate()
{
    terminated_ = true;
    QCoreApplication::exit(0);
}

} // namespace ui
