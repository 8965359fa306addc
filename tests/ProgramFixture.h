// A fresh run of the whole program for one test: the application object, the six windows
// created by the real start-up, and the test window shown, without entering the event loop; and
// the ways through the program that several suites take.
#pragma once

#include "Driving.h"
#include "ui/Application.h"
#include "windows/Orvane.h"
#include "windows/Orvane_About.h"
#include "windows/Orvane_Instructions.h"
#include "windows/Orvane_Options.h"
#include "windows/Orvane_Results.h"
#include "windows/Orvane_Type_Descriptions.h"
#include "windows/Startup.h"

#include <QTest>
#include <QWidget>

#include <memory>

// The six windows by their number in the start-up order: 1 the test window, 2 the results, 3 the
// instructions, 4 the type descriptions, 5 the about window, 6 "Different Ways".
inline ui::Form* FormNumber(int n)
{
    ui::Form* forms[] = {Form1, Form2, Form3, Form4, Form5, Form6};
    return forms[n - 1];
}

class ProgramFixture {
public:
    // show: whether to show the test window, as running the application does first.
    explicit ProgramFixture(bool show = true)
    {
        // The state a new process would start with.
        ResetTestWindowState();
        ResetResultsState();
        ResetTypeDescriptionsState();
        RandomFillSource = savedSource_;
        application_ = std::make_unique<ui::Application>(OrvaneSampler);
        StartUp(*application_);
        if (show) {
            application_->ShowMainForm();
            QVERIFY(QTest::qWaitForWindowExposed(Form1->Widget()));
        }
    }

    ~ProgramFixture()
    {
        application_.reset();
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
        Form5 = nullptr;
        Form6 = nullptr;
        RandomFillSource = savedSource_;
    }

    ui::Application& Application() { return *application_; }

private:
    std::function<RandomBits()> savedSource_ = RandomFillSource;
    std::unique_ptr<ui::Application> application_;
};

// Answers every question with its first statement by clicking through the nine pages of the test
// window, then presses Score Test: the results window opens on type 5, the top type of that set,
// and locks the test window.
inline bool ScoreAllFirstStatements()
{
    for (int page = 1; page <= 9; ++page) {
        for (int slot = 1; slot <= 4; ++slot)
            Click(Form1->Slot(slot).Radio(1).Widget(), QPoint(8, 8));
        if (page < 9)
            Click(Form1->Button2);
    }
    Click(Form1->Button3);
    return AnsweredCount == 36 && Form2->Visible() && !Form1->Enabled();
}
