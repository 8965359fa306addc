// The instructions window.
#include "windows/Orvane_Instructions.h"

#include "content/Texts.h"

TForm3* Form3 = nullptr;

namespace {
// The text box writes in the window's own font.
const ui::Font WindowFont{"MS Sans Serif", 11, false};
} // namespace

TForm3::TForm3()
    : ui::Form({"Orvane Sampler Instructions", 465, 393, ui::Placement::DesktopCenter, false, WindowFont})
{
    SetCloseOnEscape(true);
    Label28 = ui::Label(Client(), {32, 32, 0, 0}, {"Verdana", 16, true},
                        "Orvane Sampler Instructions:", ui::Label::Size::ToText);
    Panel10 = ui::Panel(Client(), {32, 56, 401, 1}, ui::Colour::Black);
    Memo1 = ui::Memo(Client(), {32, 72, 401, 289}, WindowFont, Content::InstructionsLines,
                     ui::Memo::Frame::Sunken, true);
}
