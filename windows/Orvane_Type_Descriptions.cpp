// The type descriptions window.
#include "windows/Orvane_Type_Descriptions.h"

#include "ui/Translation.h"
#include "windows/Fonts.h"
#include "windows/Wording.h"

// Null until start-up passes it to CreateForm, which creates this window.
TForm4* Form4 = nullptr;

TypeCatalogue TypeDescriptions;
// 0 means no type browsed yet; UpdateForm runs it through ClampType before it picks a catalogue
// entry.
int BrowseType = 0;

TForm4::TForm4()
    : ui::Form({"Orvane Sampler:", 353, 313, ui::Placement::None, false, {"MS Sans Serif", 16, false}})
{
    // Close is the File menu's only item; it hides the window rather than destroying it.
    Close1 = AddMenu(ui::Translate("Orvane_Type_Descriptions", "&File"))
                 .AddItem(ui::Translate("Orvane_Type_Descriptions", "Close"));
    // Each of the nine items calls Browse with its own number, so the menu reaches any type
    // directly, while the buttons only step by one.
    ui::Menu types = AddMenu(ui::Translate("Orvane_Type_Descriptions", "&Types"));
    ype11 = types.AddItem(ui::Translate("Orvane_Type_Descriptions", "Type &1"));
    ype21 = types.AddItem(ui::Translate("Orvane_Type_Descriptions", "Type &2"));
    ype31 = types.AddItem(ui::Translate("Orvane_Type_Descriptions", "Type &3"));
    ype41 = types.AddItem(ui::Translate("Orvane_Type_Descriptions", "Type &4"));
    ype51 = types.AddItem(ui::Translate("Orvane_Type_Descriptions", "Type &5"));
    ype61 = types.AddItem(ui::Translate("Orvane_Type_Descriptions", "Type &6"));
    ype71 = types.AddItem(ui::Translate("Orvane_Type_Descriptions", "Type &7"));
    ype81 = types.AddItem(ui::Translate("Orvane_Type_Descriptions", "Type &8"));
    ype91 = types.AddItem(ui::Translate("Orvane_Type_Descriptions", "Type &9"));

    SetCloseOnEscape(true);
    Label1 = ui::Label(Client(), {32, 32, 297, 25}, Fonts::Heading, "Type #, The X");
    Panel10 = ui::Panel(Client(), {32, 56, 297, 1}, ui::Colour::Black);
    // A fixed label cuts off whatever does not fit below it.
    Label2 = ui::Label(Client(), {32, 72, 289, 169}, Fonts::Verdana11, "Description", ui::Label::Size::Fixed,
                       true);
    Button1 = ui::Button(Client(), {96, 256, 75, 25}, Fonts::Verdana11,
                         ui::Translate("Orvane_Type_Descriptions", "< Previous"));
    Button2 = ui::Button(Client(), {184, 256, 75, 25}, Fonts::Verdana11,
                         ui::Translate("Orvane_Type_Descriptions", "Next >"));

    // "Next >" pressed once too often at type 9 leaves the focus on "< Previous".
    ui::Button::PairFocus(Button1, Button2);
    Button1.SetOnClick([this] { Button1Click(); });
    Button2.SetOnClick([this] { Button2Click(); });
    Close1.SetOnClick([this] { Close1Click(); });
    ype11.SetOnClick([this] { ype11Click(); });
    ype21.SetOnClick([this] { ype21Click(); });
    ype31.SetOnClick([this] { ype31Click(); });
    ype41.SetOnClick([this] { ype41Click(); });
    ype51.SetOnClick([this] { ype51Click(); });
    ype61.SetOnClick([this] { ype61Click(); });
    ype71.SetOnClick([this] { ype71Click(); });
    ype81.SetOnClick([this] { ype81Click(); });
    ype91.SetOnClick([this] { ype91Click(); });
}

void ResetTypeDescriptionsState()
{
    // The catalogue is rebuilt through Translated, so its names and descriptions are in the
    // program's current language, and an empty message gives an empty text.
    BuildTypeDescriptions(TypeDescriptions, Translated);
    BrowseType = 0;
}

void TForm4::FormCreate()
{
    // Creation resets both the catalogue and FirstShow, so the test window places the window again
    // when it is first shown.
    ResetTypeDescriptionsState();
    FirstShow = true;
}

void TForm4::UpdateForm()
{
    // Clamping comes first, so the enabled states and the lookup below all see the same in-range
    // type.
    BrowseType = ClampType(BrowseType);
    // At type 1 "< Previous" is disabled and at TypeCount "Next >" is, so the buttons cannot step
    // past either end.
    Button1.SetEnabled(BrowseType != 1);
    Button2.SetEnabled(BrowseType != TypeCount);
    // The catalogue entry is dereferenced without a check; the clamp above is what keeps the index
    // valid.
    const TypeDescript& type = *TypeDescriptions[BrowseType];
    Label1.SetCaption(TypeHeading(type));
    Label2.SetCaption(type.Description);
    // The title bar repeats the heading.
    SetCaption(Label1.Caption());
}

void TForm4::Browse(int type)
{
    // The raw value is stored, and UpdateForm clamps it, so Browse itself does no range check.
    BrowseType = type;
    UpdateForm();
    // The focus stays on the control that chose the type: a screen reader's user hears the new one.
    Say(Label1.Caption(), "type");
}

// From type 5, "< Previous" gives Browse(4) and "Next >" gives Browse(6).
void TForm4::Button1Click() { Browse(BrowseType - 1); }
void TForm4::Button2Click() { Browse(BrowseType + 1); }
void TForm4::Close1Click() { Hide(); }
void TForm4::ype11Click() { Browse(1); }
void TForm4::ype21Click() { Browse(2); }
void TForm4::ype31Click() { Browse(3); }
void TForm4::ype41Click() { Browse(4); }
void TForm4::ype51Click() { Browse(5); }
void TForm4::ype61Click() { Browse(6); }
void TForm4::ype71Click() { Browse(7); }
void TForm4::ype81Click() { Browse(8); }
void TForm4::ype91Click() { Browse(9); }

std::string TypeHeading(const TypeDescript& type)
{
    //: The heading of a type's description, as in "Type 4, The Individualist".
    return ui::Format(ui::Translate("Orvane_Type_Descriptions", "Type %1, %2"), type.Number, type.Name);
}
