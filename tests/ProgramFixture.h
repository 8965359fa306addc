// A fresh run of the whole program for one test: the application object, the six windows
// created by the real start-up, and the test window shown, without entering the event loop.
#pragma once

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
