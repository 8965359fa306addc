// The test window driven as a user drives it: clicks, keys, wheel notches and the title bar, on a
// fresh run of the whole program per test, reading back what the window shows.
#include "ProgramFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <array>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// The texts below count 36 questions and show four at a time, so the highest first question a page
// can have is 36 - 4 + 1 = 33; pages start at any question, not only every fourth, which is why
// the scroll bar runs from 1 to this value.
constexpr int LastPage = 33;

// What the statements and stems look like on screen: the texts are UTF-8.
QString Shown(std::string_view text)
{
    // The size is passed because a string_view need not end in a null; read as UTF-8, a multi-byte
    // character such as the em dash becomes one QChar instead of several.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Labels give their own text; every other control read here is taken to be a button, whose caption
// is read through QAbstractButton.
QString TextOf(const ui::Control& control)
{
    if (const auto* label = qobject_cast<QLabel*>(control.Widget()))
        return label->text();
    return qobject_cast<QAbstractButton*>(control.Widget())->text();
}

// The scroll bar's value is the number of the first question on the page, so VerifyPage compares
// it directly with the page.
QScrollBar* Bar() { return qobject_cast<QScrollBar*>(Form1->ScrollBar1.Widget()); }

// Slots run 1 to 4 from top to bottom and choices 1 and 2 are the first and second statement; any
// other slot or choice throws std::out_of_range, as slotOrChoiceOutOfRangeIsAnError checks.
ui::Label& Heading(int slot) { return Form1->Slot(slot).Heading; }
ui::Label& Statement(int slot, int choice) { return Form1->Slot(slot).Statement(choice); }
ui::RadioButton& Radio(int slot, int choice) { return Form1->Slot(slot).Radio(choice); }

// The raw widget is needed for isChecked, for focus comparisons and for the signal spies.
QAbstractButton* RadioWidget(int slot, int choice)
{
    return qobject_cast<QAbstractButton*>(Radio(slot, choice).Widget());
}

// Everything the page shows, for comparing one state of the window with another.
struct PageView {
    // The three hint fields are tooltips: the counter's, the Score button's and the scroll bar's.
    QString pageText, counter, counterHint, scoreCaption, scoreHint, scrollHint;
    bool previousEnabled = false, nextEnabled = false, scoreEnabled = false;
    int scrollPosition = 0;
    // One heading per slot, and two statements and two radio states per slot, in the order slot 1
    // first, slot 1 second, slot 2 first, and so on, so index (slot - 1) * 2 + (choice - 1).
    QStringList headings, statements;
    QList<bool> radios;

    // The defaulted comparison covers every member, so QCOMPARE(View(), before) fails on any
    // change to what the page shows, tooltips included.
    bool operator==(const PageView&) const = default;
};

// QCOMPARE prints a PageView through this overload on a mismatch; it lives in the same namespace
// as PageView so lookup by argument finds it, and QTest frees the returned string with delete[],
// which matches qstrdup.
char* toString(const PageView& view)
{
    QStringList radios;
    // An "x" is a checked radio button and an "o" an unchecked one, so eight characters such as
    // "oooooooxo" minus one read slot by slot; the counter and Score tooltips are compared but
    // left out of this text.
    for (const bool on : view.radios)
        radios << (on ? "x" : "o");
    const QString text =
        QStringLiteral("[%1 | %2 | %3%4 | prev %5 next %6 | bar %7 \"%8\" | radios %9 | %10 | %11]")
            .arg(view.pageText, view.counter, view.scoreCaption, view.scoreEnabled ? " (enabled)" : "")
            .arg(view.previousEnabled)
            .arg(view.nextEnabled)
            .arg(view.scrollPosition)
            .arg(view.scrollHint, radios.join(""), view.headings.join(" / "), view.statements.join(" / "));
    return qstrdup(qPrintable(text));
}

// Everything is read back from the widgets rather than from the program's stored state, so the
// view shows what a user would see.
PageView View()
{
    PageView view;
    view.pageText = TextOf(Form1->Label2);
    view.counter = TextOf(Form1->Label3);
    view.counterHint = Form1->Label3.Widget()->toolTip();
    view.scoreCaption = TextOf(Form1->Button3);
    view.scoreHint = Form1->Button3.Widget()->toolTip();
    view.scoreEnabled = Form1->Button3.Widget()->isEnabled();
    view.previousEnabled = Form1->Button1.Widget()->isEnabled();
    view.nextEnabled = Form1->Button2.Widget()->isEnabled();
    view.scrollPosition = Bar()->value();
    view.scrollHint = Bar()->toolTip();
    for (int slot = 1; slot <= 4; ++slot) {
        view.headings << TextOf(Heading(slot));
        for (int choice = 1; choice <= 2; ++choice) {
            view.statements << TextOf(Statement(slot, choice));
            view.radios << RadioWidget(slot, choice)->isChecked();
        }
    }
    return view;
}

// For example, page 5 gives "Questions 5-8 of 36" and page 33 gives "Questions 33-36 of 36".
QString PageText(int page) { return QStringLiteral("Questions %1-%2 of 36").arg(page).arg(page + 3); }

// Question n is stored at index n - 1, since Questions is indexed from 1; comparing two of these
// arrays tells whether any stored answer changed.
std::array<int, QuestionCount> StoredAnswers()
{
    std::array<int, QuestionCount> answers{};
    for (int n = 1; n <= QuestionCount; ++n)
        answers[static_cast<std::size_t>(n - 1)] = Questions[n]->GetAnswer();
    return answers;
}

// The page that is shown, checked against everything that says which page it is.
void VerifyPage(int page)
{
    // PageStart, the page label, the scroll bar and both page buttons must all agree; "< Previous
    // Page" is disabled only on page 1 and "Next Page >" only on page 33.
    QCOMPARE(PageStart, page);
    QCOMPARE(TextOf(Form1->Label2), PageText(page));
    QCOMPARE(Bar()->value(), page);
    QCOMPARE(Form1->Button1.Widget()->isEnabled(), page != 1);
    QCOMPARE(Form1->Button2.Widget()->isEnabled(), page != LastPage);
    for (int slot = 1; slot <= 4; ++slot) {
        // The question in a slot is page + slot - 1, for example question 33 in slot 4 of page 30.
        const Question& q = *Questions[page + slot - 1];
        QCOMPARE(TextOf(Heading(slot)), QString::number(q.Number) + ". " + Shown(q.Stem));
        // A radio button is checked exactly when the stored answer is its choice, so an unanswered
        // question shows neither checked.
        for (int choice = 1; choice <= 2; ++choice)
            QCOMPARE(RadioWidget(slot, choice)->isChecked(), q.GetAnswer() == choice);
    }
}

void ClickScrollBar(QStyle::SubControl part)
{
    // The rectangle is the one the current style gives for the part, so the click lands on the
    // arrow, trough or thumb whatever the style; an empty rectangle means the style draws no such
    // part and the click would hit something else.
    const QRect rect = ScrollBarPart(Bar(), part);
    QVERIFY2(!rect.isEmpty(), "the scroll bar part has no area");
    Click(Bar(), rect.center());
}

// Drags the scroll bar's thumb by a number of pixels, two at a time.
void DragThumb(int pixels, const std::function<void()>& afterEachStep)
{
    // The thumb is grabbed at its centre and only its vertical position moves, since the bar is 17
    // pixels wide and 432 high.
    QScrollBar* bar = Bar();
    const QPoint grip = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    Press(bar, grip);
    // For 200 pixels the moves are at 2, 4, ..., 200, a hundred in all; for -432 they are at -2
    // down to -432. With zero pixels no move is made and the thumb is released where it was
    // pressed.
    const int step = pixels > 0 ? 2 : -2;
    for (int dy = step; std::abs(dy) <= std::abs(pixels); dy += step) {
        Move(bar, grip + QPoint(0, dy));
        // The callback runs after every move, while the button is still held, so a caller can
        // inspect the window in the middle of the drag.
        afterEachStep();
    }
    Release(bar, grip + QPoint(0, pixels));
}

// Moves to a page with the scroll bar's arrows, one click per question.
void GoTo(int page)
{
    // Each arrow click moves the bar by one question; the 40-click cap is more than the 32 clicks
    // from page 1 to page 33, so a bar that stopped moving ends the loop and the comparison after
    // it fails.
    for (int i = 0; i < 40 && Bar()->value() != page; ++i)
        ClickScrollBar(Bar()->value() < page ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    QCOMPARE(PageStart, page);
}

QWidget* Focused() { return QApplication::focusWidget(); }

// Key presses go to the focused widget, so the test window must be the active one and something in
// it must hold the focus before keys are sent.
void ActivateTestWindow()
{
    Form1->BringToFront();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Widget()));
    QVERIFY(Focused());
}

// Key presses for the access code and its spoilers, given as key and modifiers together.
void PressKeys(const QList<int>& keys)
{
    for (const int combined : keys) {
        const auto combination = QKeyCombination::fromCombined(combined);
        PressKey(combination.key(), combination.keyboardModifiers());
    }
}

// These six keys reveal the "Randomize" button (Button5), as accessCodeRevealsRandomize shows key
// by key.
void TypeAccessCode()
{
    ActivateTestWindow();
    PressKeys({Qt::Key_R, Qt::Key_2, Qt::Key_Q, Qt::Key_B, Qt::Key_7, Qt::Key_V});
    QVERIFY(Form1->Button5.Widget()->isVisible());
}

// Answers the wanted questions by clicking their radio buttons, walking the pages with "Next Page >".
void AnswerByClicks(const std::function<int(int)>& choiceFor)
{
    // Starting from page 1 and pressing Next visits pages 1, 5, ..., 29, 33, nine pages that hold
    // all 36 questions without overlap, so each question is clicked on exactly one page.
    GoTo(1);
    for (int page = 1;; page += 4) {
        QCOMPARE(PageStart, std::min(page, LastPage));
        for (int slot = 1; slot <= 4; ++slot) {
            // A choice of 0 leaves the question as it is; a question that already holds the wanted
            // choice is not clicked again.
            const int n = PageStart + slot - 1;
            const int choice = choiceFor(n);
            if (choice != 0 && Questions[n]->GetAnswer() != choice)
                Click(Radio(slot, choice));
        }
        // The walk stops after questions 33 to 36 on the last page, where Next is disabled.
        if (PageStart == LastPage)
            break;
        Click(Form1->Button2);
    }
}

} // namespace

// Each slot builds its own ProgramFixture; the _data slots feed rows to the slot of the same name
// without the suffix.
class TestWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startPageShowsQuestionsOneToFour();
    void layoutPlacesEachControl_data();
    void layoutPlacesEachControl();
    void slotOrChoiceOutOfRangeIsAnError_data();
    void slotOrChoiceOutOfRangeIsAnError();
    void scrollBarLiesOverThePanelsRightEdge();
    void separatorsAreBlackLines();
    void tabOrderRunsFromThePageToRandomize();

    void pagingMovesThePage_data();
    void pagingMovesThePage();
    void scrollBarDragRedrawsAtEachStep();
    void wheelScrollsNothingButThePage();

    void headingsShowNumberAndStem();
    void showTypesAppendsEachStatementsType();
    void statementLabelsKeepTypesWithinTwoLines();
    void emDashIsShownAsADash();

    void answerShowsOnEveryPageHoldingTheQuestion();
    void changingAnAnswerKeepsTheCount();
    void clickingTheChosenStatementChangesNothing();
    void scoreEnablesAtTheLastAnswer_data();
    void scoreEnablesAtTheLastAnswer();
    void redrawsNeverCountAsAnswers();
    void scrollBarRedrawNestsOnceAndEndsAsOneRedraw();

    void menuBarHoldsTheTestCommands();
    void resetReturnsToTheStartPage_data();
    void resetReturnsToTheStartPage();

    void accessCodeRevealsRandomize_data();
    void accessCodeRevealsRandomize();
    void keysInOtherWindowsDoNotSpoilTheCode();

    void randomFillKeepsEachQuestionsLastDraw();
    void randomFillWithTheClockAnswersEverything();

    void exitEndsTheProgram_data();
    void exitEndsTheProgram();

    void keyboardAloneAnswersEveryQuestion();

    void pageControlsCarryTooltips();
    void unansweredQuestionsAreListed();

    void radioButtonsAreNamedForScreenReaders();
    void clickOnStatementTextAnswersLikeItsRadioButton();
};

void TestWindowTest::startPageShowsQuestionsOneToFour()
{
    // The window must be active before the focus check at the end, which expects "Next Page >" to
    // start with the focus.
    ProgramFixture program;
    QVERIFY(QTest::qWaitForWindowActive(Form1->Widget()));

    QCOMPARE(TextOf(Form1->Label2), QString("Questions 1-4 of 36"));
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 0 of 36"));
    for (int slot = 1; slot <= 4; ++slot) {
        QCOMPARE(TextOf(Heading(slot)), QString::number(slot) + ". " + Shown(Questions[slot]->Stem));
        QCOMPARE(TextOf(Statement(slot, 1)), Shown(Questions[slot]->TextA));
        QCOMPARE(TextOf(Statement(slot, 2)), Shown(Questions[slot]->TextB));
        QVERIFY(!RadioWidget(slot, 1)->isChecked());
        QVERIFY(!RadioWidget(slot, 2)->isChecked());
    }
    QCOMPARE(TextOf(Form1->Button3), QString("Score Test"));
    QVERIFY(!Form1->Button3.Widget()->isEnabled());
    QCOMPARE(TextOf(Form1->Button1), QString("< Previous Page"));
    QVERIFY(!Form1->Button1.Widget()->isEnabled());
    QCOMPARE(TextOf(Form1->Button2), QString("Next Page >"));
    QVERIFY(Form1->Button2.Widget()->isEnabled());
    QCOMPARE(Bar()->value(), 1);
    // The bar's range is 1 to 33, one position per possible first question.
    QCOMPARE(Bar()->minimum(), 1);
    QCOMPARE(Bar()->maximum(), LastPage);
    // "Randomize" already has its caption but stays hidden until the access code is typed.
    QVERIFY(!Form1->Button5.Widget()->isVisible());
    QCOMPARE(TextOf(Form1->Button5), QString("Randomize"));
    QCOMPARE(Focused(), Form1->Button2.Widget());
    QVERIFY(!Form1->ShowTypes1.Action()->isChecked());
}

void TestWindowTest::layoutPlacesEachControl_data()
{
    // Bounds are in the parent's coordinates; for rows sized to the text, the width given as 0 is
    // ignored and the label's own text decides its width.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<bool>("sizedToText");

    QTest::newRow("Image1") << "Image1"
                            << "window" << QRect(32, 24, 288, 76) << false;
    QTest::newRow("Panel1") << "Panel1"
                            << "window" << QRect(32, 104, 545, 440) << false;
    QTest::newRow("Label2") << "Label2"
                            << "Panel1" << QRect(16, 8, 0, 13) << true;
    QTest::newRow("Label3") << "Label3"
                            << "Panel1" << QRect(400, 8, 113, 13) << false;
    const char* headings[] = {"Label1", "Label6", "Label9", "Label12"};
    const char* firsts[] = {"Label4", "Label7", "Label10", "Label13"};
    const char* seconds[] = {"Label5", "Label8", "Label11", "Label14"};
    const char* groups[] = {"Panel4", "Panel5", "Panel6", "Panel7"};
    const char* firstRadios[] = {"RadioButton1", "RadioButton3", "RadioButton5", "RadioButton7"};
    const char* secondRadios[] = {"RadioButton2", "RadioButton4", "RadioButton6", "RadioButton8"};
    for (int i = 0; i < 4; ++i) {
        // Slot tops are 32, 136, 240 and 344; each slot's statements sit 24 and 56 below its
        // heading, and its radio group at 24 below holds the radio buttons at 0 and 32, so each
        // radio lines up with its statement.
        const int top = 32 + 104 * i;
        QTest::newRow(headings[i]) << headings[i] << "Panel1" << QRect(16, top, 0, 13) << true;
        QTest::newRow(firsts[i]) << firsts[i] << "Panel1" << QRect(32, top + 24, 449, 25) << false;
        QTest::newRow(seconds[i]) << seconds[i] << "Panel1" << QRect(32, top + 56, 449, 25) << false;
        QTest::newRow(groups[i]) << groups[i] << "Panel1" << QRect(16, top + 24, 17, 49) << false;
        QTest::newRow(firstRadios[i]) << firstRadios[i] << groups[i] << QRect(0, 0, 17, 17) << false;
        QTest::newRow(secondRadios[i]) << secondRadios[i] << groups[i] << QRect(0, 32, 17, 17) << false;
    }
    // The three separators at 121, 225 and 329 lie between slots; for example 121 is below slot
    // 1's second statement, which ends at 88 + 25 = 113, and above slot 2's heading at 136.
    QTest::newRow("Panel10") << "Panel10"
                             << "Panel1" << QRect(16, 121, 497, 1) << false;
    QTest::newRow("Panel2") << "Panel2"
                            << "Panel1" << QRect(16, 225, 497, 1) << false;
    QTest::newRow("Panel3") << "Panel3"
                            << "Panel1" << QRect(16, 329, 497, 1) << false;
    QTest::newRow("Button3") << "Button3"
                             << "window" << QRect(464, 40, 115, 25) << false;
    QTest::newRow("Button5") << "Button5"
                             << "window" << QRect(384, 40, 75, 25) << false;
    QTest::newRow("Button1") << "Button1"
                             << "window" << QRect(344, 72, 113, 25) << false;
    QTest::newRow("Button2") << "Button2"
                             << "window" << QRect(464, 72, 113, 25) << false;
    // The scroll bar belongs to the window, not to Panel1, yet its rectangle lies inside Panel1's
    // 32..577 horizontal span; scrollBarLiesOverThePanelsRightEdge relies on that.
    QTest::newRow("ScrollBar1") << "ScrollBar1"
                                << "window" << QRect(555, 108, 17, 432) << false;
}

void TestWindowTest::layoutPlacesEachControl()
{
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(bool, sizedToText);
    ProgramFixture program;

    // "window" maps to the client area, so window rows are placed relative to it rather than to
    // the frame.
    const std::map<QString, const ui::Control*> controls = {
        {"window", &Form1->Client()},
        {"Image1", &Form1->Image1},
        {"Panel1", &Form1->Panel1},
        {"Label1", &Form1->Label1},
        {"Label2", &Form1->Label2},
        {"Label3", &Form1->Label3},
        {"Label4", &Form1->Label4},
        {"Label5", &Form1->Label5},
        {"Label6", &Form1->Label6},
        {"Label7", &Form1->Label7},
        {"Label8", &Form1->Label8},
        {"Label9", &Form1->Label9},
        {"Label10", &Form1->Label10},
        {"Label11", &Form1->Label11},
        {"Label12", &Form1->Label12},
        {"Label13", &Form1->Label13},
        {"Label14", &Form1->Label14},
        {"Panel2", &Form1->Panel2},
        {"Panel3", &Form1->Panel3},
        {"Panel4", &Form1->Panel4},
        {"Panel5", &Form1->Panel5},
        {"Panel6", &Form1->Panel6},
        {"Panel7", &Form1->Panel7},
        {"Panel10", &Form1->Panel10},
        {"RadioButton1", &Form1->RadioButton1},
        {"RadioButton2", &Form1->RadioButton2},
        {"RadioButton3", &Form1->RadioButton3},
        {"RadioButton4", &Form1->RadioButton4},
        {"RadioButton5", &Form1->RadioButton5},
        {"RadioButton6", &Form1->RadioButton6},
        {"RadioButton7", &Form1->RadioButton7},
        {"RadioButton8", &Form1->RadioButton8},
        {"Button1", &Form1->Button1},
        {"Button2", &Form1->Button2},
        {"Button3", &Form1->Button3},
        {"Button5", &Form1->Button5},
        {"ScrollBar1", &Form1->ScrollBar1},
    };
    // An unknown name throws std::out_of_range from at(), so a mistyped row fails the test instead
    // of passing.
    QWidget* widget = controls.at(control)->Widget();
    QCOMPARE(widget->parentWidget(), controls.at(parent)->Widget());
    QCOMPARE(widget->pos(), bounds.topLeft());
    QCOMPARE(widget->height(), bounds.height());
    // A label sized to its text must have some width and exactly its size hint's width, whatever
    // the text is.
    if (sizedToText) {
        // A label sized to its text is as wide as the text it carries now.
        QVERIFY(widget->width() > 0);
        QCOMPARE(widget->width(), widget->sizeHint().width());
    } else {
        QCOMPARE(widget->width(), bounds.width());
    }
    // Image1 is left out of the font checks in case it is shown through a QLabel; every other
    // label uses 11-pixel Verdana, not bold.
    if (qobject_cast<QLabel*>(widget) && control != "Image1") {
        QCOMPARE(widget->font().family(), QString("Verdana"));
        QCOMPARE(widget->font().pixelSize(), 11);
        QVERIFY(!widget->font().bold());
        // Only the 25-pixel statement labels wrap their text; the 13-pixel heading and counter
        // labels stay on one line.
        QCOMPARE(qobject_cast<QLabel*>(widget)->wordWrap(), bounds.height() == 25);
    }
    if (qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(widget->font().family(), QString("Verdana"));
        QCOMPARE(widget->font().pixelSize(), 11);
    }
}

void TestWindowTest::slotOrChoiceOutOfRangeIsAnError_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("choice");
    QTest::newRow("slot 0") << 0 << 1;
    QTest::newRow("slot 5") << 5 << 1;
    QTest::newRow("choice 0") << 1 << 0;
    QTest::newRow("choice 3") << 4 << 3;
}

void TestWindowTest::slotOrChoiceOutOfRangeIsAnError()
{
    QFETCH(int, slot);
    QFETCH(int, choice);
    // Each of the two calls must throw for the row's slot and choice, whether the error comes from
    // Slot or from the call on its result.
    ProgramFixture program(false);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Form1->Slot(slot).Statement(choice));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Form1->Slot(slot).Radio(choice));
}

void TestWindowTest::scrollBarLiesOverThePanelsRightEdge()
{
    ProgramFixture program;
    QWidget* client = Form1->Client().Widget();
    const QRect panel = Form1->Panel1.Widget()->geometry();
    const QRect bar = Bar()->geometry();
    // Inside the panel, right of the statements, and drawn over the panel rather than under it.
    QVERIFY(panel.contains(bar));
    for (const QPoint& point : {bar.topLeft(), bar.center(), bar.bottomRight()}) {
        // childAt returns the topmost widget at a point, so if the panel or one of its children
        // covered the bar, the check would find that widget instead.
        QWidget* shown = client->childAt(point);
        QVERIFY(shown == Bar() || Bar()->isAncestorOf(shown));
    }
    // Label4's geometry is relative to Panel1, so it is moved by the panel's top-left corner
    // before being compared with the bar.
    const QRect statement = Form1->Label4.Widget()->geometry().translated(panel.topLeft());
    QVERIFY(statement.right() < bar.left());
}

void TestWindowTest::separatorsAreBlackLines()
{
    ProgramFixture program;
    for (const ui::Panel* line : {&Form1->Panel10, &Form1->Panel2, &Form1->Panel3}) {
        // grab renders the widget into a pixmap; a 497 by 1 image is checked at its left end,
        // middle and right end.
        const QImage image = line->Widget()->grab().toImage();
        QCOMPARE(image.size(), QSize(497, 1));
        for (const int x : {0, 248, 496})
            QCOMPARE(image.pixelColor(x, 0), QColor(Qt::black));
    }
}

// The checked radio button of each answered question, the first one of an unanswered question,
// then the page buttons, the scroll bar and a shown "Randomize"; disabled controls are passed by.
void TestWindowTest::tabOrderRunsFromThePageToRandomize()
{
    // The access code is typed first so that "Randomize" is shown and takes its place in the
    // order.
    ProgramFixture program;
    TypeAccessCode();
    // Question 1 gets its second statement and question 3 its first and then its second; questions
    // 2 and 4 stay unanswered, so Tab reaches their first radio buttons.
    Click(Radio(1, 2));
    Click(Radio(3, 1));
    Click(Radio(3, 2));
    QCOMPARE(Focused(), RadioWidget(3, 2));

    // From slot 3 the order is question 4, "Next Page >", the bar and "Randomize", then it wraps
    // to questions 1, 2 and 3; the disabled "< Previous Page" and Score button on page 1 are
    // passed by.
    const QList<QWidget*> order = {RadioWidget(4, 1),       Form1->Button2.Widget(), Bar(),
                                   Form1->Button5.Widget(), RadioWidget(1, 2),       RadioWidget(2, 1),
                                   RadioWidget(3, 2)};
    for (QWidget* expected : order) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), expected);
    }
    // Shift+Tab runs the same cycle backwards and ends where it started.
    const QList<QWidget*> backwards = {
        RadioWidget(2, 1),       RadioWidget(1, 2), Form1->Button5.Widget(), Bar(),
        Form1->Button2.Widget(), RadioWidget(4, 1), RadioWidget(3, 2)};
    for (QWidget* expected : backwards) {
        QTest::keyClick(Focused(), Qt::Key_Backtab);
        QCOMPARE(Focused(), expected);
    }
}

void TestWindowTest::pagingMovesThePage_data()
{
    // Each row gives the first question shown and the action, then the page expected after each
    // repeat of that action.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("pages");

    // Next and Previous move four questions but stop at the ends, so Next from 29 or 31 lands on
    // 33 and Previous from 3 or 5 on 1.
    QTest::newRow("next eight times from 1") << 1 << "next" << QList<int>{5, 9, 13, 17, 21, 25, 29, 33};
    QTest::newRow("next at 31") << 31 << "next" << QList<int>{33};
    QTest::newRow("next at 29") << 29 << "next" << QList<int>{33};
    QTest::newRow("next at 33") << 33 << "next" << QList<int>{33};
    QTest::newRow("previous eight times from 33")
        << 33 << "previous" << QList<int>{29, 25, 21, 17, 13, 9, 5, 1};
    QTest::newRow("previous at 3") << 3 << "previous" << QList<int>{1};
    QTest::newRow("previous at 5") << 5 << "previous" << QList<int>{1};
    // The wheel, the arrows and the trough all move a single question; a row that repeats at an
    // end, such as 2, 1, 1, checks that a step which cannot move changes nothing.
    QTest::newRow("wheel up at 1") << 1 << "wheel up" << QList<int>{1};
    QTest::newRow("wheel down at 33") << 33 << "wheel down" << QList<int>{33};
    QTest::newRow("wheel down at 17") << 17 << "wheel down" << QList<int>{18, 19};
    QTest::newRow("wheel up at 3") << 3 << "wheel up" << QList<int>{2, 1, 1};
    QTest::newRow("down arrow at 1") << 1 << "down arrow" << QList<int>{2, 3};
    QTest::newRow("down arrow at 32") << 32 << "down arrow" << QList<int>{33, 33};
    QTest::newRow("up arrow at 33") << 33 << "up arrow" << QList<int>{32, 31};
    QTest::newRow("up arrow at 1") << 1 << "up arrow" << QList<int>{1};
    QTest::newRow("trough below the thumb at 1") << 1 << "trough below" << QList<int>{2, 3};
    QTest::newRow("trough above the thumb at 33") << 33 << "trough above" << QList<int>{32, 31};
}

// Each step redraws the page it lands on; a step that cannot move leaves the window as it was.
void TestWindowTest::pagingMovesThePage()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(QList<int>, pages);
    ProgramFixture program;
    // Answers here and there show whether each redraw reads the right questions.
    AnswerByClicks([](int n) { return n % 4 == 2 || n == 31 ? n % 3 % 2 + 1 : 0; });
    GoTo(start);
    VerifyPage(start);

    const std::map<QString, std::function<void()>> steps = {
        {"next", [] { Click(Form1->Button2); }},
        {"previous", [] { Click(Form1->Button1); }},
        {"wheel up", [] { Wheel(Form1->Label7, WheelNotch); }},
        {"wheel down", [] { Wheel(Form1->Label7, -WheelNotch); }},
        {"down arrow", [] { ClickScrollBar(QStyle::SC_ScrollBarAddLine); }},
        {"up arrow", [] { ClickScrollBar(QStyle::SC_ScrollBarSubLine); }},
        {"trough below", [] { ClickScrollBar(QStyle::SC_ScrollBarAddPage); }},
        {"trough above", [] { ClickScrollBar(QStyle::SC_ScrollBarSubPage); }},
    };
    int page = start;
    for (const int expected : pages) {
        // The snapshot is taken before each step, so a step that stays on the same page must leave
        // every shown value exactly as it was.
        const PageView before = View();
        steps.at(action)();
        VerifyPage(expected);
        if (expected == page)
            QCOMPARE(View(), before);
        page = expected;
    }
}

// While the thumb is dragged the page follows it: every position it passes is drawn.
void TestWindowTest::scrollBarDragRedrawsAtEachStep()
{
    ProgramFixture program;
    QScrollBar* bar = Bar();
    std::set<int> pagesSeen;
    // Two hundred pixels of a 432-pixel bar cover a good part of its range; after each 2-pixel
    // move the page label, the first heading and the bar's tooltip must already match the bar's
    // value.
    DragThumb(200, [&] {
        const int page = bar->value();
        QCOMPARE(PageStart, page);
        QCOMPARE(TextOf(Form1->Label2), PageText(page));
        QCOMPARE(TextOf(Form1->Label1), QString::number(page) + ". " + Shown(Questions[page]->Stem));
        QCOMPARE(bar->toolTip(), PageText(page));
        pagesSeen.insert(page);
    });
    // A drag that moved through at least ten positions shows the page following the thumb, not
    // jumping at the release.
    QVERIFY2(pagesSeen.size() >= 10, "the drag passed too few positions to show the page following it");
    // Each step of the drag moved by one question: no position was skipped.
    QCOMPARE(static_cast<int>(pagesSeen.size()), *pagesSeen.rbegin() - *pagesSeen.begin() + 1);
    VerifyPage(bar->value());
}

// A notch pages by one question wherever the pointer is, the scroll bar included, and whichever
// control has the focus; the scroll bar never adds a step of its own.
void TestWindowTest::wheelScrollsNothingButThePage()
{
    ProgramFixture program;
    ActivateTestWindow();
    // Page 17 leaves room for six notches down and two up without reaching an end.
    GoTo(17);
    VerifyPage(17);
    const std::vector<const ui::Control*> places = {&Form1->Label7, &Form1->ScrollBar1,
                                                    &Form1->Image1, &Form1->Button3,
                                                    &Form1->Panel1, &Form1->RadioButton5};
    int page = 17;
    for (const ui::Control* over : places) {
        // Each notch, over a statement, the bar, the image, the Score button, the panel or a radio
        // button, must move exactly one question: 17 becomes 23 after the six.
        Wheel(*over, -WheelNotch);
        VerifyPage(++page);
    }
    // Tab is pressed until the bar has the focus, at most eight times, so the next notch tests
    // that a focused bar does not add its own step to the page's.
    for (int i = 0; i < 8 && Focused() != Bar(); ++i)
        QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(Focused(), Bar());
    Wheel(Form1->ScrollBar1, WheelNotch);
    VerifyPage(--page);
    Wheel(Form1->Label13, WheelNotch);
    VerifyPage(--page);
    QCOMPARE(TextOf(Form1->Label2), QString("Questions 21-24 of 36"));
}

void TestWindowTest::headingsShowNumberAndStem()
{
    ProgramFixture program;
    // The walk moves one notch at a time over Panel1, so every first question from 1 to 33 is
    // checked, not only every fourth.
    for (int page = 1; page <= LastPage; ++page) {
        if (page > 1)
            Wheel(Form1->Panel1, -WheelNotch);
        VerifyPage(page);
        for (int slot = 1; slot <= 4; ++slot) {
            const Question& q = *Questions[page + slot - 1];
            QCOMPARE(TextOf(Statement(slot, 1)), Shown(q.TextA));
            QCOMPARE(TextOf(Statement(slot, 2)), Shown(q.TextB));
        }
    }
    // The stemless question: its number, the full stop and a blank, in whichever slot it stands.
    for (const int page : {29, 30, 31, 32}) {
        GoTo(page);
        QCOMPARE(TextOf(Heading(32 - page + 1)), QString("32. "));
    }
}

void TestWindowTest::showTypesAppendsEachStatementsType()
{
    ProgramFixture program;
    // Question 2 gets choice 1, then question 11 on page 9 gets choice 2; the view of page 9 with
    // these answers is the plain view to return to.
    Click(Radio(2, 1));
    GoTo(9);
    Click(Radio(3, 2));
    const auto answers = StoredAnswers();
    const PageView plain = View();

    QVERIFY(ChooseFromMenu(Form1->ShowTypes1));
    QVERIFY(Form1->ShowTypes1.Action()->isChecked());
    // The menu item's check mark and the program's ShowTypes flag must both turn on.
    QVERIFY(ShowTypes);
    GoTo(1);
    for (int page = 1; page <= LastPage; ++page) {
        if (page > 1)
            Wheel(Form1->Label2, -WheelNotch);
        VerifyPage(page);
        for (int slot = 1; slot <= 4; ++slot) {
            const int n = page + slot - 1;
            const Question& q = *Questions[n];
            // Each statement shows its own type from the scoring key in brackets after the text,
            // and the two statements of a question never share a type; headings stay unchanged.
            const int typeA = ScoringKey[n].TypeA;
            const int typeB = ScoringKey[n].TypeB;
            QVERIFY(typeA != typeB);
            QCOMPARE(TextOf(Statement(slot, 1)), Shown(q.TextA) + QStringLiteral(" (%1)").arg(typeA));
            QCOMPARE(TextOf(Statement(slot, 2)), Shown(q.TextB) + QStringLiteral(" (%1)").arg(typeB));
            QCOMPARE(TextOf(Heading(slot)), QString::number(n) + ". " + Shown(q.Stem));
        }
    }
    // The check is made on page 9 again because the plain snapshot was taken there; turning the
    // option off must restore that view exactly and leave the stored answers alone.
    GoTo(9);
    QVERIFY(ChooseFromMenu(Form1->ShowTypes1));
    QVERIFY(!Form1->ShowTypes1.Action()->isChecked());
    QVERIFY(!ShowTypes);
    QCOMPARE(View(), plain);
    QVERIFY(StoredAnswers() == answers);
}

// With the types shown a statement still wraps to at most two lines of its 25-pixel label.
void TestWindowTest::statementLabelsKeepTypesWithinTwoLines()
{
    ProgramFixture program;
    QVERIFY(ChooseFromMenu(Form1->ShowTypes1));
    for (int page = 1; page <= LastPage; page += 4) {
        GoTo(page);
        for (int slot = 1; slot <= 4; ++slot) {
            for (int choice = 1; choice <= 2; ++choice) {
                const auto* label = qobject_cast<QLabel*>(Statement(slot, choice).Widget());
                const QFontMetrics metrics(label->font());
                // The height of 1000 only keeps the measurement from being clipped; the text is
                // wrapped at the label's content width.
                const QRect needed = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 1000),
                                                          Qt::TextWordWrap, label->text());
                QVERIFY2(needed.height() <= 2 * metrics.lineSpacing(), qPrintable(label->text()));
                // A single word wider than the label cannot be wrapped, so the width is checked as
                // well as the number of lines.
                QVERIFY2(needed.width() <= label->contentsRect().width(), qPrintable(label->text()));
            }
        }
    }
}

void TestWindowTest::emDashIsShownAsADash()
{
    ProgramFixture program;
    int found = 0;
    // The search keeps the first question whose first statement holds an em dash, as UTF-8 bytes
    // in the stored text.
    for (int n = 1; n <= QuestionCount && found == 0; ++n) {
        if (Questions[n]->TextA.find("\u2014") != std::string::npos)
            found = n;
    }
    QVERIFY2(found != 0, "no statement with an em dash");
    // A question past 33 is shown on page 33, so its slot is found - PageStart + 1; for example
    // question 35 is slot 3 of page 33.
    GoTo(std::min(found, LastPage));
    const QString shown = TextOf(Statement(found - PageStart + 1, 1));
    QVERIFY(shown.contains(QChar(0x2014)));
    // Its three bytes read one by one would show as three odd characters.
    QVERIFY(!shown.contains(QChar(0xE2)));
    // The dash's three UTF-8 bytes become one QChar, so the shown text is two characters shorter
    // than the stored bytes when the dash is the statement's only multi-byte character.
    QCOMPARE(shown.size(), static_cast<qsizetype>(Questions[found]->TextA.size()) - 2);
    QCOMPARE(shown, Shown(Questions[found]->TextA));
}

void TestWindowTest::answerShowsOnEveryPageHoldingTheQuestion()
{
    ProgramFixture program;
    // On page 5 question 5 is in slot 1; it then appears on pages 2 to 5, in slot 5 - page + 1, so
    // slot 4 on page 2.
    GoTo(5);
    Click(Radio(1, 2));
    QCOMPARE(Questions[5]->GetAnswer(), 2);
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 1 of 36"));
    for (const int page : {2, 3, 4, 5}) {
        GoTo(page);
        const int slot = 5 - page + 1;
        QVERIFY(RadioWidget(slot, 2)->isChecked());
        QVERIFY(!RadioWidget(slot, 1)->isChecked());
    }
    GoTo(2);
    // On page 2 only the last entry, slot 4's second choice, is checked; page 6 no longer holds
    // question 5, so nothing is checked.
    QCOMPARE(View().radios, (QList<bool>{false, false, false, false, false, false, false, true}));
    GoTo(6);
    QCOMPARE(View().radios, QList<bool>(8, false));
}

void TestWindowTest::changingAnAnswerKeepsTheCount()
{
    ProgramFixture program;
    // One answer out of 36 leaves Score disabled.
    Click(Radio(1, 1));
    QCOMPARE(Questions[1]->GetAnswer(), 1);
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 1 of 36"));
    QVERIFY(!Form1->Button3.Widget()->isEnabled());

    // Choosing the other statement replaces the answer; the count stays at 1 because the question
    // was already answered.
    Click(Radio(1, 2));
    QCOMPARE(Questions[1]->GetAnswer(), 2);
    QVERIFY(!RadioWidget(1, 1)->isChecked());
    QVERIFY(RadioWidget(1, 2)->isChecked());
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 1 of 36"));

    // Question 4 is answered twice, last with choice 1, and question 1 keeps its answer, so the
    // count is 2.
    Click(Radio(4, 2));
    Click(Radio(4, 1));
    QCOMPARE(Questions[4]->GetAnswer(), 1);
    QCOMPARE(Questions[1]->GetAnswer(), 2);
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 2 of 36"));
}

void TestWindowTest::clickingTheChosenStatementChangesNothing()
{
    ProgramFixture program;
    Click(Radio(2, 1));
    // Setting the caption by hand makes any save visible, since a saved answer turns it back into
    // "Score Test".
    Form1->Button3.SetCaption("Back to Results");
    const PageView before = View();
    const auto answers = StoredAnswers();

    Click(Radio(2, 1));
    QCOMPARE(View(), before);
    QVERIFY(StoredAnswers() == answers);
    QCOMPARE(TextOf(Form1->Button3), QString("Back to Results"));
}

void TestWindowTest::scoreEnablesAtTheLastAnswer_data()
{
    // The question left unanswered and the page it is finally answered on; the page need not start
    // with it, so question 17 is answered in slot 4 of page 14 and question 20 in slot 2 of page
    // 19.
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("page");

    QTest::newRow("question 1 on page 1") << 1 << 1;
    QTest::newRow("question 17 on page 14") << 17 << 14;
    QTest::newRow("question 20 on page 19") << 20 << 19;
    QTest::newRow("question 36 on page 33") << 36 << 33;
    QTest::newRow("question 33 on page 30") << 33 << 30;
}

void TestWindowTest::scoreEnablesAtTheLastAnswer()
{
    QFETCH(int, last);
    QFETCH(int, page);
    ProgramFixture program;
    // Every other question is answered, odd questions with choice 2 and even ones with choice 1,
    // so 35 are answered and Score stays disabled.
    AnswerByClicks([last](int n) { return n == last ? 0 : n % 2 + 1; });
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 35 of 36"));
    QVERIFY(!Form1->Button3.Widget()->isEnabled());
    QVERIFY(!Questions[last]->IsAnswered());

    GoTo(page);
    QVERIFY(!Form1->Button3.Widget()->isEnabled());
    // The slot is last - page + 1, for example 33 - 30 + 1 = 4; the 36th answer must enable Score
    // at once, on whatever page it is given.
    Click(Radio(last - page + 1, 2));
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 36 of 36"));
    QVERIFY(Form1->Button3.Widget()->isEnabled());
    QCOMPARE(TextOf(Form1->Button3), QString("Score Test"));
    QCOMPARE(AnsweredCount, 36);
}

// A redraw checks the radio buttons of the stored answers, which runs their click handlers; if any
// of them ever saved, the Score button's caption would turn to "Score Test". Neighbouring questions
// hold different answers, so a handler that looked at the wrong question would save too.
void TestWindowTest::redrawsNeverCountAsAnswers()
{
    ProgramFixture program;
    // Odd questions hold choice 2 and even ones choice 1, so neighbouring questions always differ.
    AnswerByClicks([](int n) { return n % 2 + 1; });
    GoTo(1);
    QVERIFY(Form1->Button3.Widget()->isEnabled());
    Form1->Button3.SetCaption("Back to Results");
    const auto answers = StoredAnswers();

    const auto unchanged = [&answers](const char* after) {
        QVERIFY2(TextOf(Form1->Button3) == "Back to Results", after);
        QVERIFY2(StoredAnswers() == answers, after);
        QVERIFY2(Form1->Button3.Widget()->isEnabled(), after);
        for (int slot = 1; slot <= 4; ++slot) {
            // Question PageStart + slot - 1 is stored at index PageStart + slot - 2; 3 - answer is
            // the other choice of the same question.
            const int answer = answers[static_cast<std::size_t>(PageStart + slot - 2)];
            QVERIFY2(RadioWidget(slot, answer)->isChecked(), after);
            QVERIFY2(!RadioWidget(slot, 3 - answer)->isChecked(), after);
        }
    };
    // Eight presses of Next run from page 1 to 33 and eight of Previous back to 1; the 32 notches
    // and 32 clicks that follow each cover the same range one question at a time.
    for (int i = 0; i < 8; ++i) {
        Click(Form1->Button2);
        unchanged("Next Page");
    }
    for (int i = 0; i < 8; ++i) {
        Click(Form1->Button1);
        unchanged("Previous Page");
    }
    for (int i = 0; i < 32; ++i) {
        Wheel(Form1->Label10, -WheelNotch);
        unchanged("wheel down");
    }
    for (int i = 0; i < 32; ++i) {
        Wheel(Form1->Label10, WheelNotch);
        unchanged("wheel up");
    }
    for (int i = 0; i < 32; ++i) {
        ClickScrollBar(QStyle::SC_ScrollBarAddPage);
        unchanged("scroll bar trough");
    }
    for (int i = 0; i < 32; ++i) {
        ClickScrollBar(QStyle::SC_ScrollBarSubLine);
        unchanged("scroll bar arrow");
    }
    // Dragging by the bar's full 432-pixel height is enough to reach each end, so the page must be
    // 33 after the first drag and 1 after the second.
    DragThumb(432, [&unchanged] { unchanged("dragging the thumb down"); });
    QCOMPARE(PageStart, LastPage);
    DragThumb(-432, [&unchanged] { unchanged("dragging the thumb up"); });
    QCOMPARE(PageStart, 1);
    QVERIFY(ChooseFromMenu(Form1->ShowTypes1));
    unchanged("Show Types on");
    QVERIFY(ChooseFromMenu(Form1->ShowTypes1));
    unchanged("Show Types off");
    QCOMPARE(PageStart, 1);

    // The next changed answer is a real one.
    Click(Radio(3, answers[2] == 1 ? 2 : 1));
    QCOMPARE(TextOf(Form1->Button3), QString("Score Test"));
    QVERIFY(Form1->Button3.Widget()->isEnabled());
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 36 of 36"));
}

// Moving the scroll bar from the redraw runs the scroll bar's handler, whose inner redraw draws the
// same page: the position changes once, each shown answer is checked once by each of the two
// redraws, and the window ends as one more redraw would leave it.
void TestWindowTest::scrollBarRedrawNestsOnceAndEndsAsOneRedraw()
{
    ProgramFixture program;
    GoTo(5);
    // Question 5 gets its first statement and question 7 its second, so on page 5 they are slot 1
    // choice 1 and slot 3 choice 2.
    Click(Radio(1, 1));
    Click(Radio(3, 2));
    GoTo(1);

    // One spy on the bar's position and one per radio button record every change the Next click
    // causes, including those made by the nested redraw.
    QSignalSpy positions(Bar(), &QScrollBar::valueChanged);
    std::vector<std::unique_ptr<QSignalSpy>> checks;
    for (int slot = 1; slot <= 4; ++slot) {
        for (int choice = 1; choice <= 2; ++choice)
            checks.push_back(
                std::make_unique<QSignalSpy>(RadioWidget(slot, choice), &QAbstractButton::toggled));
    }
    Click(Form1->Button2);

    QCOMPARE(positions.count(), 1);
    QCOMPARE(positions.at(0).at(0).toInt(), 5);
    // Only toggles to checked are counted; toggles to unchecked are ignored.
    const auto checkedOn = [](const QSignalSpy& spy) {
        int count = 0;
        for (const QList<QVariant>& call : spy)
            count += call.at(0).toBool() ? 1 : 0;
        return count;
    };
    // Indexes follow (slot - 1) * 2 + (choice - 1), so index 0 is slot 1's first choice and index
    // 5 slot 3's second choice, each checked twice, once per redraw.
    const QList<int> expectedChecks = {2, 0, 0, 0, 0, 2, 0, 0};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(checkedOn(*checks[static_cast<std::size_t>(i)]), expectedChecks[i]);
    VerifyPage(5);
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 2 of 36"));

    const PageView afterClick = View();
    // A further redraw of the same page must change nothing shown, and QAbstractSlider emits
    // valueChanged only when the value changes, so the spy count stays at 1.
    Form1->UpdateForm();
    QCOMPARE(View(), afterClick);
    QCOMPARE(positions.count(), 1);
}

void TestWindowTest::menuBarHoldsTheTestCommands()
{
    ProgramFixture program;
    // Each item gives a menu title, an item caption and its shortcut as text, with "" for none.
    struct Item {
        const char* menu;
        const char* caption;
        const char* shortcut;
    };
    const Item expected[] = {
        {"&File", "&Reset Test", "Ctrl+R"},
        {"&File", "E&xit", "Ctrl+X"},
        {"&Options", "Show Types", ""},
        {"&Options", "Type Descriptions", ""},
        {"&Options", "Different Ways to Take the Sampler", ""},
        {"&Help", "Instructions", "Ctrl+I"},
        {"&Help", "About", ""},
    };
    QStringList shown;
    // The menus and their items are read in order, so the comparison checks the order and the
    // number of items as well as their texts.
    for (QAction* title : Form1->Widget()->findChild<QMenuBar*>()->actions()) {
        QVERIFY(title->menu());
        for (QAction* action : title->menu()->actions()) {
            QVERIFY(action->isEnabled());
            QVERIFY(action->isVisible());
            // Show Types is the only checkable item, and nothing is checked when the program
            // starts.
            QCOMPARE(action->isCheckable(), action->text() == "Show Types");
            QVERIFY(!action->isChecked());
            shown << title->text() + " | " + action->text() + " | " + action->shortcut().toString();
        }
    }
    QStringList wanted;
    for (const Item& item : expected)
        wanted << QString(item.menu) + " | " + item.caption + " | " + item.shortcut;
    QCOMPARE(shown, wanted);
}

void TestWindowTest::resetReturnsToTheStartPage_data()
{
    // The third way presses Ctrl+R while another of the program's windows is active, so the
    // shortcut has to reach the test from there.
    QTest::addColumn<QString>("way");
    QTest::newRow("File, Reset Test") << "menu";
    QTest::newRow("File, then its access key R") << "access key";
    QTest::newRow("Ctrl+R in the instructions window") << "ctrl+r";
}

void TestWindowTest::resetReturnsToTheStartPage()
{
    QFETCH(QString, way);
    ProgramFixture program;
    // Before the reset the code has revealed "Randomize", Show Types is on, questions 1, 14 and 16
    // are answered on two pages, and the Score caption has been changed by hand.
    TypeAccessCode();
    QVERIFY(ChooseFromMenu(Form1->ShowTypes1));
    Click(Radio(1, 2));
    GoTo(13);
    Click(Radio(2, 1));
    Click(Radio(4, 2));
    Form1->Button3.SetCaption("Back to Results");

    if (way == "menu") {
        QVERIFY(ChooseFromMenu(Form1->ResetTest1));
    } else if (way == "access key") {
        QVERIFY(ChooseByAccessKey(Form1->ResetTest1, Qt::Key_R));
    } else {
        Form3->Show();
        QVERIFY(QTest::qWaitForWindowActive(Form3->Widget()));
        // The key goes to whatever has the focus in Form3, or to Form3 itself when nothing does,
        // and must belong to that window for the shortcut to be tested from it.
        QWidget* target = Focused() ? Focused() : Form3->Widget();
        QCOMPARE(target->window(), Form3->Widget());
        QTest::keyClick(target, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(Form3->Visible());
    }

    // The reset returns to page 1 with no answers, a zero count, the "Score Test" caption and a
    // disabled Score button.
    VerifyPage(1);
    for (int n = 1; n <= QuestionCount; ++n)
        QVERIFY(!Questions[n]->IsAnswered());
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 0 of 36"));
    QCOMPARE(TextOf(Form1->Button3), QString("Score Test"));
    QVERIFY(!Form1->Button3.Widget()->isEnabled());
    QCOMPARE(View().radios, QList<bool>(8, false));
    // Show Types and a revealed "Randomize" stay as they were.
    QVERIFY(Form1->ShowTypes1.Action()->isChecked());
    // Label4 is slot 1's first statement, which still carries question 1's type.
    QVERIFY(TextOf(Form1->Label4).endsWith(QStringLiteral(" (%1)").arg(ScoringKey[1].TypeA)));
    QVERIFY(Form1->Button5.Widget()->isVisible());
}

void TestWindowTest::accessCodeRevealsRandomize_data()
{
    // showsAt is the number of keys after which "Randomize" must be visible, or 0 when it must
    // never show.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("showsAt");

    const QList<int> code = {Qt::Key_R, Qt::Key_2, Qt::Key_Q, Qt::Key_B, Qt::Key_7, Qt::Key_V};
    QTest::newRow("the code") << code << 6;
    // Keys typed after the code do not hide the button again.
    QTest::newRow("the code and more keys")
        << code + QList<int>{Qt::Key_A, Qt::Key_R, Qt::Key_Space, Qt::Key_9} << 6;
    // Any key before the code, even a bare Shift, a different letter or the code's own first key,
    // keeps the button hidden, so a match starting later in the typed keys does not count.
    QTest::newRow("Shift alone first") << QList<int>{Qt::Key_Shift} + code << 0;
    QTest::newRow("another letter first") << QList<int>{Qt::Key_A} + code << 0;
    QTest::newRow("the first key twice") << QList<int>{Qt::Key_R} + code << 0;
    // Shift held with the first letter makes that press count as a different key.
    QTest::newRow("Shift with the first letter")
        << QList<int>{QKeyCombination(Qt::ShiftModifier, Qt::Key_R).toCombined()} + code.mid(1) << 0;
    QTest::newRow("a wrong sixth key") << code.mid(0, 5) + QList<int>{Qt::Key_W, Qt::Key_V} << 0;
    // Only the digit keys of the main row give the digits' codes.
    QTest::newRow("the digits of the number pad")
        << QList<int>{Qt::Key_R, QKeyCombination(Qt::KeypadModifier, Qt::Key_2).toCombined(), Qt::Key_Q,
                      Qt::Key_B, QKeyCombination(Qt::KeypadModifier, Qt::Key_7).toCombined(), Qt::Key_V}
        << 0;
}

// The keys go to whatever control of the test window has the focus; after the keys a reset leaves
// the button as the keys left it.
void TestWindowTest::accessCodeRevealsRandomize()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, showsAt);
    ProgramFixture program;
    ActivateTestWindow();
    for (int i = 0; i < keys.size(); ++i) {
        // After each single key the button's visibility is checked, with i + 1 the number of keys
        // typed so far.
        PressKeys({keys[i]});
        QCOMPARE(Form1->Button5.Widget()->isVisible(), showsAt != 0 && i + 1 >= showsAt);
    }
    // However many keys are typed, ten in the longest row, the program keeps no more than seven of
    // them.
    QVERIFY(KeyBuffer.size() <= 7);
    QVERIFY(ChooseFromMenu(Form1->ResetTest1));
    // Typing the code again after a reset must not change the outcome: a shown button stays shown,
    // and a spoilt code stays spoilt.
    PressKeys({Qt::Key_R, Qt::Key_2, Qt::Key_Q, Qt::Key_B, Qt::Key_7, Qt::Key_V});
    QCOMPARE(Form1->Button5.Widget()->isVisible(), showsAt != 0);
    // The revealed button keeps the place the layout test expects for it.
    QCOMPARE(Form1->Button5.Widget()->geometry(), QRect(384, 40, 75, 25));
}

void TestWindowTest::keysInOtherWindowsDoNotSpoilTheCode()
{
    ProgramFixture program;
    Form3->Show();
    QVERIFY(QTest::qWaitForWindowActive(Form3->Widget()));
    // A letter and a bare Shift typed in Form3 must not reach the buffer; the same Shift typed in
    // the test window spoils the code, as a row of accessCodeRevealsRandomize shows.
    QTest::keyClick(Focused() ? Focused() : Form3->Widget(), Qt::Key_A);
    QTest::keyClick(Focused() ? Focused() : Form3->Widget(), Qt::Key_Shift);
    QVERIFY(KeyBuffer.empty());
    TypeAccessCode();
}

void TestWindowTest::randomFillKeepsEachQuestionsLastDraw()
{
    ProgramFixture program;
    TypeAccessCode();
    GoTo(12);
    // Question 13 is answered before the fill, on page 12, so the fill must overwrite an existing
    // answer as well.
    Click(Radio(2, 1));
    QVERIFY(ChooseFromMenu(Form1->ShowTypes1));

    int sources = 0;
    std::vector<int> draws;
    // A fixed seed makes the draws repeat from run to run; every bit the fill asks for is recorded
    // in order.
    std::minstd_rand script(20240611);
    // The counter shows how many random sources each press of "Randomize" asks for.
    RandomFillSource = [&] {
        ++sources;
        return RandomBits([&] {
            draws.push_back(static_cast<int>(script() % 2));
            return draws.back();
        });
    };
    const auto verifyFill = [&draws] {
        // 132 draws are 33 pages of four slots: the fill walks every page from 1 to 33 and draws
        // once per slot, so a question is drawn on each page that holds it.
        QCOMPARE(static_cast<int>(draws.size()), 132);
        for (int n = 1; n <= QuestionCount; ++n) {
            // Question n is last drawn in the first slot of its own page, or on page 33.
            const int page = std::min(n, LastPage);
            const int draw = draws[static_cast<std::size_t>((page - 1) * 4 + (n - page))];
            // A drawn 1 stores choice 1 and a drawn 0 stores choice 2.
            QVERIFY2(Questions[n]->GetAnswer() == (draw == 1 ? 1 : 2), qPrintable(QString::number(n)));
        }
        VerifyPage(LastPage);
        QCOMPARE(TextOf(Form1->Label2), QString("Questions 33-36 of 36"));
        QCOMPARE(TextOf(Form1->Label3), QString("Answered 36 of 36"));
        QCOMPARE(TextOf(Form1->Button3), QString("Score Test"));
        QVERIFY(Form1->Button3.Widget()->isEnabled());
        QVERIFY(ShowTypes);
        // Label5 is slot 1's second statement on page 33, that is question 33's, which must still
        // carry its type after the fill.
        QVERIFY(TextOf(Form1->Label5).endsWith(QStringLiteral(" (%1)").arg(ScoringKey[33].TypeB)));
    };

    Click(Form1->Button5);
    QCOMPARE(sources, 1);
    verifyFill();
    const std::vector<int> firstDraws = draws;

    // The caption is changed by hand again so the second fill must show that it saves.
    Form1->Button3.SetCaption("Back to Results");
    draws.clear();
    Click(Form1->Button5);
    QCOMPARE(sources, 2);
    verifyFill();
    // The second fill gets a new source, but the seeded sequence continues, so its draws are
    // compared with the first fill's.
    QVERIFY(draws != firstDraws);
}

void TestWindowTest::randomFillWithTheClockAnswersEverything()
{
    ProgramFixture program;
    TypeAccessCode();
    Click(Form1->Button5);
    // Every question must end up answered, with the window on page 33.
    for (int n = 1; n <= QuestionCount; ++n)
        QVERIFY(Questions[n]->IsAnswered());
    VerifyPage(LastPage);
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 36 of 36"));
    QVERIFY(Form1->Button3.Widget()->isEnabled());
}

void TestWindowTest::exitEndsTheProgram_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("File, Exit") << "menu";
    QTest::newRow("File, then its access key X") << "access key";
    QTest::newRow("Ctrl+X") << "ctrl+x";
    QTest::newRow("title bar") << "title bar";
}

void TestWindowTest::exitEndsTheProgram()
{
    QFETCH(QString, way);
    ProgramFixture program;
    ActivateTestWindow();
    // A question is answered first, so the program must exit from a test in progress too.
    Click(Radio(1, 1));
    // Terminated must be false before and true after, and the test window must be hidden at the
    // end.
    QVERIFY(!program.Application().Terminated());

    if (way == "menu")
        QVERIFY(ChooseFromMenu(Form1->Exit1));
    else if (way == "access key")
        QVERIFY(ChooseByAccessKey(Form1->Exit1, Qt::Key_X));
    else if (way == "ctrl+x")
        QTest::keyClick(Focused(), Qt::Key_X, Qt::ControlModifier);
    else
        CloseFromTitleBar(*Form1);

    QVERIFY(program.Application().Terminated());
    QVERIFY(!Form1->Visible());
}

// Tab and Shift+Tab between the questions and the page buttons, the arrow keys between a
// question's two statements, Space to choose, Space or Enter on "Next Page >".
void TestWindowTest::keyboardAloneAnswersEveryQuestion()
{
    ProgramFixture program;
    ActivateTestWindow();
    QCOMPARE(Focused(), Form1->Button2.Widget());
    // Questions that are multiples of 3 get choice 2 and the others choice 1.
    const auto choiceFor = [](int n) { return n % 3 == 0 ? 2 : 1; };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, modifiers);
    };
    // A failed comparison here returns only from this lambda; the test is then already marked as
    // failed.
    const auto pressUntil = [&press](Qt::Key key, QWidget* target) {
        for (int i = 0; i < 12 && Focused() != target; ++i)
            press(key);
        QCOMPARE(Focused(), target);
    };

    // Even rounds go forwards with Tab from slot 1 to 4, odd rounds backwards with Shift+Tab from
    // slot 4 to 1, so both directions and both ways of choosing are used.
    for (int page = 1, round = 0; page <= LastPage; page += 4, ++round) {
        VerifyPage(page);
        const bool forwards = round % 2 == 0;
        for (int step = 0; step < 4; ++step) {
            const int slot = forwards ? step + 1 : 4 - step;
            const int choice = choiceFor(page + slot - 1);
            // An unanswered question's first radio button is where Tab lands, as
            // tabOrderRunsFromThePageToRandomize shows.
            pressUntil(forwards ? Qt::Key_Tab : Qt::Key_Backtab, RadioWidget(slot, 1));
            if (forwards) {
                // Down to the second statement, then Space chooses it.
                if (choice == 2)
                    press(Qt::Key_Down);
                press(Qt::Key_Space);
            } else {
                // Space chooses the first statement; Down then moves the choice to the second.
                press(Qt::Key_Space);
                if (choice == 2)
                    press(Qt::Key_Down);
            }
            QCOMPARE(Focused(), RadioWidget(slot, choice));
            QVERIFY(RadioWidget(slot, choice)->isChecked());
            QCOMPARE(Questions[page + slot - 1]->GetAnswer(), choice);
        }
        // After page p every question from 1 to p + 3 is answered, for example 8 after page 5.
        QCOMPARE(AnsweredCount, page + 3);
        if (page == LastPage)
            break;
        pressUntil(forwards ? Qt::Key_Tab : Qt::Key_Backtab, Form1->Button2.Widget());
        // Space and Return are both tried as ways to press "Next Page >".
        press(forwards ? Qt::Key_Space : Qt::Key_Return);
    }

    for (int n = 1; n <= QuestionCount; ++n)
        QCOMPARE(Questions[n]->GetAnswer(), choiceFor(n));
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 36 of 36"));
    QCOMPARE(TextOf(Form1->Button3), QString("Score Test"));
    QVERIFY(Form1->Button3.Widget()->isEnabled());
}

void TestWindowTest::pageControlsCarryTooltips()
{
    ProgramFixture program;
    QCOMPARE(Form1->Button1.Widget()->toolTip(), QString("Previous Page"));
    QCOMPARE(Form1->Button2.Widget()->toolTip(), QString("Next Page"));
    QCOMPARE(Bar()->toolTip(), QString("Questions 1-4 of 36"));

    // Each entry redraws the page in a different way; after each, the bar's tooltip must equal the
    // page label.
    const std::vector<std::function<void()>> redraws = {
        [] { Click(Form1->Button2); },
        [] { Wheel(Form1->Label4, -WheelNotch); },
        [] { ClickScrollBar(QStyle::SC_ScrollBarAddLine); },
        [] { QVERIFY(ChooseFromMenu(Form1->ShowTypes1)); },
        [] { Click(Form1->Button1); },
        [] { QVERIFY(ChooseFromMenu(Form1->ResetTest1)); },
    };
    for (const auto& redraw : redraws) {
        redraw();
        QCOMPARE(Bar()->toolTip(), TextOf(Form1->Label2));
    }

    // Tooltips are switched on: asking for one shows it.
    Click(Form1->Button2);
    QWidget* next = Form1->Button2.Widget();
    // The help event asks for a tooltip at the button's centre, as hovering would.
    QHelpEvent help(QEvent::ToolTip, next->rect().center(), next->mapToGlobal(next->rect().center()));
    QApplication::sendEvent(next, &help);
    // QTRY_VERIFY waits until the tooltip appears.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Next Page"));
    QToolTip::hideText();
    // Any pending deferred deletions are delivered before the fixture is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWindowTest::unansweredQuestionsAreListed()
{
    ProgramFixture program;
    // At the start every question is listed: "Unanswered: 1, 2, ..., 36".
    QString all = "Unanswered: 1";
    for (int n = 2; n <= QuestionCount; ++n)
        all += ", " + QString::number(n);
    QCOMPARE(Form1->Label3.Widget()->toolTip(), all);
    QCOMPARE(Form1->Button3.Widget()->toolTip(), all);

    AnswerByClicks([](int n) { return n == 7 || n == 22 ? 0 : 1; });
    QCOMPARE(Form1->Label3.Widget()->toolTip(), QString("Unanswered: 7, 22"));
    QCOMPARE(Form1->Button3.Widget()->toolTip(), QString("Unanswered: 7, 22"));

    // Question 22 is slot 4 of page 19, and question 7 slot 1 of page 7; once both are answered
    // the tooltips become empty.
    GoTo(19);
    Click(Radio(4, 2));
    QCOMPARE(Form1->Label3.Widget()->toolTip(), QString("Unanswered: 7"));
    GoTo(7);
    Click(Radio(1, 1));
    QCOMPARE(Form1->Label3.Widget()->toolTip(), QString());
    QCOMPARE(Form1->Button3.Widget()->toolTip(), QString());
}

void TestWindowTest::radioButtonsAreNamedForScreenReaders()
{
    ProgramFixture program;
    // The types are shown so the names are checked with the bracketed types on the page.
    QVERIFY(ChooseFromMenu(Form1->ShowTypes1));
    for (int page = 1; page <= LastPage; ++page) {
        if (page > 1)
            Wheel(Form1->Label4, -WheelNotch);
        std::set<QString> names;
        for (int slot = 1; slot <= 4; ++slot) {
            const Question& q = *Questions[page + slot - 1];
            for (int choice = 1; choice <= 2; ++choice) {
                QAccessibleInterface* access =
                    QAccessible::queryAccessibleInterface(RadioWidget(slot, choice));
                QVERIFY(access);
                const QString name = access->text(QAccessible::Name);
                // Each name must contain the question number and the statement text, so no two of
                // the page's eight names may be the same.
                QVERIFY2(name.contains(QString::number(q.Number)), qPrintable(name));
                QVERIFY2(name.contains(Shown(choice == 1 ? q.TextA : q.TextB)), qPrintable(name));
                names.insert(name);
            }
        }
        QCOMPARE(static_cast<int>(names.size()), 8);
    }
}

// A click on a statement's text runs the radio button's click handler: it answers and turns
// "Back to Results" into "Score Test"; on the chosen statement it does nothing.
void TestWindowTest::clickOnStatementTextAnswersLikeItsRadioButton()
{
    ProgramFixture program;
    ActivateTestWindow();
    GoTo(10);
    Form1->Button3.SetCaption("Back to Results");

    // On page 10 Label11 is slot 3's second statement, question 12; the click answers it, moves
    // the focus to its radio button and turns the caption back.
    Click(Form1->Label11);
    QCOMPARE(Questions[12]->GetAnswer(), 2);
    QVERIFY(RadioWidget(3, 2)->isChecked());
    QCOMPARE(Focused(), RadioWidget(3, 2));
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 1 of 36"));
    QCOMPARE(TextOf(Form1->Button3), QString("Score Test"));

    Form1->Button3.SetCaption("Back to Results");
    const PageView before = View();
    // A second click on the chosen statement changes nothing, the caption included.
    Click(Form1->Label11);
    QCOMPARE(View(), before);

    // Label10 is slot 3's first statement, so question 12 changes to choice 1 and the count stays
    // at 1.
    Click(Form1->Label10);
    QCOMPARE(Questions[12]->GetAnswer(), 1);
    QVERIFY(!RadioWidget(3, 2)->isChecked());
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 1 of 36"));
    QCOMPARE(TextOf(Form1->Button3), QString("Score Test"));

    // Label4 is slot 1's first statement, question 10, a new answer, so the count becomes 2.
    Click(Form1->Label4);
    QCOMPARE(Questions[10]->GetAnswer(), 1);
    QCOMPARE(TextOf(Form1->Label3), QString("Answered 2 of 36"));
}

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestWindowTest)
#include "tst_orvane.moc"
