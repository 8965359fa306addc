// The Qt window behind a form: a title bar where the program draws one, a menu bar, and a client
// area of fixed size. It keeps the window's place, focus and lock, and turns Qt's events into the
// form's handlers.
#pragma once

#include "ui/Forms.h"
#include "ui/WindowPlacement.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QKeyEvent;
class QMenu;
class QMenuBar;

namespace ui {

class Announcer;
class Desktop;
class TitleBar;

// The handlers of the form a window stands for, run at the events they answer.
struct FormHandlers {
    std::function<void()> Show;
    // The window is closing (it is enabled): the form's close handler, and whatever closing that
    // form means for the program.
    std::function<void()> Close;
    std::function<void(unsigned short& key, ShiftState shift)> KeyDown;
    std::function<void()> WheelUp;
    std::function<void()> WheelDown;
};

class FormWindow : public QWidget {
public:
    FormWindow(const FormDesign& design, Desktop& desktop, FormHandlers handlers);
    ~FormWindow() override;

    QWidget* Client() const { return client_; }
    Menu AddMenu(std::string_view caption);
    Menu AddPopupMenu();
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    void SetCloseOnEscape(bool on) { closeOnEscape_ = on; }
    void SetWheelEvents(bool on) { wheelEvents_ = on; }
    void SetFirstFocus(QWidget* control);
    void SetNotOpenedOn(QWidget* control);
    // Has a screen reader say TEXT without moving the focus (ui/Announcer.h).
    void Say(const QString& text, const QString& subject = {});

    // Shows the hidden window: places it, runs the form's show handler, shows it where it
    // stands (over a locked window, should one be showing) and activates it.
    void ShowForm(bool mainWindow);
    void BringToFront();
    // Locks the window (disabled) or ends its lock.
    void SetLocked(bool locked);
    WindowPlacement& Placer() { return placement_; }
    const WindowPlacement& Placer() const { return placement_; }

    // The input the application hands the window before its controls see it; true when the
    // window has used it up.
    bool FilterKey(const QKeyEvent& event, const QWidget& receiver);
    bool FilterWheel(int delta);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    static FormWindow* LockedWindow(const FormWindow* except);
    // A window is being shown over this locked one; true when it is the first, which is modal to
    // this window and takes the activations it is offered.
    bool TakeWindowOver(FormWindow& shown);
    // The lock of a window has ended: this window no longer stands over it.
    void LockEnded(const FormWindow& locked);
    void HandOnActivation();
    void KeepFocus();
    void RestoreFocus();
    // The keys the window itself acts on, before key preview: F10 and Escape.
    bool HandleWindowKey(const QKeyEvent& event, const QWidget* focus);

    Desktop& desktop_;
    FormHandlers handlers_;
    WindowPlacement placement_;
    TitleBar* titleBar_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    Announcer* announcer_ = nullptr;
    bool keyPreview_ = false;
    bool closeOnEscape_ = false;
    bool wheelEvents_ = false;
    int wheelRemainder_ = 0;

    // The control the window opens on, and the controls it never opens on again: a window hidden
    // with the focus on one of those opens on its first control instead.
    QPointer<QWidget> firstFocus_;
    std::vector<QPointer<QWidget>> notOpenedOn_;
    // The control that had the focus when the window was hidden or locked, which gets it back
    // when the window is next activated.
    QPointer<QWidget> focusToRestore_;

    // While this window is locked: the first window shown over it, which takes its activation.
    QPointer<FormWindow> lockedBy_;
    // While this window stands over a locked one: that window.
    QPointer<FormWindow> standsOver_;
};

// Hands each form's window the key presses and wheel notches over it before its controls.
class FormInputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
