// The results window and the scoring.
#include "windows/Orvane_Results.h"

#include "content/Texts.h"
#include "ui/Clipboard.h"
#include "ui/Translation.h"
#include "windows/Fonts.h"
#include "windows/Orvane.h"
#include "windows/Orvane_Options.h"
#include "windows/Orvane_Type_Descriptions.h"
#include "windows/Wording.h"

#include <array>
#include <cstddef>

TForm2* Form2 = nullptr;

OneBased<int, TypeCount> Scores;
int ResultsType = 0;

namespace {
const ui::Font Verdana20{"Verdana", 20, false};
constexpr int BarLeft = 128;
constexpr int PixelsPerPoint = 30;
} // namespace

void ResetResultsState()
{
    for (int& score : Scores)
        score = 0;
    ResultsType = 0;
}

void TallyScores()
{
    for (int& score : Scores)
        score = 0;
    for (int n = 1; n <= QuestionCount; ++n) {
        // An unanswered question has no type to count.
        const int type = Questions[n]->GetAnswerType();
        if (type >= 1 && type <= TypeCount)
            ++Scores[type];
    }
}

int TopType()
{
    int best = 1;
    for (int t = 2; t <= TypeCount; ++t) {
        if (Scores[t] > Scores[best])
            best = t;
    }
    return best;
}

namespace {
// One type's line of the chart as words: "Type 5, The Investigator: 6".
std::string ScoreLine(int type)
{
    //: A type's heading and its score, as in "Type 5, The Investigator: 6".
    return ui::Format(ui::Translate("Orvane_Results", "%1: %2", "type and its score"),
                      TypeHeading(*TypeDescriptions[type]), Scores[type]);
}
} // namespace

std::vector<std::string> ScoresSummary()
{
    //: The first line of the scores copied to the clipboard.
    std::vector<std::string> lines{ui::Translate("Orvane_Results", "Orvane Sampler results")};
    for (int k = 1; k <= TypeCount; ++k)
        lines.push_back(ScoreLine(k));
    //: The last line of the copied scores, as in "Top type: Type 5, The Investigator".
    lines.push_back(ui::Format(ui::Translate("Orvane_Results", "Top type: %1"),
                               TypeHeading(*TypeDescriptions[TopType()])));
    return lines;
}

TForm2::TForm2()
    : ui::Form({ui::Translate("Orvane_Results", "Orvane Sampler Results"), 792, 537,
                ui::Placement::DesktopCenter, false, Fonts::Window})
{
    Close1 =
        AddMenu(ui::Translate("Orvane_Results", "&File")).AddItem(ui::Translate("Orvane_Results", "Close"));
    Close1.SetOnClick([this] { Close1Click(); });
    CopyScores1 =
        AddPopupMenu().AddItem(ui::Translate("Orvane_Results", "Copy Scores"), ui::StandardKey::Copy);
    CopyScores1.SetOnClick([this] { CopyScores1Click(); });

    Label28 = ui::Label(Client(), {32, 24, 0, 0}, {"Verdana", 27, false},
                        ui::Translate("Orvane_Results", "Orvane Sampler Results:"), ui::Label::Size::ToText);
    Panel10 = ui::Panel(Client(), {32, 56, 401, 1}, ui::Colour::Black);
    Label29 =
        ui::Label(Client(), {32, 64, 0, 0}, Fonts::Verdana11,
                  ui::Translate("Orvane_Results", "For a thumbnail description, click on a Type below."),
                  ui::Label::Size::ToText);
    SetCloseOnEscape(true);
    // The right-hand pane comes first: its controls lead the focus order.
    CreateTypePane();
    CreateChart();
}

void TForm2::CreateTypePane()
{
    Label31 = ui::Label(Client(), {448, 40, 297, 17}, {"Verdana", 11, true}, "");
    Panel11 = ui::Panel(Client(), {448, 56, 305, 1}, ui::Colour::Black);
    Label32 = ui::Label(Client(), {448, 64, 305, 161}, Fonts::Verdana11, "", ui::Label::Size::Fixed, true);
    // The description can be reached with Tab and read from the keyboard; it comes before the
    // buttons below it.
    Label32.SetKeyboardReadable();
    Button2 = ui::Button(Client(), {496, 448, 193, 25}, Fonts::Verdana11,
                         ui::Translate("Orvane_Results", "Reset Test and Start Again"));
    Button1 = ui::Button(Client(), {480, 232, 115, 25}, Fonts::Verdana11,
                         ui::Translate("Orvane_Results", "< Previous Type"));
    Button3 = ui::Button(Client(), {608, 232, 115, 25}, Fonts::Verdana11,
                         ui::Translate("Orvane_Results", "Next Type >"));
    Button4 = ui::Button(Client(), {496, 416, 193, 25}, Fonts::Verdana11,
                         ui::Translate("Orvane_Results", "Review Answers, Show Types"));
    Memo1 = ui::Memo(Client(), {448, 272, 313, 137}, Fonts::Verdana11,
                     LineViews(TranslatedLines(Content::ResultsNoteText)), ui::Memo::Frame::None, false);
    //: What a screen reader calls the note below the type's description in the results window.
    Memo1.SetAccessibleName(ui::Translate("Orvane_Results", "About these results"));
    // The window's own face, one pixel smaller: where MS Sans Serif is missing, its stand-in (DejaVu Sans)
    // runs wider, and at 11 pixels this caption alone is 194 pixels, more than the 193-pixel button.
    Button5 = ui::Button(Client(), {496, 480, 193, 25}, {Fonts::Window.Name, 10, false},
                         ui::Translate("Orvane_Results", "Different Ways to Take the Sampler"));

    // The window opens with the focus on "Next Type >", which changes no answer: one press too
    // many of the key that scored the test must not reset it. At type 9 (and once "Next Type >"
    // is pressed at type 8) the focus stays with "< Previous Type". Opened again, it gives the
    // focus back to the control that had it, but never to "Reset Test and Start Again".
    ui::Button::PairFocus(Button1, Button3);
    SetFirstFocus(Button3);
    SetNotOpenedOn(Button2);
    Button1.SetOnClick([this] { Button1Click(); });
    Button2.SetOnClick([this] { Button2Click(); });
    Button3.SetOnClick([this] { Button3Click(); });
    Button4.SetOnClick([this] { Button4Click(); });
    Button5.SetOnClick([this] { Button5Click(); });
}

namespace {
// The one table of the chart's rows: type label Label(2k-1), name label Label(2k), bar Panel(k),
// score label Label(18+k).
struct RowMembers {
    ui::Label TForm2::*TypeLabel;
    ui::Label TForm2::*NameLabel;
    ui::Panel TForm2::*Bar;
    ui::Label TForm2::*ScoreLabel;
};
constexpr std::array<RowMembers, TypeCount> RowTable{{
    {&TForm2::Label1, &TForm2::Label2, &TForm2::Panel1, &TForm2::Label19},
    {&TForm2::Label3, &TForm2::Label4, &TForm2::Panel2, &TForm2::Label20},
    {&TForm2::Label5, &TForm2::Label6, &TForm2::Panel3, &TForm2::Label21},
    {&TForm2::Label7, &TForm2::Label8, &TForm2::Panel4, &TForm2::Label22},
    {&TForm2::Label9, &TForm2::Label10, &TForm2::Panel5, &TForm2::Label23},
    {&TForm2::Label11, &TForm2::Label12, &TForm2::Panel6, &TForm2::Label24},
    {&TForm2::Label13, &TForm2::Label14, &TForm2::Panel7, &TForm2::Label25},
    {&TForm2::Label15, &TForm2::Label16, &TForm2::Panel8, &TForm2::Label26},
    {&TForm2::Label17, &TForm2::Label18, &TForm2::Panel9, &TForm2::Label27},
}};
} // namespace

TForm2::ChartRow TForm2::Row(int type)
{
    const RowMembers& m = RowTable.at(static_cast<std::size_t>(type - 1));
    return {this->*m.TypeLabel, this->*m.NameLabel, this->*m.Bar, this->*m.ScoreLabel};
}

void TForm2::CreateChart()
{
    for (int k = 1; k <= TypeCount; ++k) {
        const int rowTop = 88 + (k - 1) * 48;
        const ChartRow row = Row(k);
        //: The label of a bar in the chart, as in "Type 5"; the type's name stands below it.
        const std::string label = ui::Format(ui::Translate("Orvane_Results", "Type %1"), k);
        row.TypeLabel = ui::Label(Client(), {32, rowTop, 0, 0}, Verdana20, label, ui::Label::Size::ToText);
        row.TypeLabel.SetHandCursor();
        // The type labels can also be reached with Tab and pressed with Space or Enter.
        row.TypeLabel.SetKeyboardPressable();
        row.NameLabel = ui::Label(Client(), {32, rowTop + 24, 0, 0}, {"Verdana", 9, false},
                                  Translated(Content::TypeTexts.at(static_cast<std::size_t>(k - 1)).Name),
                                  ui::Label::Size::ToText);
        row.Bar = ui::Panel(Client(), {BarLeft, rowTop + 8, 0, 25}, ui::Colour::HotTrack, ui::Bevel::Raised);
        row.ScoreLabel =
            ui::Label(Client(), {BarLeft + 12, rowTop + 8, 0, 0}, Verdana20, "0", ui::Label::Size::ToText);
        // The type label tells the whole row to a screen reader; the rest of the row would only
        // repeat it.
        row.NameLabel.SetAccessibleHidden();
        row.Bar.SetAccessibleHidden();
        row.ScoreLabel.SetAccessibleHidden();
    }
    Label1.SetOnClick([this] { Label1Click(); });
    Label3.SetOnClick([this] { Label3Click(); });
    Label5.SetOnClick([this] { Label5Click(); });
    Label7.SetOnClick([this] { Label7Click(); });
    Label9.SetOnClick([this] { Label9Click(); });
    Label11.SetOnClick([this] { Label11Click(); });
    Label13.SetOnClick([this] { Label13Click(); });
    Label15.SetOnClick([this] { Label15Click(); });
    Label17.SetOnClick([this] { Label17Click(); });
}

void TForm2::FormShow()
{
    TallyScores();
    for (int k = 1; k <= TypeCount; ++k) {
        const ChartRow row = Row(k);
        row.Bar.SetWidth(PixelsPerPoint * Scores[k]);
        row.ScoreLabel.SetCaption(std::to_string(Scores[k]));
        row.ScoreLabel.SetLeft(row.Bar.Width() + 140);
        // The chart can be read without seeing it, one row at a time.
        row.TypeLabel.SetAccessibleName(ScoreLine(k));
    }
    ResultsType = TopType();
    UpdateDescriptions();
    SayHighestScore();
}

// What a sighted user takes in at a glance when the window opens: the longest bar, and whether
// another is as long.
void TForm2::SayHighestScore()
{
    const int top = TopType();
    std::string tied;
    for (int k = 1; k <= TypeCount; ++k) {
        if (k != top && Scores[k] == Scores[top])
            tied += "; " + TypeHeading(*TypeDescriptions[k]);
    }
    if (tied.empty()) {
        //: Said to a screen reader's user as the results open, as in "Highest score: Type 5, The Investigator: 6".
        Say(ui::Format(ui::Translate("Orvane_Results", "Highest score: %1"), ScoreLine(top)));
        return;
    }
    //: Said to a screen reader's user as the results open when types share the highest score, as in
    //: "Highest score 6, shared by: Type 2, The Helper; Type 5, The Investigator".
    Say(ui::Format(ui::Translate("Orvane_Results", "Highest score %1, shared by: %2"), Scores[top],
                   TypeHeading(*TypeDescriptions[top]) + tied));
}

// The type the right-hand pane now shows, said where the focus stays on the control that chose it.
void TForm2::SayShownType() { Say(ScoreLine(ResultsType), "type"); }

void TForm2::UpdateDescriptions()
{
    ResultsType = ClampType(ResultsType);
    Button1.SetEnabled(ResultsType != 1);
    Button3.SetEnabled(ResultsType != TypeCount);
    const TypeDescript& type = *TypeDescriptions[ResultsType];
    Label31.SetCaption(TypeHeading(type));
    Label32.SetCaption(type.Description);
    // The description, reached with Tab, is read under its heading.
    Label32.SetAccessibleName(Label31.Caption() + ". " + type.Description);
}

void TForm2::SelectType(int type)
{
    ResultsType = type;
    UpdateDescriptions();
    SayShownType();
}

void TForm2::Label1Click() { SelectType(1); }
void TForm2::Label3Click() { SelectType(2); }
void TForm2::Label5Click() { SelectType(3); }
void TForm2::Label7Click() { SelectType(4); }
void TForm2::Label9Click() { SelectType(5); }
void TForm2::Label11Click() { SelectType(6); }
void TForm2::Label13Click() { SelectType(7); }
void TForm2::Label15Click() { SelectType(8); }
void TForm2::Label17Click() { SelectType(9); }

void TForm2::Button1Click()
{
    ResultsType -= 1;
    UpdateDescriptions();
    SayShownType();
}

void TForm2::Button3Click()
{
    ResultsType += 1;
    UpdateDescriptions();
    SayShownType();
}

void TForm2::Button2Click()
{
    ResetTest();
    Close1Click();
}

void TForm2::Button4Click()
{
    // Turns the types on, never off.
    if (!Form1->ShowTypes1.Checked())
        Form1->ShowTypes1.Click();
    Form1->SetScoreCaption(TForm1::ScoreCaption::BackToResults);
    Close1Click();
}

void TForm2::Button5Click() { OpenDifferentWays(*this); }

void TForm2::Close1Click()
{
    Hide();
    Form1->SetEnabled(true);
    Form1->BringToFront();
}

// Only the user's command writes the clipboard; the program keeps nothing itself.
void TForm2::CopyScores1Click() { ui::Clipboard::SetLines(ScoresSummary()); }

void TForm2::FormClose()
{
    Form1->SetEnabled(true);
    Form1->BringToFront();
}
