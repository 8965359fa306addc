// Start-up of the program.
#include "windows/Startup.h"

#include "ui/Translation.h"
#include "windows/Orvane.h"
#include "windows/Orvane_About.h"
#include "windows/Orvane_Instructions.h"
#include "windows/Orvane_Options.h"
#include "windows/Orvane_Results.h"
#include "windows/Orvane_Type_Descriptions.h"

// The desktop id is the build's, which also names the desktop entry and the metadata.
const ui::ProgramIdentity OrvaneSampler{"orvane-sampler", ORVANE_APP_ID, ":/images/icon-32.png"};

void StartUp(ui::Application& application)
{
    application.Initialize();
    application.SetTitle("Orvane Sampler");
    //: What a screen reader's user hears as a menu opens; %1 is the menu's title, as in "File menu".
    application.SetMenuWording(ui::Translate("Startup", "%1 menu"));
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    application.CreateForm(Form3);
    application.CreateForm(Form4);
    application.CreateForm(Form5);
    application.CreateForm(Form6);
}
