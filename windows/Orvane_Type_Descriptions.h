// The type descriptions window: browse the nine type descriptions one at a time.
#pragma once

#include "model/TypeDescriptBase.h"
#include "ui/Forms.h"

class TForm4 : public ui::Form {
public:
    TForm4();

    void FormCreate() override;
    void UpdateForm();

    // True until the test window's Type Descriptions command first places the window.
    bool FirstShow = true;

    ui::Label Label1, Label2;
    ui::Panel Panel10;
    ui::Button Button1, Button2;
    ui::MenuItem Close1;
    ui::MenuItem ype11, ype21, ype31, ype41, ype51, ype61, ype71, ype81, ype91;

    void Button1Click();
    void Button2Click();
    void Close1Click();
    void ype11Click();
    void ype21Click();
    void ype31Click();
    void ype41Click();
    void ype51Click();
    void ype61Click();
    void ype71Click();
    void ype81Click();
    void ype91Click();

private:
    void Browse(int type);
};

extern TForm4* Form4;

extern TypeCatalogue TypeDescriptions;

// "Type 4, The Individualist": how both windows head a description.
std::string TypeHeading(const TypeDescript& type);
extern int BrowseType;

// Returns this module's state to its start-up values: a fresh catalogue, no type browsed yet.
// The window's creation starts from it.
void ResetTypeDescriptionsState();
