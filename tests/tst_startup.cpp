// Start-up: the six windows, their identity and the state right after the program starts.
#include "ProgramFixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

// Each slot builds its own ProgramFixture, so all six windows are created anew for every test.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void everyWindowHasItsCaptionSizeAndTitleBar_data();
    void everyWindowHasItsCaptionSizeAndTitleBar();
    void onlyTheTestWindowShowsAfterStartUp();
    void testWindowOpensCentredOnTheDesktop();
    void testWindowOpensOnTheFirstPage();
    void applicationIsNamedWithoutDecoratingTitles();
    void closingTheTestWindowEndsTheProgramWithOthersOpen();
};

namespace {
} // namespace

void TestStartup::everyWindowHasItsCaptionSizeAndTitleBar_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("maximise");
    QTest::addColumn<bool>("menuBar");

    // The test, results and type descriptions windows have menu bars. Their outer heights are
    // checked as the client size plus the bar.
    QTest::newRow("test") << 1 << "Orvane Sampler Test" << QSize(609, 569) << false << true;
    QTest::newRow("results") << 2 << "Orvane Sampler Results" << QSize(792, 537) << false << true;
    QTest::newRow("instructions") << 3 << "Orvane Sampler Instructions" << QSize(465, 393) << false << false;
    QTest::newRow("type descriptions") << 4 << "Orvane Sampler:" << QSize(353, 313) << false << true;
    QTest::newRow("about") << 5 << "About The Orvane Sampler" << QSize(458, 417) << true << false;
    QTest::newRow("different ways") << 6 << "Different Ways to Take the Sampler" << QSize(538, 449) << true
                                    << false;
}

void TestStartup::everyWindowHasItsCaptionSizeAndTitleBar()
{
    QFETCH(int, window);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(bool, maximise);
    QFETCH(bool, menuBar);

    // Built with false; the last check of this test expects the window at hand not to be visible.
    ProgramFixture program(false);
    ui::Form* form = FormNumber(window);
    // Guards against a window number the program does not know before its members are read.
    QVERIFY(form);
    QCOMPARE(QString::fromStdString(form->Caption()), caption);
    QCOMPARE(form->Widget()->windowTitle(), caption);
    QCOMPARE(QSize(form->ClientWidth(), form->ClientHeight()), client);

    QWidget* widget = form->Widget();
    // The window has not been shown, so adjustSize settles its size before the comparisons.
    widget->adjustSize();
    const QMenuBar* bar = widget->findChild<QMenuBar*>();
    QCOMPARE(bar != nullptr, menuBar);
    const int barHeight = bar ? bar->sizeHint().height() : 0;
    // The client area excludes the menu bar, and the border cannot be dragged.
    QCOMPARE(widget->size(), client + QSize(0, barHeight));
    QCOMPARE(widget->minimumSize(), widget->maximumSize());

    const Qt::WindowFlags flags = widget->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), maximise);
    QCOMPARE(widget->palette().color(QPalette::Window), QColor(Qt::white));
    // Creating the windows does not show them.
    QVERIFY(!widget->isVisible());
}

void TestStartup::onlyTheTestWindowShowsAfterStartUp()
{
    ProgramFixture program;
    QCOMPARE(program.Application().MainForm(), Form1);
    QVERIFY(Form1->Visible());
    // Windows 2 to 6 must all be hidden after start-up; the failure message names the window that
    // shows.
    for (int n = 2; n <= 6; ++n)
        QVERIFY2(!FormNumber(n)->Visible(), qPrintable(QString("window %1 is showing").arg(n)));
    QVERIFY(QTest::qWaitForWindowActive(Form1->Widget()));
    QVERIFY(!program.Application().Terminated());
}

void TestStartup::testWindowOpensCentredOnTheDesktop()
{
    ProgramFixture program;
    QWidget* widget = Form1->Widget();
    const QRect outer = widget->frameGeometry();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Half the room left over on each axis, clamped at 0 so a window larger than the desktop keeps
    // its corner on screen.
    QCOMPARE(Form1->Left(), std::max(0, (desktop.width() - outer.width()) / 2));
    QCOMPARE(Form1->Top(), std::max(0, (desktop.height() - outer.height()) / 2));
    // Left and Top are the outer frame's corner, not the client area's.
    QCOMPARE(outer.topLeft(), QPoint(Form1->Left(), Form1->Top()));
}

void TestStartup::testWindowOpensOnTheFirstPage()
{
    ProgramFixture program;
    QCOMPARE(QString::fromStdString(Form1->Label2.Caption()), QString("Questions 1-4 of 36"));
    QCOMPARE(QString::fromStdString(Form1->Label3.Caption()), QString("Answered 0 of 36"));
    // Only the leading "1. " is checked, so the question's wording can change without this test
    // failing.
    QCOMPARE(QString::fromStdString(Form1->Label1.Caption()).left(3), QString("1. "));
    QCOMPARE(PageStart, 1);
    QCOMPARE(AnsweredCount, 0);
    QVERIFY(!ShowTypes);
    QVERIFY(!Form1->ShowTypes1.Checked());
    QVERIFY(!Form1->Button3.Enabled());
    // Questions are indexed from 1 through QuestionCount inclusive.
    for (int n = 1; n <= QuestionCount; ++n)
        QVERIFY(!Questions[n]->IsAnswered());
    // The type catalogue is complete before any window can show it.
    for (int n = 1; n <= TypeCount; ++n)
        QCOMPARE(TypeDescriptions[n]->Number, n);
    QVERIFY(Form4->FirstShow);
}

void TestStartup::applicationIsNamedWithoutDecoratingTitles()
{
    ProgramFixture program;
    QCOMPARE(QString::fromStdString(program.Application().Title()), QString("Orvane Sampler"));
    QCOMPARE(QCoreApplication::applicationName(), QString("Orvane Sampler"));
    // A display name would be appended to every window title.
    QCOMPARE(Form1->Widget()->windowHandle()->title(), QString("Orvane Sampler Test"));
    QVERIFY(!QApplication::windowIcon().isNull());
    // The first size the icon offers must be 32 by 32.
    QCOMPARE(QApplication::windowIcon().availableSizes().value(0), QSize(32, 32));
}

void TestStartup::closingTheTestWindowEndsTheProgramWithOthersOpen()
{
    ProgramFixture program;
    // Two other windows are shown first, so the test proves they do not keep the program alive.
    Form3->Show();
    Form5->Show();
    Form1->Close();
    QVERIFY(program.Application().Terminated());
    QVERIFY(!Form1->Visible());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
