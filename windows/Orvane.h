// The test window, the program's main window: a page of four questions, paging, answering,
// the menu bar and the hidden random fill.
//
// How the program fits together: the model (QuestionBase, TypeDescriptBase) holds the questions
// and the types; each window module owns its state as module-level variables (this one owns the
// question bank and the page state, Orvane_Results the scores, Orvane_Type_Descriptions the type
// catalogue); the windows reach one another through Form1 to Form6. Every command changes module
// state and then calls the window's one redraw, UpdateForm, which rebuilds every text, check and
// enabled state from that state, with three exceptions that each have one writer: the Score
// button's caption belongs to the answer, reset and review commands (SetScoreCaption), never to
// the redraw; ShowTypes is the copy of the Show Types item's check mark that ShowTypes1Click
// keeps for the redraw (the results window reads the check mark itself); and the type
// descriptions window's FirstShow is read and cleared by this window's Type Descriptions command.
// Events nest: checking a radio button from code runs its click handler at once, and moving the
// scroll bar from code runs ScrollBar1Change, which redraws again. The click handlers save only
// when the stored answer differs, so a redraw never counts as an answer.
// Below the windows, the window layer (ui/) makes each form a Qt window. Its general code asks a
// small desktop interface (ui/Desktop.h) the few things X11, Wayland and the offscreen platform
// answer differently: how a window stands when shown, the lock, the frame, who draws title bars,
// the digit of a main-row key, the session bus. ui/platform answers them, one desktop for each
// platform, chosen once at start-up.
#pragma once

#include "model/QuestionBase.h"
#include "ui/Forms.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>

class TForm1 : public ui::Form {
public:
    TForm1();

    void FormCreate() override;
    void UpdateForm();
    void UpdateQAnswered();
    void SaveAnswers();

    // Slot 1 to 4 of the page, by its named controls: the question's heading, the group panel
    // that holds its two radio buttons and, for choice 1 (the first statement) and choice 2, its
    // statement and radio button. A slot or a choice out of range is an error (std::out_of_range).
    struct PageSlot {
        ui::Label& Heading;
        ui::Panel& Group;
        std::array<ui::Label*, 2> Statements;
        std::array<ui::RadioButton*, 2> Radios;

        ui::Label& Statement(int choice) const
        {
            return *Statements.at(static_cast<std::size_t>(choice - 1));
        }
        ui::RadioButton& Radio(int choice) const { return *Radios.at(static_cast<std::size_t>(choice - 1)); }
    };
    PageSlot Slot(int slot);

    // The Score button's caption: "Score Test", or "Back to Results" once the answers are under
    // review from the results window. The redraw leaves it as it is.
    enum class ScoreCaption { ScoreTest, BackToResults };
    void SetScoreCaption(ScoreCaption caption);

    ui::Image Image1;
    ui::Panel Panel1;
    ui::Label Label2, Label3;
    ui::Label Label1, Label4, Label5;
    ui::Label Label6, Label7, Label8;
    ui::Label Label9, Label10, Label11;
    ui::Label Label12, Label13, Label14;
    ui::Panel Panel10, Panel2, Panel3;
    ui::Panel Panel4, Panel5, Panel6, Panel7;
    ui::RadioButton RadioButton1, RadioButton2, RadioButton3, RadioButton4;
    ui::RadioButton RadioButton5, RadioButton6, RadioButton7, RadioButton8;
    ui::Button Button1, Button2, Button3, Button5;
    ui::ScrollBar ScrollBar1;

    ui::MenuItem ResetTest1, Exit1;
    ui::MenuItem ShowTypes1, ypeDescriptions1, DifferentWaystoTaketheSampler1;
    ui::MenuItem Instructions1, About1;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void ScrollBar1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void ResetTest1Click();
    void Exit1Click();
    void ShowTypes1Click();
    void ypeDescriptions1Click();
    void DifferentWaystoTaketheSampler1Click();
    void Instructions1Click();
    void About1Click();

protected:
    void FormKeyDown(unsigned short& Key, ui::ShiftState Shift) override;
    void FormMouseWheelUp() override;
    void FormMouseWheelDown() override;

private:
    void CreateMenu();
    void CreatePage();
    void CreateButtons();
    void SayChanges();
    // The click handlers of one slot's two radio buttons share this: save only on a change.
    void RadioClick(int slot, int choice);
    void ClickStatement(int slot, int choice);

    // The page and the count as a screen reader's user last heard them.
    std::string saidPage_;
    int saidCount_ = -1;
    bool quiet_ = false;
};

extern TForm1* Form1;

extern QuestionBank Questions;
extern int PageStart;
extern int AnsweredCount;
extern bool ShowTypes;
extern std::string KeyBuffer;

// Clears every answer and returns the test window to its first page.
void ResetTest();

// Returns this module's state to its start-up values: a fresh question bank, nothing answered,
// the first page, no types shown, no keys typed. The window's creation starts from it.
void ResetTestWindowState();

// The random fill's source of 0s and 1s. Each click asks the factory for a fresh source; the
// program's own seeds a generator from the clock.
using RandomBits = std::function<int()>;
extern std::function<RandomBits()> RandomFillSource;
