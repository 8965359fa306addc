// The about window: product information and the logo.
#pragma once

#include "ui/Forms.h"

class TForm5 : public ui::Form {
public:
    TForm5();

    ui::Image Image1;
    ui::Memo Memo1;
    ui::Button Button1;

    void Button1Click();
};

extern TForm5* Form5;
