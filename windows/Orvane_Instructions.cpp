// The instructions window.
#include "windows/Orvane_Instructions.h"

#include "content/Texts.h"
#include "ui/Translation.h"
#include "windows/Fonts.h"
#include "windows/Wording.h"

// Other windows reach the instructions window through this pointer.
TForm3* Form3 = nullptr;

// The heading is built before the text, because the text's screen-reader name is copied from the
// heading's caption.
TForm3::TForm3()
    : ui::Form({ui::Translate("Orvane_Instructions", "Orvane Sampler Instructions"), 465, 393,
                ui::Placement::DesktopCenter, false, Fonts::Window})
{
    SetCloseOnEscape(true);
    // The width and height of 0 are left to Size::ToText, which fits the label to its translated
    // caption.
    Label28 = ui::Label(Client(), {32, 32, 0, 0}, Fonts::Heading,
                        ui::Translate("Orvane_Instructions", "Orvane Sampler Instructions:"),
                        ui::Label::Size::ToText);
    // A one-pixel-high black panel serves as a rule under the heading, 401 pixels wide like the
    // text below it.
    Panel10 = ui::Panel(Client(), {32, 56, 401, 1}, ui::Colour::Black);
    Memo1 = ui::Memo(Client(), {32, 72, 401, 289}, Fonts::Window,
                     LineViews(TranslatedLines(Content::InstructionsText)), ui::Memo::Frame::Sunken, true);
    // A screen reader names the text by the heading above it.
    Memo1.SetAccessibleName(Label28.Caption());
}
