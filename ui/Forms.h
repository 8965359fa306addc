// Forms of the window layer: what every window of the program derives from.
//
// A window of the program derives from Form, places its controls on Client() and overrides the
// handlers it needs. The application object (ui/Application.h) creates the forms in order, the
// first becoming the main window. Behind each form stands a FormWindow, the Qt window that does
// the work; the windows never see it.
#pragma once

#include "ui/Controls.h"
#include "ui/Menus.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {

class FormWindow;

enum class Placement { DesktopCenter, None };

struct FormDesign {
    std::string Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    Placement Position = Placement::DesktopCenter;
    bool MaximizeButton = false;
    Font WindowFont;
};

// The modifier keys held during a key-down.
struct ShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

class Form {
public:
    // Needs the application object, which makes the forms.
    explicit Form(const FormDesign& design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Shows a hidden window: runs FormShow first, then puts the window in front and activates it.
    // A visible window is left as it is.
    void Show();
    void Hide();
    // Closes as the title bar does: FormClose first; the main window then ends the program, any
    // other window is hidden. A disabled window refuses to close.
    void Close();
    void BringToFront();

    bool Visible() const;
    bool Enabled() const;
    // A disabled window takes no input, from the window manager either: it cannot be moved or
    // minimised, and an activation it is offered goes to the first window shown over it. Every
    // window shown while it is disabled stands over it until it is enabled again.
    void SetEnabled(bool enabled);
    bool Active() const;

    // Screen position of the outer top-left corner; setting it moves the window at once.
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
    int ClientWidth() const;
    int ClientHeight() const;

    std::string Caption() const;
    void SetCaption(std::string_view caption);

    // Has a screen reader say TEXT, once, without moving the focus: for a change the user sees
    // happen where the focus is not, such as a new page or a new count. Said shortly after the
    // event being handled, while the window is showing, once it is active. SUBJECT, when given,
    // names what the text tells the state of ("page"): a newer text about it replaces one that
    // is still waiting to be said.
    void Say(std::string_view text, std::string_view subject = {});

    Container& Client() { return client_; }
    QWidget* Widget() const;

    // Runs once, right after the application object has created the form and set its instance.
    virtual void FormCreate() {}

protected:
    Menu AddMenu(std::string_view caption);
    // The menu that a right-click (or the keyboard's menu key) opens anywhere over the window
    // where no control has a menu of its own. One per window.
    Menu AddPopupMenu();
    // Key preview: every key-down in this window reaches FormKeyDown before the focused control,
    // except menu shortcuts and the keys that move the focus.
    void SetKeyPreview(bool on);
    // Escape closes the window as its title bar's close does, as a dialog closes.
    void SetCloseOnEscape(bool on);
    // Wheel notches anywhere over this window go to FormMouseWheelUp/Down and scroll no control.
    void SetWheelEvents(bool on);
    // The control that takes the focus at the window's first activation.
    void SetFirstFocus(const Control& control);
    // A control the window never opens on again: hidden with the focus there, the window opens
    // on its first-focus control next time, so that a key pressed once too often where it opens
    // cannot undo the user's work.
    void SetNotOpenedOn(const Control& control);

    virtual void FormShow() {}
    virtual void FormClose() {}
    // Key is a virtual key code: letters give their upper-case character, digits their digit.
    virtual void FormKeyDown(unsigned short& Key, ShiftState Shift)
    {
        (void)Key;
        (void)Shift;
    }
    virtual void FormMouseWheelUp() {}
    virtual void FormMouseWheelDown() {}

private:
    bool IsMainForm() const;

    std::unique_ptr<FormWindow> window_;
    Container client_;
};

} // namespace ui
