// The "Different Ways" window and the command that opens it.
#include "windows/Orvane_Options.h"

#include "content/Texts.h"
#include "windows/Placement.h"

TForm6* Form6 = nullptr;

TForm6::TForm6()
    : ui::Form({"Different Ways to Take the Sampler", 538, 449, ui::Placement::None, true, {}})
{
    Label28 = ui::Label(Client(), {32, 32, 321, 0}, {"Verdana", 16, true}, "Different Ways to Take the Sampler:",
                        ui::Label::Size::ToText, true);
    Panel10 = ui::Panel(Client(), {32, 56, 473, 1}, ui::Colour::Black);
    Memo1 = ui::Memo(Client(), {32, 64, 473, 353}, {"MS Sans Serif", 13, false}, Content::DifferentWaysLines,
                     ui::Memo::Frame::None, false);
}

void OpenDifferentWays(const ui::Form& from)
{
    if (!Form6->Visible()) {
        OffsetPlacement(*Form6, from);
        Form6->Show();
    }
    Form6->BringToFront();
}
