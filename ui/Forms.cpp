// Forms over the Qt windows behind them.
#include "ui/Forms.h"

#include "ui/Application.h"
#include "ui/FormWindow.h"
#include "ui/Text.h"

#include <stdexcept>

namespace ui {

namespace {
// Fails with a logic_error when there is no application object, so a form made too early fails
// here in its constructor, before any window exists.
Application& TheApplication()
{
    Application* application = Application::Instance();
    if (!application)
        throw std::logic_error("a form is made by the application object, and there is none");
    return *application;
}
} // namespace

Form::Form(const FormDesign& design)
{
    // The handlers are given in the order of FormHandlers' fields: Show, Close, KeyDown, WheelUp,
    // WheelDown.
    FormHandlers handlers{
        [this] { FormShow(); },
        [this] {
            FormClose();
            // FormClose always runs first; only the main form then ends the program, while any
            // other form is just hidden by Qt's close.
            if (IsMainForm())
                Application::Instance()->Terminate();
        },
        [this](unsigned short& key, ShiftState shift) { FormKeyDown(key, shift); },
        [this] { FormMouseWheelUp(); },
        [this] { FormMouseWheelDown(); },
    };
    // The window comes first because client_ wraps the client widget that the window creates.
    window_ = std::make_unique<FormWindow>(design, TheApplication().DesktopInUse(), std::move(handlers));
    client_ = Container(window_->Client());
}

Form::~Form() = default;

bool Form::IsMainForm() const
{
    const Application* application = Application::Instance();
    // With no application object, no form counts as the main one.
    return application && application->MainForm() == this;
}

QWidget* Form::Widget() const { return window_.get(); }

Menu Form::AddMenu(std::string_view caption) { return window_->AddMenu(caption); }
Menu Form::AddPopupMenu() { return window_->AddPopupMenu(); }
void Form::SetKeyPreview(bool on) { window_->SetKeyPreview(on); }
void Form::SetCloseOnEscape(bool on) { window_->SetCloseOnEscape(on); }
void Form::SetWheelEvents(bool on) { window_->SetWheelEvents(on); }
void Form::SetFirstFocus(const Control& control) { window_->SetFirstFocus(control.Widget()); }
void Form::SetNotOpenedOn(const Control& control) { window_->SetNotOpenedOn(control.Widget()); }

void Form::Show() { window_->ShowForm(IsMainForm()); }
void Form::Hide() { window_->hide(); }
void Form::Close() { window_->close(); }
void Form::BringToFront() { window_->BringToFront(); }

bool Form::Visible() const { return window_->isVisible(); }
bool Form::Enabled() const { return window_->isEnabled(); }
// Enabled is the inverse of locked: SetEnabled(false) locks the window, and SetEnabled(true) ends
// the lock and frees the windows standing over it.
void Form::SetEnabled(bool enabled) { window_->SetLocked(!enabled); }
bool Form::Active() const { return window_->isActiveWindow(); }

int Form::Left() const { return window_->Placer().OuterCorner().x(); }
int Form::Top() const { return window_->Placer().OuterCorner().y(); }
// The other coordinate is kept: a window at (100, 50) given SetLeft(300) moves its outer corner to
// (300, 50).
void Form::SetLeft(int left) { window_->Placer().MoveOuterCorner(QPoint(left, Top())); }
void Form::SetTop(int top) { window_->Placer().MoveOuterCorner(QPoint(Left(), top)); }
// The fixed size from the design, without any title bar or menu bar.
int Form::ClientWidth() const { return window_->Client()->width(); }
int Form::ClientHeight() const { return window_->Client()->height(); }

std::string Form::Caption() const { return FromQString(window_->windowTitle()); }
void Form::SetCaption(std::string_view caption) { window_->setWindowTitle(ToQString(caption)); }

void Form::Say(std::string_view text, std::string_view subject)
{
    window_->Say(ToQString(text), ToQString(subject));
}

} // namespace ui
