// The "Different Ways" window and the command that opens it.
#include "windows/Orvane_Options.h"

#include "content/Texts.h"
#include "ui/Translation.h"
#include "windows/Fonts.h"
#include "windows/Placement.h"
#include "windows/Wording.h"

TForm6* Form6 = nullptr;

TForm6::TForm6()
    : ui::Form({ui::Translate("Orvane_Options", "Different Ways to Take the Sampler"), 538, 449,
                ui::Placement::None, true, Fonts::Window})
{
    SetCloseOnEscape(true);
    // The heading is one line as wide as its text. Wrapped at 321 pixels, a face wider than Verdana
    // (its stand-in where Verdana is missing) would drop "Sampler:" onto a second line, through the
    // rule below; one line stays above the rule, which runs 473 pixels.
    Label28 = ui::Label(Client(), {32, 32, 0, 0}, Fonts::Heading,
                        ui::Translate("Orvane_Options", "Different Ways to Take the Sampler:"),
                        ui::Label::Size::ToText);
    Panel10 = ui::Panel(Client(), {32, 56, 473, 1}, ui::Colour::Black);
    Memo1 = ui::Memo(Client(), {32, 64, 473, 353}, {Fonts::Window.Name, 13, false},
                     LineViews(TranslatedLines(Content::DifferentWaysText)), ui::Memo::Frame::None, false);
    // A screen reader names the text by the heading above it.
    Memo1.SetAccessibleName(Label28.Caption());
}

void OpenDifferentWays(const ui::Form& from)
{
    if (!Form6->Visible()) {
        OffsetPlacement(*Form6, from);
        Form6->Show();
    }
    Form6->BringToFront();
}
