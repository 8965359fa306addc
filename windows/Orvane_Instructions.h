// The instructions window: how to take the test.
#pragma once

#include "ui/Forms.h"

class TForm3 : public ui::Form {
public:
    TForm3();

    ui::Label Label28;
    ui::Panel Panel10;
    ui::Memo Memo1;
};

extern TForm3* Form3;
