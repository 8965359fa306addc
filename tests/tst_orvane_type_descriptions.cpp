// The type descriptions window: opening beside the test window, browsing the nine types by button
// and by menu, closing and reopening, its independence from the results, and its layout.
#include "Driving.h"
#include "ProgramFixture.h"
#include "ui/Text.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <qpa/qwindowsysteminterface.h>

class TestOrvaneTypeDescriptions : public QObject {
    Q_OBJECT

private slots:
    void firstOpeningShowsTypeOneBesideTheTestWindow();
    void nextAndPreviousStepThroughAllNineTypes();
    void typesMenuShowsTheChosenType_data();
    void typesMenuShowsTheChosenType();
    void reopeningAfterCloseKeepsTypeAndPlace_data();
    void reopeningAfterCloseKeepsTypeAndPlace();
    void reopeningWhileVisibleActivatesItUnmoved();
    void browsingHereAndInTheResultsStaysApart();
    void descriptionIsCutOffAtTheLabelsHeight();
    void emDashInADescriptionShowsAsADash();
    void ctrlRHereResetsTheTest();
    void layoutMatchesTheDesign();
};

namespace {
// The nine headings as the window must show them.
const QStringList Headings = {
    "Type 1, The Reformer",      "Type 2, The Helper",       "Type 3, The Achiever",
    "Type 4, The Individualist", "Type 5, The Investigator", "Type 6, The Loyalist",
    "Type 7, The Enthusiast",    "Type 8, The Challenger",   "Type 9, The Peacemaker",
};

// Reads the heading from the QLabel behind Form4's Label1, so the tests check the text actually on
// screen.
QString Heading() { return static_cast<QLabel*>(Form4->Label1.Widget())->text(); }
QString Caption() { return Form4->Widget()->windowTitle(); }

// Fires the menu action directly, which skips the menu itself; tests that check the menu path use
// ChooseFromMenu instead.
void OpenTypeDescriptions() { Form1->ypeDescriptions1.Action()->trigger(); }

// What the window shows, in one line: heading, caption and the two buttons' states.
QString Shown()
{
    // Puts heading, caption and both button states into one string, so a failing QCOMPARE prints
    // all four at once.
    return QString("%1 | caption %2 | < Previous %3 | Next > %4")
        .arg(Heading(), Caption(), Form4->Button1.Enabled() ? "on" : "off",
             Form4->Button2.Enabled() ? "on" : "off");
}

// The title bar always repeats the heading; each button is disabled at its own end.
QString ShowingType(int type)
{
    // The type must be 1 to 9, since Headings holds nine entries indexed from 0. For type 1 the
    // result ends "< Previous off | Next > on", and for type 9 it ends "< Previous on | Next >
    // off".
    const QString heading = Headings.at(type - 1);
    return QString("%1 | caption %2 | < Previous %3 | Next > %4")
        .arg(heading, heading, type != 1 ? "on" : "off", type != 9 ? "on" : "off");
}
} // namespace

void TestOrvaneTypeDescriptions::firstOpeningShowsTypeOneBesideTheTestWindow()
{
    // Each test builds its own ProgramFixture first, before any Form is touched.
    ProgramFixture program;
    // Away from the centre, so that the offset is plainly relative to the test window.
    Form1->SetLeft(37);
    Form1->SetTop(41);
    // The window stays hidden until it is first opened.
    QVERIFY(!Form4->Visible());

    QVERIFY(ChooseFromMenu(*Form1, "Options", "Type Descriptions"));
    QVERIFY(Form4->Visible());
    // Activation and focus change asynchronously, so wait for the window to become active before
    // checking the focus widget.
    QVERIFY(QTest::qWaitForWindowActive(Form4->Widget()));
    QCOMPARE(Shown(), ShowingType(1));
    // Left and top are the outer frames' corners.
    QCOMPARE(Corner(*Form4), QPoint(57, 61));
    // Checks the same offset with Qt's own frame geometry, so Corner and frameGeometry must agree.
    QCOMPARE(Form4->Widget()->frameGeometry().topLeft(),
             Form1->Widget()->frameGeometry().topLeft() + QPoint(20, 20));
    // "< Previous" is disabled, so the focus starts on "Next >".
    QCOMPARE(QApplication::focusWidget(), Form4->Button2.Widget());
}

void TestOrvaneTypeDescriptions::nextAndPreviousStepThroughAllNineTypes()
{
    ProgramFixture program;
    OpenTypeDescriptions();
    QCOMPARE(Shown(), ShowingType(1));
    // Eight clicks on "Next >" take the window from type 1 to type 9, and each step's heading,
    // caption and button states are checked.
    for (int type = 2; type <= 9; ++type) {
        Click(Form4->Button2);
        QCOMPARE(Shown(), ShowingType(type));
    }
    // The disabled button takes no click.
    Click(Form4->Button2);
    // At type 9 "Next >" is disabled, so the extra click leaves type 9 shown.
    QCOMPARE(Shown(), ShowingType(9));

    for (int type = 8; type >= 1; --type) {
        Click(Form4->Button1);
        QCOMPARE(Shown(), ShowingType(type));
    }
    // Likewise at type 1, where "< Previous" is disabled.
    Click(Form4->Button1);
    QCOMPARE(Shown(), ShowingType(1));
}

void TestOrvaneTypeDescriptions::typesMenuShowsTheChosenType_data()
{
    // "from" is the type reached with "Next >" before the menu is used, and "chosen" is the menu
    // item picked.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("chosen");

    QTest::newRow("type 1 from type 5") << 5 << 1;
    QTest::newRow("type 2 from type 9") << 9 << 2;
    QTest::newRow("type 5 from type 1") << 1 << 5;
    QTest::newRow("type 7 from type 3") << 3 << 7;
    QTest::newRow("type 9 from type 1") << 1 << 9;
    // Choosing the type already shown must leave it as it is.
    QTest::newRow("same type again") << 4 << 4;
}

void TestOrvaneTypeDescriptions::typesMenuShowsTheChosenType()
{
    QFETCH(int, from);
    QFETCH(int, chosen);

    ProgramFixture program;
    OpenTypeDescriptions();
    QVERIFY(QTest::qWaitForWindowActive(Form4->Widget()));
    // Needs from - 1 clicks; for example, from 5 takes four clicks, 1 to 5.
    for (int type = 1; type < from; ++type)
        Click(Form4->Button2);
    QCOMPARE(Shown(), ShowingType(from));

    // Menu texts carry the '&' access-key marker, so the item is named "Type &7" and not "Type 7".
    QVERIFY(ChooseFromMenu(*Form4, "Types", QString("Type &%1").arg(chosen)));
    QCOMPARE(Shown(), ShowingType(chosen));
}

void TestOrvaneTypeDescriptions::reopeningAfterCloseKeepsTypeAndPlace_data()
{
    // Selects which of the two ways to close is used before reopening.
    QTest::addColumn<bool>("fromTitleBar");

    QTest::newRow("File, Close") << false;
    QTest::newRow("title bar") << true;
}

void TestOrvaneTypeDescriptions::reopeningAfterCloseKeepsTypeAndPlace()
{
    QFETCH(bool, fromTitleBar);

    ProgramFixture program;
    OpenTypeDescriptions();
    QVERIFY(QTest::qWaitForWindowActive(Form4->Widget()));
    QVERIFY(ChooseFromMenu(*Form4, "Types", "Type &7"));
    QCOMPARE(Shown(), ShowingType(7));
    // The corner from the first placement, which reopening must keep.
    const QPoint place = Corner(*Form4);

    if (fromTitleBar)
        CloseFromTitleBar(*Form4);
    else
        QVERIFY(ChooseFromMenu(*Form4, "File", "Close"));
    QVERIFY(!Form4->Visible());

    // Moves the test window by 90 and 60 pixels, so a window placed again relative to it would
    // land somewhere else.
    Form1->SetLeft(Form1->Left() + 90);
    Form1->SetTop(Form1->Top() + 60);
    OpenTypeDescriptions();
    QVERIFY(Form4->Visible());
    QVERIFY(QTest::qWaitForWindowActive(Form4->Widget()));
    QCOMPARE(Shown(), ShowingType(7));
    // Placed once only: it does not follow the test window.
    QCOMPARE(Corner(*Form4), place);
    // Together with the check above: the old place is kept, and the window is not at the usual
    // offset from the moved test window.
    QVERIFY(Corner(*Form4) != Corner(*Form1) + QPoint(20, 20));
}

void TestOrvaneTypeDescriptions::reopeningWhileVisibleActivatesItUnmoved()
{
    ProgramFixture program;
    OpenTypeDescriptions();
    QVERIFY(QTest::qWaitForWindowActive(Form4->Widget()));
    Click(Form4->Button2);
    Click(Form4->Button2);
    QCOMPARE(Shown(), ShowingType(3));
    // Where the user has put it.
    Form4->SetLeft(111);
    Form4->SetTop(222);

    // Activates the test window, so reopening has to take activation back from it.
    Form1->Widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Widget()));
    QVERIFY(!Form4->Active());

    // Opening while already visible brings the window forward, without moving it or changing its
    // type.
    OpenTypeDescriptions();
    QVERIFY(QTest::qWaitForWindowActive(Form4->Widget()));
    QVERIFY(!Form1->Active());
    QCOMPARE(Corner(*Form4), QPoint(111, 222));
    QCOMPARE(Shown(), ShowingType(3));
}

void TestOrvaneTypeDescriptions::browsingHereAndInTheResultsStaysApart()
{
    ProgramFixture program;
    // Opened before scoring and left open.
    OpenTypeDescriptions();
    QVERIFY(ChooseFromMenu(*Form4, "Types", "Type &2"));
    // After scoring, the results show type 5 while this window keeps the type 2 chosen before.
    QVERIFY(ScoreAllFirstStatements());
    QCOMPARE(ResultsType, 5);
    const QString resultsHeading = static_cast<QLabel*>(Form2->Label31.Widget())->text();
    QCOMPARE(resultsHeading, QString("Type 5, The Investigator"));
    QCOMPARE(Shown(), ShowingType(2));

    // Fully usable while the test window is locked.
    Form4->Widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form4->Widget()));
    Click(Form4->Button2);
    QCOMPARE(Shown(), ShowingType(3));
    QVERIFY(ChooseFromMenu(*Form4, "Types", "Type &9"));
    QCOMPARE(Shown(), ShowingType(9));
    Click(Form4->Button1);
    QCOMPARE(Shown(), ShowingType(8));
    // Browsing here to type 8 leaves the results' type and heading unchanged.
    QCOMPARE(ResultsType, 5);
    QCOMPARE(static_cast<QLabel*>(Form2->Label31.Widget())->text(), resultsHeading);

    // Nor does browsing in the results move this window's type.
    Click(Form2->Button3);
    QCOMPARE(ResultsType, 6);
    QCOMPARE(Shown(), ShowingType(8));
    // BrowseType holds this window's type and stays at 8.
    QCOMPARE(BrowseType, 8);
}

void TestOrvaneTypeDescriptions::descriptionIsCutOffAtTheLabelsHeight()
{
    ProgramFixture program;
    OpenTypeDescriptions();
    auto* label = static_cast<QLabel*>(Form4->Label2.Widget());
    QVERIFY(label->wordWrap());
    for (int type = 1; type <= 9; ++type) {
        QVERIFY(ChooseFromMenu(*Form4, "Types", QString("Type &%1").arg(type)));
        // TypeDescriptions is indexed by type number 1 to 9. Each description is shown unchanged,
        // converted through ui::ToQString.
        QCOMPARE(label->text(), ui::ToQString(TypeDescriptions[type]->Description));
        // The label keeps the same rectangle whatever the length of the text.
        QCOMPARE(label->geometry(), QRect(32, 72, 289, 169));
    }

    // Three descriptions in a row need far more than 169 pixels; the label keeps its size and the rest
    // is cut off below it, clear of the buttons.
    const std::string longText = TypeDescriptions[9]->Description + " " + TypeDescriptions[8]->Description +
                                 " " + TypeDescriptions[7]->Description;
    // Sets the label text directly, outside the type selection, to force an overlong text.
    Form4->Label2.SetCaption(longText);
    // Confirms the text really needs more than 169 pixels at width 289, so the next check tests
    // clipping and not a short text.
    QVERIFY(label->heightForWidth(289) > 169);
    QCOMPARE(label->geometry(), QRect(32, 72, 289, 169));
    // The label's bottom row is 72 + 169 - 1 = 240, which is above the buttons' top at 256.
    QVERIFY(label->geometry().bottom() < Form4->Button1.Top());
}

void TestOrvaneTypeDescriptions::emDashInADescriptionShowsAsADash()
{
    ProgramFixture program;
    // A description with an em dash (three bytes in UTF-8) in place of type 4's.
    TypeDescriptions[4] = std::make_unique<TypeDescript>(4, "The Individualist", "Deep\u2014and expressive.");
    OpenTypeDescriptions();
    QVERIFY(ChooseFromMenu(*Form4, "Types", "Type &4"));
    const QString shown = static_cast<QLabel*>(Form4->Label2.Widget())->text();
    QCOMPARE(shown, QString("Deep") + QChar(0x2014) + QString("and expressive."));
    // Read one byte per character, the em dash's first UTF-8 byte would show as U+00E2. Its
    // absence shows the text was decoded as UTF-8.
    QVERIFY(!shown.contains(QChar(0xE2)));
}

void TestOrvaneTypeDescriptions::ctrlRHereResetsTheTest()
{
    ProgramFixture program;
    // Clicks inside the radio button at (8, 8). Answering one question, going to the next page and
    // answering another gives two answered, with the page starting at 5.
    Click(Form1->RadioButton1.Widget(), QPoint(8, 8));
    Click(Form1->Button2);
    Click(Form1->RadioButton4.Widget(), QPoint(8, 8));
    QCOMPARE(AnsweredCount, 2);
    // Pages hold four questions, so the second page starts at question 5.
    QCOMPARE(PageStart, 5);

    OpenTypeDescriptions();
    QVERIFY(QTest::qWaitForWindowActive(Form4->Widget()));
    Click(Form4->Button2);
    // Ctrl+R goes to the focused widget in this window, so the reset must work from here and not
    // only from the test window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(AnsweredCount, 0);
    QCOMPARE(PageStart, 1);
    QCOMPARE(QString::fromStdString(Form1->Label3.Caption()), QString("Answered 0 of 36"));
    // Both counters return to their starting text after the reset.
    QCOMPARE(QString::fromStdString(Form1->Label2.Caption()), QString("Questions 1-4 of 36"));
    // The browser keeps its own type.
    QCOMPARE(Shown(), ShowingType(2));
}

void TestOrvaneTypeDescriptions::layoutMatchesTheDesign()
{
    ProgramFixture program;
    OpenTypeDescriptions();
    QWidget* window = Form4->Widget();
    // The client area, without the frame and title bar, is 353 by 313.
    QCOMPARE(QSize(Form4->ClientWidth(), Form4->ClientHeight()), QSize(353, 313));
    // The window has a minimize button but no maximize button.
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // The window font differs from the controls' fonts, which the loop below checks as Verdana.
    QCOMPARE(window->font().family(), QString("MS Sans Serif"));
    QCOMPARE(window->font().pixelSize(), 16);

    struct Expected {
        QWidget* widget;
        QRect geometry;
        int pixelSize;
        bool bold;
    };
    const Expected controls[] = {
        {Form4->Label1.Widget(), {32, 32, 297, 25}, 16, true},
        {Form4->Label2.Widget(), {32, 72, 289, 169}, 11, false},
        {Form4->Button1.Widget(), {96, 256, 75, 25}, 11, false},
        {Form4->Button2.Widget(), {184, 256, 75, 25}, 11, false},
    };
    for (const Expected& control : controls) {
        // Names the control by class and position, so a failure message shows which entry in the
        // table failed.
        const QString name = control.widget->metaObject()->className() + QString(" at ") +
                             QString::number(control.geometry.left()) + "," +
                             QString::number(control.geometry.top());
        QVERIFY2(control.widget->geometry() == control.geometry, qPrintable(name));
        QVERIFY2(control.widget->font().family() == "Verdana", qPrintable(name));
        QVERIFY2(control.widget->font().pixelSize() == control.pixelSize, qPrintable(name));
        QVERIFY2(control.widget->font().bold() == control.bold, qPrintable(name));
    }
    QCOMPARE(static_cast<QPushButton*>(Form4->Button1.Widget())->text(), QString("< Previous"));
    QCOMPARE(static_cast<QPushButton*>(Form4->Button2.Widget())->text(), QString("Next >"));
    // The heading stays on one line.
    QVERIFY(!static_cast<QLabel*>(Form4->Label1.Widget())->wordWrap());
    QCOMPARE(Form4->Panel10.Widget()->geometry(), QRect(32, 56, 297, 1));
    // A one-pixel line at y 56, as wide as the heading; its pixel at x 100 must be black.
    QCOMPARE(Form4->Panel10.Widget()->grab().toImage().pixelColor(100, 0), QColor(Qt::black));

    // Only the two buttons take the focus, "< Previous" first.
    QList<QWidget*> focusOrder;
    // Walks the focus chain once, from the window back round to itself, keeping only widgets that
    // accept Tab focus.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            focusOrder << w;
    }
    QCOMPARE(focusOrder, (QList<QWidget*>{Form4->Button1.Widget(), Form4->Button2.Widget()}));

    // File with Close; Types with Type &1 to Type &9; no shortcut or check mark anywhere. The
    // menus' first letters are their access keys.
    auto* bar = window->findChild<QMenuBar*>();
    QVERIFY(bar);
    QStringList menus;
    QStringList items;
    for (QAction* menuAction : bar->actions()) {
        menus << menuAction->text();
        // Items from both menus go into one list in menu order, with File's items first.
        for (QAction* item : menuAction->menu()->actions()) {
            items << item->text();
            QVERIFY(item->shortcut().isEmpty());
            QVERIFY(!item->isCheckable());
        }
    }
    QCOMPARE(menus, (QStringList{"&File", "&Types"}));
    QCOMPARE(items, (QStringList{"Close", "Type &1", "Type &2", "Type &3", "Type &4", "Type &5", "Type &6",
                                 "Type &7", "Type &8", "Type &9"}));
}

QTEST_MAIN(TestOrvaneTypeDescriptions)
#include "tst_orvane_type_descriptions.moc"
