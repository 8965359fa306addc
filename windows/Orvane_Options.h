// The "Different Ways" window: other points of view to take the test from.
#pragma once

#include "ui/Forms.h"

class TForm6 : public ui::Form {
public:
    TForm6();

    ui::Label Label28;
    ui::Panel Panel10;
    ui::Memo Memo1;
};

extern TForm6* Form6;

// Opens the window from another window: a hidden one is placed beside that window and shown;
// either way it comes to the front.
void OpenDifferentWays(const ui::Form& from);
