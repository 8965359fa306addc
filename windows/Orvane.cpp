// The test window: page view, paging, answer capture, reset, menu and the random fill.
#include "windows/Orvane.h"

#include "ui/Translation.h"
#include "windows/Fonts.h"
#include "windows/Orvane_About.h"
#include "windows/Orvane_Instructions.h"
#include "windows/Orvane_Options.h"
#include "windows/Orvane_Results.h"
#include "windows/Orvane_Type_Descriptions.h"
#include "windows/Placement.h"
#include "windows/Wording.h"

#include <chrono>
#include <random>

TForm1* Form1 = nullptr;

QuestionBank Questions;
int PageStart = 1;
int AnsweredCount = 0;
bool ShowTypes = false;
std::string KeyBuffer;

namespace {
constexpr int LastPageStart = QuestionCount - 3;
constexpr std::string_view AccessCode = "R2QB7V";

RandomBits ClockSeededBits()
{
    auto generator = std::make_shared<std::mt19937>(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    return [generator] { return static_cast<int>((*generator)() & 1U); };
}
} // namespace

std::function<RandomBits()> RandomFillSource = ClockSeededBits;

TForm1::TForm1()
    : ui::Form({ui::Translate("Orvane", "Orvane Sampler Test"), 609, 569, ui::Placement::DesktopCenter, false,
                Fonts::Window})
{
    CreateMenu();
    Image1 = ui::Image(Client(), 32, 24, ":/images/logo.png");
    Image1.SetAccessibleName("Orvane Sampler");
    CreatePage();
    CreateButtons();
    SetKeyPreview(true);
    SetWheelEvents(true);
    SetFirstFocus(Button2);
}

void TForm1::CreateMenu()
{
    // Each menu opens with Alt and its first letter; the titles show the letter only while Alt is held.
    ui::Menu file = AddMenu(ui::Translate("Orvane", "&File"));
    ResetTest1 = file.AddItem(ui::Translate("Orvane", "&Reset Test"), "Ctrl+R");
    Exit1 = file.AddItem(ui::Translate("Orvane", "E&xit"), "Ctrl+X");
    ui::Menu options = AddMenu(ui::Translate("Orvane", "&Options"));
    ShowTypes1 = options.AddItem(ui::Translate("Orvane", "Show Types"), {}, true);
    ypeDescriptions1 = options.AddItem(ui::Translate("Orvane", "Type Descriptions"));
    DifferentWaystoTaketheSampler1 =
        options.AddItem(ui::Translate("Orvane", "Different Ways to Take the Sampler"));
    ui::Menu help = AddMenu(ui::Translate("Orvane", "&Help"));
    Instructions1 = help.AddItem(ui::Translate("Orvane", "Instructions"), "Ctrl+I");
    About1 = help.AddItem(ui::Translate("Orvane", "About"));

    ResetTest1.SetOnClick([this] { ResetTest1Click(); });
    Exit1.SetOnClick([this] { Exit1Click(); });
    ShowTypes1.SetOnClick([this] { ShowTypes1Click(); });
    ypeDescriptions1.SetOnClick([this] { ypeDescriptions1Click(); });
    DifferentWaystoTaketheSampler1.SetOnClick([this] { DifferentWaystoTaketheSampler1Click(); });
    Instructions1.SetOnClick([this] { Instructions1Click(); });
    About1.SetOnClick([this] { About1Click(); });
}

void TForm1::CreatePage()
{
    using Size = ui::Label::Size;
    Panel1 =
        ui::Panel(Client(), {32, 104, 545, 440}, ui::Colour::White, ui::Bevel::Raised, ui::Bevel::Lowered, 2);
    Label2 = ui::Label(Panel1, {16, 8, 0, 13}, Fonts::Verdana11, "", Size::ToText);
    Label3 = ui::Label(Panel1, {400, 8, 113, 13}, Fonts::Verdana11, "", Size::Fixed, false, ui::Align::Right);

    for (int k = 1; k <= 4; ++k) {
        const int top = 32 + (k - 1) * 104;
        const PageSlot slot = Slot(k);
        slot.Heading = ui::Label(Panel1, {16, top, 0, 13}, Fonts::Verdana11, "", Size::ToText);
        slot.Group = ui::Panel(Panel1, {16, top + 24, 17, 49}, ui::Colour::White);
        slot.Group.SetGroupRole();
        slot.Radio(1) = ui::RadioButton(slot.Group, {0, 0, 17, 17});
        slot.Radio(2) = ui::RadioButton(slot.Group, {0, 32, 17, 17});
        slot.Statement(1) =
            ui::Label(Panel1, {32, top + 24, 449, 25}, Fonts::Verdana11, "", Size::Fixed, true);
        slot.Statement(2) =
            ui::Label(Panel1, {32, top + 56, 449, 25}, Fonts::Verdana11, "", Size::Fixed, true);
        // A click on a statement does what a click on its radio button does: the button takes the
        // focus and, if it was unchecked, becomes checked and runs its click handler.
        slot.Statement(1).SetOnClick([this, k] { ClickStatement(k, 1); });
        slot.Statement(2).SetOnClick([this, k] { ClickStatement(k, 2); });
    }
    Panel10 = ui::Panel(Panel1, {16, 121, 497, 1}, ui::Colour::Black);
    Panel2 = ui::Panel(Panel1, {16, 225, 497, 1}, ui::Colour::Black);
    Panel3 = ui::Panel(Panel1, {16, 329, 497, 1}, ui::Colour::Black);

    RadioButton1.SetOnClick([this] { RadioButton1Click(); });
    RadioButton2.SetOnClick([this] { RadioButton2Click(); });
    RadioButton3.SetOnClick([this] { RadioButton3Click(); });
    RadioButton4.SetOnClick([this] { RadioButton4Click(); });
    RadioButton5.SetOnClick([this] { RadioButton5Click(); });
    RadioButton6.SetOnClick([this] { RadioButton6Click(); });
    RadioButton7.SetOnClick([this] { RadioButton7Click(); });
    RadioButton8.SetOnClick([this] { RadioButton8Click(); });
}

void TForm1::CreateButtons()
{
    Button1 = ui::Button(Client(), {344, 72, 113, 25}, Fonts::Verdana11,
                         ui::Translate("Orvane", "< Previous Page"));
    Button2 =
        ui::Button(Client(), {464, 72, 113, 25}, Fonts::Verdana11, ui::Translate("Orvane", "Next Page >"));
    Button3 =
        ui::Button(Client(), {464, 40, 115, 25}, Fonts::Verdana11, ui::Translate("Orvane", "Score Test"));
    // The scroll bar lies over the panel's right-hand inner edge, so it is made after the panel.
    ScrollBar1 = ui::ScrollBar(Client(), {555, 108, 17, 432}, 1, LastPageStart);
    //: What a screen reader calls the scroll bar that pages through the questions; it reads the
    //: scroll bar's position after it, the number of the page's first question.
    ScrollBar1.SetAccessibleName(ui::Translate("Orvane", "First question shown", "scroll bar"));
    //: A hidden button for testing that answers every question at random.
    const std::string randomize = ui::Translate("Orvane", "Randomize");
    Button5 = ui::Button(Client(), {384, 40, 75, 25}, Fonts::Verdana11, randomize);
    //: Tooltip of the "< Previous Page" button.
    Button1.SetHint(ui::Translate("Orvane", "Previous Page"));
    //: Tooltip of the "Next Page >" button.
    Button2.SetHint(ui::Translate("Orvane", "Next Page"));
    Button3.SetEnabled(false);
    Button5.SetVisible(false);
    // "Next Page >" pressed once too often on the last page leaves the focus on "< Previous Page",
    // not on Score Test.
    ui::Button::PairFocus(Button1, Button2);

    Button1.SetOnClick([this] { Button1Click(); });
    Button2.SetOnClick([this] { Button2Click(); });
    Button3.SetOnClick([this] { Button3Click(); });
    Button5.SetOnClick([this] { Button5Click(); });
    ScrollBar1.SetOnChange([this] { ScrollBar1Change(); });
}

namespace {
// The one table of the page's slots: which of the window's controls make up each.
struct SlotMembers {
    ui::Label TForm1::*Heading;
    ui::Panel TForm1::*Group;
    ui::Label TForm1::*Statements[2];
    ui::RadioButton TForm1::*Radios[2];
};
constexpr std::array<SlotMembers, 4> SlotTable{{
    {&TForm1::Label1,
     &TForm1::Panel4,
     {&TForm1::Label4, &TForm1::Label5},
     {&TForm1::RadioButton1, &TForm1::RadioButton2}},
    {&TForm1::Label6,
     &TForm1::Panel5,
     {&TForm1::Label7, &TForm1::Label8},
     {&TForm1::RadioButton3, &TForm1::RadioButton4}},
    {&TForm1::Label9,
     &TForm1::Panel6,
     {&TForm1::Label10, &TForm1::Label11},
     {&TForm1::RadioButton5, &TForm1::RadioButton6}},
    {&TForm1::Label12,
     &TForm1::Panel7,
     {&TForm1::Label13, &TForm1::Label14},
     {&TForm1::RadioButton7, &TForm1::RadioButton8}},
}};
} // namespace

TForm1::PageSlot TForm1::Slot(int slot)
{
    const SlotMembers& m = SlotTable.at(static_cast<std::size_t>(slot - 1));
    return {this->*m.Heading,
            this->*m.Group,
            {&(this->*m.Statements[0]), &(this->*m.Statements[1])},
            {&(this->*m.Radios[0]), &(this->*m.Radios[1])}};
}

void TForm1::ClickStatement(int slot, int choice)
{
    ui::RadioButton& radio = Slot(slot).Radio(choice);
    radio.SetFocus();
    radio.SetChecked(true);
}

void ResetTestWindowState()
{
    BuildQuestions(Questions, Translated);
    AnsweredCount = 0;
    PageStart = 1;
    ShowTypes = false;
    KeyBuffer.clear();
}

void TForm1::FormCreate()
{
    ResetTestWindowState();
    // The window opens on the first page with nothing answered: nothing has changed yet.
    quiet_ = true;
    UpdateForm();
    quiet_ = false;
    saidPage_ = Label2.Caption();
    saidCount_ = AnsweredCount;
}

void TForm1::UpdateForm()
{
    if (PageStart > LastPageStart)
        PageStart = LastPageStart;
    else if (PageStart < 1)
        PageStart = 1;

    Button1.SetEnabled(PageStart != 1);
    Button2.SetEnabled(PageStart != LastPageStart);

    for (int k = 1; k <= 4; ++k) {
        const Question& q = *Questions[PageStart + k - 1];
        const PageSlot slot = Slot(k);
        slot.Heading.SetCaption(std::to_string(q.Number) + ". " + q.Stem);
        slot.Statement(1).SetCaption(q.TextA);
        slot.Statement(2).SetCaption(q.TextB);
    }

    if (ShowTypes) {
        for (int k = 1; k <= 4; ++k) {
            const Question& q = *Questions[PageStart + k - 1];
            const PageSlot slot = Slot(k);
            slot.Statement(1).SetCaption(slot.Statement(1).Caption() + " (" + std::to_string(q.TypeA) + ")");
            slot.Statement(2).SetCaption(slot.Statement(2).Caption() + " (" + std::to_string(q.TypeB) + ")");
        }
    }

    // A screen reader hears the question with each radio button: its number, the sentence's opening
    // and the statement as the page shows it, as one sentence. The pair's group has no name of its
    // own, which a screen reader would read before the sentence that already holds it.
    for (int k = 1; k <= 4; ++k) {
        const Question& q = *Questions[PageStart + k - 1];
        const PageSlot slot = Slot(k);
        //: What a screen reader hears before a question's sentence; %1 is its number.
        const std::string question = ui::Format(ui::Translate("Orvane", "Question %1"), q.Number);
        const std::string opening = question + ": " + (q.Stem.empty() ? "" : q.Stem + " ");
        slot.Radio(1).SetAccessibleName(opening + slot.Statement(1).Caption());
        slot.Radio(2).SetAccessibleName(opening + slot.Statement(2).Caption());
    }

    for (int k = 1; k <= 4; ++k) {
        Slot(k).Radio(1).SetChecked(false);
        Slot(k).Radio(2).SetChecked(false);
    }
    // Checking from code runs the click handlers here; they find the stored answer and do nothing.
    for (int k = 1; k <= 4; ++k) {
        const Question& q = *Questions[PageStart + k - 1];
        if (q.IsAnswered())
            Slot(k).Radio(q.GetAnswer() == 1 ? 1 : 2).SetChecked(true);
    }

    Label2.SetCaption(
        //: The page's questions, as in "Questions 5-8 of 36".
        ui::Format(ui::Translate("Orvane", "Questions %1-%2 of %3"), PageStart, PageStart + 3,
                   QuestionCount));
    // A moved scroll bar runs ScrollBar1Change, which redraws the same page once more inside this one.
    ScrollBar1.SetPosition(PageStart);
    ScrollBar1.SetHint(Label2.Caption());
    UpdateQAnswered();
}

void TForm1::UpdateQAnswered()
{
    AnsweredCount = 0;
    std::string unanswered;
    for (int n = 1; n <= QuestionCount; ++n) {
        if (Questions[n]->IsAnswered())
            ++AnsweredCount;
        else
            unanswered += (unanswered.empty() ? "" : ", ") + std::to_string(n);
    }
    //: How many questions are answered, as in "Answered 12 of 36".
    Label3.SetCaption(ui::Format(ui::Translate("Orvane", "Answered %1 of %2"), AnsweredCount, QuestionCount));
    Button3.SetEnabled(AnsweredCount == QuestionCount);
    // Someone who skipped a question can find it from the counter or the Score button.
    //: Tooltip listing the numbers of the questions not yet answered, as in "Unanswered: 3, 17".
    const std::string hint =
        unanswered.empty() ? "" : ui::Format(ui::Translate("Orvane", "Unanswered: %1"), unanswered);
    Label3.SetHint(hint);
    Button3.SetHint(hint);
    // The scroll bar, which the keyboard reaches and which goes to any question, tells a screen
    // reader's user the page and the questions still open as it takes the focus.
    ScrollBar1.SetAccessibleDescription(hint.empty() ? Label2.Caption() : Label2.Caption() + ". " + hint);
    SayChanges();
}

// A screen reader's user hears what a sighted user sees change: the new page after any page step,
// the count after an answer, the Score button once it can be pressed. Each is said once, when it
// changes, not again by the redraws that follow.
void TForm1::SayChanges()
{
    if (quiet_)
        return;
    const std::string page = Label2.Caption();
    if (page != saidPage_) {
        saidPage_ = page;
        //: Said to a screen reader's user at a page step, as in "Questions 5 to 8 of 36".
        Say(ui::Format(ui::Translate("Orvane", "Questions %1 to %2 of %3"), PageStart, PageStart + 3,
                       QuestionCount),
            "page");
    }
    if (AnsweredCount != saidCount_) {
        const bool completed = AnsweredCount == QuestionCount && saidCount_ != QuestionCount;
        saidCount_ = AnsweredCount;
        Say(Label3.Caption(), "count");
        if (completed)
            //: Said to a screen reader's user when the last question is answered; %1 is the button's caption.
            Say(ui::Format(ui::Translate("Orvane", "All questions answered. %1 is available."), Button3.Caption()));
    }
}

void TForm1::SaveAnswers()
{
    for (int k = 1; k <= 4; ++k) {
        Question& q = *Questions[PageStart + k - 1];
        if (Slot(k).Radio(1).Checked())
            q.SetAnswer(1);
        else if (Slot(k).Radio(2).Checked())
            q.SetAnswer(2);
    }
    SetScoreCaption(ScoreCaption::ScoreTest);
    UpdateQAnswered();
}

void TForm1::SetScoreCaption(ScoreCaption caption)
{
    Button3.SetCaption(caption == ScoreCaption::ScoreTest ? ui::Translate("Orvane", "Score Test")
                                                          : ui::Translate("Orvane", "Back to Results"));
}

void TForm1::RadioClick(int slot, int choice)
{
    if (Questions[PageStart + slot - 1]->GetAnswer() != choice)
        SaveAnswers();
}

void TForm1::RadioButton1Click() { RadioClick(1, 1); }
void TForm1::RadioButton2Click() { RadioClick(1, 2); }
void TForm1::RadioButton3Click() { RadioClick(2, 1); }
void TForm1::RadioButton4Click() { RadioClick(2, 2); }
void TForm1::RadioButton5Click() { RadioClick(3, 1); }
void TForm1::RadioButton6Click() { RadioClick(3, 2); }
void TForm1::RadioButton7Click() { RadioClick(4, 1); }
void TForm1::RadioButton8Click() { RadioClick(4, 2); }

void TForm1::Button1Click()
{
    PageStart -= 4;
    UpdateForm();
}

void TForm1::Button2Click()
{
    PageStart += 4;
    UpdateForm();
}

void TForm1::ScrollBar1Change()
{
    PageStart = ScrollBar1.Position();
    UpdateForm();
}

void TForm1::FormMouseWheelUp()
{
    PageStart -= 1;
    UpdateForm();
}

void TForm1::FormMouseWheelDown()
{
    PageStart += 1;
    UpdateForm();
}

void ResetTest()
{
    for (int n = 1; n <= QuestionCount; ++n)
        Questions[n]->ClearAnswer();
    PageStart = 1;
    Form1->SetScoreCaption(TForm1::ScoreCaption::ScoreTest);
    Form1->UpdateForm();
}

void TForm1::ResetTest1Click() { ResetTest(); }

void TForm1::Exit1Click() { Close(); }

void TForm1::ShowTypes1Click()
{
    ShowTypes1.SetChecked(!ShowTypes1.Checked());
    ShowTypes = ShowTypes1.Checked();
    UpdateForm();
}

void TForm1::FormKeyDown(unsigned short& Key, ui::ShiftState)
{
    // The buffer keeps the first seven key-downs of the run and then stops growing.
    if (KeyBuffer.size() <= AccessCode.size())
        KeyBuffer.push_back(static_cast<char>(Key & 0xFF));
    if (KeyBuffer == AccessCode)
        Button5.SetVisible(true);
}

void TForm1::Button5Click()
{
    // Page by page, one question on at a time, as a user paging with the scroll bar would answer
    // each page at random, a later page's choice replacing an earlier one; only the last page is
    // drawn. Drawing every page on the way would send a screen reader hundreds of changes at once,
    // and it would drop them, what the fill ends on among them.
    const RandomBits draw = RandomFillSource();
    for (int p = 1; p <= LastPageStart; ++p) {
        for (int k = 1; k <= 4; ++k)
            Questions[p + k - 1]->SetAnswer(draw() == 1 ? 1 : 2);
    }
    PageStart = LastPageStart;
    SetScoreCaption(ScoreCaption::ScoreTest);
    UpdateForm();
}

void TForm1::Button3Click()
{
    SetEnabled(false);
    Form2->Show();
}

void TForm1::ypeDescriptions1Click()
{
    if (Form4->FirstShow) {
        OffsetPlacement(*Form4, *this);
        Form4->FirstShow = false;
    }
    Form4->UpdateForm();
    Form4->Show();
    Form4->BringToFront();
}

void TForm1::DifferentWaystoTaketheSampler1Click() { OpenDifferentWays(*this); }

void TForm1::Instructions1Click() { Form3->Show(); }

void TForm1::About1Click() { Form5->Show(); }
