// The cost of the program's own operations, measured on the real windows (offscreen).
#include "ProgramFixture.h"

#include <QTest>

#include <memory>

class BenchOperations : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after each benchmark, so every measurement starts from
    // a freshly built ProgramFixture.
    void init() { program_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { program_.reset(); }

    void updateForm()
    {
        QBENCHMARK { Form1->UpdateForm(); }
    }

    void pageStep()
    {
        // The click is chosen from PageStart.
        QBENCHMARK { PageStart == 1 ? Form1->Button2Click() : Form1->Button1Click(); }
    }

    void randomFill()
    {
        RandomFillSource = [] {
            // Each call of the outer lambda returns a generator restarting from state 12345, so
            // every run gets the same sequence; unsigned wraparound keeps the arithmetic defined,
            // and bit 16 yields only 0 or 1.
            return [state = 12345U]() mutable {
                state = state * 1103515245U + 12345U;
                return static_cast<int>((state >> 16) & 1U);
            };
        };
        QBENCHMARK { Form1->Button5Click(); }
    }

    void resultsFormShow()
    {
        // Filled once, outside the measured loop.
        Form1->Button5Click();
        // Closing after each show leaves every iteration starting alike.
        QBENCHMARK
        {
            Form1->Button3Click();
            Form2->Close1Click();
        }
    }

    void typeBrowseStep()
    {
        // Run once before measuring, so only the steps are timed.
        Form1->ypeDescriptions1Click();
        QBENCHMARK { BrowseType == 1 ? Form4->Button2Click() : Form4->Button1Click(); }
    }

private:
    std::unique_ptr<ProgramFixture> program_;
};

QTEST_MAIN(BenchOperations)
#include "bench_operations.moc"
