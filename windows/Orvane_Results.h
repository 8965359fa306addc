// The results window: the nine scores as bars, the described type, and the ways back to the test.
// Also the scoring of a finished test.
#pragma once

#include "model/OneBased.h"
#include "model/QuestionBase.h"
#include "ui/Forms.h"

#include <string>
#include <vector>

class TForm2 : public ui::Form {
public:
    TForm2();

    void UpdateDescriptions();

    ui::Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9;
    ui::Label Label10, Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18;
    ui::Label Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27;
    ui::Panel Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8, Panel9;
    ui::Label Label28, Label29, Label31, Label32;
    ui::Panel Panel10, Panel11;
    ui::Button Button1, Button2, Button3, Button4, Button5;
    ui::Memo Memo1;
    ui::MenuItem Close1;
    // The window's right-click menu.
    ui::MenuItem CopyScores1;

    // Row 1 to 9 of the chart, one per type, by its named controls. A row out of range is an
    // error (std::out_of_range).
    struct ChartRow {
        ui::Label& TypeLabel;
        ui::Label& NameLabel;
        ui::Panel& Bar;
        ui::Label& ScoreLabel;
    };
    ChartRow Row(int type);

    void Label1Click();
    void Label3Click();
    void Label5Click();
    void Label7Click();
    void Label9Click();
    void Label11Click();
    void Label13Click();
    void Label15Click();
    void Label17Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Close1Click();
    void CopyScores1Click();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void CreateChart();
    void CreateTypePane();
    void SelectType(int type);
    void SayHighestScore();
    void SayShownType();
};

extern TForm2* Form2;

extern OneBased<int, TypeCount> Scores;
extern int ResultsType;

// Returns this module's state to its start-up values: no scores, no type described.
void ResetResultsState();

// Counts, for each type, the questions whose chosen statement belongs to it.
void TallyScores();
// The type with the highest score; ties go to the lowest number.
int TopType();
// The scores as the results window shows them, as lines of plain text: a title, one line per type
// in type order, and the top type.
std::vector<std::string> ScoresSummary();
