// The reference windows as a whole: how the four opening commands place, show and raise their
// windows, the about window's Close button, the shortcuts that reach through them, the read-only
// text boxes, and the layouts of the instructions, "Different Ways" and about windows.
#include "Driving.h"
#include "ProgramFixture.h"
#include "content/Texts.h"
#include "ui/Text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

// Each slot starts its own ProgramFixture, so every test begins with only the test window up and
// the reference windows never yet shown. The *_data slots feed their namesakes row by row.
class TestReferenceWindows : public QObject {
    Q_OBJECT

private slots:
    void firstOpeningPlacesTheWindow_data();
    void firstOpeningPlacesTheWindow();
    void reopeningAfterMoveAndClose_data();
    void reopeningAfterMoveAndClose();
    void commandOnACoveredWindow_data();
    void commandOnACoveredWindow();
    void differentWaysFromTheResultsStandsBesideThem();
    void aboutHidesAndComesBackUnchanged_data();
    void aboutHidesAndComesBackUnchanged();
    void escapeClosesEveryWindowButTheTestWindow_data();
    void escapeClosesEveryWindowButTheTestWindow();
    void ctrlIFromTheAboutWindow_data();
    void ctrlIFromTheAboutWindow();
    void ctrlXFromTheInstructionsTextEndsTheProgram();
    void textBoxesRefuseEdits_data();
    void textBoxesRefuseEdits();
    void textBoxesAllowSelectAllAndCopy_data();
    void textBoxesAllowSelectAllAndCopy();
    void windowsHaveTheirDesign_data();
    void windowsHaveTheirDesign();
    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void headingsStandOnOneLineAboveTheirRules_data();
    void headingsStandOnOneLineAboveTheirRules();
    void textBoxesHaveTheirFramesAndAlignment_data();
    void textBoxesHaveTheirFramesAndAlignment();
};

namespace {
// The four commands that open a reference window.
enum Command { InstructionsCommand, AboutCommand, TypeDescriptionsCommand, DifferentWaysCommand };

// Maps a command to the window it opens: Instructions to Form3, About to Form5, Type Descriptions
// to Form4. Any other value, DifferentWaysCommand included, gives Form6.
ui::Form* WindowOf(int command)
{
    switch (command) {
    case InstructionsCommand: return Form3;
    case AboutCommand: return Form5;
    case TypeDescriptionsCommand: return Form4;
    default: return Form6;
    }
}

// Picks the test window's menu item for a command, with the same default as WindowOf. Note the
// member ypeDescriptions1 is used under exactly that name.
ui::MenuItem& ItemOf(int command)
{
    switch (command) {
    case InstructionsCommand: return Form1->Instructions1;
    case AboutCommand: return Form1->About1;
    case TypeDescriptionsCommand: return Form1->ypeDescriptions1;
    default: return Form1->DifferentWaystoTaketheSampler1;
    }
}

// Triggers the item's action directly, so the command runs without opening a menu. Callers then
// wait for activation themselves where it matters.
void Run(int command) { ItemOf(command).Action()->trigger(); }

// The three text windows by their window number.
ui::Form* TextWindow(int number)
{
    // Any number other than 3 or 5 falls through to Form6. This is how the 6 in the data rows
    // reaches the "Different Ways" window.
    if (number == 3)
        return Form3;
    if (number == 5)
        return Form5;
    return Form6;
}

QTextEdit* MemoOf(int number)
{
    // The same 3, 5, else 6 choice as TextWindow, applied to each window's Memo1.
    ui::Memo& memo = number == 3 ? Form3->Memo1 : number == 5 ? Form5->Memo1 : Form6->Memo1;
    // Relies on Memo1's widget being a QTextEdit. Every use below reads or types into it as one.
    return static_cast<QTextEdit*>(memo.Widget());
}

// Turns a window number back into the command that opens it. Tests given a window number can then
// open it the way a user would.
int CommandOf(int number)
{
    if (number == 3)
        return InstructionsCommand;
    if (number == 5)
        return AboutCommand;
    return DifferentWaysCommand;
}

void MoveTo(ui::Form& form, QPoint corner)
{
    // Left is set before Top. Each call moves only one axis.
    form.SetLeft(corner.x());
    form.SetTop(corner.y());
}

// Makes a window the active one, as a click on it would.
bool Activate(const ui::Form& form)
{
    // Asks for activation and then waits for it to arrive. The caller gets false if the window is
    // not active within QTest's default timeout, so wrap the call in QVERIFY.
    form.Widget()->activateWindow();
    return QTest::qWaitForWindowActive(form.Widget());
}

// Builds the expected text from the program's own content, so the comparisons follow any change to
// the message rather than a copy held here.
QString Joined(const Content::Message& text) { return QString::fromStdString(std::string(text.Text())); }

// Window 3 gets the instructions, 5 the about text, and anything else the "Different Ways" text,
// matching TextWindow and MemoOf.
QString ExpectedText(int number)
{
    if (number == 3)
        return Joined(Content::InstructionsText);
    if (number == 5)
        return Joined(Content::AboutText);
    return Joined(Content::DifferentWaysText);
}

// Opens a text window by its command and puts the keyboard focus into its text box with a click.
void OpenAndClickIntoText(int number)
{
    Run(CommandOf(number));
    QVERIFY(QTest::qWaitForWindowActive(TextWindow(number)->Widget()));
    QTextEdit* memo = MemoOf(number);
    // Clicks at 40, 8 in the viewport, near the top-left where the first line of text begins. This
    // is a click on the text rather than on a frame or scroll bar.
    Click(memo->viewport(), QPoint(40, 8));
    // QTRY_COMPARE polls, because focus from the click may arrive after the event is delivered.
    QTRY_COMPARE(QApplication::focusWidget(), memo);
}
} // namespace

void TestReferenceWindows::firstOpeningPlacesTheWindow_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QPoint>("corner");

    // Centred on the 800 by 800 screen over the outer size (the client area and a 2-pixel frame):
    // (800 - 469) / 2 and (800 - 397) / 2, the remainder dropped.
    QTest::newRow("Instructions, centred") << int(InstructionsCommand) << QPoint(165, 201);
    // The about window is 458 by 417 inside, so 462 by 421 outside. (800 - 462) / 2 gives 169, and
    // (800 - 421) / 2 = 189.5 gives 189.
    QTest::newRow("About, centred") << int(AboutCommand) << QPoint(169, 189);
    // 20 right of and 20 below the test window, which the test puts at 37, 41.
    QTest::newRow("Type Descriptions, beside the test window")
        << int(TypeDescriptionsCommand) << QPoint(57, 61);
    // 37 + 20 = 57 and 41 + 20 = 61. Both placement rows expect the same corner because both place
    // against the test window.
    QTest::newRow("Different Ways, beside the test window") << int(DifferentWaysCommand) << QPoint(57, 61);
}

void TestReferenceWindows::firstOpeningPlacesTheWindow()
{
    QFETCH(int, command);
    QFETCH(QPoint, corner);

    ProgramFixture program;
    // Every expected corner in the data assumes an 800 by 800 desktop. A different screen fails
    // here, before the corner comparisons can fail misleadingly.
    QCOMPARE(QGuiApplication::primaryScreen()->virtualGeometry(), QRect(0, 0, 800, 800));
    // Puts the test window at a known spot so the "beside the test window" rows have fixed numbers
    // to expect.
    MoveTo(*Form1, {37, 41});
    ui::Form* window = WindowOf(command);
    // A fresh fixture must not show the window yet, or this would not be a first opening.
    QVERIFY(!window->Visible());

    Run(command);
    QVERIFY(window->Visible());
    QVERIFY(QTest::qWaitForWindowActive(window->Widget()));
    // The centred rows add 2 pixels on each side to the client size, so they hold only with these
    // margins.
    QCOMPARE(window->Widget()->windowHandle()->frameMargins(), QMargins(2, 2, 2, 2));
    QCOMPARE(Corner(*window), corner);
    // Checks the window frame's own top-left as well as Corner. This pins the corner to the outer
    // frame, not the client area.
    QCOMPARE(window->Widget()->frameGeometry().topLeft(), corner);
}

void TestReferenceWindows::reopeningAfterMoveAndClose_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("placedAfresh");

    QTest::newRow("Instructions, where moved") << int(InstructionsCommand) << false;
    QTest::newRow("About, where moved") << int(AboutCommand) << false;
    QTest::newRow("Type Descriptions, where moved") << int(TypeDescriptionsCommand) << false;
    // Only "Different Ways" is placed anew on each opening; the other three reappear where the
    // user left them.
    QTest::newRow("Different Ways, beside the test window again") << int(DifferentWaysCommand) << true;
}

void TestReferenceWindows::reopeningAfterMoveAndClose()
{
    QFETCH(int, command);
    QFETCH(bool, placedAfresh);

    ProgramFixture program;
    ui::Form* window = WindowOf(command);
    Run(command);
    QVERIFY(QTest::qWaitForWindowActive(window->Widget()));
    // 150, 130 is neither a centred nor a "beside" position, so finding the window there again can
    // only mean it kept its place.
    MoveTo(*window, {150, 130});
    CloseFromTitleBar(*window);
    QVERIFY(!window->Visible());
    // Moving the test window after the close makes fresh placement visible. Placed anew, the
    // window lands at 60 + 20, 70 + 20, which is the 80, 90 checked below.
    MoveTo(*Form1, {60, 70});

    Run(command);
    QVERIFY(window->Visible());
    QVERIFY(QTest::qWaitForWindowActive(window->Widget()));
    QCOMPARE(Corner(*window), placedAfresh ? QPoint(80, 90) : QPoint(150, 130));
}

void TestReferenceWindows::commandOnACoveredWindow_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("raised");

    // Instructions and About: the second command leaves an already open window where it is in the
    // stacking order and does not activate it.
    QTest::newRow("Instructions stays covered") << int(InstructionsCommand) << false;
    QTest::newRow("About stays covered") << int(AboutCommand) << false;
    QTest::newRow("Type Descriptions comes to the front") << int(TypeDescriptionsCommand) << true;
    QTest::newRow("Different Ways comes to the front") << int(DifferentWaysCommand) << true;
}

void TestReferenceWindows::commandOnACoveredWindow()
{
    QFETCH(int, command);
    QFETCH(bool, raised);

    ProgramFixture program;
    ui::Form* window = WindowOf(command);
    Run(command);
    QVERIFY(QTest::qWaitForWindowActive(window->Widget()));
    MoveTo(*window, {150, 130});
    // The test window goes over it.
    QVERIFY(Activate(*Form1));
    QVERIFY(!window->Active());

    Run(command);
    if (raised) {
        // QTRY_VERIFY polls, since activation arrives through the event queue.
        QTRY_VERIFY(window->Active());
    } else {
        // Activation is queued; give a raise every chance to arrive.
        QTest::qWait(100);
        QVERIFY(!window->Active());
        // The test window keeps the activation, so the command really left the reference window
        // behind it.
        QVERIFY(Form1->Active());
    }
    QVERIFY(window->Visible());
    // In both cases the command does not move an already open window.
    QCOMPARE(Corner(*window), QPoint(150, 130));
}

void TestReferenceWindows::differentWaysFromTheResultsStandsBesideThem()
{
    ProgramFixture program;
    QVERIFY(ChooseFromMenu(*Form1, "Options", "Different Ways to Take the Sampler"));
    QVERIFY(Form6->Visible());
    // Opened from the test window's Options menu, the window takes the same 20, 20 offset from
    // Form1 as in firstOpeningPlacesTheWindow.
    QCOMPARE(Corner(*Form6), Corner(*Form1) + QPoint(20, 20));
    CloseFromTitleBar(*Form6);
    QVERIFY(!Form6->Visible());

    // Scoring brings up the results window, which the Button5 clicks below open "Different Ways"
    // from.
    QVERIFY(ScoreAllFirstStatements());
    QVERIFY(QTest::qWaitForWindowActive(Form2->Widget()));
    // Moves the results window so the expected corner is distinctive: 3 + 20, 33 + 20 gives 23,
    // 53.
    MoveTo(*Form2, {3, 33});
    Click(Form2->Button5);
    QVERIFY(Form6->Visible());
    QVERIFY(QTest::qWaitForWindowActive(Form6->Widget()));
    QCOMPARE(Corner(*Form6), QPoint(23, 53));
    // The test window stays disabled while the results window is up, even with "Different Ways" in
    // front.
    QVERIFY(!Form1->Enabled());

    // Open already and moved by the user: the button only brings it to the front.
    MoveTo(*Form6, {300, 310});
    // Puts the results window in front first, so the click can only succeed by raising Form6.
    QVERIFY(Activate(*Form2));
    Click(Form2->Button5);
    QTRY_VERIFY(Form6->Active());
    // Raising it keeps the user's position rather than placing it beside the results window again.
    QCOMPARE(Corner(*Form6), QPoint(300, 310));

    // Closed and opened again, it stands beside the results window afresh.
    CloseFromTitleBar(*Form6);
    Click(Form2->Button5);
    QVERIFY(Form6->Visible());
    // After closing, the earlier move to 300, 310 is forgotten and the 20, 20 offset from the
    // results window applies again.
    QCOMPARE(Corner(*Form6), QPoint(23, 53));
    QVERIFY(!Form1->Enabled());
}

void TestReferenceWindows::aboutHidesAndComesBackUnchanged_data()
{
    QTest::addColumn<QString>("way");

    QTest::newRow("click on Close") << "click";
    QTest::newRow("title bar") << "title bar";
    QTest::newRow("Enter on the focused Close") << "enter";
    QTest::newRow("Space on the focused Close") << "space";
}

void TestReferenceWindows::aboutHidesAndComesBackUnchanged()
{
    QFETCH(QString, way);

    ProgramFixture program;
    QVERIFY(ChooseFromMenu(*Form1, "Help", "About"));
    QVERIFY(QTest::qWaitForWindowActive(Form5->Widget()));
    // The Close button leads the focus order.
    QCOMPARE(QApplication::focusWidget(), Form5->Button1.Widget());
    auto* logo = static_cast<QLabel*>(Form5->Image1.Widget());
    // The logo is compared pixel for pixel with the image resource. The text is captured here so
    // the reopened window can be checked against both.
    const QImage picture = QPixmap(":/images/logo.png").toImage();
    QCOMPARE(logo->pixmap().toImage(), picture);
    const QString text = MemoOf(5)->toPlainText();
    QCOMPARE(text, ExpectedText(5));
    // A position the program never chooses by itself. Finding the window there after reopening
    // shows it was hidden in place rather than placed again.
    MoveTo(*Form5, {140, 120});

    if (way == "click")
        Click(Form5->Button1);
    else if (way == "title bar")
        CloseFromTitleBar(*Form5);
    else
        QTest::keyClick(QApplication::focusWidget(), way == "enter" ? Qt::Key_Return : Qt::Key_Space);
    QVERIFY(!Form5->Visible());
    // Closing the about window leaves the test window showing and the program running.
    QVERIFY(Form1->Visible());

    Run(AboutCommand);
    QVERIFY(Form5->Visible());
    QCOMPARE(Corner(*Form5), QPoint(140, 120));
    QCOMPARE(logo->pixmap().toImage(), picture);
    // Logo position and size as in the controlsStandAsDesigned data, unchanged after hiding and
    // showing.
    QCOMPARE(logo->geometry(), QRect(80, 32, 288, 76));
    QCOMPARE(MemoOf(5)->toPlainText(), text);
}

void TestReferenceWindows::escapeClosesEveryWindowButTheTestWindow_data()
{
    QTest::addColumn<int>("window"); // 2 for the results, else a reference window's command
    QTest::addColumn<int>("tabs");   // Tab presses before Escape, to try it from another control
    // 2 is not a Command value (InstructionsCommand through DifferentWaysCommand are 0 to 3), so
    // the test can tell the results window apart from the reference-window commands.
    QTest::newRow("results") << 2 << 0;
    // Four Tabs move the focus from the first control of the results window to its note.
    QTest::newRow("results, from the note") << 2 << 4;
    QTest::newRow("type descriptions") << int(TypeDescriptionsCommand) << 0;
    QTest::newRow("instructions text") << int(InstructionsCommand) << 0;
    QTest::newRow("Different Ways text") << int(DifferentWaysCommand) << 0;
    QTest::newRow("about, Close button") << int(AboutCommand) << 0;
    // From the about window's Close button, one Tab reaches its text box.
    QTest::newRow("about, text") << int(AboutCommand) << 1;
}

// Escape closes a window as its title bar's close does, whichever control has the focus; the
// results window then hands the test window back. Escape never closes the test window itself.
void TestReferenceWindows::escapeClosesEveryWindowButTheTestWindow()
{
    QFETCH(int, window);
    QFETCH(int, tabs);
    ProgramFixture program;
    ui::Form* form = nullptr;
    if (window == 2) {
        QVERIFY(ScoreAllFirstStatements());
        form = Form2;
    } else {
        // For any other value the column holds a Command, run like the menu item.
        Run(window);
        form = WindowOf(window);
    }
    // Qt counts a window active while the window it stands over is: wait for its own activation.
    QVERIFY(QTest::qWaitFor([form] { return form->Active(); }));
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    // Confirms the Tabs kept the focus inside the window under test. Escape is then pressed from
    // one of its own controls.
    QVERIFY(focus && focus->window() == form->Widget());
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!form->Visible());
    // For the results row this checks that the test window is enabled again. The reference windows
    // never disabled it.
    QVERIFY(Form1->Enabled());
    // The window manager activates the test window next; the offscreen platform has none.
    Form1->BringToFront();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Widget()));

    // The same key in the test window must leave it open and the program running.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(Form1->Visible());
    QVERIFY(!program.Application().Terminated());
}

void TestReferenceWindows::ctrlIFromTheAboutWindow_data()
{
    QTest::addColumn<bool>("resultsUp");

    QTest::newRow("test window enabled: opens the instructions") << false;
    QTest::newRow("results up: does nothing") << true;
}

void TestReferenceWindows::ctrlIFromTheAboutWindow()
{
    QFETCH(bool, resultsUp);

    ProgramFixture program;
    Run(AboutCommand);
    if (resultsUp) {
        QVERIFY(ScoreAllFirstStatements());
        QVERIFY(Activate(*Form5));
    }
    QVERIFY(QTest::qWaitForWindowActive(Form5->Widget()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(Form3->Visible(), !resultsUp);
    if (resultsUp) {
        // The about window itself stays usable meanwhile.
        Click(Form5->Button1);
        QVERIFY(!Form5->Visible());
        // Closing the about window does not take the results window with it.
        QVERIFY(Form2->Visible());
    }
}

void TestReferenceWindows::ctrlXFromTheInstructionsTextEndsTheProgram()
{
    ProgramFixture program;
    // Ctrl+I in the test window opens the instructions, whose text box takes the focus.
    QVERIFY(QTest::qWaitForWindowActive(Form1->Widget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(Form3->Visible());
    QVERIFY(QTest::qWaitForWindowActive(Form3->Widget()));
    // The focus lands in the text box, so the Ctrl+X below is sent where a cut would normally
    // happen.
    QCOMPARE(QApplication::focusWidget(), MemoOf(3));
    // Selecting everything means a real cut would have emptied the box. The final comparison would
    // then fail.
    MemoOf(3)->selectAll();

    QTest::keyClick(MemoOf(3), Qt::Key_X, Qt::ControlModifier);
    QVERIFY(program.Application().Terminated());
    // Ending the program hides the test window.
    QVERIFY(!Form1->Visible());
    // The keys ended the program; they did not cut the text.
    QCOMPARE(MemoOf(3)->toPlainText(), ExpectedText(3));
}

void TestReferenceWindows::textBoxesRefuseEdits_data()
{
    QTest::addColumn<int>("window");

    QTest::newRow("instructions") << 3;
    QTest::newRow("different ways") << 6;
    QTest::newRow("about") << 5;
}

void TestReferenceWindows::textBoxesRefuseEdits()
{
    QFETCH(int, window);

    ProgramFixture program;
    OpenAndClickIntoText(window);
    QTextEdit* memo = MemoOf(window);
    // The text is checked before the keys, so the final comparison shows the keys changed nothing
    // rather than that the text was wrong from the start.
    QCOMPARE(memo->toPlainText(), ExpectedText(window));

    // Typing, deleting and Return each try a different way of editing.
    QTest::keyClicks(memo, "typed");
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_Return);
    // Puts known text on the clipboard so a paste by Ctrl+V or Shift+Insert would show up in the
    // box.
    QApplication::clipboard()->setText("pasted");
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
    // Cut, by the key that means cut here besides Ctrl+X (which ends the program).
    QVERIFY(QKeySequence::keyBindings(QKeySequence::Cut)
                .contains(QKeySequence(Qt::ShiftModifier | Qt::Key_Delete)));
    // Select all before Shift+Delete, Backspace and typing, so each would act on the whole text if
    // editing were allowed.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClicks(memo, "over the selection");

    QCOMPARE(memo->toPlainText(), ExpectedText(window));
    // None of the keys, Return included, closed the window.
    QVERIFY(TextWindow(window)->Visible());
}

void TestReferenceWindows::textBoxesAllowSelectAllAndCopy_data()
{
    QTest::addColumn<int>("window");

    QTest::newRow("instructions") << 3;
    QTest::newRow("different ways") << 6;
    QTest::newRow("about") << 5;
}

void TestReferenceWindows::textBoxesAllowSelectAllAndCopy()
{
    QFETCH(int, window);

    ProgramFixture program;
    OpenAndClickIntoText(window);
    QTextEdit* memo = MemoOf(window);
    // Seeds the clipboard so the later comparison can only pass if Ctrl+C replaced it.
    QApplication::clipboard()->setText("before");

    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    // Only lengths are compared here. QTextCursor::selectedText puts U+2029 between paragraphs
    // where the plain text has '\n', so the strings differ even when the whole text is selected;
    // the clipboard check below compares the full text.
    QCOMPARE(memo->textCursor().selectedText().size(), ExpectedText(window).size());
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), ExpectedText(window));
}

void TestReferenceWindows::windowsHaveTheirDesign_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("maximise");
    QTest::addColumn<QString>("fontFamily");
    QTest::addColumn<int>("fontSize");

    // Unlike the other two windows, the instructions window has no maximise button.
    QTest::newRow("instructions") << 3 << "Orvane Sampler Instructions" << QSize(465, 393) << false
                                  << "MS Sans Serif" << 11;
    QTest::newRow("different ways") << 6 << "Different Ways to Take the Sampler" << QSize(538, 449) << true
                                    << "MS Sans Serif" << 11;
    QTest::newRow("about") << 5 << "About The Orvane Sampler" << QSize(458, 417) << true << "Verdana" << 11;
}

void TestReferenceWindows::windowsHaveTheirDesign()
{
    QFETCH(int, window);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(bool, maximise);
    QFETCH(QString, fontFamily);
    QFETCH(int, fontSize);

    ProgramFixture program;
    ui::Form* form = TextWindow(window);
    Run(CommandOf(window));
    QVERIFY(QTest::qWaitForWindowActive(form->Widget()));
    QWidget* widget = form->Widget();
    QCOMPARE(widget->windowTitle(), caption);
    QCOMPARE(QSize(form->ClientWidth(), form->ClientHeight()), client);
    // No menu bar: the whole window is the client area, and the border cannot be dragged.
    QVERIFY(!widget->findChild<QMenuBar*>());
    // With no menu bar the widget's size equals the client size given in the data.
    QCOMPARE(widget->size(), client);
    // Equal minimum and maximum sizes make the window a fixed size.
    QCOMPARE(widget->minimumSize(), widget->maximumSize());
    QCOMPARE(widget->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), maximise);
    QVERIFY(widget->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(widget->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(widget->font().family(), fontFamily);
    // pixelSize is compared, so the data's 11 is in pixels, not points.
    QCOMPARE(widget->font().pixelSize(), fontSize);
    QCOMPARE(widget->palette().color(QPalette::Window), QColor(Qt::white));
    // At the first opening the focus goes to the first control that takes it: the about window's
    // Close button, the text box in the other two.
    QWidget* first = window == 5 ? Form5->Button1.Widget() : MemoOf(window);
    QCOMPARE(QApplication::focusWidget(), first);
}

void TestReferenceWindows::controlsStandAsDesigned_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("fontFamily");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("bold");

    // Rules are 1-pixel black panels and have no font. Headings are sized to their text: their
    // width and height are checked in headingsStandOnOneLineAboveTheirRules.
    QTest::newRow("instructions heading") << "3.Label28" << QRect(32, 32, 0, 0) << "Verdana" << 16 << true;
    // An empty font family marks a control without a font check; the 0 and false after it go
    // unused.
    QTest::newRow("instructions rule") << "3.Panel10" << QRect(32, 56, 401, 1) << "" << 0 << false;
    QTest::newRow("instructions text")
        << "3.Memo1" << QRect(32, 72, 401, 289) << "MS Sans Serif" << 11 << false;
    QTest::newRow("different ways heading") << "6.Label28" << QRect(32, 32, 0, 0) << "Verdana" << 16 << true;
    QTest::newRow("different ways rule") << "6.Panel10" << QRect(32, 56, 473, 1) << "" << 0 << false;
    QTest::newRow("different ways text")
        << "6.Memo1" << QRect(32, 64, 473, 353) << "MS Sans Serif" << 13 << false;
    QTest::newRow("about logo") << "5.Image1" << QRect(80, 32, 288, 76) << "" << 0 << false;
    QTest::newRow("about text") << "5.Memo1" << QRect(32, 128, 393, 209) << "Verdana" << 11 << false;
    QTest::newRow("about close") << "5.Button1" << QRect(184, 360, 75, 25) << "Verdana" << 11 << false;
}

void TestReferenceWindows::controlsStandAsDesigned()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, fontFamily);
    QFETCH(int, fontSize);
    QFETCH(bool, bold);

    ProgramFixture program;
    const QMap<QString, QWidget*> controls = {
        {"3.Label28", Form3->Label28.Widget()}, {"3.Panel10", Form3->Panel10.Widget()},
        {"3.Memo1", Form3->Memo1.Widget()},     {"6.Label28", Form6->Label28.Widget()},
        {"6.Panel10", Form6->Panel10.Widget()}, {"6.Memo1", Form6->Memo1.Widget()},
        {"5.Image1", Form5->Image1.Widget()},   {"5.Memo1", Form5->Memo1.Widget()},
        {"5.Button1", Form5->Button1.Widget()},
    };
    // A control name missing from the map gives a null pointer, which QVERIFY reports instead of a
    // crash.
    QWidget* widget = controls.value(control);
    QVERIFY(widget);
    QCOMPARE(widget->pos(), geometry.topLeft());
    // QRect(32, 32, 0, 0) has a null size, so headings are checked only by their top-left corner.
    if (!geometry.size().isNull())
        QCOMPARE(widget->size(), geometry.size());
    if (fontFamily.isEmpty()) {
        // Only 1-pixel-high controls are rules. The about logo, also without a font, has no pixel
        // check.
        if (geometry.height() == 1)
            QCOMPARE(widget->grab().toImage().pixelColor(geometry.width() / 2, 0), QColor(Qt::black));
        return;
    }
    QCOMPARE(widget->font().family(), fontFamily);
    QCOMPARE(widget->font().pixelSize(), fontSize);
    QCOMPARE(widget->font().bold(), bold);
}

void TestReferenceWindows::headingsStandOnOneLineAboveTheirRules_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ruleWidth");

    QTest::newRow("instructions") << 3 << "Orvane Sampler Instructions:" << 401;
    QTest::newRow("different ways") << 6 << "Different Ways to Take the Sampler:" << 473;
}

void TestReferenceWindows::headingsStandOnOneLineAboveTheirRules()
{
    QFETCH(int, window);
    QFETCH(QString, text);
    QFETCH(int, ruleWidth);

    ProgramFixture program;
    Run(CommandOf(window));
    // Both headings are Label28 in their window, but only 3 and 6 are handled; any other number
    // gives Form6's label.
    auto* label = static_cast<QLabel*>((window == 3 ? Form3->Label28 : Form6->Label28).Widget());
    QCOMPARE(label->text(), text);
    const QFontMetrics metrics(label->font());
    // The whole text on one line: as wide as the text, one line high, clear of the rule at 56.
    QVERIFY2(label->width() >= metrics.horizontalAdvance(text),
             qPrintable(QString("%1 wide for %2").arg(label->width()).arg(metrics.horizontalAdvance(text))));
    // Less than two line spacings high means the label holds a single line.
    QVERIFY2(label->height() < 2 * metrics.lineSpacing(),
             qPrintable(QString("%1 high").arg(label->height())));
    // QRect::bottom() is y + height - 1, so the heading's last pixel row must be above the rule,
    // which starts at y 56.
    QVERIFY2(label->geometry().bottom() < 56,
             qPrintable(QString("bottom at %1").arg(label->geometry().bottom())));
    // The rule starts at x 32, so for the instructions the heading's right edge must be at most
    // 432, inside the rule's 401 pixels.
    QVERIFY2(label->geometry().right() < 32 + ruleWidth,
             qPrintable(QString("right at %1").arg(label->geometry().right())));
}

void TestReferenceWindows::textBoxesHaveTheirFramesAndAlignment_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("sunken");
    QTest::addColumn<bool>("scrollBar");
    QTest::addColumn<bool>("centred");

    QTest::newRow("instructions: sunken frame and scroll bar") << 3 << true << true << false;
    QTest::newRow("different ways: bare") << 6 << false << false << false;
    QTest::newRow("about: bare, lines centred") << 5 << false << false << true;
}

void TestReferenceWindows::textBoxesHaveTheirFramesAndAlignment()
{
    QFETCH(int, window);
    QFETCH(bool, sunken);
    QFETCH(bool, scrollBar);
    QFETCH(bool, centred);

    ProgramFixture program;
    Run(CommandOf(window));
    // Waits for the window to be exposed so the layout is done and scroll bar visibility is
    // settled before it is read.
    QVERIFY(QTest::qWaitForWindowExposed(TextWindow(window)->Widget()));
    QTextEdit* memo = MemoOf(window);
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    // Any frame shape counts as framed. Only framed boxes then have their shadow checked.
    QCOMPARE(memo->frameShape() != QFrame::NoFrame, sunken);
    if (sunken)
        QCOMPARE(memo->frameShadow(), QFrame::Sunken);
    QCOMPARE(memo->verticalScrollBar()->isVisible(), scrollBar);
    // Word wrap at the widget's width means no row expects a horizontal scroll bar.
    QVERIFY(!memo->horizontalScrollBar()->isVisible());

    int lines = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next(), ++lines) {
        // Only the horizontal part of the alignment is compared, so a vertical flag in the block
        // format cannot fail the check.
        const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        // Left rows accept both an unset alignment (0) and an explicit AlignLeft.
        QVERIFY2(centred ? align == Qt::AlignHCenter : (align == Qt::AlignLeft || align == 0),
                 qPrintable(QString("line %1").arg(lines + 1)));
    }
    // Each '\n' starts a new block, so a text with two newlines must give three blocks.
    QCOMPARE(lines, int(ExpectedText(window).count('\n')) + 1);
    if (centred) {
        // The first line stands as far from the right edge as from the left.
        QTextCursor cursor(memo->document()->begin());
        const int left = memo->cursorRect(cursor).left();
        cursor.movePosition(QTextCursor::EndOfBlock);
        // The right gap is the viewport width minus the cursor's right edge at the end of the
        // first block.
        const int right = memo->viewport()->width() - memo->cursorRect(cursor).right();
        // Allows 3 pixels of difference between the two gaps for rounding in the layout.
        QVERIFY2(qAbs(left - right) <= 3, qPrintable(QString("%1 left, %2 right").arg(left).arg(right)));
        // A line filling the whole width would have two small, equal gaps. Requiring more than 20
        // pixels on the left shows the line really is indented by centring.
        QVERIFY(left > 20);
    }
}

QTEST_MAIN(TestReferenceWindows)
#include "tst_reference_windows.moc"
