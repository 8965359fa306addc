// The window layer on its own: small windows built here from ui::Form, driven with real Qt events
// (mouse and keys through QTest, wheel and title-bar close through the window system interface).
#include "Driving.h"
#include "ui/Announcer.h"
#include "ui/Application.h"
#include "ui/Clipboard.h"
#include "ui/Desktop.h"
#include "ui/TitleBar.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Set in the environment of a second run of this test program, which then only reports what Qt
// received from its command line.
constexpr char ChildVariable[] = "ORVANE_UI_TEST_REPORT_ARGUMENTS";

// The font given to the controls built in these tests; labelFontAndHandCursor builds its own two
// fonts, since it checks pixel size and weight.
const ui::Font TestFont{"DejaVu Sans", 12, false};

// Fills a design with the values these tests rely on unless told otherwise: a 300 by 200 client
// area, centred on the desktop, without a maximise button. The centring tests compute with that
// default, as in (800 - 304) / 2 = 248 in unplacedFormIsNotCentred.
ui::FormDesign Design(std::string caption, int width = 300, int height = 200,
                      ui::Placement position = ui::Placement::DesktopCenter, bool maximizeButton = false)
{
    ui::FormDesign design;
    design.Caption = std::move(caption);
    design.ClientWidth = width;
    design.ClientHeight = height;
    design.Position = position;
    design.MaximizeButton = maximizeButton;
    return design;
}

// A window for the tests: it records what its handlers saw.
class ProbeForm : public ui::Form {
public:
    // The design the next ProbeForm is created from: the application creates forms by class only.
    static inline ui::FormDesign NextDesign = Design("Probe");

    // Reads the static NextDesign at construction, so Create has to set it before asking the
    // application for a form; two forms made in a row without setting it get the same design.
    ProbeForm() : ui::Form(NextDesign) {}

    using ui::Form::AddMenu;
    using ui::Form::AddPopupMenu;
    using ui::Form::SetCloseOnEscape;
    using ui::Form::SetFirstFocus;
    using ui::Form::SetKeyPreview;
    using ui::Form::SetWheelEvents;

    // Each snapshot starts at the opposite of what the tests expect (VisibleDuringShow true,
    // VisibleDuringClose false, TerminatedDuringClose true), so a handler that never ran makes the
    // check fail rather than pass by default.
    int Shows = 0;
    bool VisibleDuringShow = true;
    int Closes = 0;
    bool VisibleDuringClose = false;
    bool TerminatedDuringClose = true;
    // Keys and Shifts grow together, one entry each per previewed key-down, so index i of both
    // describes the same key.
    std::vector<unsigned short> Keys;
    std::vector<ui::ShiftState> Shifts;
    // Whole notches only: wheelNotches expects a 60 delta alone to count nothing and 60 + 60 to
    // count one up.
    int WheelUps = 0;
    int WheelDowns = 0;
    // Runs inside FormKeyDown, to see what the focused control has done so far.
    std::function<void(unsigned short)> OnKeyDown;

protected:
    // Whether the window widget is already visible while the handler runs;
    // showRunsFormShowBeforeTheWindowAppearsThenActivates expects false, meaning FormShow runs
    // before the window appears.
    void FormShow() override
    {
        ++Shows;
        VisibleDuringShow = Widget()->isVisible();
    }
    // Takes Visible() and the application's Terminated() at the moment the handler runs;
    // closeRunsFormCloseFirst expects the form still visible and the application not yet
    // terminated, even when the main window is the one closing.
    void FormClose() override
    {
        ++Closes;
        VisibleDuringClose = Visible();
        TerminatedDuringClose = ui::Application::Instance()->Terminated();
    }
    // Key arrives by reference; this probe records it unchanged. OnKeyDown runs after the
    // recording, so a log written from it sees the state of the controls before the focused
    // control reacts, as keyPreviewComesBeforeTheControl checks.
    void FormKeyDown(unsigned short& Key, ui::ShiftState Shift) override
    {
        Keys.push_back(Key);
        Shifts.push_back(Shift);
        if (OnKeyDown)
            OnKeyDown(Key);
    }
    // Called once per whole notch; wheelNotches expects half notches to be held until they add up
    // to one.
    void FormMouseWheelUp() override { ++WheelUps; }
    void FormMouseWheelDown() override { ++WheelDowns; }
};

// A form whose creation handler looks for itself through its instance variable, as the
// program's windows reach their own controls through Form1 and the others.
class SelfFindingForm;
// The form's instance variable, filled by CreateForm; the test clears it before and after use so a
// pointer left from another test cannot make FoundItself true.
SelfFindingForm* SelfFinding = nullptr;

// Built from ProbeForm::NextDesign like every other probe, since it derives from ProbeForm.
class SelfFindingForm : public ProbeForm {
public:
    int Creates = 0;
    bool FoundItself = false;
    // FoundItself is true only if CreateForm had already stored the new form in SelfFinding when
    // FormCreate ran.
    void FormCreate() override
    {
        ++Creates;
        FoundItself = SelfFinding == this;
    }
};

// Gives the tests the title formatting the platform windows (xcb and the others) apply.
class PlatformTitle : public QPlatformWindow {
public:
    using QPlatformWindow::formatWindowTitle;
};

// Sets the static design, then lets the application build the form by its class and returns the
// pointer CreateForm writes. The application owns the form:
// destroyingTheApplicationDestroysTheForms shows its widgets go with the application, so callers
// hold only raw pointers and must not use them after the application is reset.
ProbeForm* Create(ui::Application& application, const ui::FormDesign& design)
{
    ProbeForm::NextDesign = design;
    ProbeForm* form = nullptr;
    application.CreateForm(form);
    return form;
}

// A default 300 by 200 centred form with only its caption chosen.
ProbeForm* Create(ui::Application& application, std::string caption = "Probe")
{
    return Create(application, Design(std::move(caption)));
}

// A desktop for the tests: it shows windows as the offscreen platform does, and writes down what
// the window layer asks of it that the offscreen platform cannot show, one line a question, each
// window named by its caption.
class RecordingDesktop : public ui::Desktop {
public:
    // One entry per request, in call order, each naming windows by title;
    // desktopIsAskedToStandWindowsOverTheLockedOne compares the whole list, so an extra or missing
    // request fails it.
    QStringList Log;
    // The frame it tells: the offscreen platform's unless one is set, and none while not known.
    bool FrameKnown = true;
    // A fixed frame to report in place of the offscreen platform's; the placement test sets 4, 24,
    // 4, 4 to mimic a frame with a 24-pixel title bar.
    std::optional<QMargins> FrameToTell;
    // Returned by ProgramDrawsTitleBars; when true the form is expected to go frameless and carry
    // its own ui::TitleBar.
    bool OwnTitleBars = false;
    // Native scan codes of main-row keys, and their digits.
    std::map<unsigned, int> MainRow;

    // Nothing to prepare: the offscreen platform shows the widget as it is.
    void Prepare(QWidget&) override {}
    // Builds one log line from the standing, such as "show Locker over Main, modal" for the first
    // window shown during a lock, then shows the widget for real so the offscreen platform still
    // maps and activates it.
    void Show(QWidget& window, const Standing& standing) override
    {
        QString line = "show " + window.windowTitle();
        if (standing.TaskBarEntry)
            line += ", on the task bar";
        if (standing.Over)
            line += " over " + standing.Over->windowTitle();
        if (standing.Modal)
            line += ", modal";
        Log << line;
        window.show();
    }
    // Only logged: the offscreen platform cannot show standing alone, locking or unlocking, so the
    // tests judge these by the log.
    void StandAlone(QWidget& window) override { Log << "stand alone " + window.windowTitle(); }
    void Lock(QWidget& window) override { Log << "lock " + window.windowTitle(); }
    void Unlock(QWidget& window) override { Log << "unlock " + window.windowTitle(); }
    // Order matters: an unknown frame wins over FrameToTell, and FrameToTell over the platform's
    // own margins.
    std::optional<QMargins> Frame(QWidget& window) override
    {
        if (!FrameKnown)
            return std::nullopt;
        if (FrameToTell)
            return FrameToTell;
        // winId() makes Qt create the native window, so windowHandle() is not null and has frame
        // margins to report.
        window.winId();
        return window.windowHandle()->frameMargins();
    }
    // Tells the window layer whether it has to draw the title bar itself.
    bool ProgramDrawsTitleBars() override { return OwnTitleBars; }
    // A scan code missing from MainRow gives nullopt, and the key keeps its usual code: the Q row
    // of mainRowKeysGiveTheDigitOfTheirPlace, at scan code 24, stays 'Q'.
    std::optional<int> MainRowDigit(unsigned nativeScanCode) const override
    {
        const auto found = MainRow.find(nativeScanCode);
        return found == MainRow.end() ? std::nullopt : std::optional<int>(found->second);
    }
    // As a desktop does once it learns a window's frame.
    void Announce(QWidget& window) { AnnounceFrame(window); }
};

// Without a desktop the application's default constructor is used; with one, the application gets
// an empty ProgramIdentity and takes ownership of the desktop. Initialize runs before returning,
// so the caller can create forms at once.
std::unique_ptr<ui::Application> NewApplication(std::unique_ptr<ui::Desktop> desktop = nullptr)
{
    auto application = desktop ? std::make_unique<ui::Application>(ui::ProgramIdentity{}, std::move(desktop))
                               : std::make_unique<ui::Application>();
    application->Initialize();
    return application;
}

// An application on a recording desktop, which it owns.
std::unique_ptr<ui::Application> NewApplication(RecordingDesktop*& desktop)
{
    // The raw pointer is taken before ownership moves into the application, and stays valid only
    // as long as that application lives.
    auto recording = std::make_unique<RecordingDesktop>();
    desktop = recording.get();
    return NewApplication(std::move(recording));
}

// The wait for activation can time out; every caller wraps this in QVERIFY so a window that never
// becomes active stops the test at that point instead of failing later checks for a reason that is
// hard to see.
[[nodiscard]] bool ShowActive(ui::Form* form)
{
    form->Show();
    return QTest::qWaitForWindowActive(form->Widget());
}

// Asks the widget's own style where a click counts as a click on the radio and returns the centre
// of that area, rather than the widget's centre, whatever size the style draws the indicator.
QPoint RadioClickPoint(QWidget* radio)
{
    QStyleOptionButton option;
    option.initFrom(radio);
    return radio->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, radio).center();
}

// A left click at the radio's click point, used wherever a test stands for the user checking a
// radio.
void ClickRadio(const ui::RadioButton& radio) { Click(radio.Widget(), RadioClickPoint(radio.Widget())); }

// The bounding box of the dark pixels of a widget as drawn: where its text stands.
QRect InkBounds(QWidget* widget)
{
    // Grabs the widget as drawn and unites a 1 by 1 rectangle for every pixel whose grey is below
    // 128; a white background adds nothing, and the result stays empty when no text is drawn.
    const QImage image = widget->grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Decodes UTF-8 bytes into a QString, for expected values with characters beyond ASCII.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// What a second run of this program reports: Qt's view of its command line.
int ReportQtArguments()
{
    // The application is built from an identity alone; the child's command line is not handed to
    // it. Its report is then the Qt argument list, the platform name and the style sheet, one per
    // line, so the parent can see which of its arguments Qt received.
    ui::Application application({"probe-program", {}, {}});
    // Writes to standard output, which the parent reads through QProcess once the child has
    // finished.
    QTextStream out(stdout);
    out << QCoreApplication::arguments().join(QLatin1Char(' ')) << '\n'
        << "platform " << QGuiApplication::platformName() << '\n'
        << "style sheet [" << qApp->styleSheet() << "]\n";
    return 0;
}

// Set in the environment of a run of this test program at a given scale: it shows the picture
// named by the variable and reports how it stands and what it shows.
constexpr char PictureVariable[] = "ORVANE_UI_TEST_REPORT_PICTURE";

// Runs in a child started with QT_SCALE_FACTOR set, so the picture is loaded and shown at that
// scale. The one line it prints holds the control's size on the form, the pixmap's size in device
// pixels and the colour at the control's middle.
int ReportPicture()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    // The path comes from the environment variable; the control's size comes from the picture
    // file, not from arguments.
    ui::Image image(form->Client(), 5, 6, qEnvironmentVariable(PictureVariable).toStdString());
    form->Show();
    const QPixmap shown = static_cast<QLabel*>(image.Widget())->pixmap();
    // The grabbed image is in device pixels, which is why the middle point is multiplied by its
    // device pixel ratio below: a logical point 23, 17 is read at 46, 34 when the ratio is 2.
    const QImage picture = form->Widget()->grab().toImage();
    const QPoint middle = image.Widget()->geometry().center();
    QTextStream(stdout) << image.Widget()->width() << 'x' << image.Widget()->height() << ' ' << shown.width()
                        << 'x' << shown.height() << ' '
                        << picture.pixelColor(middle * picture.devicePixelRatio()).name() << '\n';
    return 0;
}

// How the first radio's state is changed in radioClickEvent.
enum class RadioAction { UserClick, CheckFromCode, UncheckFromCode };
// What the checkable item's handler does in checkMarkChangesOnlyBySetChecked: none installed, one
// that only records the mark, or one that flips it.
enum class MenuHandler { None, LeavesMark, TurnsMark };
// Where the right click lands in popupMenuOpensWhereNoControlHasItsOwn.
enum class PopupPlace { Background, Label, Button, Memo };
// Where the focus is, or which window is active, when Ctrl+C is pressed in
// popupMenuShortcutActsInItsWindowOnly.
enum class CopyFocus { Button, MemoWithoutSelection, MemoWithSelection, OtherWindow };

} // namespace

// Registers the types used as data columns; QTest::addColumn and QFETCH need each column type
// known to Qt's meta-type system.
Q_DECLARE_METATYPE(ui::Placement)
Q_DECLARE_METATYPE(ui::Label::Size)
Q_DECLARE_METATYPE(ui::Align)
Q_DECLARE_METATYPE(ui::Memo::Frame)
Q_DECLARE_METATYPE(ui::Colour)
Q_DECLARE_METATYPE(ui::Bevel)
Q_DECLARE_METATYPE(QStyle::SubControl)
Q_DECLARE_METATYPE(RadioAction)
Q_DECLARE_METATYPE(MenuHandler)
Q_DECLARE_METATYPE(PopupPlace)
Q_DECLARE_METATYPE(CopyFocus)

class WindowLayerTest : public QObject {
    Q_OBJECT

public:
    // QTest calls initMain before it creates the test's own QApplication, so a child run can leave
    // with std::exit and its report before any test runs or any other application object exists.
    static void initMain()
    {
        if (qEnvironmentVariableIsSet(ChildVariable))
            std::exit(ReportQtArguments());
        if (qEnvironmentVariableIsSet(PictureVariable))
            std::exit(ReportPicture());
    }

private slots:
    void initTestCase();
    // Hides any tool tip a test left open, such as the hint in buttonShowsCaptionStateAndHint, so
    // the next test does not start with QToolTip::isVisible already true.
    void cleanup() { QToolTip::hideText(); }

    // The application object.
    void qtReceivesOnlyTheProgramName();
    void runShowsTheMainWindowAndEndsWhenItCloses_data();
    void runShowsTheMainWindowAndEndsWhenItCloses();
    void createFormSetsTheInstanceBeforeFormCreate();
    void firstFormIsTheMainWindowAndShowMainFormShowsOnlyIt();
    void destroyingTheApplicationDestroysTheForms();

    // Showing, closing, placing.
    void showRunsFormShowBeforeTheWindowAppearsThenActivates();
    void showOnAVisibleFormDoesNothing();
    void closeRunsFormCloseFirst_data();
    void closeRunsFormCloseFirst();
    void closedFormIsHiddenWithItsContentAndPosition();
    void firstShowCentresOnTheDesktop_data();
    void firstShowCentresOnTheDesktop();
    void laterShowsKeepWhereTheUserMovedIt();
    void unplacedFormIsNotCentred();
    void leftAndTopAreTheOuterCornerAndMoveAtOnce_data();
    void leftAndTopAreTheOuterCornerAndMoveAtOnce();
    void windowPlacedBeforeItsFrameIsKnownIsPlacedAgainOnlyWhileHidden_data();
    void windowPlacedBeforeItsFrameIsKnownIsPlacedAgainOnlyWhileHidden();
    void bringToFrontActivatesWithoutMoving();
    void disabledFormTakesNoInputAndStaysVisible();
    void windowsShownOverADisabledOneStandOverItUntilTheLockEnds();
    void desktopIsAskedToStandWindowsOverTheLockedOne_data();
    void desktopIsAskedToStandWindowsOverTheLockedOne();
    void activatingADisabledFormActivatesTheWindowThatLockedIt();
    void mainMenuShortcutActsFromEveryWindow_data();
    void mainMenuShortcutActsFromEveryWindow();

    // The window itself.
    void clientAreaIsExactBelowTheMenuBar();
    void titleBarButtons_data();
    void titleBarButtons();
    void ownTitleBarOffersMinimiseAndCloseAboveTheMenuBar();
    void ownTitleBarRepaintsWithItsWindowsActivation();
    void formsShareTheApplicationIcon();
    void windowTitleIsExactlyTheCaption();

    // Labels.
    void labelSize_data();
    void labelSize();
    void labelWordWrap_data();
    void labelWordWrap();
    void labelAlignment_data();
    void labelAlignment();
    void labelFontAndHandCursor();
    void labelClickRunsOnReleaseInside_data();
    void labelClickRunsOnReleaseInside();
    void keyboardPressableLabel_data();
    void keyboardPressableLabel();

    // Buttons.
    void buttonShowsCaptionStateAndHint();
    void buttonClickFromCode_data();
    void buttonClickFromCode();
    void focusedButtonPressedByKey_data();
    void focusedButtonPressedByKey();
    void disabledFocusedButtonHandsTheFocusToItsPair_data();
    void disabledFocusedButtonHandsTheFocusToItsPair();

    // Radio buttons.
    void radioButtonsGroupByPanel();
    void radioClickEvent_data();
    void radioClickEvent();
    void radioHandlerSeesTheNewStates_data();
    void radioHandlerSeesTheNewStates();

    // Panels.
    void panelPaintsItsColourAndEdge_data();
    void panelPaintsItsColourAndEdge();

    // The scroll bar.
    void scrollBarChangeFromCode_data();
    void scrollBarChangeFromCode();
    void scrollBarArrowsAndTroughStepByOne_data();
    void scrollBarArrowsAndTroughStepByOne();
    void scrollBarDragRaisesChangeAtEveryStep();

    // Text boxes and pictures.
    void memoRefusesEdits_data();
    void memoRefusesEdits();
    void memoSelectAllAndCopy();
    void memoFrameAndScrollBar_data();
    void memoFrameAndScrollBar();
    void memoCentresEveryLineAndWraps();
    void imageHasItsNaturalSize();

    // Menus.
    void menuItemsShowAccessKeyAndShortcut();
    void accessKeysOpenTheMenuAndChooseTheItem();
    void checkMarkChangesOnlyBySetChecked_data();
    void checkMarkChangesOnlyBySetChecked();
    void menuItemClickFromCode_data();
    void menuItemClickFromCode();

    // Key preview.
    void keyPreviewComesBeforeTheControl();
    void keyPreviewCodes_data();
    void keyPreviewCodes();
    void mainRowKeysGiveTheDigitOfTheirPlace_data();
    void mainRowKeysGiveTheDigitOfTheirPlace();
    void focusKeysAreNotPreviewed_data();
    void focusKeysAreNotPreviewed();
    void arrowsAreNotPreviewedWhereTheyMoveTheFocus();
    void keyIsPreviewedExactlyWhenItKeepsTheFocus_data();
    void keyIsPreviewedExactlyWhenItKeepsTheFocus();
    void keysInOtherWindowsAreNotPreviewed();
    void menuShortcutIsNotPreviewed();
    void popupMenuOpensWhereNoControlHasItsOwn_data();
    void popupMenuOpensWhereNoControlHasItsOwn();
    void popupMenuShortcutActsInItsWindowOnly_data();
    void popupMenuShortcutActsInItsWindowOnly();
    void clipboardTakesLinesAsPlainText();

    // The wheel.
    void wheelNotches_data();
    void wheelNotches();
    void wheelReachesTheFormOverAnyControl_data();
    void wheelReachesTheFormOverAnyControl();

    // Focus.
    void firstActivationFocus_data();
    void firstActivationFocus();
    void focusReturnsAfterSwitchingWindows();
    void onlyTheCheckedRadioIsInTheTabOrder_data();
    void onlyTheCheckedRadioIsInTheTabOrder();

    // Texts.
    void textsAreUtf8_data();
    void textsAreUtf8();
    void everyCharacterRoundTrips();
    // Screen readers and the keyboard.
    void controlsTellScreenReadersWhatTheyAre();
    void sayReachesScreenReadersAsNotifications();
    void windowKeys_data();
    void windowKeys();
    void focusIsPlainToSee_data();
    void focusIsPlainToSee();
    void scaledScreensShowTheLargerPicture_data();
    void scaledScreensShowTheLargerPicture();
};

namespace {
// The handler that was in place before this test's, kept so every message not dropped still
// reaches it.
QtMessageHandler testMessageHandler = nullptr;

// The offscreen platform has no stacking order and no window manager; its notes on what it cannot
// do (raise, size hints, keyboard grabs) say nothing about the layer.
void DropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only warnings starting with that phrase are dropped; other warnings and every other message
    // type are passed on, so real problems still show in the output.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testMessageHandler(type, context, message);
}
} // namespace

// Installed once for the whole run, before the first test, and never removed.
void WindowLayerTest::initTestCase() { testMessageHandler = qInstallMessageHandler(DropOffscreenNotes); }

// The application object.

void WindowLayerTest::qtReceivesOnlyTheProgramName()
{
    // Options that Qt would act on if it saw them: an unknown platform would stop the start,
    // a style sheet would be applied.
    QTemporaryFile styleSheet;
    // The file is written and closed before the child starts, so Qt could have applied it had it
    // seen -stylesheet; the expected empty style sheet then shows the option never reached Qt.
    QVERIFY(styleSheet.open());
    styleSheet.write("QWidget { background: red; }");
    styleSheet.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With this variable set, initMain in the child runs ReportQtArguments and exits instead of
    // running the tests.
    environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // The unknown platform name would stop the start if Qt saw it, and the style sheet would paint
    // every widget red; the plain argument "extra" checks that arguments Qt would ignore are left
    // out as well.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-platform"), QStringLiteral("no-such-platform"),
                 QStringLiteral("-stylesheet"), styleSheet.fileName(), QStringLiteral("extra")});
    // Up to 60 seconds, since the child starts a whole GUI application.
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // value() gives an empty string for a missing line, so a short report fails the comparisons
    // below instead of crashing the test.
    const QStringList report = QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(report.value(0), QStringLiteral("probe-program"));
    QCOMPARE(report.value(1), QStringLiteral("platform offscreen"));
    QCOMPARE(report.value(2), QStringLiteral("style sheet []"));
}

void WindowLayerTest::runShowsTheMainWindowAndEndsWhenItCloses_data()
{
    QTest::addColumn<bool>("fromTitleBar");
    QTest::newRow("closed from code") << false;
    QTest::newRow("closed from the title bar") << true;
}

void WindowLayerTest::runShowsTheMainWindowAndEndsWhenItCloses()
{
    // Both rows must end the run the same way, whether the close comes from code or from the title
    // bar.
    QFETCH(bool, fromTitleBar);
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* other = Create(*application, "Other");

    bool mainVisible = false;
    bool otherVisible = true;
    bool terminatedInLoop = true;
    // Runs once the loop started by Run is turning, when Run has already shown the main window; it
    // records the state first, then shows the other window and closes the main one.
    QTimer::singleShot(0, [&] {
        mainVisible = main->Visible();
        otherVisible = other->Visible();
        terminatedInLoop = application->Terminated();
        // Showing the other window before the close checks that the main window's close alone ends
        // the run, even with another window open.
        other->Show();
        if (fromTitleBar)
            CloseFromTitleBar(*main);
        else
            main->Close();
    });
    // Ends the loop should the close not end it.
    bool stuck = false;
    // If the close did not end the loop, the guard exits it with code 1 after 20 seconds, so the
    // test fails on the exit code and the stuck flag instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&stuck] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    guard.start(20000);

    // Run returns the loop's exit code: 0 means the main window's close ended the loop, not the
    // guard.
    QCOMPARE(application->Run(), 0);
    QVERIFY(!stuck);
    QVERIFY(mainVisible);
    QVERIFY(!otherVisible);
    QVERIFY(!terminatedInLoop);
    QVERIFY(application->Terminated());
    QCOMPARE(main->Closes, 1);
}

void WindowLayerTest::createFormSetsTheInstanceBeforeFormCreate()
{
    auto application = NewApplication();
    SelfFinding = nullptr;
    // CreateForm has to fill SelfFinding before FormCreate runs, FormCreate has to run exactly
    // once, and the new form stays hidden.
    application->CreateForm(SelfFinding);
    QVERIFY(SelfFinding);
    QCOMPARE(SelfFinding->Creates, 1);
    QVERIFY(SelfFinding->FoundItself);
    QVERIFY(!SelfFinding->Visible());
    // Resetting the application destroys the form, so the global is cleared afterwards and later
    // tests find no stale pointer in it.
    application.reset();
    SelfFinding = nullptr;
}

void WindowLayerTest::firstFormIsTheMainWindowAndShowMainFormShowsOnlyIt()
{
    auto application = NewApplication();
    ProbeForm* first = Create(*application, "First");
    ProbeForm* second = Create(*application, "Second");
    ProbeForm* third = Create(*application, "Third");
    // The first form created is the main window; none of the three is shown by creation.
    QCOMPARE(application->MainForm(), first);
    QVERIFY(!first->Visible() && !second->Visible() && !third->Visible());

    // Only the main form is shown and activated; the others keep Shows at 0.
    application->ShowMainForm();
    QVERIFY(QTest::qWaitForWindowActive(first->Widget()));
    QVERIFY(first->Visible());
    QVERIFY(!second->Visible());
    QVERIFY(!third->Visible());
    QCOMPARE(first->Shows, 1);
    QCOMPARE(second->Shows, 0);
}

void WindowLayerTest::destroyingTheApplicationDestroysTheForms()
{
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* other = Create(*application, "Other");
    // The button sits in the second window and the menu in the first, so reset is checked on child
    // controls of both windows, not only on the windows themselves.
    ui::Button button(other->Client(), {10, 10, 80, 25}, TestFont, "Button");
    ui::Menu menu = main->AddMenu("&File");
    menu.AddItem("E&xit", "Ctrl+X");
    main->Show();
    other->Show();

    // A QPointer turns null when its object is deleted, so after reset these show whether the
    // application deleted both windows, the button and the menu.
    const QPointer<QWidget> mainWindow = main->Widget();
    const QPointer<QWidget> otherWindow = other->Widget();
    const QPointer<QWidget> buttonWidget = button.Widget();
    const QPointer<QMenu> menuWidget = menu.Widget();
    application.reset();
    QVERIFY(mainWindow.isNull());
    QVERIFY(otherWindow.isNull());
    QVERIFY(buttonWidget.isNull());
    QVERIFY(menuWidget.isNull());
}

// Showing, closing, placing.

void WindowLayerTest::showRunsFormShowBeforeTheWindowAppearsThenActivates()
{
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* other = Create(*application, "Other");
    QVERIFY(ShowActive(main));
    QVERIFY(!other->Visible());
    QVERIFY(!other->Widget()->isVisible());

    // FormShow ran once and saw the widget still hidden, then the window appeared and took the
    // activation from the main window.
    other->Show();
    QCOMPARE(other->Shows, 1);
    QVERIFY(!other->VisibleDuringShow);
    QVERIFY(other->Visible());
    QVERIFY(QTest::qWaitForWindowActive(other->Widget()));
    QVERIFY(!main->Active());
}

void WindowLayerTest::showOnAVisibleFormDoesNothing()
{
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* other = Create(*application, "Other");
    QVERIFY(ShowActive(main));
    QVERIFY(ShowActive(other));
    main->SetLeft(40);
    main->SetTop(30);

    // A second Show on a visible form neither runs FormShow again, nor activates the form, nor
    // puts it back in the centre: it stays at 40, 30 and the other window stays active.
    main->Show();
    QTest::qWait(100);
    QCOMPARE(main->Shows, 1);
    QVERIFY(!main->Active());
    QVERIFY(other->Active());
    QCOMPARE(main->Left(), 40);
    QCOMPARE(main->Top(), 30);
}

void WindowLayerTest::closeRunsFormCloseFirst_data()
{
    QTest::addColumn<bool>("main");
    QTest::addColumn<bool>("fromTitleBar");
    QTest::newRow("main window from code") << true << false;
    QTest::newRow("main window from the title bar") << true << true;
    QTest::newRow("other window from code") << false << false;
    QTest::newRow("other window from the title bar") << false << true;
}

void WindowLayerTest::closeRunsFormCloseFirst()
{
    QFETCH(bool, main);
    QFETCH(bool, fromTitleBar);
    auto application = NewApplication();
    ProbeForm* mainForm = Create(*application, "Main");
    ProbeForm* otherForm = Create(*application, "Other");
    QVERIFY(ShowActive(mainForm));
    QVERIFY(ShowActive(otherForm));
    // The same four checks apply to both windows; only the application's termination depends on
    // which one was closed.
    ProbeForm* form = main ? mainForm : otherForm;

    if (fromTitleBar)
        CloseFromTitleBar(*form);
    else
        form->Close();
    QCOMPARE(form->Closes, 1);
    QVERIFY(form->VisibleDuringClose);
    QVERIFY(!form->TerminatedDuringClose);
    QVERIFY(!form->Visible());
    // Only the main window's close terminates the application, and closing another window leaves
    // the main one shown.
    QCOMPARE(application->Terminated(), main);
    if (!main)
        QVERIFY(mainForm->Visible());
}

void WindowLayerTest::closedFormIsHiddenWithItsContentAndPosition()
{
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* other = Create(*application, "Other");
    ui::Label label(other->Client(), {10, 10, 200, 20}, TestFont, "Before");
    ui::Button button(other->Client(), {10, 40, 100, 25}, TestFont, "Press");
    QVERIFY(ShowActive(main));
    QVERIFY(ShowActive(other));
    label.SetCaption("Changed while shown");
    button.SetEnabled(false);
    other->SetLeft(123);
    other->SetTop(45);
    // Kept to show that the close only hides the window: the same widget is still there
    // afterwards.
    const QPointer<QWidget> window = other->Widget();

    CloseFromTitleBar(*other);
    QVERIFY(!other->Visible());
    QVERIFY(!window.isNull());
    QCOMPARE(other->Left(), 123);
    QCOMPARE(other->Top(), 45);

    // The second show runs FormShow again, keeps the caption and disabled state set while it was
    // shown, and puts the outer corner back at 123, 45.
    QVERIFY(ShowActive(other));
    QCOMPARE(other->Shows, 2);
    QCOMPARE(label.Caption(), std::string("Changed while shown"));
    QVERIFY(!button.Enabled());
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(123, 45));
}

void WindowLayerTest::firstShowCentresOnTheDesktop_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("menuBar");
    // Offscreen: an 800 by 800 desktop and a 2-pixel frame on every side.
    QTest::newRow("even outer size") << 300 << 200 << false;
    // 305 by 205 outside: (800 - 305) / 2 is 247.5, which integer division makes 247, and (800 -
    // 205) / 2 = 297.
    QTest::newRow("odd outer size drops the half pixel") << 301 << 201 << false;
    // The menu bar's height is added to the outer height, which moves the top up by half of it.
    QTest::newRow("menu bar counts in the outer height") << 300 << 200 << true;
    // 904 wide outside: (800 - 904) / 2 = -52, and std::max holds the left edge at 0.
    QTest::newRow("wider than the desktop stops at 0") << 900 << 200 << false;
}

void WindowLayerTest::firstShowCentresOnTheDesktop()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, menuBar);
    auto application = NewApplication();
    ProbeForm* form = Create(*application, Design("Centred", width, height));
    int menuHeight = 0;
    if (menuBar) {
        form->AddMenu("&File").AddItem("&Close");
        menuHeight = form->Widget()->findChild<QMenuBar*>()->sizeHint().height();
        QVERIFY(menuHeight > 0);
    }
    QVERIFY(ShowActive(form));

    // virtualGeometry spans all screens; the test first asserts the offscreen 800 by 800 desktop
    // and 2-pixel frame, so a different set-up fails there rather than at the corner.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QCOMPARE(desktop.size(), QSize(800, 800));
    QCOMPARE(form->Widget()->windowHandle()->frameMargins(), QMargins(2, 2, 2, 2));
    // The frame adds 2 on each side, 4 in all; the menu bar lies inside the frame and above the
    // client area, so it adds to the outer height as well.
    const int outerWidth = width + 4;
    const int outerHeight = height + menuHeight + 4;
    QCOMPARE(form->Widget()->frameGeometry().size(), QSize(outerWidth, outerHeight));
    const QPoint expected(std::max(0, (800 - outerWidth) / 2), std::max(0, (800 - outerHeight) / 2));
    QCOMPARE(form->Widget()->frameGeometry().topLeft(), expected);
    // Left and Top report the outer corner, the same point as frameGeometry.
    QCOMPARE(QPoint(form->Left(), form->Top()), expected);
}

void WindowLayerTest::laterShowsKeepWhereTheUserMovedIt()
{
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* other = Create(*application, "Other");
    QVERIFY(ShowActive(main));
    QVERIFY(ShowActive(other));
    // Moved on the widget directly, as a user's drag would, not through SetLeft or SetTop; a later
    // Hide and Show, or Close and Show, must keep this place and not centre again.
    other->Widget()->move(31, 57);

    other->Hide();
    QVERIFY(ShowActive(other));
    QCOMPARE(other->Widget()->frameGeometry().topLeft(), QPoint(31, 57));

    other->Close();
    QVERIFY(ShowActive(other));
    QCOMPARE(other->Widget()->frameGeometry().topLeft(), QPoint(31, 57));
}

void WindowLayerTest::unplacedFormIsNotCentred()
{
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* form = Create(*application, Design("Unplaced", 300, 200, ui::Placement::None));
    QVERIFY(ShowActive(main));
    // The main window shows that centring is in force for the default placement: (800 - 304) / 2 =
    // 248. The unplaced form then stands at the corner code gives it.
    QCOMPARE(main->Left(), (800 - 304) / 2);
    form->SetLeft(17);
    form->SetTop(19);
    QVERIFY(ShowActive(form));
    QCOMPARE(form->Widget()->frameGeometry().topLeft(), QPoint(17, 19));
}

void WindowLayerTest::leftAndTopAreTheOuterCornerAndMoveAtOnce_data()
{
    QTest::addColumn<ui::Placement>("placement");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("shownNow");
    // Covers a form never shown, one shown and still visible, and one hidden after showing; all
    // three must end with the outer corner at 151, 87.
    QTest::newRow("never shown") << ui::Placement::None << false << false;
    QTest::newRow("shown") << ui::Placement::DesktopCenter << true << true;
    QTest::newRow("hidden after showing") << ui::Placement::DesktopCenter << true << false;
}

void WindowLayerTest::leftAndTopAreTheOuterCornerAndMoveAtOnce()
{
    QFETCH(ui::Placement, placement);
    QFETCH(bool, shownBefore);
    QFETCH(bool, shownNow);
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* form = Create(*application, Design("Moved", 300, 200, placement));
    QVERIFY(ShowActive(main));
    if (shownBefore)
        QVERIFY(ShowActive(form));
    if (!shownNow)
        form->Hide();

    // Left and Top read back at once, before any show or event processing.
    form->SetLeft(151);
    form->SetTop(87);
    QCOMPARE(form->Left(), 151);
    QCOMPARE(form->Top(), 87);
    // A shown window has to move at once; a hidden one takes the new place at its next show.
    if (shownNow)
        QCOMPARE(form->Widget()->frameGeometry().topLeft(), QPoint(151, 87));
    else
        QVERIFY(ShowActive(form));
    QCOMPARE(form->Widget()->frameGeometry().topLeft(), QPoint(151, 87));
    // The client area starts inside the frame.
    QCOMPARE(form->Widget()->geometry().topLeft(), QPoint(153, 89));
}

void WindowLayerTest::windowPlacedBeforeItsFrameIsKnownIsPlacedAgainOnlyWhileHidden_data()
{
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("frameKnownAtFirst");
    QTest::addColumn<bool>("announcedWhileHidden");
    QTest::addColumn<QPoint>("client");
    // A 300 by 200 client area in a frame 4 pixels wide with a 24-pixel title bar: 308 by 228
    // outside, centred at 246,286 on the 800 by 800 desktop; placed by code at 100,50.
    QTest::newRow("centred, frame known") << true << true << false << QPoint(250, 310);
    // Frame unknown when shown: the client itself is centred as if there were no frame, (800 -
    // 300) / 2 = 250 and (800 - 200) / 2 = 300, and the late announcement leaves it there.
    QTest::newRow("centred, frame announced once shown") << true << false << false << QPoint(250, 300);
    // The outer corner at 100, 50 puts the client at 100 + 4, 50 + 24 = 104, 74.
    QTest::newRow("placed by code, frame known") << false << true << false << QPoint(104, 74);
    // Announced before the first show, the window is placed again with the frame, reaching the
    // same 104, 74 as when the frame was known from the start.
    QTest::newRow("placed by code, frame announced while hidden") << false << false << true << QPoint(104, 74);
    // Announced only after showing, the client stays at 100, 50, where the frameless placement put
    // it.
    QTest::newRow("placed by code, frame announced once shown") << false << false << false << QPoint(100, 50);
}

// Placed while the desktop cannot tell its frame, a window stands as if it had none. Once the
// desktop announces the frame, a window still hidden is placed again as it was meant to be; a
// shown window stays where it was first shown (a move then would be seen), and so do the windows
// moved since.
void WindowLayerTest::windowPlacedBeforeItsFrameIsKnownIsPlacedAgainOnlyWhileHidden()
{
    QFETCH(bool, centred);
    QFETCH(bool, frameKnownAtFirst);
    QFETCH(bool, announcedWhileHidden);
    QFETCH(QPoint, client);
    RecordingDesktop* desktop = nullptr;
    auto application = NewApplication(desktop);
    desktop->FrameToTell = QMargins(4, 24, 4, 4);
    // Set before Create, so the frame the form sees while it is created and first placed is the
    // one this row asks for.
    desktop->FrameKnown = frameKnownAtFirst;
    ProbeForm* form =
        Create(*application,
               Design("Placed", 300, 200, centred ? ui::Placement::DesktopCenter : ui::Placement::None));
    if (!centred) {
        form->SetLeft(100);
        form->SetTop(50);
    }
    if (announcedWhileHidden) {
        desktop->FrameKnown = true;
        desktop->Announce(*form->Widget());
    }
    // Client geometry is compared, not the outer corner, because the outer corner depends on which
    // frame the desktop reported.
    QVERIFY(ShowActive(form));
    QCOMPARE(form->Widget()->geometry().topLeft(), client);

    // A late announcement to a shown window must not move it.
    desktop->FrameKnown = true;
    desktop->Announce(*form->Widget());
    QCOMPARE(form->Widget()->geometry().topLeft(), client);

    // After a user move, a further announcement must not pull the window back to its designed
    // place.
    form->Widget()->move(31, 57);
    const QRect moved = form->Widget()->geometry();
    desktop->Announce(*form->Widget());
    QCOMPARE(form->Widget()->geometry(), moved);
}

void WindowLayerTest::bringToFrontActivatesWithoutMoving()
{
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* other = Create(*application, "Other");
    QVERIFY(ShowActive(main));
    QVERIFY(ShowActive(other));
    main->SetLeft(60);
    main->SetTop(70);

    // BringToFront activates the main window without running FormShow again and without moving it
    // from 60, 70.
    main->BringToFront();
    QVERIFY(QTest::qWaitForWindowActive(main->Widget()));
    QVERIFY(!other->Active());
    QCOMPARE(main->Left(), 60);
    QCOMPARE(main->Top(), 70);
    QCOMPARE(main->Shows, 1);
}

void WindowLayerTest::disabledFormTakesNoInputAndStaysVisible()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application, "Locked");
    int exits = 0;
    form->AddMenu("&File").AddItem("E&xit", "Ctrl+X").SetOnClick([&exits] { ++exits; });
    int clicks = 0;
    ui::Button button(form->Client(), {10, 10, 100, 25}, TestFont, "Press");
    button.SetOnClick([&clicks] { ++clicks; });
    ui::ScrollBar bar(form->Client(), {250, 10, 17, 150}, 1, 33);
    form->SetKeyPreview(true);
    form->SetWheelEvents(true);
    QVERIFY(ShowActive(form));
    // QTRY, since the focus arrives through events after activation.
    QTRY_VERIFY(button.Focused());

    // Every kind of input is then tried on the disabled form: a click, Space, the menu shortcut,
    // the wheel over the button and over the scroll bar, and the title bar's close; none must
    // reach a handler, and the window stays shown.
    form->SetEnabled(false);
    QVERIFY(!form->Enabled());
    Click(button.Widget());
    QTest::keyClick(button.Widget(), Qt::Key_Space);
    QTest::keyClick(button.Widget(), Qt::Key_X, Qt::ControlModifier);
    Wheel(button.Widget(), 120);
    Wheel(bar.Widget(), -120);
    // A title-bar close on a disabled form runs no FormClose and leaves the application running.
    CloseFromTitleBar(*form);
    QCOMPARE(clicks, 0);
    QCOMPARE(exits, 0);
    QVERIFY(form->Keys.empty());
    QCOMPARE(form->WheelUps + form->WheelDowns, 0);
    QCOMPARE(bar.Position(), 1);
    QCOMPARE(form->Closes, 0);
    QVERIFY(!application->Terminated());
    QVERIFY(form->Visible());
    QVERIFY(form->Widget()->isVisible());

    // Enabled again, the same input arrives.
    form->SetEnabled(true);
    // The same click and wheel now arrive: one click, one notch up.
    Click(button.Widget());
    QCOMPARE(clicks, 1);
    Wheel(button.Widget(), 120);
    QCOMPARE(form->WheelUps, 1);
}

void WindowLayerTest::windowsShownOverADisabledOneStandOverItUntilTheLockEnds()
{
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* locker = Create(*application, "Locker");
    ProbeForm* other = Create(*application, "Other");
    ProbeForm* before = Create(*application, "Before");
    QVERIFY(ShowActive(main));
    QVERIFY(ShowActive(before));

    // Disabling the main window starts the lock; windows shown from then on get it as their
    // transient parent.
    main->SetEnabled(false);
    QVERIFY(ShowActive(locker));
    QVERIFY(ShowActive(other));
    const QWindow* mainWindow = main->Widget()->windowHandle();
    QCOMPARE(locker->Widget()->windowHandle()->transientParent(), mainWindow);
    QCOMPARE(other->Widget()->windowHandle()->transientParent(), mainWindow);
    // A window already open before the lock stays an ordinary window.
    QCOMPARE(before->Widget()->windowHandle()->transientParent(), nullptr);

    // Enabling it ends the lock and clears the transient parent of the windows shown during it at
    // once, not only at their next show.
    main->SetEnabled(true);
    QCOMPARE(locker->Widget()->windowHandle()->transientParent(), nullptr);
    QCOMPARE(other->Widget()->windowHandle()->transientParent(), nullptr);
    // Shown again with no lock, a window is an ordinary window.
    locker->Hide();
    QVERIFY(ShowActive(locker));
    QCOMPARE(locker->Widget()->windowHandle()->transientParent(), nullptr);
}

void WindowLayerTest::desktopIsAskedToStandWindowsOverTheLockedOne_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("asked");
    // Each step is a verb and a caption, run in order on the forms named Main, Locker and Other;
    // only the first window shown is asked to be on the task bar.
    QTest::newRow("only the main window is on the task bar")
        << QStringList{"show Main", "show Other"} << QStringList{"show Main, on the task bar", "show Other"};
    // Only the first window shown during a lock is modal; the next one only stands over the locked
    // window.
    QTest::newRow("shown over the locked window, the first one modal")
        << QStringList{"show Main", "lock Main", "show Locker", "show Other"}
        << QStringList{"show Main, on the task bar", "lock Main", "show Locker over Main, modal",
                       "show Other over Main"};
    // The unlock makes each window shown during the lock stand alone, in the order they were
    // shown.
    QTest::newRow("the unlock ends the lock and the standing over it")
        << QStringList{"show Main", "lock Main", "show Locker", "show Other", "unlock Main"}
        << QStringList{"show Main, on the task bar", "lock Main",   "show Locker over Main, modal",
                       "show Other over Main",       "unlock Main", "stand alone Locker",
                       "stand alone Other"};
    // After the unlock, hiding and showing Locker gives a plain show with no standing at all.
    QTest::newRow("shown again after the lock, a window of its own")
        << QStringList{"show Main", "lock Main", "show Locker", "unlock Main", "hide Locker", "show Locker"}
        << QStringList{"show Main, on the task bar",   "lock Main",
                       "show Locker over Main, modal", "unlock Main",
                       "stand alone Locker",           "show Locker"};
    QTest::newRow("a window open before the lock stands alone through it")
        << QStringList{"show Main", "show Other", "lock Main", "unlock Main"}
        << QStringList{"show Main, on the task bar", "show Other", "lock Main", "unlock Main"};
    // While the locked window is out of sight, a window shown stands by itself.
    QTest::newRow("a locked window out of sight has nothing shown over it")
        << QStringList{"show Main", "lock Main", "hide Main", "show Locker"}
        << QStringList{"show Main, on the task bar", "lock Main", "show Locker"};
    // A second lock gives its first window, Other here, the modal standing, although the earlier
    // lock already had a modal window.
    QTest::newRow("a second lock has a modal window of its own")
        << QStringList{"show Main",   "lock Main", "show Locker", "unlock Main",
                       "hide Locker", "lock Main", "show Other"}
        << QStringList{
               "show Main, on the task bar", "lock Main", "show Locker over Main, modal", "unlock Main",
               "stand alone Locker",         "lock Main", "show Other over Main, modal"};
}

// What the offscreen platform cannot show of the lock, as the desktop is asked for it: a window
// shown over the locked one to stand over it, and to be modal to it if it is the first; the lock
// to withdraw moving and minimising, the unlock to give them back and to let the windows over it
// stand alone.
void WindowLayerTest::desktopIsAskedToStandWindowsOverTheLockedOne()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, asked);
    RecordingDesktop* desktop = nullptr;
    auto application = NewApplication(desktop);
    const std::map<QString, ProbeForm*> forms{{"Main", Create(*application, "Main")},
                                              {"Locker", Create(*application, "Locker")},
                                              {"Other", Create(*application, "Other")}};
    // section(' ', 1) takes everything after the first space as the caption; forms.at throws on a
    // caption it does not hold.
    for (const QString& step : steps) {
        const QString verb = step.section(' ', 0, 0);
        ProbeForm* form = forms.at(step.section(' ', 1));
        if (verb == "show")
            form->Show();
        else if (verb == "hide")
            form->Hide();
        else
            form->SetEnabled(verb == "unlock");
    }
    // The whole log must match, so a request the steps should not cause fails the row as well.
    QCOMPARE(desktop->Log, asked);
}

void WindowLayerTest::activatingADisabledFormActivatesTheWindowThatLockedIt()
{
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* locker = Create(*application, "Locker");
    ProbeForm* other = Create(*application, "Other");
    QVERIFY(ShowActive(main));
    main->SetEnabled(false);
    QVERIFY(ShowActive(locker));
    QVERIFY(ShowActive(other));

    // As a title-bar click, Alt+Tab or a task bar would: the window system activates it.
    main->Widget()->activateWindow();
    // Locker, shown first during the lock, takes the activation, not Other, shown after it, and
    // the main window stays visible behind it.
    QTRY_VERIFY(locker->Active());
    QVERIFY(main->Visible());

    // Once the lock ends, the window takes its activation again.
    main->SetEnabled(true);
    main->Widget()->activateWindow();
    QTRY_VERIFY(main->Active());
}

void WindowLayerTest::mainMenuShortcutActsFromEveryWindow_data()
{
    QTest::addColumn<bool>("focusInMemo");
    QTest::addColumn<bool>("mainEnabled");
    QTest::addColumn<int>("expected");
    // Ctrl+X is an item of the main window's menu yet acts from the other window; with the main
    // window disabled it does nothing.
    QTest::newRow("focus on a button") << false << true << 1;
    // The text box is read-only: with its text selected by Ctrl+A it must not take Ctrl+X as a
    // cut, so the menu item still runs.
    QTest::newRow("focus in a read-only text box") << true << true << 1;
    QTest::newRow("main window disabled, focus on a button") << false << false << 0;
    QTest::newRow("main window disabled, focus in a text box") << true << false << 0;
}

void WindowLayerTest::mainMenuShortcutActsFromEveryWindow()
{
    QFETCH(bool, focusInMemo);
    QFETCH(bool, mainEnabled);
    QFETCH(int, expected);
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    int exits = 0;
    main->AddMenu("&File").AddItem("E&xit", "Ctrl+X").SetOnClick([&exits] { ++exits; });
    ProbeForm* other = Create(*application, "Other");
    ui::Button button(other->Client(), {10, 10, 100, 25}, TestFont, "Press");
    const std::array<std::string_view, 2> lines{"A line to read", "and another"};
    ui::Memo memo(other->Client(), {10, 50, 200, 80}, TestFont, lines, ui::Memo::Frame::Sunken, true);
    QVERIFY(ShowActive(main));
    QVERIFY(ShowActive(other));
    main->SetEnabled(mainEnabled);
    // The cast gives both branches of the conditional the same type, ui::Control&.
    ui::Control& target = focusInMemo ? static_cast<ui::Control&>(memo) : button;
    target.SetFocus();
    QTRY_VERIFY(target.Widget()->hasFocus());
    // Ctrl+A selects all the text first, so a cut would have something to remove.
    if (focusInMemo)
        PressKey(Qt::Key_A, Qt::ControlModifier);

    PressKey(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(exits, expected);
    // Whatever the row, the text is unchanged by the Ctrl+X.
    QCOMPARE(memo.Text(), std::string("A line to read\nand another"));
}

// The window itself.

void WindowLayerTest::clientAreaIsExactBelowTheMenuBar()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application, Design("Geometry", 321, 187));
    form->AddMenu("&File").AddItem("&Close");
    ui::Button button(form->Client(), {15, 25, 80, 24}, TestFont, "Placed");
    ui::Label label(form->Client(), {15, 60, 200, 20}, TestFont, "Hi");
    QVERIFY(ShowActive(form));

    QWidget* window = form->Widget();
    QWidget* client = form->Client().Widget();
    const auto* menuBar = window->findChild<QMenuBar*>();
    QVERIFY(menuBar && menuBar->isVisible());
    QCOMPARE(QSize(form->ClientWidth(), form->ClientHeight()), QSize(321, 187));
    QCOMPARE(client->size(), QSize(321, 187));
    // The client starts right under the menu bar, and the window is exactly the client plus the
    // menu bar: 321 by 187 plus the bar's height.
    QCOMPARE(client->mapTo(window, QPoint(0, 0)), QPoint(0, menuBar->height()));
    QCOMPARE(window->size(), QSize(321, 187 + menuBar->height()));
    // Control coordinates are relative to the client area, not to the window.
    QCOMPARE(button.Widget()->mapTo(client, QPoint(0, 0)), QPoint(15, 25));
    QCOMPARE(QPoint(button.Left(), button.Top()), QPoint(15, 25));

    // The user cannot drag another size.
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
    // The window handle's minimum and maximum agree too, which is what the window system sees.
    QCOMPARE(window->windowHandle()->minimumSize(), window->windowHandle()->maximumSize());

    // White behind the controls, the label's empty part included.
    const QImage shot = window->grab().toImage();
    // 310, 180 lies in the client to the right of and below every control; 190, 10 lies within the
    // label's 200-pixel width but past its short text.
    QCOMPARE(shot.pixelColor(client->mapTo(window, QPoint(310, 180))), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(label.Widget()->mapTo(window, QPoint(190, 10))), QColor(Qt::white));
}

void WindowLayerTest::titleBarButtons_data()
{
    QTest::addColumn<bool>("maximizeButton");
    QTest::newRow("close and minimise") << false;
    QTest::newRow("close, minimise and maximise") << true;
}

void WindowLayerTest::titleBarButtons()
{
    QFETCH(bool, maximizeButton);
    auto application = NewApplication();
    ProbeForm* form =
        Create(*application, Design("Buttons", 200, 100, ui::Placement::DesktopCenter, maximizeButton));
    QVERIFY(ShowActive(form));
    // Flags are read from the window handle after the show: close, minimise, system menu and title
    // are expected in both rows, and maximise only when the design asks for it.
    const Qt::WindowFlags flags = form->Widget()->windowHandle()->flags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), maximizeButton);
}

// Where the compositor leaves the title bar to the program, the form draws its own and Qt draws
// none: no maximise on a window of fixed size, even one designed with the button.
// The colour the window system shows at the top left of a window's own title bar, above its
// caption: what the window last painted, not a fresh rendering.
QRgb ShownTitleBarColour(QWidget* window)
{
    // grabWindow reads a 1 by 1 area at 8, 1 from the window system's copy of the window, which
    // holds what was last painted; winId() makes sure the native window exists before it is named.
    return window->screen()->grabWindow(window->winId(), 8, 1, 1, 1).toImage().pixel(0, 0);
}

void WindowLayerTest::ownTitleBarRepaintsWithItsWindowsActivation()
{
    RecordingDesktop* desktop = nullptr;
    auto application = NewApplication(desktop);
    desktop->OwnTitleBars = true;
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* other = Create(*application, "Other");
    // The two shades the test expects the program's own bar to paint for an active and an inactive
    // window.
    const QRgb active = qRgb(0xd6, 0xdb, 0xe4), inactive = qRgb(0xee, 0xee, 0xee);
    QVERIFY(ShowActive(main));
    // QTRY, since the bar repaints through the event loop after the activation changes.
    QTRY_COMPARE(ShownTitleBarColour(main->Widget()), active);
    QVERIFY(ShowActive(other));
    QTRY_COMPARE(ShownTitleBarColour(other->Widget()), active);
    // Activating Other must repaint Main's bar as inactive, and bringing Main back swaps both
    // bars.
    QTRY_COMPARE(ShownTitleBarColour(main->Widget()), inactive);
    main->BringToFront();
    QVERIFY(QTest::qWaitForWindowActive(main->Widget()));
    QTRY_COMPARE(ShownTitleBarColour(main->Widget()), active);
    QTRY_COMPARE(ShownTitleBarColour(other->Widget()), inactive);
}

void WindowLayerTest::ownTitleBarOffersMinimiseAndCloseAboveTheMenuBar()
{
    RecordingDesktop* desktop = nullptr;
    auto application = NewApplication(desktop);
    desktop->OwnTitleBars = true;
    // A first form is created so the tested form is not the main window, and its close must not
    // end the application.
    Create(*application, "Main");
    ProbeForm* form = Create(*application, Design("Own Bar", 321, 187, ui::Placement::DesktopCenter, true));
    form->AddMenu("&File").AddItem("&Close");
    QVERIFY(ShowActive(form));

    QWidget* window = form->Widget();
    // Frameless, so neither Qt nor the desktop draws a title bar over the form's own.
    QVERIFY(window->windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
    const auto* bar = window->findChild<ui::TitleBar*>();
    QVERIFY(bar && bar->isVisible());
    QStringList buttons;
    // Names are collected in the order findChildren returns the buttons; only Minimise and Close
    // are found, although this design asks for a maximise button.
    for (const QToolButton* button : bar->findChildren<QToolButton*>())
        buttons << button->accessibleName();
    QCOMPARE(buttons, QStringList({"Minimise", "Close"}));

    // The bar across the top, the menu bar below it, then the client area at its exact size.
    const auto* menuBar = window->findChild<QMenuBar*>();
    QVERIFY(menuBar && menuBar->isVisible());
    // The bar spans the full 321-pixel width at the top, the menu bar starts at
    // ui::TitleBar::Height, and the client area below it keeps its exact 321 by 187.
    QCOMPARE(bar->geometry(), QRect(0, 0, 321, ui::TitleBar::Height));
    QCOMPARE(menuBar->geometry().topLeft(), QPoint(0, ui::TitleBar::Height));
    QCOMPARE(form->Client().Widget()->mapTo(window, QPoint(0, 0)),
             QPoint(0, ui::TitleBar::Height + menuBar->height()));
    QCOMPARE(QSize(form->ClientWidth(), form->ClientHeight()), QSize(321, 187));
    QCOMPARE(window->minimumSize(), window->maximumSize());

    // Disabled, the window takes no click on its buttons; enabled, close runs FormClose and hides
    // it, and minimise minimises it.
    form->SetEnabled(false);
    // Disabled: neither click closes or minimises the window, and FormClose does not run.
    Click(bar->CloseButton());
    Click(bar->MinimiseButton());
    QVERIFY(form->Visible());
    QVERIFY(!window->isMinimized());
    QCOMPARE(form->Closes, 0);
    form->SetEnabled(true);
    Click(bar->MinimiseButton());
    QVERIFY(window->isMinimized());
    // BringToFront also restores a minimised window.
    form->BringToFront();
    QVERIFY(!window->isMinimized());
    Click(bar->CloseButton());
    QCOMPARE(form->Closes, 1);
    QVERIFY(!form->Visible());
    // The form is not the main window, so its close hides it and leaves the application running.
    QVERIFY(!application->Terminated());
}

void WindowLayerTest::formsShareTheApplicationIcon()
{
    auto application = NewApplication();
    // The application icon is global state; it is restored before the comparisons, so a failing
    // comparison does not leave a changed icon to later tests.
    const QIcon saved = QApplication::windowIcon();
    QPixmap picture(32, 32);
    picture.fill(Qt::darkCyan);
    QApplication::setWindowIcon(QIcon(picture));
    // QIcon copies share their cacheKey, so equal keys show that each window carries the
    // application's icon rather than one of its own.
    const qint64 shared = QApplication::windowIcon().cacheKey();
    ProbeForm* first = Create(*application, "First");
    // The second form has another placement and a maximise button, so the icon is checked on a
    // differently designed window too.
    ProbeForm* second = Create(*application, Design("Second", 200, 100, ui::Placement::None, true));
    QVERIFY(ShowActive(first));
    QVERIFY(ShowActive(second));
    const qint64 firstIcon = first->Widget()->windowIcon().cacheKey();
    const qint64 secondIcon = second->Widget()->windowIcon().cacheKey();
    QApplication::setWindowIcon(saved);
    QCOMPARE(firstIcon, shared);
    QCOMPARE(secondIcon, shared);
}

void WindowLayerTest::windowTitleIsExactlyTheCaption()
{
    // The application name is global state; it is saved here and restored after the application is
    // destroyed.
    const QString savedName = QCoreApplication::applicationName();
    auto application = NewApplication();
    application->SetTitle("Probe Program");
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Probe Program"));
    ProbeForm* form = Create(*application, "Probe Window Title");
    QVERIFY(ShowActive(form));
    const QString shown = form->Widget()->windowHandle()->title();
    // What a desktop platform puts on the title bar.
    const QString onTitleBar = PlatformTitle::formatWindowTitle(shown, Text(" \u2014 "));
    form->SetCaption("Renamed");
    const QString renamed = form->Widget()->windowHandle()->title();
    // Everything global is restored before the comparisons, so a failure leaves no changed name
    // behind.
    application.reset();
    QCoreApplication::setApplicationName(savedName);

    QCOMPARE(shown, QStringLiteral("Probe Window Title"));
    QCOMPARE(onTitleBar, QStringLiteral("Probe Window Title"));
    QCOMPARE(renamed, QStringLiteral("Renamed"));
}

// Labels.

void WindowLayerTest::labelSize_data()
{
    QTest::addColumn<ui::Label::Size>("size");
    QTest::newRow("sized to its text") << ui::Label::Size::ToText;
    QTest::newRow("fixed") << ui::Label::Size::Fixed;
}

void WindowLayerTest::labelSize()
{
    QFETCH(ui::Label::Size, size);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    // Starts at 60 by 20 with a short caption, so growth can be measured when the caption gets
    // longer.
    ui::Label label(form->Client(), {10, 10, 60, 20}, TestFont, "Short", size);
    QVERIFY(ShowActive(form));
    const QSize before = label.Widget()->size();

    label.SetCaption("A caption a good deal longer than before");
    const QSize after = label.Widget()->size();
    // A fixed label keeps its designed 60 by 20 before and after; one sized to its text grows to
    // hold the longer caption on one line, at least its advance wide and one line tall.
    if (size == ui::Label::Size::Fixed) {
        QCOMPARE(before, QSize(60, 20));
        QCOMPARE(after, QSize(60, 20));
    } else {
        QVERIFY(after.width() > before.width());
        // The whole caption fits on its one line.
        const QFontMetrics metrics = label.Widget()->fontMetrics();
        QVERIFY(after.width() >=
                metrics.horizontalAdvance(QStringLiteral("A caption a good deal longer than before")));
        QVERIFY(after.height() >= metrics.height());
        QCOMPARE(label.Width(), after.width());
    }
    // In both modes the top-left corner stays where it was designed.
    QCOMPARE(QPoint(label.Left(), label.Top()), QPoint(10, 10));
}

void WindowLayerTest::labelWordWrap_data()
{
    QTest::addColumn<bool>("wordWrap");
    QTest::newRow("word-wrapped") << true;
    QTest::newRow("one line") << false;
}

void WindowLayerTest::labelWordWrap()
{
    QFETCH(bool, wordWrap);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    // The text is far too long for 120 pixels on one line; with wrapping its ink spans more than
    // one line in the 90-pixel height.
    ui::Label label(form->Client(), {10, 10, 120, 90}, TestFont,
                    "alpha beta gamma delta epsilon zeta eta theta", ui::Label::Size::Fixed, wordWrap);
    QVERIFY(ShowActive(form));
    const int lineHeight = label.Widget()->fontMetrics().height();
    const QRect ink = InkBounds(label.Widget());
    QVERIFY(!ink.isEmpty());
    // Measured against one line's height, so a single line counts as unwrapped however its glyphs
    // sit.
    QCOMPARE(ink.height() > lineHeight, wordWrap);
}

void WindowLayerTest::labelAlignment_data()
{
    QTest::addColumn<ui::Align>("align");
    QTest::newRow("left") << ui::Align::Left;
    QTest::newRow("right") << ui::Align::Right;
    QTest::newRow("centred") << ui::Align::Center;
}

void WindowLayerTest::labelAlignment()
{
    QFETCH(ui::Align, align);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Label label(form->Client(), {10, 10, 200, 20}, TestFont, "Word", ui::Label::Size::Fixed, false,
                    align);
    QVERIFY(ShowActive(form));
    const QRect ink = InkBounds(label.Widget());
    const int leftGap = ink.left();
    // 199 is the last pixel column of the 200-wide label, so rightGap counts the blank columns
    // after the ink.
    const int rightGap = 199 - ink.right();
    switch (align) {
    // A gap of at most 3 pixels counts as flush; for centring, the two gaps may differ by at most
    // 3.
    case ui::Align::Left: QVERIFY2(leftGap <= 3, qPrintable(QString::number(leftGap))); break;
    case ui::Align::Right: QVERIFY2(rightGap <= 3, qPrintable(QString::number(rightGap))); break;
    case ui::Align::Center:
        QVERIFY2(std::abs(leftGap - rightGap) <= 3,
                 qPrintable(QStringLiteral("%1 %2").arg(leftGap).arg(rightGap)));
        break;
    }
}

void WindowLayerTest::labelFontAndHandCursor()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Label plain(form->Client(), {10, 10, 200, 20}, ui::Font{"DejaVu Sans", 11, false}, "Plain");
    ui::Label heading(form->Client(), {10, 40, 200, 24}, ui::Font{"DejaVu Sans", 16, true}, "Heading");
    heading.SetHandCursor();
    QVERIFY(ShowActive(form));

    // QFontInfo reports the font actually used; a pixelSize of 11 and 16 shows the sizes are taken
    // as pixels, and bold only where asked.
    const QFontInfo plainFont(plain.Widget()->font());
    const QFontInfo headingFont(heading.Widget()->font());
    QCOMPARE(plainFont.pixelSize(), 11);
    QVERIFY(!plainFont.bold());
    QCOMPARE(headingFont.pixelSize(), 16);
    QVERIFY(headingFont.bold());
    // SetHandCursor changes only its own label; the plain one keeps the arrow.
    QCOMPARE(heading.Widget()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(plain.Widget()->cursor().shape(), Qt::ArrowCursor);
}

void WindowLayerTest::labelClickRunsOnReleaseInside_data()
{
    QTest::addColumn<bool>("releaseInside");
    QTest::addColumn<int>("expected");
    QTest::newRow("released over the label") << true << 1;
    QTest::newRow("dragged off before release") << false << 0;
}

void WindowLayerTest::labelClickRunsOnReleaseInside()
{
    QFETCH(bool, releaseInside);
    QFETCH(int, expected);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Label label(form->Client(), {10, 10, 100, 20}, TestFont, "Type 5");
    int clicks = 0;
    label.SetOnClick([&clicks] { ++clicks; });
    QVERIFY(ShowActive(form));

    // The press alone runs nothing; the click runs on the release, and only inside the 100 by 20
    // label: 60, 12 is inside, 60, 80 far below it.
    Press(label.Widget(), QPoint(20, 10));
    QCOMPARE(clicks, 0);
    const QPoint releaseAt = releaseInside ? QPoint(60, 12) : QPoint(60, 80);
    // The pointer is moved before the release, so the label sees it leave as in a real drag.
    Move(label.Widget(), releaseAt);
    Release(label.Widget(), releaseAt);
    QCOMPARE(clicks, expected);
}

void WindowLayerTest::keyboardPressableLabel_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("space") << Qt::Key_Space;
    QTest::newRow("return") << Qt::Key_Return;
    QTest::newRow("keypad enter") << Qt::Key_Enter;
}

void WindowLayerTest::keyboardPressableLabel()
{
    QFETCH(Qt::Key, key);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Button button(form->Client(), {10, 10, 100, 25}, TestFont, "First");
    // A label with a handler but not made pressable: the one Tab from the button skips it and
    // lands on the pressable label, and the key then clicks only that one.
    ui::Label mouseOnly(form->Client(), {10, 40, 100, 20}, TestFont, "Mouse only");
    int mouseOnlyClicks = 0;
    mouseOnly.SetOnClick([&mouseOnlyClicks] { ++mouseOnlyClicks; });
    ui::Label pressable(form->Client(), {10, 70, 100, 20}, TestFont, "Pressable");
    int clicks = 0;
    pressable.SetOnClick([&clicks] { ++clicks; });
    pressable.SetKeyboardPressable();
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(button.Focused());

    PressKey(Qt::Key_Tab);
    QVERIFY(pressable.Focused());
    PressKey(key);
    QCOMPARE(clicks, 1);
    QCOMPARE(mouseOnlyClicks, 0);
}

// Buttons.

void WindowLayerTest::buttonShowsCaptionStateAndHint()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Button button(form->Client(), {10, 10, 120, 25}, TestFont, "Next Page >");
    int clicks = 0;
    button.SetOnClick([&clicks] { ++clicks; });
    button.SetHint("Next Page");
    QVERIFY(ShowActive(form));
    auto* pushButton = qobject_cast<QPushButton*>(button.Widget());
    QVERIFY(pushButton);
    QCOMPARE(pushButton->text(), QStringLiteral("Next Page >"));
    QCOMPARE(button.Caption(), std::string("Next Page >"));

    button.SetCaption("Back to Results");
    QCOMPARE(pushButton->text(), QStringLiteral("Back to Results"));

    // A tool-tip request sent straight to the button, as a pointer resting at 5, 5 would cause.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), pushButton->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(pushButton, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Next Page"));
    QCOMPARE(button.Hint(), std::string("Next Page"));

    Click(button.Widget());
    QCOMPARE(clicks, 1);
    // Disabled: the click is ignored and the count stays 1.
    button.SetEnabled(false);
    QVERIFY(!button.Enabled());
    Click(button.Widget());
    QCOMPARE(clicks, 1);
    button.SetEnabled(true);
    // Hidden: a click at 70, 22 in the client, inside where the button stood, reaches the client
    // and runs nothing.
    button.SetVisible(false);
    QVERIFY(!button.Visible());
    QVERIFY(!pushButton->isVisible());
    Click(form->Client().Widget(), QPoint(70, 22));
    QCOMPARE(clicks, 1);
}

void WindowLayerTest::buttonClickFromCode_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("panelEnabled");
    QTest::addColumn<int>("expected");
    QTest::newRow("enabled and visible") << true << true << true << 1;
    QTest::newRow("disabled") << false << true << true << 0;
    QTest::newRow("hidden") << true << false << true << 0;
    QTest::newRow("on a disabled panel") << true << true << false << 0;
}

void WindowLayerTest::buttonClickFromCode()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(bool, panelEnabled);
    QFETCH(int, expected);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Panel panel(form->Client(), {0, 0, 200, 100}, ui::Colour::White);
    ui::Button button(panel, {10, 10, 100, 25}, TestFont, "Press");
    int clicks = 0;
    button.SetOnClick([&clicks] { ++clicks; });
    QVERIFY(ShowActive(form));
    // Set after the show, so the click from code is judged by the state at the time of the call.
    button.SetEnabled(enabled);
    button.SetVisible(visible);
    panel.SetEnabled(panelEnabled);

    // Click from code runs the handler only when a user could click: enabled, visible and on an
    // enabled panel.
    button.Click();
    QCOMPARE(clicks, expected);
}

void WindowLayerTest::focusedButtonPressedByKey_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("space") << Qt::Key_Space;
    QTest::newRow("return") << Qt::Key_Return;
    QTest::newRow("keypad enter") << Qt::Key_Enter;
}

void WindowLayerTest::focusedButtonPressedByKey()
{
    QFETCH(Qt::Key, key);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Button first(form->Client(), {10, 10, 100, 25}, TestFont, "First");
    ui::Button second(form->Client(), {10, 40, 100, 25}, TestFont, "Second");
    int firstClicks = 0;
    int secondClicks = 0;
    first.SetOnClick([&firstClicks] { ++firstClicks; });
    second.SetOnClick([&secondClicks] { ++secondClicks; });
    // The second button gets the first focus, so the key goes to it rather than to the first,
    // which comes earlier in the Tab order.
    form->SetFirstFocus(second);
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(second.Focused());

    PressKey(key);
    QCOMPARE(secondClicks, 1);
    QCOMPARE(firstClicks, 0);
}

void WindowLayerTest::disabledFocusedButtonHandsTheFocusToItsPair_data()
{
    QTest::addColumn<bool>("paired");
    QTest::addColumn<bool>("partnerEnabled");
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<QString>("focusAfter");
    // "Previous", "Next" and "Other" stand in that focus order; "Next" has the focus and is disabled.
    QTest::newRow("paired: to its pair") << true << true << true << "Previous";
    QTest::newRow("paired, in a hidden window: to its pair") << true << true << false << "Previous";
    QTest::newRow("paired with a disabled button: on, as Qt does") << true << false << true << "Other";
    QTest::newRow("not paired: on, as Qt does") << false << true << true << "Other";
}

void WindowLayerTest::disabledFocusedButtonHandsTheFocusToItsPair()
{
    QFETCH(bool, paired);
    QFETCH(bool, partnerEnabled);
    QFETCH(bool, windowShown);
    QFETCH(QString, focusAfter);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Button previous(form->Client(), {10, 10, 100, 25}, TestFont, "Previous");
    ui::Button next(form->Client(), {120, 10, 100, 25}, TestFont, "Next");
    ui::Button other(form->Client(), {10, 40, 100, 25}, TestFont, "Other");
    // PairFocus ties the two buttons so a disabled focused one can hand its focus to the other.
    if (paired)
        ui::Button::PairFocus(previous, next);
    previous.SetEnabled(partnerEnabled);
    form->SetFirstFocus(next);
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(next.Focused());
    // Hiding the window must not stop the hand-over to the pair.
    if (!windowShown)
        form->Hide();

    // focusWidget is read from the window, which keeps its focus child while hidden too, so both
    // shown and hidden rows are checked the same way.
    next.SetEnabled(false);
    const std::map<QString, const ui::Button*> buttons{
        {"Previous", &previous}, {"Next", &next}, {"Other", &other}};
    QCOMPARE(form->Widget()->focusWidget(), buttons.at(focusAfter)->Widget());
}

// Radio buttons.

void WindowLayerTest::radioButtonsGroupByPanel()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    // Each panel is a group of its own: checking a radio clears only those on the same panel.
    ui::Panel upper(form->Client(), {10, 10, 200, 50}, ui::Colour::White);
    ui::RadioButton upperA(upper, {0, 0, 20, 20});
    ui::RadioButton upperB(upper, {0, 25, 20, 20});
    ui::Panel lower(form->Client(), {10, 70, 200, 50}, ui::Colour::White);
    ui::RadioButton lowerA(lower, {0, 0, 20, 20});
    ui::RadioButton lowerB(lower, {0, 25, 20, 20});
    QVERIFY(ShowActive(form));

    ClickRadio(upperA);
    ClickRadio(lowerB);
    QVERIFY(upperA.Checked() && !upperB.Checked());
    QVERIFY(!lowerA.Checked() && lowerB.Checked());

    ClickRadio(upperB);
    QVERIFY(!upperA.Checked() && upperB.Checked());
    QVERIFY(!lowerA.Checked() && lowerB.Checked());
}

void WindowLayerTest::radioClickEvent_data()
{
    QTest::addColumn<int>("startChecked"); // 0 none, 1 the first button, 2 its partner
    QTest::addColumn<RadioAction>("action");
    QTest::addColumn<int>("expectedClicks");
    QTest::addColumn<bool>("expectFirst");
    QTest::addColumn<bool>("expectPartner");
    // A user click on an unchecked radio raises one click, whether or not its partner was checked.
    QTest::newRow("user click on an unchecked button") << 0 << RadioAction::UserClick << 1 << true << false;
    QTest::newRow("user click takes over from the partner")
        << 2 << RadioAction::UserClick << 1 << true << false;
    // A click on the radio already checked raises no click.
    QTest::newRow("user click on the checked button") << 1 << RadioAction::UserClick << 0 << true << false;
    // SetChecked(true) raises a click only when it changes the state, as a user click does.
    QTest::newRow("checked from code when unchecked")
        << 0 << RadioAction::CheckFromCode << 1 << true << false;
    QTest::newRow("checked from code over the partner")
        << 2 << RadioAction::CheckFromCode << 1 << true << false;
    QTest::newRow("checked from code when checked") << 1 << RadioAction::CheckFromCode << 0 << true << false;
    // SetChecked(false) raises no click in either row; on an unchecked radio it leaves the partner
    // checked.
    QTest::newRow("unchecked from code") << 1 << RadioAction::UncheckFromCode << 0 << false << false;
    QTest::newRow("unchecked from code when unchecked")
        << 2 << RadioAction::UncheckFromCode << 0 << false << true;
}

void WindowLayerTest::radioClickEvent()
{
    QFETCH(int, startChecked);
    QFETCH(RadioAction, action);
    QFETCH(int, expectedClicks);
    QFETCH(bool, expectFirst);
    QFETCH(bool, expectPartner);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Panel panel(form->Client(), {10, 10, 200, 50}, ui::Colour::White);
    ui::RadioButton first(panel, {0, 0, 20, 20});
    ui::RadioButton partner(panel, {0, 25, 20, 20});
    QVERIFY(ShowActive(form));
    // States are set before the handlers are installed, so the set-up raises nothing that gets
    // counted.
    if (startChecked == 1)
        first.SetChecked(true);
    if (startChecked == 2)
        partner.SetChecked(true);
    int firstClicks = 0;
    int partnerClicks = 0;
    first.SetOnClick([&firstClicks] { ++firstClicks; });
    partner.SetOnClick([&partnerClicks] { ++partnerClicks; });

    switch (action) {
    case RadioAction::UserClick: ClickRadio(first); break;
    case RadioAction::CheckFromCode: first.SetChecked(true); break;
    case RadioAction::UncheckFromCode: first.SetChecked(false); break;
    }
    QCOMPARE(firstClicks, expectedClicks);
    // The partner's handler never runs here, even when the partner loses its check.
    QCOMPARE(partnerClicks, 0);
    QCOMPARE(first.Checked(), expectFirst);
    QCOMPARE(partner.Checked(), expectPartner);
}

void WindowLayerTest::radioHandlerSeesTheNewStates_data()
{
    QTest::addColumn<bool>("partnerChecked");
    QTest::addColumn<bool>("fromCode");
    QTest::newRow("user click, partner checked") << true << false;
    QTest::newRow("user click, none checked") << false << false;
    QTest::newRow("from code, partner checked") << true << true;
    QTest::newRow("from code, none checked") << false << true;
}

void WindowLayerTest::radioHandlerSeesTheNewStates()
{
    QFETCH(bool, partnerChecked);
    QFETCH(bool, fromCode);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Panel panel(form->Client(), {10, 10, 200, 50}, ui::Colour::White);
    ui::RadioButton first(panel, {0, 0, 20, 20});
    ui::RadioButton partner(panel, {0, 25, 20, 20});
    QVERIFY(ShowActive(form));
    partner.SetChecked(partnerChecked);
    std::vector<std::pair<bool, bool>> seen;
    // The handler reads both radios while it runs; it must see the first checked and the partner
    // already cleared, and run a single time.
    first.SetOnClick([&] { seen.emplace_back(first.Checked(), partner.Checked()); });

    if (fromCode)
        first.SetChecked(true);
    else
        ClickRadio(first);
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].first, true);
    QCOMPARE(seen[0].second, false);
}

// Panels.

void WindowLayerTest::panelPaintsItsColourAndEdge_data()
{
    QTest::addColumn<ui::Colour>("colour");
    QTest::addColumn<ui::Bevel>("edge");
    QTest::addColumn<int>("height");
    QTest::newRow("bar: highlight with a raised edge") << ui::Colour::HotTrack << ui::Bevel::Raised << 12;
    QTest::newRow("one-pixel black line") << ui::Colour::Black << ui::Bevel::None << 1;
    QTest::newRow("white with a lowered edge") << ui::Colour::White << ui::Bevel::Lowered << 12;
}

void WindowLayerTest::panelPaintsItsColourAndEdge()
{
    QFETCH(ui::Colour, colour);
    QFETCH(ui::Bevel, edge);
    QFETCH(int, height);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Panel panel(form->Client(), {20, 20, 60, height}, colour, edge);
    QVERIFY(ShowActive(form));
    const QPalette palette = panel.Widget()->palette();
    // HotTrack is expected to paint the palette's highlight colour, Black and White their plain
    // colours.
    const QColor fill = colour == ui::Colour::HotTrack ? palette.color(QPalette::Highlight)
                        : colour == ui::Colour::Black  ? QColor(Qt::black)
                                                       : QColor(Qt::white);
    QColor topLeft = fill;
    QColor bottomRight = fill;
    // Raised: light at the top-left, dark at the bottom-right; lowered swaps them; no edge leaves
    // the corners in the fill colour.
    if (edge == ui::Bevel::Raised) {
        topLeft = palette.color(QPalette::Light);
        bottomRight = palette.color(QPalette::Dark);
    } else if (edge == ui::Bevel::Lowered) {
        topLeft = palette.color(QPalette::Dark);
        bottomRight = palette.color(QPalette::Light);
    }

    const QImage shot = panel.Widget()->grab().toImage();
    QCOMPARE(shot.size(), QSize(60, height));
    // Compared as 8-bit values: the palette's shades carry finer fractions than a drawn pixel.
    QCOMPARE(QColor(shot.pixel(30, height / 2)).name(), fill.name());
    QCOMPARE(QColor(shot.pixel(0, 0)).name(), topLeft.name());
    // 59, height - 1 is the bottom-right pixel; in the one-pixel line it lies on the same row as
    // the middle, and with no edge both are black.
    QCOMPARE(QColor(shot.pixel(59, height - 1)).name(), bottomRight.name());
}

// The scroll bar.

void WindowLayerTest::scrollBarChangeFromCode_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expectedPosition");
    QTest::addColumn<int>("expectedChanges");
    // The bar runs from 1 to 33 and starts at 1; setting the current value raises no change.
    QTest::newRow("to where it is") << 1 << 1 << 0;
    QTest::newRow("one on") << 2 << 2 << 1;
    QTest::newRow("to the end") << 33 << 33 << 1;
    // 40 is clamped to 33 with one change, reported at 33.
    QTest::newRow("past the end stops at the end") << 40 << 33 << 1;
    // 0 is raised to 1, where the bar already is, so no change is raised.
    QTest::newRow("before the start stays at the start") << 0 << 1 << 0;
}

void WindowLayerTest::scrollBarChangeFromCode()
{
    QFETCH(int, position);
    QFETCH(int, expectedPosition);
    QFETCH(int, expectedChanges);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::ScrollBar bar(form->Client(), {250, 10, 17, 170}, 1, 33);
    std::vector<int> changes;
    bar.SetOnChange([&] { changes.push_back(bar.Position()); });
    QVERIFY(ShowActive(form));
    QCOMPARE(bar.Position(), 1);

    bar.SetPosition(position);
    QCOMPARE(bar.Position(), expectedPosition);
    QCOMPARE(int(changes.size()), expectedChanges);
    if (expectedChanges > 0)
        QCOMPARE(changes.back(), expectedPosition);
}

void WindowLayerTest::scrollBarArrowsAndTroughStepByOne_data()
{
    QTest::addColumn<QStyle::SubControl>("part");
    QTest::addColumn<int>("expected");
    // From position 10, arrows and trough clicks alike move one step, to 11 or 9, with exactly one
    // change.
    QTest::newRow("down arrow") << QStyle::SC_ScrollBarAddLine << 11;
    QTest::newRow("up arrow") << QStyle::SC_ScrollBarSubLine << 9;
    QTest::newRow("trough below the thumb") << QStyle::SC_ScrollBarAddPage << 11;
    QTest::newRow("trough above the thumb") << QStyle::SC_ScrollBarSubPage << 9;
}

void WindowLayerTest::scrollBarArrowsAndTroughStepByOne()
{
    QFETCH(QStyle::SubControl, part);
    QFETCH(int, expected);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::ScrollBar bar(form->Client(), {250, 10, 17, 170}, 1, 33);
    bar.SetPosition(10);
    std::vector<int> changes;
    bar.SetOnChange([&] { changes.push_back(bar.Position()); });
    QVERIFY(ShowActive(form));
    auto* scrollBar = qobject_cast<QScrollBar*>(bar.Widget());
    QVERIFY(scrollBar);
    const QRect area = ScrollBarPart(scrollBar, part);
    // The clicked part must exist at this size, or the click would test nothing.
    QVERIFY(!area.isEmpty());

    Click(scrollBar, area.center());
    QCOMPARE(bar.Position(), expected);
    QCOMPARE(changes, std::vector<int>{expected});
}

void WindowLayerTest::scrollBarDragRaisesChangeAtEveryStep()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::ScrollBar bar(form->Client(), {250, 10, 17, 300}, 1, 33);
    std::vector<int> changes;
    bar.SetOnChange([&] { changes.push_back(bar.Position()); });
    QVERIFY(ShowActive(form));
    auto* scrollBar = qobject_cast<QScrollBar*>(bar.Widget());
    const QRect thumb = ScrollBarPart(scrollBar, QStyle::SC_ScrollBarSlider);
    const QRect groove = ScrollBarPart(scrollBar, QStyle::SC_ScrollBarGroove);
    // The distance the thumb can travel spread over the 32 steps from 1 to 33; at least 2 pixels a
    // step keeps each one-step move from landing on the same value.
    const double pixelsPerStep = double(groove.height() - thumb.height()) / 32;
    QVERIFY(pixelsPerStep >= 2);

    Press(scrollBar, thumb.center());
    std::vector<int> positions;
    for (int step = 1; step <= 6; ++step) {
        // qRound of step times the step length, so the n-th move lands n steps down: from 1,
        // positions 2 to 7.
        Move(scrollBar, thumb.center() + QPoint(0, qRound(step * pixelsPerStep)));
        positions.push_back(bar.Position());
    }
    Release(scrollBar, thumb.center() + QPoint(0, qRound(6 * pixelsPerStep)));
    // The page follows the thumb: one change for each step of the drag, while it is dragged.
    QCOMPARE(positions, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    // Changes equal the positions read during the drag: one change per step, raised while the
    // thumb moves, and none added by the release.
    QCOMPARE(changes, positions);
}

// Text boxes and pictures.

void WindowLayerTest::memoRefusesEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("typing") << QStringLiteral("type");
    QTest::newRow("paste") << QStringLiteral("paste");
    QTest::newRow("cut") << QStringLiteral("cut");
    QTest::newRow("delete") << QStringLiteral("delete");
    QTest::newRow("backspace") << QStringLiteral("backspace");
    QTest::newRow("enter") << QStringLiteral("enter");
}

void WindowLayerTest::memoRefusesEdits()
{
    QFETCH(QString, edit);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    const std::array<std::string_view, 2> lines{"First line", "Second line"};
    // Read-only text with a sunken frame and a scroll bar.
    ui::Memo memo(form->Client(), {10, 10, 200, 100}, TestFont, lines, ui::Memo::Frame::Sunken, true);
    QVERIFY(ShowActive(form));
    memo.SetFocus();
    QTRY_VERIFY(memo.Widget()->hasFocus());
    // Puts text on the clipboard, so a paste would add "pasted" were it allowed.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QWidget* box = memo.Widget();

    // Ctrl+End puts the cursor at the end, so typing or pasting would append there.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    if (edit == QLatin1String("type")) {
        QTest::keyClicks(box, QStringLiteral("xyz"));
    } else if (edit == QLatin1String("paste")) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        // Everything is selected first, so cut, Delete, Backspace or Enter would replace the whole
        // text.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (edit == QLatin1String("cut"))
            QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        else if (edit == QLatin1String("delete"))
            QTest::keyClick(box, Qt::Key_Delete);
        else if (edit == QLatin1String("backspace"))
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClick(box, Qt::Key_Return);
    }
    // Both the layer's Text and the widget's own plain text are compared, so neither can drift
    // from the other.
    QCOMPARE(memo.Text(), std::string("First line\nSecond line"));
    QCOMPARE(qobject_cast<QTextEdit*>(box)->toPlainText(), QStringLiteral("First line\nSecond line"));
}

void WindowLayerTest::memoSelectAllAndCopy()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    // The empty middle line checks that copying keeps it as a blank line between two newlines.
    const std::array<std::string_view, 3> lines{"One \u2014 first", "", "Three"};
    ui::Memo memo(form->Client(), {10, 10, 200, 100}, TestFont, lines, ui::Memo::Frame::None, false);
    QVERIFY(ShowActive(form));
    memo.SetFocus();
    QTRY_VERIFY(memo.Widget()->hasFocus());
    QApplication::clipboard()->setText(QStringLiteral("before"));

    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    // Ctrl+A then Ctrl+C copy the lines joined by newlines, with no newline after the last.
    QCOMPARE(QApplication::clipboard()->text(), Text("One \u2014 first\n\nThree"));
}

void WindowLayerTest::memoFrameAndScrollBar_data()
{
    QTest::addColumn<ui::Memo::Frame>("frame");
    QTest::addColumn<bool>("scrollBar");
    QTest::newRow("sunken with scroll bar") << ui::Memo::Frame::Sunken << true;
    QTest::newRow("sunken without scroll bar") << ui::Memo::Frame::Sunken << false;
    QTest::newRow("no frame with scroll bar") << ui::Memo::Frame::None << true;
    QTest::newRow("no frame, no scroll bar") << ui::Memo::Frame::None << false;
}

void WindowLayerTest::memoFrameAndScrollBar()
{
    QFETCH(ui::Memo::Frame, frame);
    QFETCH(bool, scrollBar);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    const std::array<std::string_view, 1> lines{"Text"};
    ui::Memo memo(form->Client(), {10, 10, 200, 100}, TestFont, lines, frame, scrollBar);
    QVERIFY(ShowActive(form));
    auto* box = qobject_cast<QTextEdit*>(memo.Widget());
    QVERIFY(box);
    // A sunken frame gives a frame width above 0, no frame gives 0; the vertical bar shows only
    // when asked, the horizontal one never in these rows.
    QCOMPARE(box->frameWidth() > 0, frame == ui::Memo::Frame::Sunken);
    QCOMPARE(box->verticalScrollBar()->isVisible(), scrollBar);
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    // The outer geometry stays exactly as designed in all four rows.
    QCOMPARE(memo.Widget()->geometry(), QRect(10, 10, 200, 100));
}

void WindowLayerTest::memoCentresEveryLineAndWraps()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    const std::array<std::string_view, 3> lines{"Short",
                                                "A line long enough that it has to wrap inside the box", "x"};
    ui::Memo memo(form->Client(), {10, 10, 150, 150}, TestFont, lines, ui::Memo::Frame::None, false,
                  ui::Align::Center);
    QVERIFY(ShowActive(form));
    auto* box = qobject_cast<QTextEdit*>(memo.Widget());
    int blocks = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        ++blocks;
        // Only the horizontal bits of the alignment are compared, since vertical flags may be set
        // as well.
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    // One block per line, 3 in all, and the long second line wraps to more than one layout line
    // within 150 pixels.
    QCOMPARE(blocks, 3);
    QVERIFY(box->document()->findBlockByNumber(1).layout()->lineCount() > 1);
    // Nothing is left selected by the centring.
    QVERIFY(!box->textCursor().hasSelection());
}

void WindowLayerTest::imageHasItsNaturalSize()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("picture.png"));
    // A 37 by 23 picture: the control takes exactly that size at 5, 6, and its bottom-right pixel
    // 36, 22 shows the picture's colour.
    QImage picture(37, 23, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(path));

    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Image image(form->Client(), 5, 6, path.toStdString());
    QVERIFY(ShowActive(form));
    QCOMPARE(image.Widget()->geometry(), QRect(5, 6, 37, 23));
    QCOMPARE(
        form->Widget()->grab().toImage().pixelColor(image.Widget()->mapTo(form->Widget(), QPoint(36, 22))),
        QColor(Qt::darkGreen));
}

// Menus.

void WindowLayerTest::menuItemsShowAccessKeyAndShortcut()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Menu file = form->AddMenu("&File");
    // The caption keeps the & that marks the access key, and "Ctrl+R" becomes the action's
    // shortcut.
    ui::MenuItem reset = file.AddItem("&Reset Test", "Ctrl+R");
    ui::MenuItem close = file.AddItem("&Close");
    QVERIFY(ShowActive(form));

    QCOMPARE(file.Widget()->title(), QStringLiteral("&File"));
    QCOMPARE(reset.Caption(), std::string("&Reset Test"));
    QCOMPARE(reset.Action()->text(), QStringLiteral("&Reset Test"));
    QCOMPARE(reset.Action()->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Ctrl+R"));
    // With no shortcut given the action has none, and an item is checkable only when asked.
    QVERIFY(close.Action()->shortcut().isEmpty());
    QVERIFY(!reset.Action()->isCheckable());
}

void WindowLayerTest::accessKeysOpenTheMenuAndChooseTheItem()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Menu file = form->AddMenu("&File");
    int resets = 0;
    int closes = 0;
    file.AddItem("&Reset Test").SetOnClick([&resets] { ++resets; });
    file.AddItem("&Close").SetOnClick([&closes] { ++closes; });
    QVERIFY(ShowActive(form));

    // Alt+F opens File; the menu, shown in its own popup, then gets C, the access key of &Close.
    PressKey(Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file.Widget()->isVisible());
    QTest::keyClick(file.Widget(), Qt::Key_C);
    QCOMPARE(closes, 1);
    QCOMPARE(resets, 0);
    // Choosing the item closes the menu, and only Close's handler ran.
    QTRY_VERIFY(!file.Widget()->isVisible());
}

void WindowLayerTest::checkMarkChangesOnlyBySetChecked_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<MenuHandler>("handler");
    QTest::addColumn<bool>("expected");
    // Without a handler, a click leaves the mark as it was in both states.
    QTest::newRow("unchecked, no handler") << false << MenuHandler::None << false;
    QTest::newRow("checked, no handler") << true << MenuHandler::None << true;
    // A handler that only reads the mark leaves it as it was: the click itself does not toggle it.
    QTest::newRow("unchecked, handler leaves the mark") << false << MenuHandler::LeavesMark << false;
    QTest::newRow("checked, handler leaves the mark") << true << MenuHandler::LeavesMark << true;
    // A handler calling SetChecked turns the mark either way.
    QTest::newRow("unchecked, handler sets the mark") << false << MenuHandler::TurnsMark << true;
    QTest::newRow("checked, handler clears the mark") << true << MenuHandler::TurnsMark << false;
}

void WindowLayerTest::checkMarkChangesOnlyBySetChecked()
{
    QFETCH(bool, checked);
    QFETCH(MenuHandler, handler);
    QFETCH(bool, expected);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Menu options = form->AddMenu("&Options");
    ui::MenuItem showTypes = options.AddItem("Show &Types", {}, true);
    showTypes.SetChecked(checked);
    std::vector<bool> seen;
    if (handler != MenuHandler::None) {
        // Records the mark as the handler sees it during the click; TurnsMark then flips it.
        showTypes.SetOnClick([&] {
            seen.push_back(showTypes.Checked());
            if (handler == MenuHandler::TurnsMark)
                showTypes.SetChecked(!showTypes.Checked());
        });
    }
    QVERIFY(ShowActive(form));
    QVERIFY(showTypes.Action()->isCheckable());

    // The user opens the menu on the menu bar and clicks the item.
    auto* menuBar = form->Widget()->findChild<QMenuBar*>();
    // Opened by a real click on the title in the menu bar; the item is clicked only once the popup
    // is exposed, so the click lands on a drawn menu.
    Click(menuBar, menuBar->actionGeometry(options.Widget()->menuAction()).center());
    QTRY_VERIFY(options.Widget()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(options.Widget()));
    Click(options.Widget(), options.Widget()->actionGeometry(showTypes.Action()).center());
    QTRY_VERIFY(!options.Widget()->isVisible());

    QCOMPARE(showTypes.Checked(), expected);
    // The handler ran once and saw the mark as it was before the click.
    if (handler != MenuHandler::None)
        QCOMPARE(seen, std::vector<bool>{checked});
}

void WindowLayerTest::menuItemClickFromCode_data()
{
    QTest::addColumn<bool>("itemEnabled");
    QTest::addColumn<bool>("windowEnabled");
    QTest::addColumn<int>("expected");
    QTest::newRow("enabled item") << true << true << 1;
    QTest::newRow("disabled item") << false << true << 0;
    // Another window clicks the main window's item while that window is locked.
    QTest::newRow("enabled item of a disabled window") << true << false << 1;
}

void WindowLayerTest::menuItemClickFromCode()
{
    QFETCH(bool, itemEnabled);
    QFETCH(bool, windowEnabled);
    QFETCH(int, expected);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::MenuItem showTypes = form->AddMenu("&Options").AddItem("Show &Types", {}, true);
    int clicks = 0;
    showTypes.SetOnClick([&] {
        ++clicks;
        showTypes.SetChecked(!showTypes.Checked());
    });
    QVERIFY(ShowActive(form));
    showTypes.Action()->setEnabled(itemEnabled);
    form->SetEnabled(windowEnabled);

    // Click from code runs only for an enabled item; the window being disabled does not stop it.
    showTypes.Click();
    QCOMPARE(clicks, expected);
    // The handler flips the mark, so the item ends checked exactly when the handler ran.
    QCOMPARE(showTypes.Checked(), expected == 1);
}

// Key preview.

void WindowLayerTest::keyPreviewComesBeforeTheControl()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::ScrollBar bar(form->Client(), {250, 10, 17, 170}, 1, 33);
    std::vector<QString> log;
    bar.SetOnChange([&] { log.push_back(QStringLiteral("change to %1").arg(bar.Position())); });
    // Records each previewed key with the scroll bar's position at that moment; "key 40 at 1"
    // before "change to 2" shows the form got Down while the bar still stood at 1.
    form->OnKeyDown = [&](unsigned short key) {
        log.push_back(QStringLiteral("key %1 at %2").arg(key).arg(bar.Position()));
    };
    form->SetKeyPreview(true);
    form->SetFirstFocus(bar);
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(bar.Focused());

    PressKey(Qt::Key_Down);
    QCOMPARE(log, (std::vector<QString>{QStringLiteral("key 40 at 1"), QStringLiteral("change to 2")}));
}

void WindowLayerTest::keyPreviewCodes_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected"); // -1: any code that is not a letter or digit
    // Letters give their upper-case code with or without Shift, digits their character code.
    QTest::newRow("letter") << Qt::Key_R << Qt::KeyboardModifiers() << int('R');
    QTest::newRow("letter with shift") << Qt::Key_Q << Qt::KeyboardModifiers(Qt::ShiftModifier) << int('Q');
    QTest::newRow("last letter") << Qt::Key_Z << Qt::KeyboardModifiers() << int('Z');
    QTest::newRow("digit") << Qt::Key_7 << Qt::KeyboardModifiers() << int('7');
    QTest::newRow("digit zero") << Qt::Key_0 << Qt::KeyboardModifiers() << int('0');
    // For Shift alone, Space and Escape the test only requires a code that is neither a letter nor
    // a digit.
    QTest::newRow("shift alone") << Qt::Key_Shift << Qt::KeyboardModifiers(Qt::ShiftModifier) << -1;
    QTest::newRow("space") << Qt::Key_Space << Qt::KeyboardModifiers() << -1;
    QTest::newRow("escape") << Qt::Key_Escape << Qt::KeyboardModifiers() << -1;
}

void WindowLayerTest::keyPreviewCodes()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Button button(form->Client(), {10, 10, 100, 25}, TestFont, "Focused");
    form->SetKeyPreview(true);
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(button.Focused());

    // A key as the keyboard gives it: a letter with its lower- or upper-case text.
    QString text;
    // Key_A to Key_Z map to 'a' to 'z' by offset and are upper-cased with Shift: Key_Q with Shift
    // gives "Q".
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter(char16_t('a' + (key - Qt::Key_A)));
        text = modifiers.testFlag(Qt::ShiftModifier) ? letter.toUpper() : letter;
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        text = QChar(char16_t('0' + (key - Qt::Key_0)));
    }
    // Sent straight to the button rather than through PressKey, so exactly these modifiers and
    // this text arrive.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(button.Widget(), &press);

    // Exactly one key-down reaches the preview.
    QCOMPARE(form->Keys.size(), std::size_t(1));
    const int code = form->Keys[0];
    if (expected >= 0) {
        QCOMPARE(code, expected);
    } else {
        const bool alphanumeric = (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
        QVERIFY2(!alphanumeric, qPrintable(QString::number(code)));
    }
    // (Qt reports the Shift key's own press without the Shift modifier.)
    if (key != Qt::Key_Shift)
        QCOMPARE(form->Shifts[0].Shift, modifiers.testFlag(Qt::ShiftModifier));
    // Ctrl is never held in these rows.
    QVERIFY(!form->Shifts[0].Ctrl);
}

void WindowLayerTest::mainRowKeysGiveTheDigitOfTheirPlace_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<unsigned>("scanCode");
    QTest::addColumn<int>("expected");
    // The desktop places the main row's 1, 2 and 0 at the scan codes 10, 11 and 19.
    QTest::newRow("1, typing & on a French keyboard")
        << int(Qt::Key_Ampersand) << "&" << Qt::KeyboardModifiers() << 10u << int('1');
    QTest::newRow("2, typing an e with an acute")
        << int(Qt::Key_Eacute) << Text("\u00e9") << Qt::KeyboardModifiers() << 11u << int('2');
    QTest::newRow("0, typing an a with a grave")
        << int(Qt::Key_Agrave) << Text("\u00e0") << Qt::KeyboardModifiers() << 19u << int('0');
    QTest::newRow("a letter away from the main row")
        << int(Qt::Key_Q) << "q" << Qt::KeyboardModifiers() << 24u << int('Q');
    // The keypad 2 uses scan code 11, which the map holds, yet the keypad modifier keeps it on the
    // code the test expects for the keypad.
    QTest::newRow("the number pad's 2 keeps its own code")
        << int(Qt::Key_2) << "2" << Qt::KeyboardModifiers(Qt::KeypadModifier) << 11u << 0x62;
}

// A digit of the main row reaches key preview as its digit by the key's place, which the desktop
// knows, whatever the keyboard's layout types there.
void WindowLayerTest::mainRowKeysGiveTheDigitOfTheirPlace()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(unsigned, scanCode);
    QFETCH(int, expected);
    RecordingDesktop* desktop = nullptr;
    auto application = NewApplication(desktop);
    desktop->MainRow = {{10, 1}, {11, 2}, {19, 0}};
    ProbeForm* form = Create(*application);
    ui::Button button(form->Client(), {10, 10, 100, 25}, TestFont, "Focused");
    form->SetKeyPreview(true);
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(button.Focused());

    // The scan code rides in the event so the desktop's MainRowDigit can be asked; the native
    // virtual key and native modifiers are 0.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(button.Widget(), &press);
    QCOMPARE(form->Keys, std::vector<unsigned short>{static_cast<unsigned short>(expected)});
}

void WindowLayerTest::focusKeysAreNotPreviewed_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("landsOn");
    // From the middle button, Tab lands on the third, index 2, and Shift+Tab on the first, index
    // 0.
    QTest::newRow("tab") << Qt::KeyboardModifiers() << 2;
    QTest::newRow("shift tab") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
}

void WindowLayerTest::focusKeysAreNotPreviewed()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, landsOn);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    const std::array<ui::Button, 3> buttons{ui::Button(form->Client(), {10, 10, 100, 25}, TestFont, "One"),
                                            ui::Button(form->Client(), {10, 40, 100, 25}, TestFont, "Two"),
                                            ui::Button(form->Client(), {10, 70, 100, 25}, TestFont, "Three")};
    form->SetKeyPreview(true);
    form->SetFirstFocus(buttons[1]);
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(buttons[1].Focused());

    PressKey(Qt::Key_Tab, modifiers);
    QVERIFY(buttons[std::size_t(landsOn)].Focused());
    // The Shift held for Shift+Tab is a key-down of its own; the Tab is not previewed.
    QCOMPARE(form->Keys.size(), std::size_t(modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0));
}

// Between the radio buttons of a group the arrows move the focus, and from a push button to the
// next control: neither reaches the window.
void WindowLayerTest::arrowsAreNotPreviewedWhereTheyMoveTheFocus()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Button button(form->Client(), {10, 10, 100, 25}, TestFont, "Button");
    ui::Panel panel(form->Client(), {10, 40, 40, 60}, ui::Colour::White);
    ui::RadioButton first(panel, {0, 0, 17, 17});
    ui::RadioButton second(panel, {0, 32, 17, 17});
    first.SetChecked(true);
    form->SetKeyPreview(true);
    form->SetFirstFocus(first);
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(first.Focused());

    // Down moves the focus to the second radio and checks it, and nothing is previewed.
    PressKey(Qt::Key_Down);
    QVERIFY(second.Focused());
    QVERIFY(second.Checked());
    QVERIFY(form->Keys.empty());

    button.SetFocus();
    QTRY_VERIFY(button.Focused());
    // Down on a push button moves the focus on, also without preview.
    PressKey(Qt::Key_Down);
    QVERIFY(!button.Focused());
    QVERIFY(form->Keys.empty());
}

void WindowLayerTest::keyIsPreviewedExactlyWhenItKeepsTheFocus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("movesTheFocus");
    // Every arrow on a push button, and Down between radios, moves the focus.
    QTest::newRow("Left on a push button") << "button" << int(Qt::Key_Left) << true;
    QTest::newRow("Right on a push button") << "button" << int(Qt::Key_Right) << true;
    QTest::newRow("Up on a push button") << "button" << int(Qt::Key_Up) << true;
    QTest::newRow("Down on a push button") << "button" << int(Qt::Key_Down) << true;
    QTest::newRow("Down on a radio button") << "radio" << int(Qt::Key_Down) << true;
    // On a scroll bar, a text box or a pressable label the arrow stays with the control and is
    // previewed.
    QTest::newRow("Left on a scroll bar") << "scroll bar" << int(Qt::Key_Left) << false;
    QTest::newRow("Down on a text box") << "text box" << int(Qt::Key_Down) << false;
    QTest::newRow("Right on a pressable label") << "label" << int(Qt::Key_Right) << false;
}

// A key-down reaches the window's preview unless it moves the focus, on whatever control.
void WindowLayerTest::keyIsPreviewedExactlyWhenItKeepsTheFocus()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(bool, movesTheFocus);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    // Buttons on either side of the tested one, so an arrow on it has somewhere to send the focus
    // in either direction.
    ui::Button before(form->Client(), {10, 10, 100, 25}, TestFont, "Before");
    ui::Button button(form->Client(), {120, 10, 100, 25}, TestFont, "Button");
    ui::Button after(form->Client(), {230, 10, 100, 25}, TestFont, "After");
    ui::Panel panel(form->Client(), {10, 40, 40, 60}, ui::Colour::White);
    ui::RadioButton first(panel, {0, 0, 17, 17});
    ui::RadioButton second(panel, {0, 32, 17, 17});
    first.SetChecked(true);
    ui::ScrollBar bar(form->Client(), {60, 40, 150, 17}, 1, 33);
    const std::array<std::string_view, 2> lines{"First line", "Second line"};
    ui::Memo memo(form->Client(), {60, 70, 200, 60}, TestFont, lines, ui::Memo::Frame::Sunken, false);
    ui::Label label(form->Client(), {60, 140, 100, 20}, TestFont, "Label");
    label.SetKeyboardPressable();
    const std::map<QString, const ui::Control*> controls{
        {"button", &button}, {"radio", &first}, {"scroll bar", &bar}, {"text box", &memo}, {"label", &label}};
    const ui::Control& target = *controls.at(control);
    form->SetKeyPreview(true);
    form->SetFirstFocus(target);
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(target.Focused());

    PressKey(Qt::Key(key));
    // Exactly one of the two holds: the focus moved, or the key was previewed.
    QCOMPARE(!target.Focused(), movesTheFocus);
    QCOMPARE(form->Keys.empty(), movesTheFocus);
}

void WindowLayerTest::keysInOtherWindowsAreNotPreviewed()
{
    auto application = NewApplication();
    ProbeForm* previewing = Create(*application, "Previewing");
    ui::Button own(previewing->Client(), {10, 10, 100, 25}, TestFont, "Own");
    previewing->SetKeyPreview(true);
    ProbeForm* other = Create(*application, "Other");
    ui::Button foreign(other->Client(), {10, 10, 100, 25}, TestFont, "Foreign");
    QVERIFY(ShowActive(previewing));
    QVERIFY(ShowActive(other));
    QTRY_VERIFY(foreign.Widget()->hasFocus());

    PressKey(Qt::Key_R);
    PressKey(Qt::Key_2);
    // Keys typed while Other is active do not reach the previewing window.
    QVERIFY(previewing->Keys.empty());
    // Nor does a window without key preview see its own keys.
    QVERIFY(other->Keys.empty());

    previewing->BringToFront();
    QVERIFY(QTest::qWaitForWindowActive(previewing->Widget()));
    QTRY_VERIFY(own.Widget()->hasFocus());
    PressKey(Qt::Key_R);
    // Once Previewing is active again, the same key is previewed as 'R'.
    QCOMPARE(previewing->Keys, std::vector<unsigned short>{'R'});
}

void WindowLayerTest::menuShortcutIsNotPreviewed()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    int resets = 0;
    form->AddMenu("&File").AddItem("&Reset Test", "Ctrl+R").SetOnClick([&resets] { ++resets; });
    ui::Button button(form->Client(), {10, 10, 100, 25}, TestFont, "Focused");
    form->SetKeyPreview(true);
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(button.Focused());

    PressKey(Qt::Key_R, Qt::ControlModifier);
    // The menu item ran once from its shortcut.
    QCOMPARE(resets, 1);
    // Only the Ctrl key's own key-down, before the R, is previewed.
    QCOMPARE(form->Keys.size(), std::size_t(1));
    QVERIFY(form->Keys[0] != 'R');
}

void WindowLayerTest::popupMenuOpensWhereNoControlHasItsOwn_data()
{
    QTest::addColumn<PopupPlace>("place");
    QTest::addColumn<bool>("ours");
    QTest::newRow("the client area") << PopupPlace::Background << true;
    QTest::newRow("a label") << PopupPlace::Label << true;
    QTest::newRow("a button") << PopupPlace::Button << true;
    // The text box opens a context menu of its own, so the form's pop-up menu does not open over
    // it.
    QTest::newRow("a text box, which has its own") << PopupPlace::Memo << false;
}

void WindowLayerTest::popupMenuOpensWhereNoControlHasItsOwn()
{
    QFETCH(PopupPlace, place);
    QFETCH(bool, ours);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    int copies = 0;
    ui::Menu popup = form->AddPopupMenu();
    popup.AddItem("Copy Everything", ui::StandardKey::Copy).SetOnClick([&copies] { ++copies; });
    ui::Label label(form->Client(), {10, 10, 100, 20}, TestFont, "Label");
    ui::Button button(form->Client(), {10, 40, 100, 25}, TestFont, "Button");
    const std::array<std::string_view, 1> lines{"Some text"};
    ui::Memo memo(form->Client(), {10, 80, 200, 60}, TestFont, lines, ui::Memo::Frame::Sunken, false);
    QVERIFY(ShowActive(form));

    QWidget* over = form->Client().Widget();
    // In a 300 by 200 client this point lies clear of the label, the button and the text box.
    QPoint pos(250, 180);
    switch (place) {
    case PopupPlace::Background: break;
    case PopupPlace::Label: over = label.Widget(), pos = QPoint(5, 5); break;
    case PopupPlace::Button: over = button.Widget(), pos = QPoint(5, 5); break;
    case PopupPlace::Memo: over = memo.Widget(), pos = QPoint(20, 20); break;
    }
    RightClick(over, pos);
    QMenu* shown = nullptr;
    // activePopupWidget is whatever pop-up opened, the form's menu or the text box's own, and the
    // wait stores it for the checks below.
    QVERIFY(QTest::qWaitFor(
        [&shown] { return (shown = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    QCOMPARE(shown == popup.Widget(), ours);
    if (ours) {
        // It opens where the pointer is.
        QCOMPARE(shown->pos(), over->mapToGlobal(pos));
        QTest::mouseClick(shown, Qt::LeftButton, {},
                          shown->actionGeometry(shown->actions().front()).center());
        QTRY_VERIFY(!shown->isVisible());
        QCOMPARE(copies, 1);
    } else {
        // Escape closes the text box's menu without choosing anything from it.
        QTest::keyClick(shown, Qt::Key_Escape);
        QTRY_VERIFY(!shown->isVisible());
        QCOMPARE(copies, 0);
    }
}

void WindowLayerTest::popupMenuShortcutActsInItsWindowOnly_data()
{
    QTest::addColumn<CopyFocus>("focus");
    QTest::addColumn<bool>("mainEnabled");
    QTest::addColumn<int>("expected");
    // The copy item belongs to this window's pop-up menu and acts from a focused button, also
    // while the main window is disabled.
    QTest::newRow("focus on a button") << CopyFocus::Button << true << 1;
    QTest::newRow("main window disabled") << CopyFocus::Button << false << 1;
    // In a text box with nothing selected the shortcut still reaches the item; with a selection
    // the text box copies that instead and the item does not run.
    QTest::newRow("focus in a text box, nothing selected") << CopyFocus::MemoWithoutSelection << true << 1;
    QTest::newRow("focus in a text box with a selection") << CopyFocus::MemoWithSelection << true << 0;
    // With the main window active, the pop-up menu's shortcut does nothing.
    QTest::newRow("another window active") << CopyFocus::OtherWindow << true << 0;
}

void WindowLayerTest::popupMenuShortcutActsInItsWindowOnly()
{
    QFETCH(CopyFocus, focus);
    QFETCH(bool, mainEnabled);
    QFETCH(int, expected);
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ui::Button mainButton(main->Client(), {10, 10, 100, 25}, TestFont, "Main");
    ProbeForm* form = Create(*application, "With a pop-up menu");
    int copies = 0;
    ui::MenuItem copy = form->AddPopupMenu().AddItem("Copy Everything", ui::StandardKey::Copy);
    copy.SetOnClick([&copies] { ++copies; });
    ui::Button button(form->Client(), {10, 10, 100, 25}, TestFont, "Press");
    const std::array<std::string_view, 2> lines{"A line to read", "and another"};
    ui::Memo memo(form->Client(), {10, 50, 200, 80}, TestFont, lines, ui::Memo::Frame::Sunken, true);
    QVERIFY(ShowActive(main));
    QVERIFY(ShowActive(form));
    main->SetEnabled(mainEnabled);
    QApplication::clipboard()->setText(QStringLiteral("before"));

    ui::Control* target = &button;
    if (focus == CopyFocus::MemoWithoutSelection || focus == CopyFocus::MemoWithSelection)
        target = &memo;
    else if (focus == CopyFocus::OtherWindow)
        target = &mainButton;
    // The main window is activated before the focus is set, so the target belongs to the active
    // window.
    if (focus == CopyFocus::OtherWindow) {
        main->BringToFront();
        QVERIFY(QTest::qWaitForWindowActive(main->Widget()));
    }
    target->SetFocus();
    QTRY_VERIFY(target->Widget()->hasFocus());
    if (focus == CopyFocus::MemoWithSelection)
        PressKey(Qt::Key_A, Qt::ControlModifier);

    PressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies, expected);
    // The clipboard changes only when the text box copies its own selection.
    QCOMPARE(QApplication::clipboard()->text(), focus == CopyFocus::MemoWithSelection
                                                    ? QStringLiteral("A line to read\nand another")
                                                    : QStringLiteral("before"));
    // The platform's copy key, shown in the menu.
    QCOMPARE(copy.Action()->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Ctrl+C"));
}

void WindowLayerTest::clipboardTakesLinesAsPlainText()
{
    auto application = NewApplication();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    const std::array<std::string, 4> lines{"First", "\u201cQuoted\u201d \u2014 dashed", "", "Last"};
    ui::Clipboard::SetLines(lines);
    // Every line is followed by a newline, the last included, and the empty line is kept: four
    // lines give four newlines.
    QCOMPARE(QApplication::clipboard()->text(), Text("First\n\u201cQuoted\u201d \u2014 dashed\n\nLast\n"));
    // Only plain text goes onto the clipboard, with no rich-text format beside it.
    QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
}

// The wheel.

void WindowLayerTest::wheelNotches_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downs");
    // A notch is 120: one notch gives one call, and 360 gives three at once.
    QTest::newRow("one notch up") << QList<int>{120} << 1 << 0;
    QTest::newRow("one notch down") << QList<int>{-120} << 0 << 1;
    QTest::newRow("three notches at once") << QList<int>{360} << 3 << 0;
    // Deltas are summed until they make a notch: 60 gives nothing, 60 + 60 gives one.
    QTest::newRow("half a notch") << QList<int>{60} << 0 << 0;
    QTest::newRow("two halves make a notch") << QList<int>{60, 60} << 1 << 0;
    QTest::newRow("two halves down") << QList<int>{-60, -60} << 0 << 1;
    // 90 + 90 = 180 gives one notch with 60 carried, and 60 + 60 gives the second.
    QTest::newRow("remainder carries over") << QList<int>{90, 90, 60} << 2 << 0;
    // 60 - 60 + 60 leaves 60, short of a notch.
    QTest::newRow("back and forth") << QList<int>{60, -60, 60} << 0 << 0;
}

void WindowLayerTest::wheelNotches()
{
    QFETCH(QList<int>, deltas);
    QFETCH(int, ups);
    QFETCH(int, downs);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Button button(form->Client(), {10, 10, 100, 25}, TestFont, "Under");
    form->SetWheelEvents(true);
    QVERIFY(ShowActive(form));

    for (int delta : deltas)
        Wheel(button.Widget(), delta);
    QCOMPARE(form->WheelUps, ups);
    QCOMPARE(form->WheelDowns, downs);
}

void WindowLayerTest::wheelReachesTheFormOverAnyControl_data()
{
    QTest::addColumn<QString>("under");
    QTest::newRow("over a button") << QStringLiteral("button");
    QTest::newRow("over the scroll bar") << QStringLiteral("scroll bar");
    QTest::newRow("over a text box") << QStringLiteral("memo");
    QTest::newRow("over the empty client area") << QStringLiteral("client");
}

void WindowLayerTest::wheelReachesTheFormOverAnyControl()
{
    QFETCH(QString, under);
    auto application = NewApplication();
    ProbeForm* form = Create(*application, Design("Wheel", 400, 300));
    ui::Button focused(form->Client(), {10, 10, 100, 25}, TestFont, "Has focus");
    ui::Button button(form->Client(), {10, 40, 100, 25}, TestFont, "Under");
    ui::ScrollBar bar(form->Client(), {370, 10, 17, 200}, 1, 33);
    // Positions the wheel would change if it reached the controls: the bar at 10 and the text box
    // scrolled to 5, both checked unchanged at the end.
    bar.SetPosition(10);
    // 40 lines, enough that the text box can scroll.
    std::vector<std::string_view> lines(40, "a line of the text box");
    ui::Memo memo(form->Client(), {130, 10, 200, 80}, TestFont, lines, ui::Memo::Frame::Sunken, true);
    form->SetWheelEvents(true);
    form->SetFirstFocus(focused);
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(focused.Focused());
    auto* box = qobject_cast<QTextEdit*>(memo.Widget());
    box->verticalScrollBar()->setValue(5);
    QWidget* target = under == QLatin1String("button")       ? button.Widget()
                      : under == QLatin1String("scroll bar") ? bar.Widget()
                      : under == QLatin1String("memo")       ? memo.Widget()
                                                             : form->Client().Widget();
    if (target == form->Client().Widget()) {
        // The middle of the client area is free of controls.
        QVERIFY(!form->Client().Widget()->childAt(form->Client().Widget()->rect().center()));
    }

    // One notch down and two up, all to the form, while the button keeps the focus.
    Wheel(target, -120);
    Wheel(target, 120);
    Wheel(target, 120);
    QCOMPARE(form->WheelDowns, 1);
    QCOMPARE(form->WheelUps, 2);
    QCOMPARE(bar.Position(), 10);
    QCOMPARE(box->verticalScrollBar()->value(), 5);
    QVERIFY(focused.Focused());
}

// Focus.

void WindowLayerTest::firstActivationFocus_data()
{
    QTest::addColumn<int>("firstFocus"); // -1: none set
    QTest::addColumn<int>("expected");
    QTest::newRow("first control in the Tab order") << -1 << 0;
    QTest::newRow("the chosen control") << 2 << 2;
}

void WindowLayerTest::firstActivationFocus()
{
    QFETCH(int, firstFocus);
    QFETCH(int, expected);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    // Placed first but not focusable: the first focus goes past it to the first button, index 0.
    ui::Label label(form->Client(), {10, 0, 100, 10}, TestFont, "Not focusable");
    const std::array<ui::Button, 3> buttons{ui::Button(form->Client(), {10, 10, 100, 25}, TestFont, "One"),
                                            ui::Button(form->Client(), {10, 40, 100, 25}, TestFont, "Two"),
                                            ui::Button(form->Client(), {10, 70, 100, 25}, TestFont, "Three")};
    if (firstFocus >= 0)
        form->SetFirstFocus(buttons[std::size_t(firstFocus)]);
    QVERIFY(ShowActive(form));
    // QTRY, since the focus arrives after activation.
    QTRY_COMPARE(QApplication::focusWidget(), buttons[std::size_t(expected)].Widget());
}

void WindowLayerTest::focusReturnsAfterSwitchingWindows()
{
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ui::Button one(main->Client(), {10, 10, 100, 25}, TestFont, "One");
    ui::Button two(main->Client(), {10, 40, 100, 25}, TestFont, "Two");
    ProbeForm* other = Create(*application, "Other");
    ui::Button elsewhere(other->Client(), {10, 10, 100, 25}, TestFont, "Elsewhere");
    QVERIFY(ShowActive(main));
    QTRY_VERIFY(one.Focused());
    // Tab moves to the second button; after another window was active, the main window returns the
    // focus to that button, not to its first control.
    PressKey(Qt::Key_Tab);
    QVERIFY(two.Focused());

    QVERIFY(ShowActive(other));
    QTRY_COMPARE(QApplication::focusWidget(), elsewhere.Widget());
    main->BringToFront();
    QVERIFY(QTest::qWaitForWindowActive(main->Widget()));
    QTRY_COMPARE(QApplication::focusWidget(), two.Widget());
}

void WindowLayerTest::onlyTheCheckedRadioIsInTheTabOrder_data()
{
    QTest::addColumn<int>("checked"); // 0 none, 1 the first, 2 the second
    QTest::addColumn<int>("expected");
    QTest::newRow("none checked: the first of the group") << 0 << 1;
    QTest::newRow("first checked") << 1 << 1;
    QTest::newRow("second checked") << 2 << 2;
}

void WindowLayerTest::onlyTheCheckedRadioIsInTheTabOrder()
{
    QFETCH(int, checked);
    QFETCH(int, expected);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    ui::Button before(form->Client(), {10, 10, 100, 25}, TestFont, "Before");
    ui::Panel panel(form->Client(), {10, 40, 200, 50}, ui::Colour::White);
    const std::array<ui::RadioButton, 2> radios{ui::RadioButton(panel, {0, 0, 20, 20}),
                                                ui::RadioButton(panel, {0, 25, 20, 20})};
    ui::Button after(form->Client(), {10, 100, 100, 25}, TestFont, "After");
    QVERIFY(ShowActive(form));
    if (checked > 0) {
        // Checked by the user: the other one was checked first, so the order changes twice.
        ClickRadio(radios[std::size_t(2 - checked)]);
        ClickRadio(radios[std::size_t(checked - 1)]);
    }
    before.SetFocus();
    QTRY_VERIFY(before.Focused());

    // Tab from Before reaches only the checked radio, or the first when none is checked; the next
    // Tab leaves the group for After, and Shift+Tab comes back to the same radio.
    PressKey(Qt::Key_Tab);
    QVERIFY(radios[std::size_t(expected - 1)].Focused());
    PressKey(Qt::Key_Tab);
    QVERIFY(after.Focused());
    PressKey(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(radios[std::size_t(expected - 1)].Focused());
}

// Texts.

void WindowLayerTest::textsAreUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    // The bytes and the expected text come from the same literal: one kept as raw bytes, the other
    // decoded as UTF-8 by Text. They match only if the layer reads std::string as UTF-8.
    QTest::newRow("em dash") << QByteArray("a\u2014z") << Text("a\u2014z");
    QTest::newRow("euro sign") << QByteArray("\u20ac") << Text("\u20ac");
    QTest::newRow("curly quotes") << QByteArray("\u201cquoted\u201d") << Text("\u201cquoted\u201d");
    QTest::newRow("e acute") << QByteArray("caf\u00e9") << Text("caf\u00e9");
    QTest::newRow("copyright") << QByteArray("\u00a9 2009") << Text("\u00a9 2009");
    QTest::newRow("Cyrillic") << QByteArray("\u0422\u0438\u043f 4") << Text("\u0422\u0438\u043f 4");
    QTest::newRow("plain") << QByteArray("Type 4, The Individualist") << Text("Type 4, The Individualist");
}

void WindowLayerTest::textsAreUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    const std::string text = bytes.toStdString();
    ui::Label label(form->Client(), {10, 10, 200, 20}, TestFont, text);
    ui::Button button(form->Client(), {10, 40, 200, 25}, TestFont, text);
    const std::array<std::string_view, 1> lines{text};
    ui::Memo memo(form->Client(), {10, 70, 200, 40}, TestFont, lines, ui::Memo::Frame::None, false);
    // Nothing is shown: every comparison reads the widget's text directly.
    form->SetCaption(text);

    QCOMPARE(qobject_cast<QLabel*>(label.Widget())->text(), shown);
    QCOMPARE(qobject_cast<QPushButton*>(button.Widget())->text(), shown);
    QCOMPARE(qobject_cast<QTextEdit*>(memo.Widget())->toPlainText(), shown);
    QCOMPARE(form->Widget()->windowTitle(), shown);
    // Read back through the layer, the text gives the same bytes that went in.
    QCOMPARE(label.Caption(), text);
    QCOMPARE(memo.Text(), text);
}

void WindowLayerTest::everyCharacterRoundTrips()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application);
    // Latin, Greek and Cyrillic letters, and the punctuation of the General Punctuation block.
    QString characters;
    // Starts at 1, leaving out the null character; every character here is a single UTF-16 unit,
    // so no surrogate pairs are involved.
    for (char16_t c = 1; c < 0x500; ++c)
        characters += QChar(c);
    for (char16_t c = 0x2000; c < 0x2070; ++c)
        characters += QChar(c);
    // toStdString gives UTF-8, so every value set below is a UTF-8 string and each read-back has
    // to give back the same bytes.
    const std::string every = characters.toStdString();
    ui::Label label(form->Client(), {10, 10, 200, 20}, TestFont, every);
    ui::Button button(form->Client(), {10, 40, 200, 25}, TestFont, every);
    button.SetHint(every);
    form->SetCaption(every);

    QCOMPARE(label.Caption(), every);
    QCOMPARE(button.Caption(), every);
    QCOMPARE(button.Hint(), every);
    QCOMPARE(form->Caption(), every);
}

// What a screen reader reads of each kind of control, through Qt's accessibility interfaces.
void WindowLayerTest::controlsTellScreenReadersWhatTheyAre()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application, "Readable");
    ui::MenuItem check = form->AddMenu("Options").AddItem("Show Things", {}, true);
    ui::Panel group(form->Client(), {10, 10, 17, 49}, ui::Colour::White);
    // A panel marked as a group, with a name of its own, reads as a grouping that holds its radio.
    group.SetGroupRole();
    group.SetAccessibleName("Question 1");
    ui::RadioButton radio(group, {0, 0, 17, 17});
    int clicks = 0;
    ui::Label pressable(form->Client(), {40, 10, 100, 20}, TestFont, "Type 1", ui::Label::Size::ToText);
    pressable.SetKeyboardPressable();
    pressable.SetOnClick([&] { ++clicks; });
    // The accessible name replaces the visible caption for screen readers.
    pressable.SetAccessibleName("Type 1, The First: 3");
    ui::Label plain(form->Client(), {40, 40, 100, 20}, TestFont, "Plain words");
    ui::Label hidden(form->Client(), {40, 70, 100, 20}, TestFont, "Said elsewhere");
    // This label is marked hidden from screen readers.
    hidden.SetAccessibleHidden();
    QVERIFY(ShowActive(form));

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form->Widget());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Readable"));

    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(group.Widget());
    QCOMPARE(panel->role(), QAccessible::Grouping);
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Question 1"));
    QCOMPARE(panel->childCount(), 1);
    QCOMPARE(panel->child(0)->role(), QAccessible::RadioButton);

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(pressable.Widget());
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Type 1, The First: 3"));
    QVERIFY(button->state().focusable);
    // A pressable label reads as a focusable button with a press action, and the press runs its
    // click handler.
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks, 1);

    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(plain.Widget());
    QCOMPARE(text->role(), QAccessible::StaticText);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Plain words"));
    QVERIFY(!text->state().invisible);
    // A plain label reads as static text with no press action.
    QVERIFY(!text->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(QAccessible::queryAccessibleInterface(hidden.Widget())->state().invisible);

    // A checkable menu item reads as a check box, and its checked state follows SetChecked at
    // once.
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(check.Action());
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::CheckBox);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Show Things"));
    QVERIFY(item->state().checkable);
    QVERIFY(!item->state().checked);
    check.SetChecked(true);
    QVERIFY(item->state().checked);
}

// What a screen reader hears of Qt's accessibility events while a test runs: the notifications
// shown, in order, with the object that showed each and when.
class HeardNotifications {
public:
    // One notification: its text, the object that showed it and the milliseconds since the
    // listener began.
    struct Heard {
        QString Text;
        QObject* Source;
        qint64 At;
    };

    // Only one listener works at a time: the update handler is a plain function, so it reaches the
    // instance through the static current_.
    HeardNotifications()
    {
        clock_.start();
        current_ = this;
        // The previous handler is kept and restored by the destructor; events are not passed on to
        // it while this one listens.
        previous_ = QAccessible::installUpdateHandler(&HeardNotifications::Hear);
        // As a screen reader's arrival switches it on.
        Accessibility()->setActive(true);
    }
    // Undoes the constructor in the opposite order.
    ~HeardNotifications()
    {
        Accessibility()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    // A copy would restore the handler and clear current_ a second time, so copying is not
    // allowed.
    HeardNotifications(const HeardNotifications&) = delete;
    HeardNotifications& operator=(const HeardNotifications&) = delete;

    QStringList Texts() const
    {
        QStringList texts;
        for (const Heard& heard : heard_)
            texts << heard.Text;
        return texts;
    }
    const std::vector<Heard>& All() const { return heard_; }

private:
    // Reaches the platform's accessibility through Qt's private integration, to switch it on as a
    // screen reader's arrival would.
    static QPlatformAccessibility* Accessibility()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static void Hear(QAccessibleEvent* event)
    {
        QAccessibleInterface* source = event->accessibleInterface();
        // Only ObjectShow events whose interface has the Notification role are kept.
        if (current_ && event->type() == QAccessible::ObjectShow && source &&
            source->role() == QAccessible::Notification)
            current_->heard_.push_back({source->text(QAccessible::Name), event->object(), current_->clock_.elapsed()});
    }

    // The listener in force; null outside a listener's lifetime, which makes Hear ignore events.
    static inline HeardNotifications* current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    QElapsedTimer clock_;
    std::vector<Heard> heard_;
};

// A window asks for words to be said; a screen reader is shown them as notifications, after the
// event being handled, each once, without the focus moving. Two notifications of one object come
// far enough apart for the screen reader to read each object's text before it changes; a window
// out of sight says nothing, and an inactive one waits for its activation.
void WindowLayerTest::sayReachesScreenReadersAsNotifications()
{
    auto application = NewApplication();
    ProbeForm* form = Create(*application, "Speaking");
    ProbeForm* hidden = Create(*application, "Hidden");
    ui::Button button(form->Client(), {10, 10, 100, 25}, TestFont, "Focused");
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(button.Focused());
    // Begins listening only after the window is active and focused, so nothing from the start-up
    // is heard.
    HeardNotifications heard;

    // The repeat of the same words and the empty words are each heard no more than the first time,
    // and the hidden window's words not at all.
    form->Say("Questions 5 to 8 of 36");
    form->Say("Questions 5 to 8 of 36");
    form->Say("Answered 1 of 36");
    form->Say("");
    hidden->Say("Never heard");
    // Nothing is heard at once: the words come after the event being handled.
    QVERIFY(heard.All().empty());
    QTRY_COMPARE(heard.Texts(), (QStringList{"Questions 5 to 8 of 36", "Answered 1 of 36"}));

    // Words about a subject replace those about it still waiting; others keep their place.
    form->Say("Questions 6 to 9 of 36", "page");
    form->Say("Answered 2 of 36", "count");
    form->Say("Questions 7 to 10 of 36", "page");
    QTRY_COMPARE(heard.Texts().mid(2), (QStringList{"Questions 7 to 10 of 36", "Answered 2 of 36"}));
    // Waits a turn plus 100 ms, so the burst begins with no earlier words pending.
    QTest::qWait(ui::Announcer::TurnMilliseconds + 100);

    // More at once than there are voices: the last waits for the first voice's turn.
    QStringList burst;
    for (std::size_t i = 0; i < ui::Announcer::VoiceCount; ++i)
        burst << QStringLiteral("Burst %1").arg(i);
    for (const QString& text : burst)
        form->Say(text.toStdString());
    // Allowed up to three turns for the last of the burst to be heard.
    QTRY_COMPARE_WITH_TIMEOUT(heard.Texts().mid(4), burst, 3 * ui::Announcer::TurnMilliseconds);
    QTest::qWait(ui::Announcer::TurnMilliseconds);
    // A turn later nothing more has come: the burst plus the 4 earlier notifications.
    QCOMPARE(heard.Texts().size(), burst.size() + 4);

    // Each source is a widget of the speaking window that is not itself visible, and the same
    // source speaks at most once a turn, with 10 ms allowed for timer spread.
    std::map<QObject*, qint64> last;
    for (const auto& one : heard.All()) {
        QVERIFY(one.Source && static_cast<QWidget*>(one.Source)->window() == form->Widget());
        QVERIFY(!static_cast<QWidget*>(one.Source)->isVisible());
        if (last.count(one.Source))
            QVERIFY2(one.At - last[one.Source] >= ui::Announcer::TurnMilliseconds - 10,
                     qPrintable(QStringLiteral("one object spoke twice within %1 ms").arg(one.At - last[one.Source])));
        last[one.Source] = one.At;
    }
    // The number of distinct sources equals VoiceCount.
    QCOMPARE(last.size(), ui::Announcer::VoiceCount);
    QVERIFY(button.Focused());

    // Words of a window that is showing but not active wait for its activation.
    ProbeForm* other = Create(*application, "Other");
    QVERIFY(ShowActive(other));
    form->Say("After activation");
    // Two turns pass with the other window active and the words still unheard; bringing the
    // speaking window back to front releases them.
    QTest::qWait(2 * ui::Announcer::TurnMilliseconds);
    QVERIFY(!heard.Texts().contains("After activation"));
    form->BringToFront();
    QTRY_VERIFY(heard.Texts().contains("After activation"));
}

void WindowLayerTest::windowKeys_data()
{
    QTest::addColumn<bool>("menuBar");
    QTest::addColumn<bool>("closeOnEscape");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("opensMenu");
    QTest::addColumn<bool>("closes");
    // F10 opens the first menu on its first item, but only with a menu bar; without one it is a
    // plain previewed key.
    QTest::newRow("F10 opens the first menu") << true << false << Qt::Key_F10 << true << false;
    QTest::newRow("F10 without a menu bar is a plain key") << false << false << Qt::Key_F10 << false << false;
    QTest::newRow("Alt+F opens File") << true << false << Qt::Key_F << true << false;
    // Escape closes the window, and runs FormClose, only when the window asks for it.
    QTest::newRow("Escape closes a window that asks for it")
        << true << true << Qt::Key_Escape << false << true;
    QTest::newRow("Escape is a plain key elsewhere") << true << false << Qt::Key_Escape << false << false;
}

// The keys a window acts on before its controls: F10 and Alt with a menu's first letter open that
// menu on its first item, and neither reaches key preview; Escape closes a window that asks for it
// as its title bar's close does.
void WindowLayerTest::windowKeys()
{
    QFETCH(bool, menuBar);
    QFETCH(bool, closeOnEscape);
    QFETCH(Qt::Key, key);
    QFETCH(bool, opensMenu);
    QFETCH(bool, closes);
    auto application = NewApplication();
    ProbeForm* main = Create(*application, "Main");
    ProbeForm* form = Create(*application, "Keys");
    QMenu* file = nullptr;
    if (menuBar) {
        ui::Menu menu = form->AddMenu("&File");
        menu.AddItem("&Open");
        menu.AddItem("Close");
        file = menu.Widget();
    }
    ui::Button button(form->Client(), {10, 10, 100, 25}, TestFont, "Focused");
    form->SetKeyPreview(true);
    form->SetCloseOnEscape(closeOnEscape);
    QVERIFY(ShowActive(main));
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(button.Focused());

    // Alt is held only for the F row.
    PressKey(key, key == Qt::Key_F ? Qt::AltModifier : Qt::NoModifier);
    if (opensMenu) {
        QTRY_VERIFY(file->isVisible());
        QCOMPARE(file->activeAction(), file->actions().value(0));
        // Only Alt itself, pressed first, is a key-down of the window's own.
        const unsigned short alt = 0x12;
        // The F10 or F is not previewed; only Alt itself, pressed first, may be.
        QVERIFY(std::all_of(form->Keys.begin(), form->Keys.end(), [](unsigned short k) { return k == alt; }));
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
    } else if (!closes) {
        // Neither opening a menu nor closing: the key is previewed exactly once.
        QCOMPARE(form->Keys.size(), std::size_t(1));
    }
    QCOMPARE(form->Visible(), !closes);
    QCOMPARE(form->Closes, closes ? 1 : 0);
    // Closing this window leaves the main window shown.
    QVERIFY(main->Visible());
}

void WindowLayerTest::focusIsPlainToSee_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("marked"); // highlight-coloured pixels the focus must add at the least
    QTest::newRow("radio button") << "radio" << 40;
    QTest::newRow("scroll bar") << "scroll bar" << 400;
    QTest::newRow("text box without a frame") << "memo" << 600;
    QTest::newRow("menu bar after Alt") << "menu bar" << 200;
}

// Focus on a control adds a mark in the highlight colour that one sees at a glance: counted in
// the window's picture before and after the control takes the focus.
void WindowLayerTest::focusIsPlainToSee()
{
    QFETCH(QString, control);
    QFETCH(int, marked);
    auto application = NewApplication();
    ProbeForm* form = Create(*application, "Focus");
    form->AddMenu("File").AddItem("Close");
    ui::Button start(form->Client(), {200, 10, 80, 25}, TestFont, "Start");
    ui::Panel group(form->Client(), {10, 10, 17, 49}, ui::Colour::White);
    ui::RadioButton radio(group, {0, 0, 17, 17});
    ui::ScrollBar bar(form->Client(), {40, 10, 17, 150}, 1, 33);
    const std::string_view lines[] = {"Some words to read."};
    ui::Memo memo(form->Client(), {70, 50, 200, 100}, TestFont, lines, ui::Memo::Frame::None, false);
    form->SetFirstFocus(start);
    QVERIFY(ShowActive(form));
    QTRY_VERIFY(start.Focused());

    const QColor highlight = form->Widget()->palette().color(QPalette::Highlight);
    // Counts pixels whose red, green and blue differ from the highlight colour by less than 60
    // together.
    const auto highlighted = [&] {
        const QImage picture = form->Widget()->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
                        std::abs(c.blue() - highlight.blue()) <
                    60)
                    ++count;
            }
        }
        return count;
    };
    // Counted while the Start button has the focus, the baseline for the difference.
    const int before = highlighted();
    if (control == "radio")
        radio.SetFocus();
    else if (control == "scroll bar")
        bar.SetFocus();
    else if (control == "memo")
        memo.SetFocus();
    else
        PressKey(Qt::Key_Alt);
    if (control == "menu bar")
        QTRY_VERIFY(form->Widget()->findChild<QMenuBar*>()->hasFocus());
    else
        QTRY_VERIFY(!start.Focused());
    const int after = highlighted();
    QVERIFY2(after - before >= marked,
             qPrintable(QStringLiteral("%1 more highlighted pixels").arg(after - before)));
}

void WindowLayerTest::scaledScreensShowTheLargerPicture_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("report"); // size on the form, device pixels shown, colour at the middle
    // At scale 1 the 37 by 23 picture is shown as it is.
    QTest::newRow("scale 1: the picture itself") << "1"
                                                 << "37x23 37x23 #008000";
    // At 1.5 the blue 74 by 46 copy is scaled to 56 by 35 device pixels, from 37 × 1.5 = 55.5 and
    // 23 × 1.5 = 34.5; the control keeps 37 by 23.
    QTest::newRow("scale 1.5: the larger copy, scaled down") << "1.5"
                                                             << "37x23 56x35 #0000ff";
    // At 2 the blue copy is shown at its own 74 by 46, one device pixel for each of its pixels.
    QTest::newRow("scale 2: the larger copy as it is") << "2"
                                                       << "37x23 74x46 #0000ff";
}

// A picture with a copy drawn at twice the size beside it (name@2x.png) keeps its place and size
// on a scaled screen and shows the larger copy there, one device pixel for each screen pixel.
void WindowLayerTest::scaledScreensShowTheLargerPicture()
{
    QFETCH(QString, scale);
    QFETCH(QString, report);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    QImage picture(37, 23, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(directory.filePath(QStringLiteral("picture.png"))));
    QImage larger(74, 46, QImage::Format_RGB32);
    larger.fill(Qt::blue);
    // The larger copy is filled in another colour, so the report's middle colour shows which file
    // was drawn.
    QVERIFY(larger.save(directory.filePath(QStringLiteral("picture@2x.png"))));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(PictureVariable),
                       directory.filePath(QStringLiteral("picture.png")));
    // QT_SCALE_FACTOR sets the scale Qt uses in the child.
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    child.setProcessEnvironment(environment);
    // No arguments: the environment variable makes initMain run ReportPicture and exit.
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(), report);
}

QTEST_MAIN(WindowLayerTest)
#include "tst_ui.moc"
