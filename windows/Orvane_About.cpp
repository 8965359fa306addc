// The about window.
#include "windows/Orvane_About.h"

#include "content/Texts.h"
#include "ui/Translation.h"
#include "windows/Fonts.h"
#include "windows/Wording.h"

TForm5* Form5 = nullptr;

TForm5::TForm5()
    : ui::Form({ui::Translate("Orvane_About", "About The Orvane Sampler"), 458, 417,
                ui::Placement::DesktopCenter, true, Fonts::Verdana11})
{
    SetCloseOnEscape(true);
    Image1 = ui::Image(Client(), 80, 32, ":/images/logo.png");
    Image1.SetAccessibleName("Orvane Sampler");
    // The Close button leads the focus order, so it has the focus when the window first opens.
    Button1 =
        ui::Button(Client(), {184, 360, 75, 25}, Fonts::Verdana11, ui::Translate("Orvane_About", "Close"));
    Memo1 = ui::Memo(Client(), {32, 128, 393, 209}, Fonts::Verdana11,
                     LineViews(TranslatedLines(Content::AboutText)), ui::Memo::Frame::None, false,
                     ui::Align::Center);
    // A screen reader names the text by the window it fills.
    Memo1.SetAccessibleName(Caption());
    Button1.SetOnClick([this] { Button1Click(); });
}

void TForm5::Button1Click() { Hide(); }
