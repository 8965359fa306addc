// Controls of the window layer: thin handles over Qt widgets that the windows place by pixel
// and wire to their handlers. A handle is a plain value; the widget belongs to its parent.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

class QWidget;

namespace ui {

using Handler = std::function<void()>;

struct Bounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// A font by family name and character height in pixels; no name or no height leaves the
// platform's default.
struct Font {
    std::string Name;
    int PixelSize = 0;
    bool Bold = false;
};

enum class Align { Left, Right, Center };
enum class Bevel { None, Raised, Lowered };

// The colours a panel can be painted in.
enum class Colour { White, Black, HotTrack };

class Control {
public:
    Control() = default;

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetWidth(int width);
    std::string Hint() const;
    void SetHint(std::string_view hint);
    std::string AccessibleName() const;
    void SetAccessibleName(std::string_view name);
    // A screen reader speaks the focused control's description again whenever it changes, so a
    // change the user should hear about goes into the description of the controls that may hold
    // the focus. Setting the description it already has raises nothing.
    std::string AccessibleDescription() const;
    void SetAccessibleDescription(std::string_view description);
    // Leaves the control out of what a screen reader reads: for a control whose content another
    // control already tells.
    void SetAccessibleHidden();
    bool Focused() const;
    void SetFocus();

    // The Qt widget behind the handle, for the layer itself and for tests.
    QWidget* Widget() const { return widget_; }

protected:
    explicit Control(QWidget* widget) : widget_(widget) {}
    void Place(const Bounds& bounds);
    void SetFont(const Font& font);

    QWidget* widget_ = nullptr;
};

// Anything that holds controls: a form's client area or a panel.
class Container : public Control {
public:
    Container() = default;
    explicit Container(QWidget* widget) : Control(widget) {}
};

class Label : public Control {
public:
    enum class Size { ToText, Fixed };

    Label() = default;
    Label(Container& parent, const Bounds& bounds, const Font& font, std::string_view caption,
          Size size = Size::Fixed, bool wordWrap = false, Align align = Align::Left);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetHandCursor();
    // Lets the label take the focus with Tab and be pressed with Space or Enter like a button; a
    // screen reader meets it as a button that can be pressed.
    void SetKeyboardPressable();
    // Lets the label take the focus with Tab, so that a screen reader's user can reach its text
    // and read it; the focus shows as a frame around it.
    void SetKeyboardReadable();
    // The click runs on the release of the left button over the label.
    void SetOnClick(Handler handler);

private:
    bool sizeToText_ = false;
};

class Button : public Control {
public:
    Button() = default;
    Button(Container& parent, const Bounds& bounds, const Font& font, std::string_view caption);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetOnClick(Handler handler);
    // Performs a click as the user's would, only while the button is enabled and visible.
    void Click();
    // Pairs two buttons that step back and forth ("< Previous", "Next >"): when the one that has
    // the focus is disabled, the focus goes to the other rather than on to the next control, so
    // that a repeated key press steps back instead of pressing some other button.
    static void PairFocus(Button& first, Button& second);
};

// A radio button groups with the other radio buttons of its parent panel. Its click event runs
// whenever it goes from unchecked to checked, by the user or from code, after both buttons of the
// group have their new states; unchecking raises nothing.
class RadioButton : public Control {
public:
    RadioButton() = default;
    RadioButton(Container& parent, const Bounds& bounds);

    bool Checked() const;
    void SetChecked(bool checked);
    void SetOnClick(Handler handler);
};

class Panel : public Container {
public:
    Panel() = default;
    Panel(Container& parent, const Bounds& bounds, Colour colour, Bevel outer = Bevel::None,
          Bevel inner = Bevel::None, int borderWidth = 0);

    // Tells a screen reader that the panel groups the controls it holds, such as a pair of radio
    // buttons; the panel's accessible name names the group.
    void SetGroupRole();
};

class ScrollBar : public Control {
public:
    ScrollBar() = default;
    ScrollBar(Container& parent, const Bounds& bounds, int min, int max);

    int Position() const;
    // Raises the change event only when the position really changes.
    void SetPosition(int position);
    // Runs at every change of position: from code, the arrows, the trough and each drag step.
    void SetOnChange(Handler handler);
};

// A read-only, word-wrapped, multi-line text box: its text can be selected and copied, not changed.
class Memo : public Control {
public:
    enum class Frame { None, Sunken };

    Memo() = default;
    Memo(Container& parent, const Bounds& bounds, const Font& font, std::span<const std::string_view> lines,
         Frame frame, bool verticalScrollBar, Align align = Align::Left);

    std::string Text() const;
};

// A picture from the program's built-in resources, shown at its natural size. Where a copy drawn
// at twice the size sits beside it (name@2x.png), a screen scaled above 1 shows that copy.
class Image : public Control {
public:
    Image() = default;
    Image(Container& parent, int left, int top, std::string_view resource);
};

} // namespace ui
