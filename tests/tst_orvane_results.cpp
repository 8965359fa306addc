// Scoring a finished test and the results window: the tally, the bar chart, the type pane, every way
// back to the test window and the lock on the test window while the results are up.
#include "Driving.h"
#include "ProgramFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>

using ScoreList = std::array<int, TypeCount>;
// Registers the nine-element score array with Qt's meta-type system, so a whole tally can be a
// column of a data table and be fetched back as one value.
Q_DECLARE_METATYPE(ScoreList)

class TestOrvaneResults : public QObject {
    Q_OBJECT

private slots:
    // The first five tests call the scoring functions directly, with no window built. Every test
    // from here on builds the program through ProgramFixture and drives its windows.
    void tallyOfUniformAnswers_data();
    void tallyOfUniformAnswers();
    void topTypeGoesToTheLowestOfTheHighest_data();
    void topTypeGoesToTheLowestOfTheHighest();
    void tallyStartsFromZeroEachTime();
    void randomCompleteAnswerSetsScoreWithinRange();
    void unansweredQuestionAddsNothing_data();
    void unansweredQuestionAddsNothing();

    void scoreTestClickDisablesTestWindowAndShowsDrawnResults();
    void chartShowsScoresAsBars_data();
    void chartShowsScoresAsBars();
    void chartRowsHoldTypeAndCatalogueName();
    void chartRowOutOfRangeIsAnError_data();
    void chartRowOutOfRangeIsAnError();
    void typeLabelsAndButtonsChooseTheDescribedType_data();
    void typeLabelsAndButtonsChooseTheDescribedType();
    void focusRunsThroughButtonsNoteThenTypeLabels();
    void repeatedKeysAfterScoringChangeNoAnswer_data();
    void repeatedKeysAfterScoringChangeNoAnswer();
    void reopeningRestoresTheFocusItHad_data();
    void reopeningRestoresTheFocusItHad();
    void typeLabelIsPressedFromTheKeyboard_data();
    void typeLabelIsPressedFromTheKeyboard();
    void reopeningShowsTopTypeOfChangedAnswers();
    void everyWayOutReturnsToTheTestWindow_data();
    void everyWayOutReturnsToTheTestWindow();
    void reviewShowsTypesAndBackToResultsReopens_data();
    void reviewShowsTypesAndBackToResultsReopens();
    void testWindowIgnoresInputWhileResultsAreUp_data();
    void testWindowIgnoresInputWhileResultsAreUp();
    void referenceWindowsStayUsableWhileResultsAreUp();
    void opensCentredThenWhereTheUserLeftIt_data();
    void opensCentredThenWhereTheUserLeftIt();
    void resultsNoteIsReadOnlyWithTwoParagraphs();
    void buttonCaptionsFitTheirButtons();
    void randomFillThroughTheKeyboardCodeScoresAllAnswers();
    void copyScoresPutsTheSummaryOnTheClipboard_data();
    void copyScoresPutsTheSummaryOnTheClipboard();
    void copyScoresByTheUsersCommandsOnly_data();
    void copyScoresByTheUsersCommandsOnly();
    void copyScoresMenuNamesItsItemAndShortcut();
};

namespace {

// Expected tallies when every question gets its first statement, and when every question gets its
// second. Each list sums to 36, one point per question. Position by position the two lists add to
// 8 for every type (0+8, 4+4, 5+3, 6+2, ...), so each type is scored by eight of the 72
// statements.
constexpr ScoreList AllFirstScores{0, 4, 4, 5, 6, 6, 3, 4, 4};
constexpr ScoreList AllSecondScores{8, 4, 4, 3, 2, 2, 5, 4, 4};

// Converts to QString, so std::string results compare against Qt strings and failures print
// readable text.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Copies the global Scores, which is indexed by type from 1 to TypeCount, into a zero-based array
// with type t at index t-1. A whole tally can then be checked in one QCOMPARE.
ScoreList CurrentScores()
{
    ScoreList scores{};
    for (int t = 1; t <= TypeCount; ++t)
        scores[static_cast<std::size_t>(t - 1)] = Scores[t];
    return scores;
}

// Looks up a one-based type in a zero-based ScoreList: type 1 reads index 0 and type 9 reads index
// 8.
int ScoreOf(const ScoreList& scores, int type) { return scores[static_cast<std::size_t>(type - 1)]; }

// Sets the answers straight on the question objects, from 1 to QuestionCount inclusive. Nothing on
// screen is refreshed by this.
void AnswerAll(int choice)
{
    for (int n = 1; n <= QuestionCount; ++n)
        Questions[n]->SetAnswer(choice);
}

// Answers every question the same way and lets the test window show it, as the test window's own
// commands leave it.
void AnswerAllOnTestWindow(int choice)
{
    AnswerAll(choice);
    Form1->UpdateForm();
}

// The active window's focused control, where a key press of the user lands.
QWidget* KeyTarget(const ui::Form& form)
{
    // focusWidget() is null while nothing in the window holds focus. Falling back to the window
    // itself means every simulated key press has a receiver.
    QWidget* focus = form.Widget()->focusWidget();
    return focus ? focus : form.Widget();
}

// Logs why a step failed and returns false. A bool helper wrapped in QVERIFY then still reports
// which of its checks went wrong.
bool Fails(const char* what)
{
    qWarning("%s", what);
    return false;
}

// A click on "Score Test" (or "Back to Results"), then the wait until the results window is active.
bool ScoreOnTestWindow()
{
    // Checked before the click, so a disabled Score button is reported as itself rather than as a
    // window that failed to open.
    if (!Form1->Button3.Enabled())
        return Fails("the Score button is disabled");
    Click(Form1->Button3);
    // Checked at once, with no wait: the results window is expected to be visible as soon as the
    // click returns.
    if (!Form2->Visible())
        return Fails("the results window did not open");
    // Activation goes through the window system and can arrive later. qWaitFor keeps processing
    // events until the window is active or the default timeout runs out.
    if (!QTest::qWaitFor([] { return Form2->Active(); }))
        return Fails("the results window did not become active");
    return true;
}

// Results hidden, test window enabled and active again.
bool BackOnTestWindow()
{
    // The two synchronous checks come before the wait on activation, so a window still showing or
    // still locked fails at once instead of after a timeout.
    if (Form2->Visible())
        return Fails("the results window is still visible");
    if (!Form1->Enabled())
        return Fails("the test window is still disabled");
    if (!QTest::qWaitForWindowActive(Form1->Widget()))
        return Fails("the test window did not become active");
    return true;
}

// The heading text of one type, built from its entry in TypeDescriptions. It is the expected value
// for Label31 and the first part of each chart row's accessible name, for example "Type 5, The
// Investigator".
std::string Heading(int type) { return TypeHeading(*TypeDescriptions[type]); }

// Runs a function the moment a widget receives its show event.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(std::function<void()> onShow) : onShow_(std::move(onShow)) {}

protected:
    // Returns false, so the show event still reaches the watched widget. The callback runs inside
    // the show, which captures the state as it was the instant the window came on screen.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            onShow_();
        return false;
    }

private:
    // Called once for each show event the watched widget receives.
    std::function<void()> onShow_;
};

// The clipboard text of the all-first-statements answers: types 5 and 6 tie at 6, and the lower
// number is the top type, as the results window shows it.
const QString AllFirstSummary = QStringLiteral("Orvane Sampler results\n"
                                               "Type 1, The Reformer: 0\n"
                                               "Type 2, The Helper: 4\n"
                                               "Type 3, The Achiever: 4\n"
                                               "Type 4, The Individualist: 5\n"
                                               "Type 5, The Investigator: 6\n"
                                               "Type 6, The Loyalist: 6\n"
                                               "Type 7, The Enthusiast: 3\n"
                                               "Type 8, The Challenger: 4\n"
                                               "Type 9, The Peacemaker: 4\n"
                                               "Top type: Type 5, The Investigator\n");

// The plain text now on the application clipboard.
QString ClipboardText() { return QApplication::clipboard()->text(); }

// Polls until Qt's active popup is a visible QMenu. The lambda captures menu by reference, so the
// last one found is returned. Null comes back if no menu opens before the timeout, and callers
// QVERIFY that.
QMenu* WaitForPopupMenu()
{
    QMenu* menu = nullptr;
    const bool open = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->isVisible();
    });
    return open ? menu : nullptr;
}

// How the results window is left. Reset is a data value only in everyWayOutReturnsToTheTestWindow;
// the placement test lists it in its switch and does nothing with it.
enum class WayOut { FileClose, TitleBar, Reset, Review };
// How a copy of the scores is tried: a right-click menu, a right-click dismissed with Escape, or
// Ctrl+C with the focus in different places.
enum class CopyWay {
    RightClickOnTypeLabel,
    RightClickOnBackground,
    RightClickOnButton,
    RightClickThenEscape,
    CtrlCOnFirstFocus,
    CtrlCOnTypeLabel,
    CtrlCInNoteWithoutSelection,
    CtrlCInNoteWithSelection
};
// Inputs aimed at the locked test window, or at its commands through shortcuts, while the results
// are up.
enum class Intrusion { RadioClick, PageClick, Wheel, CtrlR, CtrlI, CtrlX, TitleBarClose };
// Which window has the keyboard when an Intrusion's shortcut is pressed.
enum class KeyWindow { Results, Instructions, DifferentWays };

} // namespace

// Placed after the anonymous namespace closes, because the macro specialises a Qt template that
// has to be specialised at global scope.
Q_DECLARE_METATYPE(WayOut)
Q_DECLARE_METATYPE(CopyWay)
Q_DECLARE_METATYPE(Intrusion)
Q_DECLARE_METATYPE(KeyWindow)

void TestOrvaneResults::tallyOfUniformAnswers_data()
{
    // choice is the statement given to every question (1 or 2), scores is the expected tally, and
    // top is the expected top type.
    QTest::addColumn<int>("choice");
    QTest::addColumn<ScoreList>("scores");
    QTest::addColumn<int>("top");
    // Types 5 and 6 tie at 6 with every first statement: the lower number wins.
    QTest::newRow("every first statement") << 1 << AllFirstScores << 5;
    // Every second statement gives type 1 all eight of its points, so type 1 is the top type with
    // no tie.
    QTest::newRow("every second statement") << 2 << AllSecondScores << 1;
}

void TestOrvaneResults::tallyOfUniformAnswers()
{
    QFETCH(int, choice);
    QFETCH(ScoreList, scores);
    QFETCH(int, top);

    // Builds a fresh set of questions with no fixture; only the tally and the top-type pick are
    // exercised here.
    BuildQuestions(Questions);
    AnswerAll(choice);
    TallyScores();
    QCOMPARE(CurrentScores(), scores);
    QCOMPARE(TopType(), top);
}

void TestOrvaneResults::topTypeGoesToTheLowestOfTheHighest_data()
{
    QTest::addColumn<ScoreList>("scores");
    QTest::addColumn<int>("top");
    // Nine equal scores: the lowest of the highest is type 1.
    QTest::newRow("all nine at 4") << ScoreList{4, 4, 4, 4, 4, 4, 4, 4, 4} << 1;
    QTest::newRow("two tied at the top") << ScoreList{0, 4, 4, 5, 6, 6, 3, 4, 4} << 5;
    // Types 2, 4 and 6 tie at 5; the lowest of them, type 2, wins.
    QTest::newRow("three tied at the top") << ScoreList{3, 5, 4, 5, 2, 5, 4, 4, 4} << 2;
    QTest::newRow("highest at the last type") << ScoreList{4, 4, 4, 3, 3, 3, 3, 4, 8} << 9;
    QTest::newRow("highest at the first type") << ScoreList{8, 4, 4, 3, 2, 2, 5, 4, 4} << 1;
    // Types 8 and 9 tie at 8 after a rising run; type 8 wins.
    QTest::newRow("tie after a lower run") << ScoreList{1, 2, 3, 4, 5, 6, 7, 8, 8} << 8;
}

void TestOrvaneResults::topTypeGoesToTheLowestOfTheHighest()
{
    QFETCH(ScoreList, scores);
    QFETCH(int, top);
    // Writes the scores straight into Scores and skips TallyScores, so TopType is checked on its
    // own.
    for (int t = 1; t <= TypeCount; ++t)
        Scores[t] = ScoreOf(scores, t);
    QCOMPARE(TopType(), top);
    // Picking the top type reads the scores and leaves them as they were.
    QCOMPARE(CurrentScores(), scores);
}

void TestOrvaneResults::tallyStartsFromZeroEachTime()
{
    // Every score is first filled with 50, far above the most a type can get (8). Any score the
    // tally added to rather than reset would show up.
    BuildQuestions(Questions);
    for (int& score : Scores)
        score = 50;
    AnswerAll(1);
    TallyScores();
    QCOMPARE(CurrentScores(), AllFirstScores);
    // A second tally of the same answers must give the same numbers, not twice as many.
    TallyScores();
    QCOMPARE(CurrentScores(), AllFirstScores);
}

void TestOrvaneResults::randomCompleteAnswerSetsScoreWithinRange()
{
    BuildQuestions(Questions);
    // A fixed seed makes the 300 random answer sets the same on every run.
    std::mt19937 generator(20090817);
    // Each draw picks the first (1) or second (2) statement of a question with equal odds.
    std::uniform_int_distribution<int> coin(1, 2);
    for (int round = 0; round < 300; ++round) {
        ScoreList expected{};
        for (int n = 1; n <= QuestionCount; ++n) {
            const int choice = coin(generator);
            Questions[n]->SetAnswer(choice);
            // The expected tally is built on its own from the scoring key: a first statement
            // scores TypeA and a second scores TypeB.
            const int type = choice == 1 ? ScoringKey[n].TypeA : ScoringKey[n].TypeB;
            ++expected[static_cast<std::size_t>(type - 1)];
        }
        TallyScores();
        const ScoreList scores = CurrentScores();
        QCOMPARE(scores, expected);
        // Each answered question adds exactly one point, so a full answer set always sums to 36.
        QCOMPARE(std::accumulate(scores.begin(), scores.end(), 0), QuestionCount);
        for (int score : scores)
            QVERIFY(score >= 0 && score <= 8);
        // max_element finds the first of equal highest scores, which is the lowest type number.
        const int lowestOfHighest =
            static_cast<int>(std::max_element(scores.begin(), scores.end()) - scores.begin()) + 1;
        QCOMPARE(TopType(), lowestOfHighest);
        // 36 points over 9 types average 4, so the highest score can never be below 4.
        QVERIFY(Scores[TopType()] >= 4);
    }
}

void TestOrvaneResults::unansweredQuestionAddsNothing_data()
{
    QTest::addColumn<QList<int>>("unanswered");
    // The lambda is called at once to build the list of all questions, 1 through QuestionCount.
    QTest::newRow("none answered") << [] {
        QList<int> all;
        for (int n = 1; n <= QuestionCount; ++n)
            all << n;
        return all;
    }();
    QTest::newRow("the first question") << QList<int>{1};
    // Question 36, the last one.
    QTest::newRow("the last question") << QList<int>{36};
    QTest::newRow("two in the middle") << QList<int>{7, 22};
}

void TestOrvaneResults::unansweredQuestionAddsNothing()
{
    QFETCH(QList<int>, unanswered);
    BuildQuestions(Questions);
    AnswerAll(1);
    ScoreList expected = AllFirstScores;
    // Starts from the all-first tally. Each cleared question takes back the one point its first
    // statement gave its TypeA.
    for (int n : unanswered) {
        Questions[n]->ClearAnswer();
        --expected[static_cast<std::size_t>(ScoringKey[n].TypeA - 1)];
    }
    TallyScores();
    QCOMPARE(CurrentScores(), expected);
    // Each unanswered question lowers the total by one; two cleared questions leave 34.
    QCOMPARE(std::accumulate(expected.begin(), expected.end(), 0), QuestionCount - int(unanswered.size()));
}

void TestOrvaneResults::scoreTestClickDisablesTestWindowAndShowsDrawnResults()
{
    ProgramFixture program;
    AnswerAllOnTestWindow(1);

    bool testWindowEnabledAtShow = true;
    int barWidthAtShow = -1;
    QString headingAtShow;
    // Captures, at the moment the results window is shown, whether the test window was already
    // locked, type 5's bar width and the heading.
    ShowWatcher watcher([&] {
        testWindowEnabledAtShow = Form1->Enabled();
        barWidthAtShow = Form2->Row(5).Bar.Width();
        headingAtShow = Q(Form2->Label31.Caption());
    });
    // Installed before the click, so the first show event of the results window is the one
    // observed.
    Form2->Widget()->installEventFilter(&watcher);

    // A plain click with no waiting, so every check that follows sees only what the click itself
    // did.
    Click(Form1->Button3);
    // Everything happened inside the click, before any further event was processed.
    QVERIFY(Form2->Visible());
    QVERIFY(!Form1->Enabled());
    QVERIFY(Form1->Visible());
    QCOMPARE(CurrentScores(), AllFirstScores);
    // The described type starts at the top type; with all first statements that is 5.
    QCOMPARE(ResultsType, 5);
    // The window was drawn from the scores before it came on screen, after the lock was set.
    QVERIFY(!testWindowEnabledAtShow);
    // 180 is 30 pixels per point for type 5's score of 6. The bars were sized before the window
    // appeared.
    QCOMPARE(barWidthAtShow, 180);
    QCOMPARE(headingAtShow, QStringLiteral("Type 5, The Investigator"));

    // Qt counts a window active while the window it stands over is: wait for its own activation.
    QTRY_VERIFY(Form2->Active());
    // Removed before the watcher, a stack object, goes out of scope, so later show events of the
    // window never reach it.
    Form2->Widget()->removeEventFilter(&watcher);
}

void TestOrvaneResults::chartShowsScoresAsBars_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<ScoreList>("scores");
    QTest::addColumn<QString>("heading");
    // Whether "< Previous Type" (Button1) and "Next Type >" (Button3) are enabled for the top
    // type. Previous is off only when the top type is 1.
    QTest::addColumn<bool>("previousEnabled");
    QTest::addColumn<bool>("nextEnabled");
    QTest::newRow("every first statement")
        << 1 << AllFirstScores << QStringLiteral("Type 5, The Investigator") << true << true;
    QTest::newRow("every second statement")
        << 2 << AllSecondScores << QStringLiteral("Type 1, The Reformer") << false << true;
}

void TestOrvaneResults::chartShowsScoresAsBars()
{
    QFETCH(int, choice);
    QFETCH(ScoreList, scores);
    QFETCH(QString, heading);
    QFETCH(bool, previousEnabled);
    QFETCH(bool, nextEnabled);

    ProgramFixture program;
    AnswerAllOnTestWindow(choice);
    // ScoreOnTestWindow returns false with a logged reason, so the failure names the step that
    // went wrong.
    QVERIFY(ScoreOnTestWindow());

    for (int k = 1; k <= TypeCount; ++k) {
        const int score = ScoreOf(scores, k);
        // Each chart row is 48 pixels tall starting at 88: row 1 at 88, row 5 at 280, row 9 at
        // 472.
        const int rowTop = 88 + 48 * (k - 1);
        const ui::Panel& bar = Form2->Row(k).Bar;
        const ui::Label& label = Form2->Row(k).ScoreLabel;
        // 30 pixels per point: a score of 4 draws a 120-pixel bar.
        QCOMPARE(bar.Width(), 30 * score);
        // Width is set to 0 on both sides, so this checks only left, top and height: left 128, top
        // 8 below the row's top, height 25.
        QCOMPARE(QRect(bar.Left(), bar.Top(), 0, bar.Height()), QRect(128, rowTop + 8, 0, 25));
        QCOMPARE(Q(label.Caption()), QString::number(score));
        // A score of 0 leaves no bar and its label at 140; 8 gives 240 pixels and the label at 380.
        QCOMPARE(label.Left(), 30 * score + 140);
        QCOMPARE(label.Top(), rowTop + 8);
        QVERIFY(label.Width() > 0);
        // The chart can be read without seeing it: the type label tells its row.
        const QString spoken = Q(Heading(k)) + QStringLiteral(": ") + QString::number(score);
        // For example, "Type 5, The Investigator: 6" for row 5 with all first statements.
        QCOMPARE(Q(Form2->Row(k).TypeLabel.AccessibleName()), spoken);
    }
    QCOMPARE(Q(Form2->Label31.Caption()), heading);
    QCOMPARE(Form2->Label32.Caption(), TypeDescriptions[ResultsType]->Description);
    // Button1 is "< Previous Type" and Button3 is "Next Type >".
    QCOMPARE(Form2->Button1.Enabled(), previousEnabled);
    QCOMPARE(Form2->Button3.Enabled(), nextEnabled);
}

void TestOrvaneResults::chartRowsHoldTypeAndCatalogueName()
{
    // The labels are checked straight after the fixture is built, with no answers and no scoring.
    ProgramFixture program;
    for (int k = 1; k <= TypeCount; ++k) {
        const int rowTop = 88 + 48 * (k - 1);
        const ui::Label& type = Form2->Row(k).TypeLabel;
        const ui::Label& name = Form2->Row(k).NameLabel;
        QCOMPARE(Q(type.Caption()), QStringLiteral("Type %1").arg(k));
        // Each row has its type label at x 32 level with the row's top and its name label 24
        // pixels lower: row 2 puts them at (32, 136) and (32, 160).
        QCOMPARE(QPoint(type.Left(), type.Top()), QPoint(32, rowTop));
        // The pointing-hand cursor marks each type label as clickable.
        QCOMPARE(type.Widget()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(name.Caption(), TypeDescriptions[k]->Name);
        QCOMPARE(QPoint(name.Left(), name.Top()), QPoint(32, rowTop + 24));
        // A label sized to its text is as wide as its text needs.
        QCOMPARE(name.Widget()->size(), name.Widget()->sizeHint());
        QCOMPARE(type.Widget()->size(), type.Widget()->sizeHint());
    }
}

void TestOrvaneResults::chartRowOutOfRangeIsAnError_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("10") << 10;
}

void TestOrvaneResults::chartRowOutOfRangeIsAnError()
{
    QFETCH(int, row);
    ProgramFixture program(false);
    // Rows run from 1 to TypeCount. Row 0, row -1 and row 10 have to throw std::out_of_range.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Form2->Row(row));
}

void TestOrvaneResults::typeLabelsAndButtonsChooseTheDescribedType_data()
{
    // From the top type 5 of all first statements: a type label, then clicks on the two buttons.
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("nextClicks");
    QTest::addColumn<int>("previousClicks");
    QTest::addColumn<int>("shown");
    // One row per type label, clicked with no button presses afterwards, so the label's own type
    // is shown.
    for (int k = 1; k <= TypeCount; ++k)
        QTest::addRow("label Type %d", k) << k << 0 << 0 << k;
    // Next from type 5 shows 6 and Previous shows 4. Four presses reach 9 or 1.
    QTest::newRow("next from the top type") << 0 << 1 << 0 << 6;
    QTest::newRow("previous from the top type") << 0 << 0 << 1 << 4;
    QTest::newRow("next up to type 9") << 0 << 4 << 0 << 9;
    QTest::newRow("previous down to type 1") << 0 << 0 << 4 << 1;
    // At type 9 Next is disabled, so one more click leaves type 9 shown. At type 1 the same holds
    // for Previous.
    QTest::newRow("next once more at type 9") << 9 << 1 << 0 << 9;
    QTest::newRow("previous once more at type 1") << 1 << 0 << 1 << 1;
    QTest::newRow("label Type 2 then previous") << 2 << 0 << 1 << 1;
    QTest::newRow("label Type 8 then next") << 8 << 1 << 0 << 9;
}

void TestOrvaneResults::typeLabelsAndButtonsChooseTheDescribedType()
{
    QFETCH(int, label);
    QFETCH(int, nextClicks);
    QFETCH(int, previousClicks);
    QFETCH(int, shown);

    ProgramFixture program;
    AnswerAllOnTestWindow(1);
    QVERIFY(ScoreOnTestWindow());
    const ScoreList scores = CurrentScores();

    // A label of 0 means no type label is clicked.
    if (label != 0)
        Click(Form2->Row(label).TypeLabel);
    for (int i = 0; i < nextClicks; ++i)
        Click(Form2->Button3);
    for (int i = 0; i < previousClicks; ++i)
        Click(Form2->Button1);

    QCOMPARE(ResultsType, shown);
    QCOMPARE(Form2->Label31.Caption(), Heading(shown));
    QCOMPARE(Form2->Label32.Caption(), TypeDescriptions[shown]->Description);
    // Previous is enabled for every type but 1, and Next for every type but 9.
    QCOMPARE(Form2->Button1.Enabled(), shown != 1);
    QCOMPARE(Form2->Button3.Enabled(), shown != 9);
    // Choosing a type changes only the right-hand pane.
    QCOMPARE(CurrentScores(), scores);
    // Type 5's bar keeps its 180 pixels whichever type is described.
    QCOMPARE(Form2->Row(5).Bar.Width(), 180);
    QVERIFY(Form2->Visible());
    QVERIFY(!Form1->Enabled());
}

void TestOrvaneResults::focusRunsThroughButtonsNoteThenTypeLabels()
{
    ProgramFixture program;
    AnswerAllOnTestWindow(1);
    QVERIFY(ScoreOnTestWindow());

    // The window opens on "Next Type >", which changes no answer; the order is the window's.
    QList<QWidget*> expected{Form2->Button3.Widget(), Form2->Button4.Widget(), Form2->Memo1.Widget(),
                             Form2->Button5.Widget()};
    for (int k = 1; k <= TypeCount; ++k)
        expected << Form2->Row(k).TypeLabel.Widget();
    // The shown type's description, then round the rest of the window and back to the start.
    expected << Form2->Label32.Widget() << Form2->Button2.Widget() << Form2->Button1.Widget()
             << Form2->Button3.Widget();

    // Focus arrives with the window's activation, so it is waited for rather than read at once.
    QTRY_COMPARE(QApplication::focusWidget(), expected.front());
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // Tab goes to whatever has the focus now, as a real key press would, and each step has to
        // land on the next widget in the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
}

void TestOrvaneResults::repeatedKeysAfterScoringChangeNoAnswer_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("resetFirst");
    // Every first statement makes type 5 the top type, every second one type 9, where "Next Type >"
    // is disabled from the start. A test started again from the keyboard left the focus on
    // "Reset Test and Start Again" as the window closed.
    QTest::newRow("top type 5, Space held down") << 1 << int(Qt::Key_Space) << 12 << false;
    QTest::newRow("top type 5, Enter twice") << 1 << int(Qt::Key_Return) << 2 << false;
    // With type 9 on top, the window opens with "Next Type >" already disabled.
    QTest::newRow("top type 9, Space twice") << 2 << int(Qt::Key_Space) << 2 << false;
    QTest::newRow("after a reset by Space, Space twice") << 1 << int(Qt::Key_Space) << 2 << true;
}

void TestOrvaneResults::repeatedKeysAfterScoringChangeNoAnswer()
{
    QFETCH(int, choice);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(bool, resetFirst);

    ProgramFixture program;
    if (resetFirst) {
        AnswerAllOnTestWindow(2);
        QVERIFY(ScoreOnTestWindow());
        // Tabs to "Reset Test and Start Again" (Button2). The limit of 20 presses keeps the loop
        // from running forever if it is never reached.
        for (int tab = 0; tab < 20 && !Form2->Button2.Focused(); ++tab)
            QTest::keyClick(KeyTarget(*Form2), Qt::Key_Tab);
        QVERIFY(Form2->Button2.Focused());
        // Space presses the focused reset button. The results window closes and every answer is
        // cleared.
        QTest::keyClick(KeyTarget(*Form2), Qt::Key_Space);
        QVERIFY(!Form2->Visible());
        QCOMPARE(AnsweredCount, 0);
        QVERIFY(QTest::qWaitForWindowActive(Form1->Widget()));
    }
    AnswerAllOnTestWindow(choice);
    QVERIFY(ScoreOnTestWindow());
    QTRY_VERIFY(Form2->Active());
    // The top type is saved so the checks can tell whether the presses moved the described type.
    const int top = ResultsType;
    for (int press = 0; press < presses; ++press)
        QTest::keyClick(KeyTarget(*Form2), Qt::Key(key));

    // The presses stepped through the types and never left the pair of type buttons.
    QVERIFY(Form2->Visible());
    QVERIFY(!Form1->Enabled());
    // Every question still holds the answer it was given before scoring.
    QCOMPARE(AnsweredCount, QuestionCount);
    for (int n = 1; n <= QuestionCount; ++n)
        QCOMPARE(Questions[n]->GetAnswer(), choice);
    // The focus ends on one of the two type-stepping buttons, Button1 or Button3.
    QVERIFY(Form2->Button1.Focused() || Form2->Button3.Focused());
    // At least one press changed the described type.
    QVERIFY(ResultsType != top || presses == 0);
}

void TestOrvaneResults::reopeningRestoresTheFocusItHad_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<bool>("reopensOnNextType");
    // Tab presses from "Next Type >": 0 stays there, 1 "Review Answers, Show Types", 2 the note,
    // 6 "Type 3", 13 the shown type's description, 15 "< Previous Type"; 14, "Reset Test and Start
    // Again", is the one control the window never opens on: it reopens on "Next Type >".
    for (const int tabs : {0, 1, 2, 6, 13, 14, 15}) {
        // Only the row with 14 tabs expects the window to reopen on "Next Type >"; every other
        // count expects the control the tabs reached.
        QTest::addRow("%d tabs, File, Close", tabs) << tabs << false << (tabs == 14);
        QTest::addRow("%d tabs, title bar", tabs) << tabs << true << (tabs == 14);
    }
}

void TestOrvaneResults::reopeningRestoresTheFocusItHad()
{
    QFETCH(int, tabs);
    QFETCH(bool, titleBar);
    QFETCH(bool, reopensOnNextType);

    ProgramFixture program;
    AnswerAllOnTestWindow(1);
    QVERIFY(ScoreOnTestWindow());
    // The window opens on "Next Type >" (Button3), so the tab count is measured from there.
    QTRY_VERIFY(Form2->Button3.Focused());
    for (int tab = 0; tab < tabs; ++tab)
        QTest::keyClick(KeyTarget(*Form2), Qt::Key_Tab);
    // The widget the window must reopen on: Next Type for the 14-tab rows, otherwise whatever the
    // tabs reached.
    QWidget* focus = reopensOnNextType ? Form2->Button3.Widget() : Form2->Widget()->focusWidget();
    // Guards the data: any tabbing other than the 14-tab case must have moved the focus off Next
    // Type.
    QVERIFY(focus != Form2->Button3.Widget() || tabs == 0 || reopensOnNextType);

    // Three close-and-reopen rounds show the focus is kept each time, not only on the first
    // reopening.
    for (int round = 1; round <= 3; ++round) {
        if (titleBar)
            CloseFromTitleBar(*Form2);
        else
            QVERIFY(ChooseFromMenu(*Form2, "File", "Close"));
        QVERIFY(!Form2->Visible());
        QVERIFY(QTest::qWaitForWindowActive(Form1->Widget()));
        QVERIFY(ScoreOnTestWindow());
        QTRY_VERIFY(Form2->Active());
        QCOMPARE(Form2->Widget()->focusWidget(), focus);
    }
}

void TestOrvaneResults::typeLabelIsPressedFromTheKeyboard_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::newRow("Space on Type 1") << 1 << int(Qt::Key_Space);
    QTest::newRow("Enter on Type 7") << 7 << int(Qt::Key_Return);
    QTest::newRow("keypad Enter on Type 9") << 9 << int(Qt::Key_Enter);
}

void TestOrvaneResults::typeLabelIsPressedFromTheKeyboard()
{
    QFETCH(int, type);
    QFETCH(int, key);

    ProgramFixture program;
    AnswerAllOnTestWindow(1);
    QVERIFY(ScoreOnTestWindow());

    QWidget* target = Form2->Row(type).TypeLabel.Widget();
    // Waits until some widget has the focus, so the tabbing below has a receiver.
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    // Tabs until the chosen type label has the focus, giving up after 20 presses.
    for (int presses = 0; QApplication::focusWidget() != target && presses < 20; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
    // Moving the focus onto a label changes nothing; type 5 is still the one described.
    QCOMPARE(ResultsType, 5);

    // The key goes straight to the focused label and has to choose that row's type.
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(ResultsType, type);
    QCOMPARE(Form2->Label31.Caption(), Heading(type));
    // Choosing type 9 by key disables "Next Type >", as a click on the label does.
    QCOMPARE(Form2->Button3.Enabled(), type != 9);
    // The key selected the type and did nothing else.
    QVERIFY(Form2->Visible());
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestOrvaneResults::reopeningShowsTopTypeOfChangedAnswers()
{
    ProgramFixture program;
    AnswerAllOnTestWindow(1);
    QVERIFY(ScoreOnTestWindow());
    // Describes type 9 before closing, so the reopening below can show it goes back to the top
    // type.
    Click(Form2->Row(9).TypeLabel);
    QCOMPARE(Form2->Label31.Caption(), Heading(9));
    // Fires File > Close's action directly instead of using the menu.
    Form2->Close1.Action()->trigger();
    QVERIFY(BackOnTestWindow());

    // Question 1 pairs type 4 (first) with type 6 (second): choosing the second lifts type 6 to 7.
    QCOMPARE(PageStart, 1);
    // RadioButton2 is the second statement of the first question on the page, here question 1.
    Click(Form1->RadioButton2);
    QCOMPARE(Questions[1]->GetAnswer(), 2);
    QVERIFY(ScoreOnTestWindow());

    // Type 6 now has 7 points, more than type 5's 6, so it is the new top type.
    QCOMPARE(ResultsType, 6);
    QCOMPARE(Form2->Label31.Caption(), Heading(6));
    // 7 points give a bar of 30 × 7 = 210 pixels, with its score label at 210 + 140 = 350.
    QCOMPARE(Form2->Row(6).Bar.Width(), 210);
    QCOMPARE(Q(Form2->Row(6).ScoreLabel.Caption()), QStringLiteral("7"));
    QCOMPARE(Form2->Row(6).ScoreLabel.Left(), 350);
    // Type 4 lost question 1's point and drops from 5 to 4, a 120-pixel bar.
    QCOMPARE(Form2->Row(4).Bar.Width(), 120);
    QCOMPARE(Q(Form2->Row(4).ScoreLabel.Caption()), QStringLiteral("4"));
    QCOMPARE(Form2->Row(5).Bar.Width(), 180);
    QCOMPARE(Q(Form2->Row(6).TypeLabel.AccessibleName()), QStringLiteral("Type 6, The Loyalist: 7"));
}

void TestOrvaneResults::everyWayOutReturnsToTheTestWindow_data()
{
    QTest::addColumn<WayOut>("way");
    // Whether the results were left once by "Review Answers, Show Types" and reopened by "Back to Results".
    QTest::addColumn<bool>("afterReview");
    // answersKept: the answers survive the way out; only a reset clears them.
    QTest::addColumn<bool>("answersKept");
    // scoreCaption: the caption the test window's Button3 shows afterwards.
    QTest::addColumn<QString>("scoreCaption");
    // showTypes: whether the test window shows each statement's type afterwards.
    QTest::addColumn<bool>("showTypes");

    const QString score = QStringLiteral("Score Test");
    const QString back = QStringLiteral("Back to Results");
    QTest::newRow("File Close") << WayOut::FileClose << false << true << score << false;
    QTest::newRow("title bar") << WayOut::TitleBar << false << true << score << false;
    // A reset clears the answers, so the test window offers "Score Test" again.
    QTest::newRow("Reset Test and Start Again") << WayOut::Reset << false << false << score << false;
    QTest::newRow("Review Answers, Show Types") << WayOut::Review << false << true << back << true;
    QTest::newRow("File Close after a review") << WayOut::FileClose << true << true << back << true;
    QTest::newRow("title bar after a review") << WayOut::TitleBar << true << true << back << true;
    // After the Button4 way out, Show Types stays on through a reset, while the caption goes back
    // to "Score Test".
    QTest::newRow("Reset after a review") << WayOut::Reset << true << false << score << true;
}

void TestOrvaneResults::everyWayOutReturnsToTheTestWindow()
{
    QFETCH(WayOut, way);
    QFETCH(bool, afterReview);
    QFETCH(bool, answersKept);
    QFETCH(QString, scoreCaption);
    QFETCH(bool, showTypes);

    ProgramFixture program;
    // Every second statement, so the kept tally is AllSecondScores.
    AnswerAllOnTestWindow(2);
    // Leave the test window on another page, to see which ways return it to the first.
    Click(Form1->Button2);
    QCOMPARE(PageStart, 5);
    QVERIFY(ScoreOnTestWindow());
    // Leaves through Button4 and comes back through the test window's Button3, which now reads
    // "Back to Results".
    if (afterReview) {
        Click(Form2->Button4);
        QVERIFY(BackOnTestWindow());
        QVERIFY(ScoreOnTestWindow());
    }

    switch (way) {
    case WayOut::FileClose: Form2->Close1.Action()->trigger(); break;
    case WayOut::TitleBar: CloseFromTitleBar(*Form2); break;
    case WayOut::Reset: Click(Form2->Button2); break;
    case WayOut::Review: Click(Form2->Button4); break;
    }

    QVERIFY(BackOnTestWindow());
    QVERIFY(Form1->Active());
    // Closing the results window in any of these ways must not end the application.
    QVERIFY(!program.Application().Terminated());
    for (int n = 1; n <= QuestionCount; ++n)
        QCOMPARE(Questions[n]->GetAnswer(), answersKept ? 2 : 0);
    QCOMPARE(Q(Form1->Label3.Caption()),
             answersKept ? QStringLiteral("Answered 36 of 36") : QStringLiteral("Answered 0 of 36"));
    // The page is kept unless the answers were reset, which also returns the test window to page
    // 1.
    QCOMPARE(PageStart, answersKept ? 5 : 1);
    QCOMPARE(Q(Form1->Button3.Caption()), scoreCaption);
    // With no answers after a reset, the Score button is disabled.
    QCOMPARE(Form1->Button3.Enabled(), answersKept);
    QCOMPARE(Form1->ShowTypes1.Checked(), showTypes);
    QCOMPARE(ShowTypes, showTypes);
    // A way out leaves the results as they were, for the next scoring to replace.
    QCOMPARE(CurrentScores(), AllSecondScores);
}

void TestOrvaneResults::reviewShowsTypesAndBackToResultsReopens_data()
{
    QTest::addColumn<bool>("typesOnBefore");
    QTest::newRow("Show Types off") << false;
    QTest::newRow("Show Types already on") << true;
}

void TestOrvaneResults::reviewShowsTypesAndBackToResultsReopens()
{
    QFETCH(bool, typesOnBefore);

    ProgramFixture program;
    AnswerAllOnTestWindow(1);
    // Turning Show Types on first shows that leaving through Button4 turns it on, rather than
    // toggling it off when it was already on.
    if (typesOnBefore)
        Form1->ShowTypes1.Action()->trigger();
    QCOMPARE(Form1->ShowTypes1.Checked(), typesOnBefore);
    QVERIFY(ScoreOnTestWindow());

    // Button4 on the results window is the one that switches Show Types on and returns to the test
    // window.
    Click(Form2->Button4);
    QVERIFY(BackOnTestWindow());
    QVERIFY(Form1->ShowTypes1.Checked());
    QVERIFY(ShowTypes);
    // Question 1 scores types 4 and 6; each statement carries its type once.
    const QString first = Q(Form1->Label4.Caption());
    const QString second = Q(Form1->Label5.Caption());
    // With Show Types on, each statement's caption ends with its type in brackets: " (4)" for the
    // first statement of question 1 and " (6)" for the second.
    QCOMPARE(first, Q(Questions[1]->TextA) + QStringLiteral(" (4)"));
    QCOMPARE(second, Q(Questions[1]->TextB) + QStringLiteral(" (6)"));
    QCOMPARE(Q(Form1->Button3.Caption()), QStringLiteral("Back to Results"));

    // A click on a type label of the hidden results window just before reopening. The reopened
    // window still describes the top type, 5.
    Click(Form2->Row(2).TypeLabel);
    QVERIFY(ScoreOnTestWindow());
    QVERIFY(!Form1->Enabled());
    QCOMPARE(Form2->Label31.Caption(), Heading(5));
    QCOMPARE(CurrentScores(), AllFirstScores);
    // Reopening changes neither the test window's caption nor its types.
    QCOMPARE(Q(Form1->Button3.Caption()), QStringLiteral("Back to Results"));
    QVERIFY(Form1->ShowTypes1.Checked());
}

void TestOrvaneResults::testWindowIgnoresInputWhileResultsAreUp_data()
{
    QTest::addColumn<Intrusion>("intrusion");
    QTest::addColumn<KeyWindow>("where");
    QTest::newRow("click on a radio button") << Intrusion::RadioClick << KeyWindow::Results;
    QTest::newRow("click on Next Page") << Intrusion::PageClick << KeyWindow::Results;
    QTest::newRow("wheel notch over the test window") << Intrusion::Wheel << KeyWindow::Results;
    QTest::newRow("title-bar close of the test window") << Intrusion::TitleBarClose << KeyWindow::Results;
    QTest::newRow("Ctrl+R in the results window") << Intrusion::CtrlR << KeyWindow::Results;
    QTest::newRow("Ctrl+I in the results window") << Intrusion::CtrlI << KeyWindow::Results;
    QTest::newRow("Ctrl+X in the results window") << Intrusion::CtrlX << KeyWindow::Results;
    QTest::newRow("Ctrl+R in Different Ways") << Intrusion::CtrlR << KeyWindow::DifferentWays;
    QTest::newRow("Ctrl+I in Different Ways") << Intrusion::CtrlI << KeyWindow::DifferentWays;
    QTest::newRow("Ctrl+X in Different Ways") << Intrusion::CtrlX << KeyWindow::DifferentWays;
    QTest::newRow("Ctrl+R in the instructions") << Intrusion::CtrlR << KeyWindow::Instructions;
    QTest::newRow("Ctrl+X in the instructions") << Intrusion::CtrlX << KeyWindow::Instructions;
}

void TestOrvaneResults::testWindowIgnoresInputWhileResultsAreUp()
{
    QFETCH(Intrusion, intrusion);
    QFETCH(KeyWindow, where);

    ProgramFixture program;
    AnswerAllOnTestWindow(1);
    // Opens the instructions window before scoring, so it is already up while the results are
    // shown.
    if (where == KeyWindow::Instructions)
        Form1->Instructions1.Action()->trigger();
    QVERIFY(ScoreOnTestWindow());

    // The window whose focused control receives the Ctrl shortcuts.
    ui::Form* keyWindow = Form2;
    if (where == KeyWindow::DifferentWays) {
        // Button5 on the results window opens Form6 from there.
        Click(Form2->Button5);
        keyWindow = Form6;
    } else if (where == KeyWindow::Instructions) {
        // Raises the instructions window, which was opened before scoring, to take the keyboard.
        Form3->BringToFront();
        keyWindow = Form3;
    }
    QVERIFY(QTest::qWaitForWindowActive(keyWindow->Widget()));
    // Remembers whether the instructions are up, so a shortcut cannot be seen to open or close
    // them.
    const bool instructionsOpen = Form3->Visible();

    switch (intrusion) {
    case Intrusion::RadioClick: Click(Form1->RadioButton2); break;
    case Intrusion::PageClick: Click(Form1->Button2); break;
    // One wheel notch downwards over the test window's panel, at a point inside it.
    case Intrusion::Wheel: WheelAt(Form1->Panel1.Widget(), QPoint(100, 100), -WheelNotch); break;
    case Intrusion::TitleBarClose: CloseFromTitleBar(*Form1); break;
    case Intrusion::CtrlR: QTest::keyClick(KeyTarget(*keyWindow), Qt::Key_R, Qt::ControlModifier); break;
    case Intrusion::CtrlI: QTest::keyClick(KeyTarget(*keyWindow), Qt::Key_I, Qt::ControlModifier); break;
    case Intrusion::CtrlX: QTest::keyClick(KeyTarget(*keyWindow), Qt::Key_X, Qt::ControlModifier); break;
    }
    // Lets any event queued by the input run before the state is checked.
    QCoreApplication::processEvents();

    QVERIFY(!program.Application().Terminated());
    QVERIFY(Form1->Visible());
    QVERIFY(!Form1->Enabled());
    QVERIFY(Form2->Visible());
    QCOMPARE(Form3->Visible(), instructionsOpen);
    // The test window stays on its first page, at scroll-bar position 1, with every answer still
    // the first statement.
    QCOMPARE(PageStart, 1);
    QCOMPARE(Form1->ScrollBar1.Position(), 1);
    for (int n = 1; n <= QuestionCount; ++n)
        QCOMPARE(Questions[n]->GetAnswer(), 1);
    QVERIFY(Form1->RadioButton1.Checked());
    QVERIFY(!Form1->RadioButton2.Checked());
    QCOMPARE(Q(Form1->Label3.Caption()), QStringLiteral("Answered 36 of 36"));
    QCOMPARE(Q(Form1->Button3.Caption()), QStringLiteral("Score Test"));
    // The results keep describing type 5; the input reached neither window.
    QCOMPARE(Form2->Label31.Caption(), Heading(5));
}

void TestOrvaneResults::referenceWindowsStayUsableWhileResultsAreUp()
{
    ProgramFixture program;
    AnswerAllOnTestWindow(1);
    // Opens Form4 from the test window before scoring, so it is up beside the results.
    Form1->ypeDescriptions1.Action()->trigger();
    QVERIFY(Form4->Visible());
    // The type Form4 is showing, taken before scoring so the step below can be measured from it.
    const int browsed = BrowseType;
    QVERIFY(ScoreOnTestWindow());

    Form4->BringToFront();
    QVERIFY(QTest::qWaitForWindowActive(Form4->Widget()));
    // Button2 on Form4 moves to the next type, one past the saved value.
    Click(Form4->Button2);
    QCOMPARE(BrowseType, browsed + 1);
    QCOMPARE(Q(Form4->Label1.Caption()), Q(Heading(browsed + 1)));
    // Browsing there leaves the results alone.
    QCOMPARE(ResultsType, 5);

    // "Different Ways" opens from the results window beside it.
    QVERIFY(!Form6->Visible());
    Click(Form2->Button5);
    QVERIFY(Form6->Visible());
    // Form6 opens 20 pixels right of and 20 pixels below the results window's position.
    QCOMPARE(QPoint(Form6->Left(), Form6->Top()), QPoint(Form2->Left() + 20, Form2->Top() + 20));
    QVERIFY(QTest::qWaitForWindowActive(Form6->Widget()));
    QVERIFY(Form2->Visible());
    QVERIFY(!Form1->Enabled());
}

void TestOrvaneResults::opensCentredThenWhereTheUserLeftIt_data()
{
    QTest::addColumn<WayOut>("way");
    QTest::addColumn<bool>("moveWidget");
    QTest::newRow("moved by its left and top, closed by File Close") << WayOut::FileClose << false;
    QTest::newRow("moved as a window, closed from the title bar") << WayOut::TitleBar << true;
    QTest::newRow("moved as a window, left by Review") << WayOut::Review << true;
}

void TestOrvaneResults::opensCentredThenWhereTheUserLeftIt()
{
    QFETCH(WayOut, way);
    QFETCH(bool, moveWidget);

    ProgramFixture program;
    AnswerAllOnTestWindow(1);
    QVERIFY(ScoreOnTestWindow());

    QWidget* window = Form2->Widget();
    // The frame margins of the native window, so the size the user sees on screen can be worked
    // out.
    const QMargins frame = window->windowHandle()->frameMargins();
    // The outer size is the client size grown by the frame on every side.
    const QSize outer = window->size().grownBy(frame);
    QCOMPARE(window->frameGeometry().size(), outer);
    QCOMPARE(window->width(), 792);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Centred over the virtual desktop, and clamped at 0 so a window bigger than the desktop sits
    // at its top-left corner. A 1920-pixel desktop and an 800-pixel outer width give left (1920 −
    // 800) / 2 = 560.
    const int left = std::max(0, (desktop.width() - outer.width()) / 2);
    const int top = std::max(0, (desktop.height() - outer.height()) / 2);
    // Left and Top give the frame's top-left corner, the same point as frameGeometry().
    QCOMPARE(QPoint(Form2->Left(), Form2->Top()), desktop.topLeft() + QPoint(left, top));
    QCOMPARE(window->frameGeometry().topLeft(), desktop.topLeft() + QPoint(left, top));

    const QPoint moved(37, 41);
    if (moveWidget) {
        // QWidget::move on a top-level window places its frame. The other rows move it through
        // SetLeft and SetTop instead.
        window->move(moved);
    } else {
        Form2->SetLeft(moved.x());
        Form2->SetTop(moved.y());
    }
    QCOMPARE(QPoint(Form2->Left(), Form2->Top()), moved);

    switch (way) {
    case WayOut::FileClose: Form2->Close1.Action()->trigger(); break;
    case WayOut::TitleBar: CloseFromTitleBar(*Form2); break;
    case WayOut::Review: Click(Form2->Button4); break;
    // No data row uses Reset here, so its case does nothing.
    case WayOut::Reset: break;
    }
    QVERIFY(BackOnTestWindow());
    // Hiding the window keeps the position the user gave it.
    QCOMPARE(QPoint(Form2->Left(), Form2->Top()), moved);

    QVERIFY(ScoreOnTestWindow());
    // Reopening uses the position it was left at and does not centre the window again.
    QCOMPARE(QPoint(Form2->Left(), Form2->Top()), moved);
    QCOMPARE(window->frameGeometry().topLeft(), moved);
}

void TestOrvaneResults::resultsNoteIsReadOnlyWithTwoParagraphs()
{
    ProgramFixture program;
    AnswerAllOnTestWindow(1);
    QVERIFY(ScoreOnTestWindow());

    const QString note = Q(Form2->Memo1.Text());
    // A blank line between two paragraphs splits into three pieces, the middle one empty.
    const QStringList paragraphs = note.split(QLatin1Char('\n'));
    QCOMPARE(paragraphs.size(), 3);
    QVERIFY(paragraphs[1].isEmpty());
    QVERIFY(paragraphs[0].contains(QStringLiteral("again")));
    QVERIFY(paragraphs[2].contains(QStringLiteral("\"Show Types\"")));
    QVERIFY(paragraphs[2].contains(QStringLiteral("\"Options\"")));

    auto* edit = qobject_cast<QTextEdit*>(Form2->Memo1.Widget());
    QVERIFY(edit);
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->frameShape(), QFrame::NoFrame);
    QCOMPARE(edit->lineWrapMode(), QTextEdit::WidgetWidth);
    // The note fills a fixed area at (448, 272), 313 by 137 pixels.
    QCOMPARE(edit->geometry(), QRect(448, 272, 313, 137));

    // Typing, deleting and pasting into the note change nothing.
    Form2->Memo1.SetFocus();
    // Ctrl+End puts the cursor at the end of the text, ready for the typing and deleting that
    // follow.
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("xyz"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    // Ctrl+Home and Delete try to remove the first character, and Return tries to split a line.
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Return);
    // Every edit attempt left the text exactly as it was.
    QCOMPARE(Q(Form2->Memo1.Text()), note);
    QVERIFY(Form2->Visible());
}

// Measured in the face that really draws them: where a named face is missing its stand-in may run wider.
void TestOrvaneResults::buttonCaptionsFitTheirButtons()
{
    ProgramFixture program;
    for (const ui::Button* button :
         {&Form2->Button1, &Form2->Button2, &Form2->Button3, &Form2->Button4, &Form2->Button5}) {
        const QWidget* widget = button->Widget();
        // sizeHint() is the width the caption needs. On failure the message names the caption and
        // the pixels it needs.
        QVERIFY2(widget->sizeHint().width() <= widget->width(),
                 qPrintable(Q(button->Caption()) +
                            QStringLiteral(" needs %1 pixels").arg(widget->sizeHint().width())));
    }
}

void TestOrvaneResults::randomFillThroughTheKeyboardCodeScoresAllAnswers()
{
    ProgramFixture program;
    // The random fill draws from a fixed sequence here, so the run is repeatable.
    RandomFillSource = [] {
        auto generator = std::make_shared<std::mt19937>(36);
        return RandomBits([generator] { return static_cast<int>((*generator)() & 1U); });
    };
    QVERIFY(QTest::qWaitForWindowActive(Form1->Widget()));
    // Types a key sequence into the test window's focused control; afterwards Button5 must be
    // visible.
    QTest::keyClicks(KeyTarget(*Form1), QStringLiteral("r2qb7v"));
    QVERIFY(Form1->Button5.Visible());
    // Button5 fills the answers from the random source, and every question ends up answered.
    Click(Form1->Button5);
    QCOMPARE(AnsweredCount, QuestionCount);
    QVERIFY(ScoreOnTestWindow());

    ScoreList expected{};
    for (int n = 1; n <= QuestionCount; ++n) {
        const int choice = Questions[n]->GetAnswer();
        QVERIFY(choice == 1 || choice == 2);
        // The expected tally is rebuilt from the answers the fill chose, as the scoring key
        // assigns them.
        ++expected[static_cast<std::size_t>((choice == 1 ? ScoringKey[n].TypeA : ScoringKey[n].TypeB) - 1)];
    }
    QCOMPARE(CurrentScores(), expected);
    const int top =
        static_cast<int>(std::max_element(expected.begin(), expected.end()) - expected.begin()) + 1;
    QCOMPARE(ResultsType, top);
    QCOMPARE(Form2->Label31.Caption(), Heading(top));
    for (int k = 1; k <= TypeCount; ++k) {
        QCOMPARE(Form2->Row(k).Bar.Width(), 30 * ScoreOf(expected, k));
        // Each bar is 30 pixels per point and each score label sits 140 pixels further right: 5
        // points give a 150-pixel bar and a label at 290.
        QCOMPARE(Form2->Row(k).ScoreLabel.Left(), 30 * ScoreOf(expected, k) + 140);
    }
}

void TestOrvaneResults::copyScoresPutsTheSummaryOnTheClipboard_data()
{
    QTest::addColumn<int>("choice");
    // A question answered the other way after the uniform answers, or 0.
    QTest::addColumn<int>("flipped");
    QTest::addColumn<QString>("summary");
    QTest::newRow("every first statement: a tie at the top") << 1 << 0 << AllFirstSummary;
    QTest::newRow("every second statement") << 2 << 0
                                            << QStringLiteral("Orvane Sampler results\n"
                                                              "Type 1, The Reformer: 8\n"
                                                              "Type 2, The Helper: 4\n"
                                                              "Type 3, The Achiever: 4\n"
                                                              "Type 4, The Individualist: 3\n"
                                                              "Type 5, The Investigator: 2\n"
                                                              "Type 6, The Loyalist: 2\n"
                                                              "Type 7, The Enthusiast: 5\n"
                                                              "Type 8, The Challenger: 4\n"
                                                              "Type 9, The Peacemaker: 4\n"
                                                              "Top type: Type 1, The Reformer\n");
    // Question 1 pairs type 4 (first) with type 6 (second).
    QTest::newRow("every first statement but question 1")
        << 1 << 1
        << QStringLiteral("Orvane Sampler results\n"
                          "Type 1, The Reformer: 0\n"
                          "Type 2, The Helper: 4\n"
                          "Type 3, The Achiever: 4\n"
                          "Type 4, The Individualist: 4\n"
                          "Type 5, The Investigator: 6\n"
                          "Type 6, The Loyalist: 7\n"
                          "Type 7, The Enthusiast: 3\n"
                          "Type 8, The Challenger: 4\n"
                          "Type 9, The Peacemaker: 4\n"
                          "Top type: Type 6, The Loyalist\n");
}

void TestOrvaneResults::copyScoresPutsTheSummaryOnTheClipboard()
{
    QFETCH(int, choice);
    QFETCH(int, flipped);
    QFETCH(QString, summary);

    ProgramFixture program;
    AnswerAll(choice);
    // 3 − choice swaps the answers: 1 becomes 2 and 2 becomes 1.
    if (flipped != 0)
        Questions[flipped]->SetAnswer(3 - choice);
    // The test window is refreshed once, after the uniform answers and the flip are both in place.
    Form1->UpdateForm();
    QVERIFY(ScoreOnTestWindow());

    Form2->CopyScores1.Click();
    QCOMPARE(ClipboardText(), summary);
    // Plain text and nothing else.
    QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
}

void TestOrvaneResults::copyScoresByTheUsersCommandsOnly_data()
{
    QTest::addColumn<CopyWay>("way");
    QTest::addColumn<bool>("copiesScores");
    QTest::newRow("right-click on a type label, Copy Scores") << CopyWay::RightClickOnTypeLabel << true;
    QTest::newRow("right-click on the window, Copy Scores") << CopyWay::RightClickOnBackground << true;
    QTest::newRow("right-click on a button, Copy Scores") << CopyWay::RightClickOnButton << true;
    QTest::newRow("right-click, then Escape") << CopyWay::RightClickThenEscape << false;
    QTest::newRow("Ctrl+C where the focus starts") << CopyWay::CtrlCOnFirstFocus << true;
    QTest::newRow("Ctrl+C on a type label") << CopyWay::CtrlCOnTypeLabel << true;
    QTest::newRow("Ctrl+C in the note with nothing selected") << CopyWay::CtrlCInNoteWithoutSelection << true;
    // The note's own copy: what the user selected there is what they copy.
    QTest::newRow("Ctrl+C in the note with its text selected") << CopyWay::CtrlCInNoteWithSelection << false;
}

// While the test window is locked, with another type than the top one described: the command
// copies the scores and the top type and changes nothing that is shown.
void TestOrvaneResults::copyScoresByTheUsersCommandsOnly()
{
    QFETCH(CopyWay, way);
    QFETCH(bool, copiesScores);

    ProgramFixture program;
    // A known text on the clipboard first, so a copy that never happened still leaves this text to
    // compare against.
    const QString before = QStringLiteral("the user's own clipboard");
    QApplication::clipboard()->setText(before);
    AnswerAllOnTestWindow(1);
    QVERIFY(ScoreOnTestWindow());
    // Describes type 9, so a summary naming top type 5 proves the copy reports the top type and
    // not the shown one.
    Click(Form2->Row(9).TypeLabel);
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    // Scoring, drawing and browsing leave the clipboard alone.
    QCOMPARE(ClipboardText(), before);

    // Right-clicks a point of a widget, checks the popup has exactly one item, "Copy Scores",
    // clicks the middle of that item and waits for the menu to close.
    auto chooseFromPopup = [](QWidget* over, QPoint pos) {
        RightClick(over, pos);
        QMenu* menu = WaitForPopupMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QAction* item = menu->actions().front();
        QCOMPARE(item->text(), QStringLiteral("Copy Scores"));
        Click(menu, menu->actionGeometry(item).center());
        QTRY_VERIFY(!menu->isVisible());
    };
    // Ctrl+C goes to the current focus widget, where the user's key would land.
    auto ctrlC = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier); };
    QWidget* note = Form2->Memo1.Widget();
    switch (way) {
    case CopyWay::RightClickOnTypeLabel:
        chooseFromPopup(Form2->Row(3).TypeLabel.Widget(), QPoint(4, 4));
        break;
    // A point on the results window's client area, away from its controls.
    case CopyWay::RightClickOnBackground: chooseFromPopup(Form2->Client().Widget(), QPoint(300, 30)); break;
    case CopyWay::RightClickOnButton: chooseFromPopup(Form2->Button4.Widget(), QPoint(10, 10)); break;
    case CopyWay::RightClickThenEscape: {
        RightClick(Form2->Client().Widget(), QPoint(300, 30));
        QMenu* menu = WaitForPopupMenu();
        QVERIFY(menu);
        // Escape closes the menu without choosing its item, so the clipboard keeps its earlier
        // text.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        break;
    }
    case CopyWay::CtrlCOnFirstFocus: ctrlC(); break;
    case CopyWay::CtrlCOnTypeLabel:
        Form2->Row(4).TypeLabel.SetFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Form2->Row(4).TypeLabel.Widget());
        ctrlC();
        break;
    case CopyWay::CtrlCInNoteWithoutSelection:
    case CopyWay::CtrlCInNoteWithSelection:
        Form2->Memo1.SetFocus();
        QTRY_COMPARE(QApplication::focusWidget(), note);
        // Ctrl+A selects all of the note's text, so Ctrl+C copies the selection instead of the
        // scores.
        if (way == CopyWay::CtrlCInNoteWithSelection)
            QTest::keyClick(note, Qt::Key_A, Qt::ControlModifier);
        ctrlC();
        break;
    }

    // With a selection the clipboard holds the note's own text; otherwise it holds the summary, or
    // the earlier text when nothing was copied.
    if (way == CopyWay::CtrlCInNoteWithSelection)
        QCOMPARE(ClipboardText(), Q(Form2->Memo1.Text()));
    else
        QCOMPARE(ClipboardText(), copiesScores ? AllFirstSummary : before);
    QVERIFY(Form2->Visible());
    QVERIFY(!Form1->Enabled());
    // The copy left the described type at 9, the tally unchanged and type 5's bar at 180 pixels.
    QCOMPARE(ResultsType, 9);
    QCOMPARE(Form2->Label31.Caption(), Heading(9));
    QCOMPARE(CurrentScores(), AllFirstScores);
    QCOMPARE(Form2->Row(5).Bar.Width(), 180);
}

void TestOrvaneResults::copyScoresMenuNamesItsItemAndShortcut()
{
    ProgramFixture program;
    AnswerAllOnTestWindow(1);
    QVERIFY(ScoreOnTestWindow());
    // Right-clicks Label29 to open the popup menu.
    RightClick(Form2->Label29.Widget(), QPoint(4, 4));
    QMenu* menu = WaitForPopupMenu();
    QVERIFY(menu);

    // The menu's accessible interface is what screen readers see. It has to hold one menu item
    // with the name "Copy Scores" and the shortcut text "Ctrl+C".
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(list);
    QCOMPARE(list->childCount(), 1);
    QAccessibleInterface* item = list->child(0);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Copy Scores"));
    QCOMPARE(item->text(QAccessible::Accelerator), QStringLiteral("Ctrl+C"));
    // The action's real shortcut has to match the Ctrl+C that the accessible text announces.
    QCOMPARE(menu->actions().front()->shortcut().toString(QKeySequence::NativeText),
             QStringLiteral("Ctrl+C"));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    // The menu bar keeps its one menu with its one command, and Ctrl+C is not on it.
    const QList<QAction*> menus = Form2->Widget()->findChild<QMenuBar*>()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus.front()->text(), QStringLiteral("&File"));
    // The File menu holds exactly the Close action.
    QCOMPARE(menus.front()->menu()->actions(), QList<QAction*>{Form2->Close1.Action()});
    QVERIFY(Form2->Close1.Action()->shortcut().isEmpty());
}

// QTEST_MAIN supplies main(), which creates the application and runs every private slot of the
// class. The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOrvaneResults)
#include "tst_orvane_results.moc"
