// Forms, menus and the application object of the window layer.
//
// A window of the program derives from Form, places its controls on Client() and overrides the
// handlers it needs. The application object creates the forms in order (the first becomes the
// main window), runs the event loop until the main window closes, and destroys them at the end.
#pragma once

#include "ui/Controls.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QKeyEvent;
class QMargins;
class QApplication;
class QMenu;

namespace ui {

class Application;
class FormWindow;

class MenuItem {
public:
    MenuItem() = default;

    std::string Caption() const;
    bool Checked() const;
    void SetChecked(bool checked);
    bool Enabled() const;
    void SetOnClick(Handler handler);
    // Runs the handler as a user's choice does, only while the item is enabled.
    void Click();

    QAction* Action() const { return action_; }

private:
    friend class Menu;
    explicit MenuItem(QAction* action) : action_(action) {}
    QAction* action_ = nullptr;
};

// A shortcut whose keys the platform decides, named for what it does.
enum class StandardKey { Copy };

class Menu {
public:
    // A checkable item shows a check mark that only SetChecked turns; the item never turns it
    // on its own. The shortcut, written like "Ctrl+R", acts from every window of the program
    // while the main window is enabled; the shortcut of a pop-up menu's item acts only in the
    // menu's own window, while that window is active.
    MenuItem AddItem(std::string_view caption, std::string_view shortcut = {}, bool checkable = false);
    MenuItem AddItem(std::string_view caption, StandardKey shortcut);

    QMenu* Widget() const { return menu_; }

private:
    friend class Form;
    Menu(QMenu* menu, QWidget* popupOf) : menu_(menu), popupOf_(popupOf) {}
    QAction* AddAction(std::string_view caption, bool checkable);
    QMenu* menu_ = nullptr;
    // The window a pop-up menu belongs to; null for a menu of the menu bar.
    QWidget* popupOf_ = nullptr;
};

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
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    // Escape closes the window as its title bar's close does, as a dialog closes.
    void SetCloseOnEscape(bool on) { closeOnEscape_ = on; }
    // Wheel notches anywhere over this window go to FormMouseWheelUp/Down and scroll no control.
    void SetWheelEvents(bool on) { wheelEvents_ = on; }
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
    friend class Application;
    friend class FormWindow;
    friend class InputFilter;

    void CentreOnDesktop();
    Form* LockedForm() const;
    void HandOnActivation();
    QMargins Frame() const;
    void MoveFrameTo(int left, int top);
    bool HandleClose();
    // The keys the window itself acts on, before key preview: F10 and Escape.
    bool HandleWindowKey(const QKeyEvent& event, const QWidget* focus);
    void HandleWheel(int delta);

    std::unique_ptr<FormWindow> window_;
    Container client_;
    Placement position_;
    bool shownBefore_ = false;
    bool keyPreview_ = false;
    bool closeOnEscape_ = false;
    bool wheelEvents_ = false;
    int wheelRemainder_ = 0;
    bool isMain_ = false;
    // While this window is disabled: the window whose showing locked it, which takes its activation.
    Form* lockedBy_ = nullptr;
    // While this window stands over a disabled one: that window.
    Form* lockOwner_ = nullptr;
};

// What the desktop knows the program by.
struct ProgramIdentity {
    // The program's name as Qt is told it, which names the class of its windows.
    std::string FileName;
    // The name of its desktop entry, without ".desktop", by which a desktop matches its windows.
    std::string DesktopId;
    // The window icon all its windows share, from the program's built-in resources.
    std::string IconResource;
};

class Application {
public:
    // Whatever the identity leaves empty is left to Qt.
    explicit Application(const ProgramIdentity& identity = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void Initialize();
    void SetTitle(std::string_view title);
    std::string Title() const { return title_; }

    // Creates a hidden form, sets the instance variable, then runs the form's FormCreate.
    // The first form created becomes the main window.
    template <class T> void CreateForm(T*& instance)
    {
        auto form = std::make_unique<T>();
        instance = form.get();
        Adopt(std::move(form));
        instance->FormCreate();
    }

    // Shows the main window and dispatches events until it closes.
    int Run();
    // The first half of Run: shows the main window without entering the event loop.
    void ShowMainForm();
    bool Terminated() const { return terminated_; }
    Form* MainForm() const;

    static Application* Instance();

private:
    friend class Form;
    void Adopt(std::unique_ptr<Form> form);
    void Terminate();

    ProgramIdentity identity_;
    // Qt keeps the argument count and vector for the application's lifetime.
    std::string argument0_;
    char* arguments_[2] = {nullptr, nullptr};
    int argumentCount_ = 1;
    std::unique_ptr<QApplication> ownApplication_;
    std::unique_ptr<class InputFilter> filter_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::string title_;
    bool terminated_ = false;
};

} // namespace ui
