// The program's monkey: seeded streams of random user events over all six windows, each stream
// run in a fresh process of the real program, with the program's invariants checked after every
// event. `tst_monkey --monkey-seed N --monkey-events M` runs one stream in this process and
// replays it exactly; without those arguments the Qt Test suite below runs many streams as
// child processes, two at a time.
#include "ProgramFixture.h"

#include "model/OneBased.h"
#include "model/TypeDescriptBase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// One stream runs in a child process: a Monkey drives the program and judges every event.

constexpr int WindowCount = 6;
// Four questions share a page, so the last page starts three before the end: with the 36 questions
// the page caption names, that is 33, a page showing questions 33 to 36. CheckTestWindow and
// CheckAnswers compare PageStart with it.
constexpr int LastPageStart = QuestionCount - 3;
// Typing this sequence makes the test window show "Randomize". CheckTestWindow lets the key buffer
// grow to at most one character past its length, and expects the button exactly while the buffer
// begins with it. Run types the same six keys first in most streams.
constexpr std::string_view AccessCode = "R2QB7V";

// Defects the monkey can plant in the running program to show that it notices them. Each one
// mimics a plausible slip in the program's own code from outside it.
enum class Defect {
    // The default of StreamOptions, and what an empty or "none" value of --monkey-defect gives.
    // Every other value is planted by PlantDefect once the program is running.
    None,
    // The radio click handlers save without comparing with the stored answer, so a redraw
    // counts as an answer.
    RedrawSaves,
    // Closing the results window from its title bar leaves the test window locked.
    CloseKeepsLock,
    // Show Types drops the answer of the first question on the page.
    ShowTypesLosesAnswer,
    // Closing the about window from its title bar ends the program.
    AboutCloseEnds,
};

// Maps the command-line spelling of --monkey-defect to a Defect. An unknown name gives nullopt,
// which main turns into exit code 2 before any stream runs. An empty value, as when
// --monkey-defect is the last argument, counts as None.
std::optional<Defect> DefectNamed(const QString& name)
{
    if (name.isEmpty() || name == "none")
        return Defect::None;
    if (name == "redraw-saves")
        return Defect::RedrawSaves;
    if (name == "close-keeps-lock")
        return Defect::CloseKeepsLock;
    if (name == "show-types-loses-answer")
        return Defect::ShowTypesLosesAnswer;
    if (name == "about-close-ends")
        return Defect::AboutCloseEnds;
    return std::nullopt;
}

// Settings of one stream in a child process, filled by main from the private arguments. The
// defaults run seed 1 for 1000 events with nothing planted and no trace.
struct StreamOptions {
    // Seeds both the event generator and, through Run, the random fill, so the same seed with the
    // same event count replays the same stream.
    quint64 Seed = 1;
    // An upper bound only: a stream also stops at its first broken invariant, or when Exit or
    // closing the enabled test window ends the program.
    long Events = 1000;
    Defect Plant = Defect::None;
    // When set, Run prints one line per event with the state of every window. The replay command
    // printed on failure asks for this.
    bool Trace = false;
};

// Numbers windows the way FormNumber does, so reports and traces read "Form1" to "Form6".
std::string FormName(int n) { return "Form" + std::to_string(n); }

// What the user sees of the program between two events, enough to judge what an event changed.
struct Snapshot {
    // Each question's stored answer, 1 or 2, or 0 while unanswered, indexed by question number.
    OneBased<int, QuestionCount> Answers{};
    // The PageStart value, which is the first question on the page shown.
    int Page = 0;
    bool Types = false;
    // A copy of KeyBuffer. CheckTestWindow requires the buffer after an event to begin with this
    // text.
    std::string Keys;
    OneBased<bool, WindowCount> Visible{};
    // Left and top as each form reports them. CheckWindows compares them across an event to catch
    // a window that moved on its own.
    OneBased<QPoint, WindowCount> Position{};
    // Whether the test window takes input. CheckWindows requires this to be the opposite of the
    // results window's visibility.
    bool TestEnabled = true;
};

// Reads the program's globals and forms directly, so it is only meaningful after Settle has
// delivered the event's queued work. Run takes one before each event and Check takes one after it.
Snapshot TakeSnapshot()
{
    Snapshot s;
    // An unanswered question is stored as 0 rather than as whatever GetAnswer returns, so the
    // counts in the checks can simply test for nonzero.
    for (int q = 1; q <= QuestionCount; ++q)
        s.Answers[q] = Questions[q]->IsAnswered() ? Questions[q]->GetAnswer() : 0;
    s.Page = PageStart;
    s.Types = ShowTypes;
    s.Keys = KeyBuffer;
    for (int n = 1; n <= WindowCount; ++n) {
        s.Visible[n] = FormNumber(n)->Visible();
        s.Position[n] = QPoint(FormNumber(n)->Left(), FormNumber(n)->Top());
    }
    s.TestEnabled = Form1->Enabled();
    return s;
}

// The kinds of event in a stream.
enum class Kind { Click, Key, Wheel, Menu, Close, Move, Activate };

// One event as it was chosen and sent. Its text feeds the trace, the failure report and the replay
// digest.
struct Event {
    Kind What = Kind::Click;
    std::string Text;
    // The FormNumber of the window the event aimed at. A key that reached a widget outside the six
    // windows, such as an open popup, leaves it 0.
    int Window = 0;
    // A move sets the window's new position.
    QPoint MovedTo;
};

// Drives one stream of events. Each event is drawn from a generator seeded by the stream's seed
// and sent through Qt Test's input helpers. After Settle, the event is judged against a snapshot
// taken before it. Handlers connected by WatchCommands record what the program ran during the
// event, and the monkey keeps its own record of answers and first showings across events.
class Monkey {
public:
    explicit Monkey(const StreamOptions& options);
    // Returns 0 after printing a MONKEY OK line, or 1 after printing a MONKEY FAIL line and a
    // replay command. The parent process reads exactly these lines.
    int Run();

private:
    // Choosing and sending events.
    Event NextEvent();
    // With onControl set, the click aims at a random point inside a random child control instead
    // of anywhere in the window.
    Event Click(bool onControl);
    Event Key();
    // Sends one key and names it for the trace. Every key goes through here, the access code at
    // the start of a stream included.
    Event KeyTo(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods, const std::string& name);
    Event Wheel();
    Event MenuCommand();
    Event TitleBarClose();
    Event MoveWindow();
    Event Activate();
    std::vector<int> VisibleWindows() const;
    int RandomVisibleWindow();
    QWidget* KeyTarget();
    void Settle();

    // Judging what an event did.
    std::optional<std::string> Check(const Snapshot& before, const Event& event);
    std::optional<std::string> CheckTestWindow(const Snapshot& before, const Snapshot& after);
    std::optional<std::string> CheckAnswers(const Snapshot& before, const Snapshot& after);
    std::optional<std::string> CheckResults(const Snapshot& before, const Snapshot& after);
    std::optional<std::string> CheckTypeBrowser();
    std::optional<std::string> CheckWindows(const Snapshot& before, const Snapshot& after,
                                            const Event& event);
    // Connects handlers that fill resets_, review_, exitRan_ and lockedCommands_. It needs the
    // forms to exist and runs once per stream.
    void WatchCommands();
    void PlantDefect();

    // Naming what an event touched.
    void NameControls();
    // Builds the name that reports and traces give to the widget an event hit.
    std::string Describe(QWidget* widget) const;

    // Randomness.
    quint64 Draw() { return random_(); }
    // Reduces one 64-bit draw modulo n to the range 0 to n-1, so Below(4) gives 0, 1, 2 or 3. n
    // must be positive.
    int Below(int n) { return static_cast<int>(Draw() % static_cast<quint64>(n)); }
    // Inclusive at both ends: Between(10, 110) draws Below(101) and adds 10, giving 10 to 110.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // True with a chance of 1 in n: OneIn(20000) is true only when Below(20000) draws 0.
    bool OneIn(int n) { return Below(n) == 0; }
    template <class T> const T& Pick(const std::vector<T>& items)
    {
        // Picks uniformly by drawing an index with Below(size).
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }
    // Folds a text into digest_.
    void Mix(const std::string& text);

    StreamOptions options_;
    // The single source of every choice in a stream. One extra draw, or a draw moved to another
    // place, changes every event after it, so a replay depends on the event functions drawing in a
    // fixed order.
    std::mt19937_64 random_;
    // A running hash of each event's text and of the state after it. The OK line prints it, and
    // aSeedReplaysExactly compares it between two runs of the same seed.
    quint64 digest_ = 1469598103934665603ULL;
    // Maps widget pointers to the program's own control names. NameControls fills it once, and
    // Describe climbs a widget's parents until it finds an entry.
    std::map<const QWidget*, std::string> names_;
    // Guarded pointers to the six window widgets, taken at start-up. A null pointer, or a
    // different widget later, means a window was destroyed or replaced.
    OneBased<QPointer<QWidget>, WindowCount> windows_{};

    // The suite's own record: which questions have been answered since the last reset.
    OneBased<bool, QuestionCount> answered_{};
    // The Score button caption the checks expect. CheckAnswers switches it to "Back to Results"
    // after Review Answers, and back to "Score Test" after any change of answers, reset or fill.
    std::string expectedScoreCaption_ = "Score Test";
    // Which windows have been visible so far in this stream. The first showing of windows 2 to 5
    // is placed differently from later ones, some checks only start once a window has appeared,
    // and the shown= field of the OK line lists these windows.
    OneBased<bool, WindowCount> shownEver_{};

    // What the program did during the current event, as seen through its signals.
    int resets_ = 0;
    // Counted by RandomFillSource, which is set in Run. Like the other per-event fields, it is
    // zeroed before each event.
    int fills_ = 0;
    bool review_ = false;
    // Set only when Exit triggers while the test window is enabled, the one Exit the program must
    // honour by ending.
    bool exitRan_ = false;
    // Texts of test-window menu commands triggered while that window was disabled. CheckWindows
    // allows only Show Types here, and only together with Review Answers.
    std::vector<std::string> lockedCommands_;

    // Totals for the report.
    int fillsTotal_ = 0;
    // Counts the times the results window went from hidden to visible; the OK line prints it as
    // results=.
    int resultsOpenings_ = 0;
};

// The seed is multiplied and offset by fixed constants before it seeds the generator. The same
// seed always yields the same sequence of draws.
Monkey::Monkey(const StreamOptions& options)
    : options_(options), random_(options.Seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL)
{
}

// Folds each byte into digest_ with an exclusive-or followed by a multiplication, so both the
// bytes and their order change the result. Run mixes each event's text, then a summary of the
// state after it.
void Monkey::Mix(const std::string& text)
{
    for (const unsigned char c : text) {
        digest_ ^= c;
        digest_ *= 1099511628211ULL;
    }
}

// Names controls by the member names of the forms, so failure reports point at the program's code.
// It must run after ProgramFixture has built the forms and before any event is described.
void Monkey::NameControls()
{
// Stringizes the form number and the member, so NAME(1, Label2) stores "Form1.Label2" for the
// widget of Form1->Label2.
#define NAME(n, member) names_[Form##n->member.Widget()] = "Form" #n "." #member
    NAME(1, Image1);
    NAME(1, Panel1);
    NAME(1, Label1);
    NAME(1, Label2);
    NAME(1, Label3);
    NAME(1, Label4);
    NAME(1, Label5);
    NAME(1, Label6);
    NAME(1, Label7);
    NAME(1, Label8);
    NAME(1, Label9);
    NAME(1, Label10);
    NAME(1, Label11);
    NAME(1, Label12);
    NAME(1, Label13);
    NAME(1, Label14);
    NAME(1, Panel2);
    NAME(1, Panel3);
    NAME(1, Panel4);
    NAME(1, Panel5);
    NAME(1, Panel6);
    NAME(1, Panel7);
    NAME(1, Panel10);
    NAME(1, RadioButton1);
    NAME(1, RadioButton2);
    NAME(1, RadioButton3);
    NAME(1, RadioButton4);
    NAME(1, RadioButton5);
    NAME(1, RadioButton6);
    NAME(1, RadioButton7);
    NAME(1, RadioButton8);
    NAME(1, Button1);
    NAME(1, Button2);
    NAME(1, Button3);
    NAME(1, Button5);
    NAME(1, ScrollBar1);
    NAME(2, Label28);
    NAME(2, Label29);
    NAME(2, Label31);
    NAME(2, Label32);
    NAME(2, Panel10);
    NAME(2, Panel11);
    NAME(2, Button1);
    NAME(2, Button2);
    NAME(2, Button3);
    NAME(2, Button4);
    NAME(2, Button5);
    NAME(2, Memo1);
    NAME(3, Label28);
    NAME(3, Panel10);
    NAME(3, Memo1);
    NAME(4, Label1);
    NAME(4, Label2);
    NAME(4, Panel10);
    NAME(4, Button1);
    NAME(4, Button2);
    NAME(5, Image1);
    NAME(5, Memo1);
    NAME(5, Button1);
    NAME(6, Label28);
    NAME(6, Panel10);
    NAME(6, Memo1);
#undef NAME
    // The results rows are reached through Row(k) but named after the numbered labels they stand
    // for. For k = 3 this gives Label5 for the type label, Label6 for the name label, Label21 for
    // the score label and Panel3 for the bar.
    for (int k = 1; k <= TypeCount; ++k) {
        names_[Form2->Row(k).TypeLabel.Widget()] = "Form2.Label" + std::to_string(2 * k - 1);
        names_[Form2->Row(k).NameLabel.Widget()] = "Form2.Label" + std::to_string(2 * k);
        names_[Form2->Row(k).ScoreLabel.Widget()] = "Form2.Label" + std::to_string(18 + k);
        names_[Form2->Row(k).Bar.Widget()] = "Form2.Panel" + std::to_string(k);
    }
    // Each window, its client area and its menu bar, if it has one, get names too, so a click that
    // misses every named control still names the window it fell in.
    for (int n = 1; n <= WindowCount; ++n) {
        names_[FormNumber(n)->Widget()] = FormName(n);
        names_[FormNumber(n)->Client().Widget()] = FormName(n) + " client area";
        if (auto* bar = FormNumber(n)->Widget()->findChild<QMenuBar*>())
            names_[bar] = FormName(n) + " menu bar";
    }
}

// The name starts with the nearest named ancestor of the widget. After it come the class names of
// the unnamed widgets in between, joined by ">". A button's, label's or menu's text follows, cut
// to 32 characters, and then "(disabled)" when the widget refuses input.
std::string Monkey::Describe(QWidget* widget) const
{
    if (!widget)
        return "nothing";
    std::string name;
    const QWidget* w = widget;
    std::string inner;
    // Each unnamed class is put in front of those below it. A QLabel inside an unnamed QFrame
    // under Form1.Panel1 therefore reads "Form1.Panel1>QFrame>QLabel".
    while (w && !names_.count(w)) {
        inner = std::string(w->metaObject()->className()) + (inner.empty() ? "" : ">" + inner);
        w = w->parentWidget();
    }
    // Reaching the top of the parent chain without a name gives "an unnamed widget".
    name = w ? names_.at(w) : "an unnamed widget";
    if (!inner.empty())
        name += ">" + inner;
    QString text;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* menu = qobject_cast<QMenu*>(widget))
        text = "menu " + menu->title();
    // Text longer than 32 characters keeps its first 32 and ends with "..." inside the quotes.
    if (!text.isEmpty())
        name += " \"" + text.left(32).toStdString() + (text.size() > 32 ? "...\"" : "\"");
    if (!widget->isEnabled())
        name += " (disabled)";
    return name;
}

// Lists the windows in ascending number. TitleBarClose relies on this order when it removes window
// 1 from the front.
std::vector<int> Monkey::VisibleWindows() const
{
    std::vector<int> visible;
    for (int n = 1; n <= WindowCount; ++n) {
        if (FormNumber(n)->Visible())
            visible.push_back(n);
    }
    return visible;
}

// Run stops at the first event that hides the test window, because CheckWindows reports it. While
// a stream runs, there is therefore a window to pick.
int Monkey::RandomVisibleWindow() { return Pick(VisibleWindows()); }

// Run calls this after every event and before any check. The first pass handles what the event
// caused, sending posted events delivers queued work such as activation, and the last pass handles
// what that work produced.
void Monkey::Settle()
{
    // Activation and painting are queued on the offscreen platform.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A click at a random point of a random visible window, or at a random point of one of its
// controls (enabled or not), so that small buttons are hit often enough. The click travels
// through the window as a real pointer's does: an open menu closes, a disabled window refuses.
Event Monkey::Click(bool onControl)
{
    const int n = RandomVisibleWindow();
    QWidget* window = FormNumber(n)->Widget();
    // The default point can be anywhere in the window, including empty panels and borders between
    // controls.
    QPoint point(Below(window->width()), Below(window->height()));
    if (onControl) {
        // Half of these aim at buttons, so that "Randomize" and "Score Test" are found often.
        const bool buttonsOnly = OneIn(2);
        std::vector<QWidget*> controls;
        // Only visible children of nonzero size are targets, enabled or not. Child windows, such
        // as open popups, are left out.
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (!child->isWindow() && child->isVisibleTo(window) && child->width() > 0 &&
                child->height() > 0 && (!buttonsOnly || qobject_cast<QAbstractButton*>(child)))
                controls.push_back(child);
        }
        // A window without such children, or without buttons when buttons are asked for, keeps the
        // point drawn anywhere in the window.
        if (!controls.empty()) {
            QWidget* control = Pick(controls);
            // The point inside the control is mapped to window coordinates, because the click is
            // sent to the window and reaches its receiver by position.
            point = control->mapTo(window, QPoint(Below(control->width()), Below(control->height())));
        }
    }
    // Finds what lies under the point only to describe it; the click itself goes to the window.
    QWidget* under = window->childAt(point);
    // The text is built before the click, since the click may hide the window or change the
    // control's caption.
    Event event{Kind::Click,
                "click " + FormName(n) + " at (" + std::to_string(point.x()) + "," +
                    std::to_string(point.y()) + ") on " + Describe(under ? under : window),
                n,
                {}};
    ::Click(window, point);
    return event;
}

// Keys go where a keyboard's go: to an open menu, else to the focused control of the active
// window (or of some visible window when none is active).
QWidget* Monkey::KeyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    // The offscreen platform can leave no window active. A random visible window takes the keys
    // then, which costs a draw.
    QWidget* window = QApplication::activeWindow();
    if (!window)
        window = FormNumber(RandomVisibleWindow())->Widget();
    return window->focusWidget() ? window->focusWidget() : window;
}

Event Monkey::KeyTo(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods, const std::string& name)
{
    // Finds which of the six windows holds the target. n stays 0 when the target's top-level
    // widget is none of them, such as a menu popup.
    int n = 0;
    for (int k = 1; k <= WindowCount; ++k) {
        if (target->window() == FormNumber(k)->Widget())
            n = k;
    }
    Event event{Kind::Key, "key " + name + " to " + Describe(target), n, {}};
    QTest::keyClick(target, key, mods);
    return event;
}

Event Monkey::Key()
{
    QWidget* target = KeyTarget();
    // Ctrl+X ends the program while the test window is enabled: keep it rare then, and try it
    // often while the test window is locked, when it must do nothing.
    if (OneIn(Form1->Enabled() ? 20000 : 40))
        return KeyTo(target, Qt::Key_X, Qt::ControlModifier, "Ctrl+X");

    const int roll = Below(100);
    if (roll < 30) {
        // Letters go as the key codes Qt::Key_A to Qt::Key_Z. One in five carries Shift, and the
        // name shows the capital letter either way.
        const auto letter = static_cast<Qt::Key>(Qt::Key_A + Below(26));
        const bool shift = OneIn(5);
        return KeyTo(target, letter, shift ? Qt::ShiftModifier : Qt::NoModifier,
                     std::string(shift ? "Shift+" : "") + static_cast<char>('A' + (letter - Qt::Key_A)));
    }
    if (roll < 40) {
        const int digit = Below(10);
        return KeyTo(target, static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::NoModifier, std::to_string(digit));
    }
    if (roll < 48)
        return KeyTo(target, Qt::Key_Tab, Qt::NoModifier, "Tab");
    if (roll < 54)
        return KeyTo(target, Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab");
    if (roll < 64)
        return KeyTo(target, Qt::Key_Space, Qt::NoModifier, "Space");
    if (roll < 70)
        return KeyTo(target, Qt::Key_Return, Qt::NoModifier, "Enter");
    if (roll < 74)
        return KeyTo(target, Qt::Key_Escape, Qt::NoModifier, "Escape");
    if (roll < 84) {
        const Qt::Key arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        const char* names[] = {"Up", "Down", "Left", "Right"};
        const int i = Below(4);
        return KeyTo(target, arrows[i], Qt::NoModifier, names[i]);
    }
    if (roll < 88) {
        const bool up = OneIn(2);
        return KeyTo(target, up ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::NoModifier,
                     up ? "Page Up" : "Page Down");
    }
    if (roll < 93) {
        // Mostly the letters of the menus and their items.
        const char letters[] = "FOHTCXRIA";
        // Two in three Alt keys use one of the nine listed letters, the rest any letter.
        // letters[Below(9)] stops before the array's terminating zero.
        const char letter = OneIn(3) ? static_cast<char>('A' + Below(26)) : letters[Below(9)];
        return KeyTo(target, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::AltModifier,
                     std::string("Alt+") + letter);
    }
    if (roll < 96)
        return KeyTo(target, Qt::Key_R, Qt::ControlModifier, "Ctrl+R");
    if (roll < 99)
        return KeyTo(target, Qt::Key_I, Qt::ControlModifier, "Ctrl+I");
    const bool home = OneIn(2);
    return KeyTo(target, home ? Qt::Key_Home : Qt::Key_End, Qt::NoModifier, home ? "Home" : "End");
}

// Whole notches, several at once, and part-notches that add up.
Event Monkey::Wheel()
{
    const int n = RandomVisibleWindow();
    QWidget* window = FormNumber(n)->Widget();
    const QPoint point(Below(window->width()), Below(window->height()));
    // The sign is drawn before the size, so up and down are equally likely for every size.
    const int sign = OneIn(2) ? 1 : -1;
    const int roll = Below(100);
    // Of 100 wheel events, 60 are one notch of 120, 25 are a part-notch of 10 to 110, and 15 are
    // two or three notches at once, that is 240 or 360.
    const int amount = roll < 60 ? 120 : roll < 85 ? Between(10, 110) : 120 * Between(2, 3);
    const int delta = sign * amount;
    Event event{Kind::Wheel,
                "wheel " + std::to_string(delta) + " over " + FormName(n) + " at (" +
                    std::to_string(point.x()) + "," + std::to_string(point.y()) + ") on " +
                    Describe(window->childAt(point)),
                n,
                {}};
    WheelAt(window, point, delta);
    return event;
}

// A command from the menu bar of a window the user can reach: visible and enabled.
Event Monkey::MenuCommand()
{
    // Only visible, enabled windows with a menu bar qualify; a user could not open the menus of a
    // disabled window.
    std::vector<int> candidates;
    for (const int n : VisibleWindows()) {
        if (FormNumber(n)->Enabled() && FormNumber(n)->Widget()->findChild<QMenuBar*>())
            candidates.push_back(n);
    }
    // With no such window the event becomes an activation, so every call still yields one event.
    if (candidates.empty())
        return Activate();
    const int n = Pick(candidates);
    std::vector<std::pair<QMenu*, QAction*>> items;
    // Collects every action of every drop-down menu on the bar, each paired with its menu for the
    // event text.
    for (QAction* title : FormNumber(n)->Widget()->findChild<QMenuBar*>()->actions()) {
        if (QMenu* menu = title->menu()) {
            for (QAction* action : menu->actions())
                items.emplace_back(menu, action);
        }
    }
    // When the draw falls on Exit, it stays Exit only if OneIn(200) also succeeds. Otherwise the
    // first action of the first menu is triggered in its place.
    auto [menu, action] = Pick(items);
    // Exit ends the stream; keep it rare.
    if (action == Form1->Exit1.Action() && !OneIn(200))
        std::tie(menu, action) = items.front();
    Event event{Kind::Menu,
                "menu " + FormName(n) + " " + menu->title().toStdString() + " > " +
                    action->text().toStdString(),
                n,
                {}};
    // trigger() runs the command as choosing it would, without opening the menu.
    action->trigger();
    return event;
}

// The title bar's close button of a visible window. Closing the enabled test window ends the
// stream, so that is rare; closing it while it is locked must do nothing, so that is not.
Event Monkey::TitleBarClose()
{
    int n = RandomVisibleWindow();
    // Window 1 was drawn as visible and the list is ascending, so erasing the front removes
    // exactly the test window.
    if (n == 1 && Form1->Enabled() && !OneIn(1000)) {
        std::vector<int> others = VisibleWindows();
        others.erase(others.begin());
        // When the test window is the only window visible, the event becomes an activation
        // instead.
        if (others.empty())
            return Activate();
        n = Pick(others);
    }
    Event event{Kind::Close, "close " + FormName(n) + " from its title bar", n, {}};
    CloseFromTitleBar(*FormNumber(n));
    return event;
}

// The user drags a visible window somewhere, now and then partly past the screen's edges.
Event Monkey::MoveWindow()
{
    const int n = RandomVisibleWindow();
    ui::Form* form = FormNumber(n);
    // The offscreen platform pushes a window whose client area would leave the screen's top or
    // left edge back onto it, so moves stay right of and below the corner.
    const QPoint to(Between(0, 720), Between(0, 720));
    Event event{Kind::Move,
                "move " + FormName(n) + " to (" + std::to_string(to.x()) + "," + std::to_string(to.y()) + ")",
                n, to};
    // Half the moves go through the form's SetLeft and SetTop, and half through QWidget::move.
    // Either way, CheckWindows expects the window to stand exactly at event.MovedTo.
    if (OneIn(2)) {
        form->SetLeft(to.x());
        form->SetTop(to.y());
    } else {
        form->Widget()->move(to);
    }
    return event;
}

Event Monkey::Activate()
{
    const int n = RandomVisibleWindow();
    Event event{Kind::Activate, "activate " + FormName(n), n, {}};
    FormNumber(n)->Widget()->activateWindow();
    return event;
}

// The mix: nearly half clicks, a quarter keys, then wheel notches, menu commands, title-bar
// closes, moves and activations.
Event Monkey::NextEvent()
{
    // Out of 1000 draws: 250 clicks anywhere, 200 clicks on controls, 250 keys, 80 wheel events,
    // 90 menu commands, 50 title-bar closes, 30 moves and 50 activations.
    const int roll = Below(1000);
    if (roll < 250)
        return Click(false);
    if (roll < 450)
        return Click(true);
    if (roll < 700)
        return Key();
    if (roll < 780)
        return Wheel();
    if (roll < 870)
        return MenuCommand();
    if (roll < 920)
        return TitleBarClose();
    if (roll < 950)
        return MoveWindow();
    return Activate();
}

// The program's signals tell the suite which commands ran during an event.
void Monkey::WatchCommands()
{
    // The test window's menu items. Each one records its text when triggered while the test window
    // is disabled.
    ui::MenuItem* items[] = {&Form1->ResetTest1,
                             &Form1->Exit1,
                             &Form1->ShowTypes1,
                             &Form1->ypeDescriptions1,
                             &Form1->DifferentWaystoTaketheSampler1,
                             &Form1->Instructions1,
                             &Form1->About1};
    for (ui::MenuItem* item : items) {
        QAction* action = item->Action();
        // The action itself is the context object, so the connection goes away together with the
        // action.
        QObject::connect(action, &QAction::triggered, action, [this, action] {
            if (!Form1->Enabled())
                lockedCommands_.push_back(action->text().toStdString());
        });
    }
    // The menu's ResetTest1 and Form2's Button2 both count as resets for CheckAnswers, which then
    // expects every answer to be cleared.
    QObject::connect(Form1->ResetTest1.Action(), &QAction::triggered, Form1->Widget(), [this] { ++resets_; });
    // Exit while the test window is locked is not recorded here. It shows up in lockedCommands_
    // instead, and CheckWindows reports it.
    QObject::connect(Form1->Exit1.Action(), &QAction::triggered, Form1->Widget(), [this] {
        if (Form1->Enabled())
            exitRan_ = true;
    });
    auto* reset = static_cast<QAbstractButton*>(Form2->Button2.Widget());
    QObject::connect(reset, &QAbstractButton::clicked, reset, [this] { ++resets_; });
    auto* review = static_cast<QAbstractButton*>(Form2->Button4.Widget());
    // Form2's Button4 sets review_, which allows Show Types while the window is locked and
    // switches the expected Score caption.
    QObject::connect(review, &QAbstractButton::clicked, review, [this] { review_ = true; });
}

// An event filter that runs a function when its object receives one type of event.
class OnEvent : public QObject {
public:
    // The filter becomes a child of the watched object, so it is deleted with that object; the
    // bare new expressions in PlantDefect rely on this.
    OnEvent(QObject* watched, QEvent::Type type, std::function<void()> action)
        : QObject(watched), type_(type), action_(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    // Always returns false, so the event still reaches the object once the action has run; the
    // action runs before the object's own handling.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            action_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

// Plants nothing unless --monkey-defect named a defect. Run calls it after WatchCommands, so on a
// shared signal the monkey's own handlers run first, because Qt calls connected slots in the order
// of connection.
void Monkey::PlantDefect()
{
    switch (options_.Plant) {
    case Defect::None: break;
    case Defect::RedrawSaves: {
        // Covers both radio buttons of each of the four page slots, so every check of a radio,
        // including one set during a redraw, calls SaveAnswers.
        for (int k = 1; k <= 4; ++k) {
            for (int choice = 1; choice <= 2; ++choice) {
                auto* button = static_cast<QAbstractButton*>(Form1->Slot(k).Radio(choice).Widget());
                QObject::connect(button, &QAbstractButton::toggled, button, [](bool on) {
                    if (on)
                        Form1->SaveAnswers();
                });
            }
        }
        break;
    }
    case Defect::CloseKeepsLock:
        // The title bar's close enables the test window and then hides the results window;
        // this locks it again on the hide.
        new OnEvent(Form2->Widget(), QEvent::Hide, [] {
            if (Form1->Enabled())
                Form1->SetEnabled(false);
        });
        break;
    case Defect::ShowTypesLosesAnswer: {
        QAction* action = Form1->ShowTypes1.Action();
        QObject::connect(action, &QAction::triggered, action, [] {
            // Clears the answer of the first question on the current page, then redraws so the
            // slot shows it unanswered.
            Questions[PageStart]->ClearAnswer();
            Form1->UpdateForm();
        });
        break;
    }
    case Defect::AboutCloseEnds:
        // Closing the about window calls close on the test window's widget through the meta-object
        // system. The complaint this row expects is "the program ended".
        new OnEvent(Form5->Widget(), QEvent::Close,
                    [] { QMetaObject::invokeMethod(Form1->Widget(), "close"); });
        break;
    }
}

// Joins parts with ", " for reports; an empty vector gives an empty string.
std::string Join(const std::vector<std::string>& parts)
{
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

// Compares the test window's controls with the program's globals: the page caption, scroll bar and
// page buttons against PageStart, each slot against its question and stored answer, the counter
// and Score button against the number answered, and Randomize against the key buffer.
std::optional<std::string> Monkey::CheckTestWindow(const Snapshot& before, const Snapshot& after)
{
    if (PageStart < 1 || PageStart > LastPageStart)
        return "PageStart is " + std::to_string(PageStart) + ", outside 1 to 33";
    // For a PageStart of 5, the expected caption is "Questions 5-8 of 36".
    const std::string page =
        "Questions " + std::to_string(PageStart) + "-" + std::to_string(PageStart + 3) + " of 36";
    if (Form1->Label2.Caption() != page)
        return "the page text reads \"" + Form1->Label2.Caption() + "\" with PageStart " +
               std::to_string(PageStart);
    if (Form1->ScrollBar1.Position() != PageStart)
        return "the scroll bar stands at " + std::to_string(Form1->ScrollBar1.Position()) +
               " with PageStart " + std::to_string(PageStart);
    // Button1 must be enabled everywhere except page 1, and Button2 everywhere except
    // LastPageStart.
    if (Form1->Button1.Enabled() != (PageStart != 1) ||
        Form1->Button2.Enabled() != (PageStart != LastPageStart))
        return "the page buttons' enabled states do not fit PageStart " + std::to_string(PageStart);

    for (int k = 1; k <= 4; ++k) {
        const TForm1::PageSlot controls = Form1->Slot(k);
        // Slot k shows question PageStart + k - 1, so at a PageStart of 33, slot 4 holds question
        // 36.
        const Question& q = *Questions[PageStart + k - 1];
        const std::string slot = "slot " + std::to_string(k) + " (question " + std::to_string(q.Number) + ")";
        if (controls.Heading.Caption() != std::to_string(q.Number) + ". " + q.Stem)
            return slot + " has the heading \"" + controls.Heading.Caption() + "\"";
        // With ShowTypes on, each statement is followed by its type in parentheses, such as "
        // (7)".
        const std::string a = q.TextA + (ShowTypes ? " (" + std::to_string(q.TypeA) + ")" : "");
        const std::string b = q.TextB + (ShowTypes ? " (" + std::to_string(q.TypeB) + ")" : "");
        if (controls.Statement(1).Caption() != a || controls.Statement(2).Caption() != b)
            return slot + " shows other statements than its question's (ShowTypes " +
                   (ShowTypes ? "on" : "off") + "): \"" + controls.Statement(1).Caption() + "\"";
        // The stored answer decides the radio buttons: 1 checks only the first, 2 only the second,
        // and 0 neither.
        const int answer = after.Answers[q.Number];
        const ui::RadioButton& first = controls.Radio(1);
        const ui::RadioButton& second = controls.Radio(2);
        if (first.Checked() != (answer == 1) || second.Checked() != (answer == 2))
            return slot + " has its radio buttons " + (first.Checked() ? "checked" : "unchecked") + "/" +
                   (second.Checked() ? "checked" : "unchecked") + " for the stored answer " +
                   std::to_string(answer);
    }

    int count = 0;
    for (int q = 1; q <= QuestionCount; ++q)
        count += after.Answers[q] != 0 ? 1 : 0;
    if (AnsweredCount != count)
        return "AnsweredCount is " + std::to_string(AnsweredCount) + " with " + std::to_string(count) +
               " questions answered";
    if (Form1->Label3.Caption() != "Answered " + std::to_string(count) + " of 36")
        return "the counter reads \"" + Form1->Label3.Caption() + "\" with " + std::to_string(count) +
               " answered";
    if (Form1->Button3.Enabled() != (count == QuestionCount))
        return std::string("the Score button is ") + (Form1->Button3.Enabled() ? "enabled" : "disabled") +
               " with " + std::to_string(count) + " answered";
    if (ShowTypes != Form1->ShowTypes1.Checked())
        return std::string("ShowTypes is ") + (ShowTypes ? "true" : "false") +
               " but the Show Types item is " + (Form1->ShowTypes1.Checked() ? "checked" : "unchecked");
    // The buffer may only grow by appending, and never past one more than the code's length. "R2"
    // may become "R2Q", but becoming "RQ" or "" fails.
    if (KeyBuffer.size() > AccessCode.size() + 1 ||
        KeyBuffer.compare(0, before.Keys.size(), before.Keys) != 0)
        return "the key buffer went from \"" + before.Keys + "\" to \"" + KeyBuffer + "\"";
    // Randomize must be shown exactly when the buffer starts with the six characters of the access
    // code.
    const bool codeTyped = KeyBuffer.size() >= AccessCode.size() && KeyBuffer.compare(0, 6, AccessCode) == 0;
    if (Form1->Button5.Visible() != codeTyped)
        return std::string("\"Randomize\" is ") + (Form1->Button5.Visible() ? "shown" : "hidden") +
               " with the key buffer \"" + KeyBuffer + "\"";
    if (Form1->Button3.Caption() != expectedScoreCaption_)
        return "the Score button reads \"" + Form1->Button3.Caption() + "\" where \"" +
               expectedScoreCaption_ + "\" was due";
    return std::nullopt;
}

// Keeps answered_ in step with the program. After a reset, it expects every answer cleared and
// page 1. Otherwise no answer may disappear. A random fill must answer everything and end on the
// last page, and a plain user event may change at most one answer, on the page shown before it.
std::optional<std::string> Monkey::CheckAnswers(const Snapshot& before, const Snapshot& after)
{
    if (resets_ > 0) {
        // A reset wipes the monkey's record first, so the loss check below does not report the
        // answers the reset cleared.
        answered_ = {};
        for (int q = 1; q <= QuestionCount; ++q) {
            if (after.Answers[q] != 0)
                return "question " + std::to_string(q) + " is still answered after a reset";
        }
        if (PageStart != 1)
            return "a reset left PageStart at " + std::to_string(PageStart);
    }
    for (int q = 1; q <= QuestionCount; ++q) {
        const bool now = after.Answers[q] != 0;
        if (answered_[q] && !now)
            return "the answer to question " + std::to_string(q) + " was lost without a reset";
        answered_[q] = now;
    }

    std::vector<int> changed;
    for (int q = 1; q <= QuestionCount; ++q) {
        if (before.Answers[q] != after.Answers[q])
            changed.push_back(q);
    }
    // A fill, counted by RandomFillSource, must leave every question answered and the last page
    // shown.
    if (fills_ > 0) {
        for (int q = 1; q <= QuestionCount; ++q) {
            if (after.Answers[q] == 0)
                return "the random fill left question " + std::to_string(q) + " unanswered";
        }
        if (PageStart != LastPageStart)
            return "the random fill ended on PageStart " + std::to_string(PageStart);
    } else if (resets_ == 0) {
        // A user's click or key answers one question of the page shown.
        if (changed.size() > 1)
            return std::to_string(changed.size()) + " answers changed at once, the first question " +
                   std::to_string(changed.front());
        // If before.Page was 9, only questions 9 to 12 may change.
        for (const int q : changed) {
            if (q < before.Page || q > before.Page + 3)
                return "question " + std::to_string(q) + " was answered while page " +
                       std::to_string(before.Page) + " was shown";
        }
    }

    // Any change of answers puts the expected caption back to "Score Test". Review Answers
    // switches it to "Back to Results" only when no answer changed in the same event. Otherwise
    // the expectation stays as it was.
    if (resets_ > 0 || fills_ > 0 || !changed.empty())
        expectedScoreCaption_ = "Score Test";
    else if (review_)
        expectedScoreCaption_ = "Back to Results";
    return std::nullopt;
}

// While the results window is up, each type's score must equal the number of answers of that type.
// Its bar must be 30 pixels per point, with the score label at the bar's width plus 140. The
// scores must add up to the question count.
std::optional<std::string> Monkey::CheckResults(const Snapshot& before, const Snapshot& after)
{
    // ResultsType is checked from the first time the results window appears, even while the window
    // is hidden again.
    if (shownEver_[2] && (ResultsType < 1 || ResultsType > TypeCount))
        return "ResultsType is " + std::to_string(ResultsType);
    if (!after.Visible[2])
        return std::nullopt;
    // Counts answer types straight from the questions and skips types outside 1 to TypeCount, so
    // the comparison does not depend on the program's Scores.
    OneBased<int, TypeCount> tally{};
    for (int q = 1; q <= QuestionCount; ++q) {
        const int type = Questions[q]->GetAnswerType();
        if (type >= 1 && type <= TypeCount)
            ++tally[type];
    }
    int sum = 0;
    for (int k = 1; k <= TypeCount; ++k) {
        sum += Scores[k];
        if (Scores[k] != tally[k])
            return "type " + std::to_string(k) + " scores " + std::to_string(Scores[k]) +
                   " where the answers give " + std::to_string(tally[k]);
        // A score of 4 needs a bar 120 pixels wide, with its label at left 260.
        if (Form2->Row(k).Bar.Width() != 30 * Scores[k])
            return "the bar of type " + std::to_string(k) + " is " +
                   std::to_string(Form2->Row(k).Bar.Width()) + " wide for a score of " +
                   std::to_string(Scores[k]);
        if (Form2->Row(k).ScoreLabel.Caption() != std::to_string(Scores[k]) ||
            Form2->Row(k).ScoreLabel.Left() != Form2->Row(k).Bar.Width() + 140)
            return "the score label of type " + std::to_string(k) + " reads \"" +
                   Form2->Row(k).ScoreLabel.Caption() + "\" at left " +
                   std::to_string(Form2->Row(k).ScoreLabel.Left());
    }
    if (sum != QuestionCount)
        return "the scores add up to " + std::to_string(sum) + " while the results window is up";
    // On opening, the window must show the top type. Only a strictly higher score replaces top, so
    // ties go to the lower type number: scores 5, 7 and 7 for types 1 to 3 open on type 2.
    if (!before.Visible[2]) {
        int top = 1;
        for (int k = 2; k <= TypeCount; ++k) {
            if (Scores[k] > Scores[top])
                top = k;
        }
        if (ResultsType != top)
            return "the results window opened on type " + std::to_string(ResultsType) + ", the top type is " +
                   std::to_string(top);
    }
    if (Form2->Label31.Caption() != TypeHeading(*TypeDescriptions[ResultsType]))
        return "the results heading reads \"" + Form2->Label31.Caption() + "\" for type " +
               std::to_string(ResultsType);
    // Button1 must be disabled only on type 1, and Button3 only on the last type.
    if (Form2->Button1.Enabled() != (ResultsType != 1) ||
        Form2->Button3.Enabled() != (ResultsType != TypeCount))
        return "the type buttons' enabled states do not fit type " + std::to_string(ResultsType);
    return std::nullopt;
}

// Does nothing until the type descriptions window has appeared once. From then on, its heading and
// buttons are checked whether the window is visible or not.
std::optional<std::string> Monkey::CheckTypeBrowser()
{
    if (!shownEver_[4])
        return std::nullopt;
    if (BrowseType < 1 || BrowseType > TypeCount)
        return "BrowseType is " + std::to_string(BrowseType);
    if (Form4->Label1.Caption() != TypeHeading(*TypeDescriptions[BrowseType]))
        return "the type descriptions heading reads \"" + Form4->Label1.Caption() + "\" for type " +
               std::to_string(BrowseType);
    if (Form4->Button1.Enabled() != (BrowseType != 1) ||
        Form4->Button2.Enabled() != (BrowseType != TypeCount))
        return "the browser's buttons' enabled states do not fit type " + std::to_string(BrowseType);
    return std::nullopt;
}

// Runs first in Check. Every window must still exist, and the test window must stay visible and be
// enabled exactly while the results window is hidden. The locked test window must neither change
// nor open windows 3 to 5, titles must match, and a position may change only by the event's own
// move or by a window opening.
std::optional<std::string> Monkey::CheckWindows(const Snapshot& before, const Snapshot& after,
                                                const Event& event)
{
    for (int n = 1; n <= WindowCount; ++n) {
        // A QPointer turns null when its widget is deleted. A form that now holds a different
        // widget also fails.
        if (!windows_[n] || FormNumber(n)->Widget() != windows_[n])
            return FormName(n) + " no longer exists";
    }
    if (!after.Visible[1])
        return "the test window is hidden while the program runs";
    // Enabled and results-visible must always disagree: enabled with the results window hidden,
    // disabled with it shown.
    if (after.TestEnabled == after.Visible[2])
        return std::string("the test window is ") + (after.TestEnabled ? "enabled" : "disabled") +
               " while the results window is " + (after.Visible[2] ? "visible" : "hidden");

    // While the results window stays up the test window takes nothing, from any window.
    if (before.Visible[2] && after.Visible[2]) {
        if (before.Answers != after.Answers || before.Page != after.Page || before.Types != after.Types ||
            before.Keys != after.Keys)
            return "the locked test window changed (answers, page, Show Types or key buffer)";
        for (const int n : {3, 4, 5}) {
            if (!before.Visible[n] && after.Visible[n])
                return FormName(n) + " opened while the test window was locked";
        }
    }
    if (!lockedCommands_.empty()) {
        // Review Answers turns Show Types on from the results window; nothing else may run.
        const bool reviewOnly =
            review_ && lockedCommands_.size() == 1 && lockedCommands_.front() == "Show Types";
        if (!reviewOnly)
            return "the test window's command " + Join(lockedCommands_) + " ran while it was disabled";
    }
    // Counts openings for the report, and refuses one that happened while the test window was
    // already locked.
    if (!before.Visible[2] && after.Visible[2]) {
        if (!before.TestEnabled)
            return "the results window opened while the test window was locked";
        ++resultsOpenings_;
    }

    // The centring expected below is computed over the virtual geometry of the primary screen.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    for (int n = 1; n <= WindowCount; ++n) {
        ui::Form* form = FormNumber(n);
        // Form4's title follows its own heading label, so it changes with the type being browsed.
        const std::string expected = n == 1   ? "Orvane Sampler Test"
                                     : n == 2 ? "Orvane Sampler Results"
                                     : n == 3 ? "Orvane Sampler Instructions"
                                     : n == 4 ? Form4->Label1.Caption()
                                     : n == 5 ? "About The Orvane Sampler"
                                              : "Different Ways to Take the Sampler";
        // The form's Caption and the native window's title must both carry the expected text.
        if (after.Visible[n] && (form->Caption() != expected ||
                                 form->Widget()->windowHandle()->title().toStdString() != expected))
            return FormName(n) + "'s title is \"" + form->Widget()->windowHandle()->title().toStdString() +
                   "\" where \"" + expected + "\" was due";

        // A window moves only when the user moves it or when it is placed as it opens.
        const QPoint was = before.Position[n];
        const QPoint now = after.Position[n];
        // The moved window must land exactly where the move aimed; the opening and stillness
        // checks are skipped for it.
        if (event.What == Kind::Move && event.Window == n) {
            if (now != event.MovedTo)
                return FormName(n) + " stands at (" + std::to_string(now.x()) + "," +
                       std::to_string(now.y()) + ") after the move";
            continue;
        }
        if (!before.Visible[n] && after.Visible[n]) {
            std::optional<QPoint> placed;
            // The results, instructions and about windows open centred on their first showing. A
            // frame 400 pixels wide on a desktop 1000 pixels wide starting at 0 lands at left 300;
            // a frame larger than the desktop is held at its corner.
            if (!shownEver_[n] && (n == 2 || n == 3 || n == 5)) {
                const QRect outer = form->Widget()->frameGeometry();
                placed = QPoint(desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
                                desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2));
            } else if (n == 4 && !shownEver_[n]) {
                // The type descriptions window first opens 20 pixels right of and below the test
                // window, so a test window at (100, 50) places it at (120, 70).
                placed = before.Position[1] + QPoint(20, 20);
            } else if (n == 6) {
                // From the results window's button while it is up, else from the test window.
                placed = before.Position[before.Visible[2] ? 2 : 1] + QPoint(20, 20);
            }
            // Any other opening must keep the position the window had while it was hidden.
            const QPoint due = placed.value_or(was);
            if (now != due)
                return FormName(n) + " opened at (" + std::to_string(now.x()) + "," +
                       std::to_string(now.y()) + ") where (" + std::to_string(due.x()) + "," +
                       std::to_string(due.y()) + ") was due";
            // Marks the window as shown, which changes its placement rule for later openings and
            // turns on its checks in CheckResults or CheckTypeBrowser.
            shownEver_[n] = true;
            continue;
        }
        // A window that neither opened nor was moved by this event must stand still.
        if (now != was)
            return FormName(n) + " moved from (" + std::to_string(was.x()) + "," + std::to_string(was.y()) +
                   ") to (" + std::to_string(now.x()) + "," + std::to_string(now.y()) + ")";
    }
    return std::nullopt;
}

// Returns the first broken invariant. The order matters: CheckWindows records first showings that
// CheckResults and CheckTypeBrowser depend on, and CheckAnswers settles the expected Score caption
// before CheckTestWindow compares it.
std::optional<std::string> Monkey::Check(const Snapshot& before, const Event& event)
{
    const Snapshot after = TakeSnapshot();
    if (auto broken = CheckWindows(before, after, event))
        return broken;
    if (auto broken = CheckAnswers(before, after))
        return broken;
    if (auto broken = CheckTestWindow(before, after))
        return broken;
    if (auto broken = CheckResults(before, after))
        return broken;
    if (auto broken = CheckTypeBrowser())
        return broken;
    return std::nullopt;
}

int Monkey::Run()
{
    // The random fill draws from the stream's own generator, so a replay fills alike.
    const quint64 fillSeed = options_.Seed ^ 0xA5A5A5A5DEADBEEFULL;
    // Installed before the program starts, this replaces the source of the random fill's bits.
    // Each fill counts itself and draws from a fresh generator seeded with the derived seed plus
    // the running fill count, so the second fill differs from the first yet repeats in every
    // replay.
    RandomFillSource = [this, fillSeed] {
        ++fills_;
        ++fillsTotal_;
        // The generator is held through a shared pointer, so the lambda that draws bits can be
        // copied and still advance a single generator.
        auto generator = std::make_shared<std::mt19937_64>(fillSeed + static_cast<quint64>(fillsTotal_));
        // Each bit is the low bit of one 64-bit draw.
        return RandomBits([generator] { return static_cast<int>((*generator)() & 1U); });
    };

    ProgramFixture program;
    // A start-up failure is reported as event 0, in the same format that Judge and the defect test
    // parse.
    if (!QTest::qWaitForWindowActive(Form1->Widget())) {
        std::printf("MONKEY FAIL seed=%llu event=0 start-up: the test window never became active\n",
                    static_cast<unsigned long long>(options_.Seed));
        return 1;
    }
    for (int n = 1; n <= WindowCount; ++n)
        windows_[n] = FormNumber(n)->Widget();
    // The test window counts as shown from the start, so its position is never judged as an
    // opening.
    shownEver_[1] = true;
    NameControls();
    WatchCommands();
    // The names, watchers and planted defect all need the forms that ProgramFixture has built.
    PlantDefect();

    // Most streams start with the access code, so "Randomize" and the results window come often.
    std::vector<Qt::Key> code;
    // This draw happens in every stream, before any event. Three streams in four then type the
    // access code as their first six events.
    if (Below(4) != 0)
        code = {Qt::Key_R, Qt::Key_2, Qt::Key_Q, Qt::Key_B, Qt::Key_7, Qt::Key_V};

    const char* ending = "none";
    long done = 0;
    for (long number = 1; number <= options_.Events; ++number) {
        const Snapshot before = TakeSnapshot();
        // The per-event observations are zeroed before the event, so Check sees only what this
        // event caused.
        resets_ = 0;
        fills_ = 0;
        review_ = false;
        exitRan_ = false;
        lockedCommands_.clear();

        Event event;
        // While code is filled, the first six events are its keys, sent wherever keys go now.
        // These take no draws except KeyTarget's fallback.
        if (static_cast<std::size_t>(number) <= code.size()) {
            const Qt::Key key = code[number - 1];
            // Letters are named in lower case and digits as themselves, so Qt::Key_Q gives 'q' and
            // Qt::Key_7 gives '7'.
            const char name =
                static_cast<char>(key >= Qt::Key_A ? 'a' + (key - Qt::Key_A) : '0' + (key - Qt::Key_0));
            event = KeyTo(KeyTarget(), key, Qt::NoModifier, std::string(1, name));
        } else {
            event = NextEvent();
        }
        Settle();
        if (options_.Trace) {
            std::string windows;
            for (int n = 1; n <= WindowCount; ++n)
                windows += FormNumber(n)->Visible() ? (FormNumber(n)->Enabled() ? char('0' + n) : 'x') : '.';
            QWidget* active = QApplication::activeWindow();
            std::printf("%ld %s  [windows %s, active %s, page %d, answered %d]\n", number, event.Text.c_str(),
                        windows.c_str(), active ? Describe(active).c_str() : "none", PageStart,
                        AnsweredCount);
        }
        done = number;
        // The event's text goes into the digest even when the event ends the stream.
        Mix(event.Text);

        // Closing the test window while it is enabled is one of the two ways the program may end;
        // closing it while it is locked must leave the program running.
        const bool closedEnabledTestWindow =
            event.What == Kind::Close && event.Window == 1 && before.TestEnabled;
        std::optional<std::string> broken;
        // An ended program is accepted only after Exit or that close. After any other event it is
        // a failure, and so is an Exit or close that leaves the program running.
        if (program.Application().Terminated()) {
            if (exitRan_ || closedEnabledTestWindow) {
                ending = exitRan_ ? "exit" : "close";
                break;
            }
            broken = "the program ended";
        } else if (exitRan_) {
            broken = "Exit did not end the program";
        } else if (closedEnabledTestWindow) {
            broken = "closing the enabled test window did not end the program";
        } else {
            broken = Check(before, event);
        }
        if (broken) {
            std::printf("MONKEY FAIL seed=%llu event=%ld %s: %s\n",
                        static_cast<unsigned long long>(options_.Seed), number, event.Text.c_str(),
                        broken->c_str());
            // The replay asks for exactly as many events as ran, so it stops at the failing event
            // and, with the trace, shows how the stream got there.
            std::printf("MONKEY REPLAY --monkey-seed %llu --monkey-events %ld --monkey-trace\n",
                        static_cast<unsigned long long>(options_.Seed), number);
            std::fflush(stdout);
            return 1;
        }
        // The state after the event goes into the digest too, so two runs with the same events but
        // different reactions from the program still differ.
        Mix(std::to_string(PageStart) + "/" + std::to_string(AnsweredCount) + "/" +
            std::to_string(ResultsType) + "/" + std::to_string(BrowseType) + "/" + Form1->Label3.Caption());
    }

    std::string shown;
    for (int n = 1; n <= WindowCount; ++n) {
        if (shownEver_[n])
            shown += std::to_string(n);
    }
    // The parent reads this line field by field with Field, so each value is one space-free word
    // after its name and "=".
    std::printf("MONKEY OK seed=%llu events=%ld ended=%s shown=%s results=%d fills=%d digest=%016llx\n",
                static_cast<unsigned long long>(options_.Seed), done, ending, shown.c_str(), resultsOpenings_,
                fillsTotal_, static_cast<unsigned long long>(digest_));
    std::fflush(stdout);
    return 0;
}

// Qt Test's own event helpers warn about every click or key a label or a panel does not take,
// which a monkey does all the time, and the offscreen platform about every raise; everything
// else is passed on.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    (void)context;
    // Drops the three known kinds of noise, matched by the start or contents of the message text.
    if (message.contains("not accepted by receiving widget") ||
        message.startsWith("This plugin does not support") ||
        message.startsWith("QStandardPaths: XDG_RUNTIME_DIR"))
        return;
    // Warnings get a prefix; messages of every other kind are printed as they are.
    std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "", qPrintable(message));
}

// Runs one stream in this process and returns the process's exit code.
int RunStream(const StreamOptions& options)
{
    // Every stream runs offscreen, whatever the caller's environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the monkey starts the program, so start-up messages are filtered too.
    qInstallMessageHandler(QuietMessages);
    Monkey monkey(options);
    return monkey.Run();
}

// The parent process runs many streams from the Qt Test suite.

struct Budget {
    // The suite keeps starting streams until at least Seeds streams have started and their events
    // reach Events. Passed events and events still running are both counted.
    int Seeds = 25;
    long Events = 100000;
    // With the defaults, 25 streams of 4000 events make exactly the 100000-event budget.
    long EventsPerSeed = 4000;
    quint64 FirstSeed = 1;
    int Jobs = 2;
};
// main fills this from the command line before Qt Test runs the suite.
Budget budget;

// No stream of a few thousand events takes near this long, even on a busy machine.
constexpr int StreamDeadline = 900000;

// What the parent learns from one child. Events and the fields after it come only from an OK line;
// Report holds the failure text.
struct StreamResult {
    quint64 Seed = 0;
    bool Passed = false;
    long Events = 0;
    QString Ending;
    QString Shown;
    QString Digest;
    int Results = 0;
    int Fills = 0;
    QString Report;
};

// Finds name=value among the space-separated parts of a line: for "MONKEY OK seed=3 events=1500"
// and "events" it gives "1500". A missing field gives an empty string, which toLong turns into 0.
QString Field(const QString& line, const QString& name)
{
    for (const QString& part : line.split(' ')) {
        if (part.startsWith(name + "="))
            return part.mid(name.size() + 1);
    }
    return {};
}

// An empty defect adds no --monkey-defect, so the child plants nothing.
QStringList StreamArguments(quint64 seed, long events, const QString& defect)
{
    QStringList arguments{"--monkey-seed", QString::number(seed), "--monkey-events", QString::number(events)};
    if (!defect.isEmpty())
        arguments << "--monkey-defect" << defect;
    return arguments;
}

// A stream passes only when it exited normally with code 0 and printed a MONKEY OK line. Otherwise
// every other MONKEY line becomes the report.
StreamResult Judge(quint64 seed, long events, QProcess& child)
{
    StreamResult result;
    result.Seed = seed;
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    QString okLine;
    QStringList failLines;
    for (const QString& line : out.split('\n')) {
        if (line.startsWith("MONKEY OK"))
            okLine = line;
        else if (line.startsWith("MONKEY"))
            failLines << line;
    }
    const bool exitedNormally = child.exitStatus() == QProcess::NormalExit;
    if (exitedNormally && child.exitCode() == 0 && !okLine.isEmpty()) {
        result.Passed = true;
        result.Events = Field(okLine, "events").toLong();
        result.Ending = Field(okLine, "ended");
        result.Shown = Field(okLine, "shown");
        result.Digest = Field(okLine, "digest");
        result.Results = Field(okLine, "results").toInt();
        result.Fills = Field(okLine, "fills").toInt();
        return result;
    }
    if (!failLines.isEmpty()) {
        result.Report = failLines.join('\n');
    } else {
        // A crash, a sanitizer report or a hang: show the end of what the stream said.
        const QStringList errLines = err.split('\n');
        // QString::arg fills both %1 places with the seed. When the stream printed no MONKEY line
        // at all, the last 40 lines of its standard error follow.
        result.Report = QString("seed %1: the stream %2 (exit code %3) before reporting; replay with "
                                "--monkey-seed %1 --monkey-events %4 --monkey-trace\n%5")
                            .arg(seed)
                            .arg(exitedNormally ? "stopped" : "crashed or hung")
                            .arg(child.exitCode())
                            .arg(events)
                            .arg(errLines.mid(std::max<qsizetype>(0, errLines.size() - 40)).join('\n'));
    }
    return result;
}

// Runs one stream as a child process and waits for it.
StreamResult RunChild(quint64 seed, long events, const QString& defect = {})
{
    // Blocks for up to StreamDeadline. A stream still running then is killed, and the second wait
    // lets Judge read a finished process.
    QProcess child;
    // The child is this same executable, which the private arguments turn into a single stream.
    child.start(QCoreApplication::applicationFilePath(), StreamArguments(seed, events, defect));
    if (!child.waitForFinished(StreamDeadline))
        child.kill();
    child.waitForFinished();
    return Judge(seed, events, child);
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void eventStreamsKeepEveryInvariant();
    void aSeedReplaysExactly();
    void plantedDefectsAreCaught_data();
    void plantedDefectsAreCaught();
};

// The budget of streams, run two at a time; the figures are printed as one summary line.
void TestMonkey::eventStreamsKeepEveryInvariant()
{
    QElapsedTimer clock;
    clock.start();
    std::vector<StreamResult> results;
    struct Running {
        quint64 Seed;
        std::unique_ptr<QProcess> Child;
        QElapsedTimer Clock;
    };
    std::vector<Running> running;
    quint64 nextSeed = budget.FirstSeed;
    long events = 0;
    long pending = 0;
    int failed = 0;
    // True once both limits are reached by streams already judged or running, with running streams
    // counted by their planned events.
    auto enoughStarted = [&] {
        return static_cast<int>(results.size() + running.size()) >= budget.Seeds &&
               events + pending >= budget.Events;
    };
    // Keeps starting and reaping streams until enough have started and every one has finished.
    while (!enoughStarted() || !running.empty()) {
        // At most Jobs streams run at once. Each start counts its planned events as pending until
        // it is judged.
        while (!enoughStarted() && static_cast<int>(running.size()) < budget.Jobs) {
            Running next{nextSeed++, std::make_unique<QProcess>(), {}};
            next.Child->start(QCoreApplication::applicationFilePath(),
                              StreamArguments(next.Seed, budget.EventsPerSeed, {}));
            next.Clock.start();
            pending += budget.EventsPerSeed;
            running.push_back(std::move(next));
        }
        for (auto it = running.begin(); it != running.end();) {
            QProcess& child = *it->Child;
            // A stream that stops answering is stopped and reported as hung.
            if (it->Clock.hasExpired(StreamDeadline) && child.state() != QProcess::NotRunning) {
                child.kill();
                child.waitForFinished();
            }
            // Waits only 20 milliseconds per child, so one slow stream does not hold up reaping
            // the others.
            if (child.waitForFinished(20) || child.state() == QProcess::NotRunning) {
                results.push_back(Judge(it->Seed, budget.EventsPerSeed, child));
                pending -= budget.EventsPerSeed;
                const StreamResult& last = results.back();
                // A failed stream adds no events, so failures lead to more streams being started
                // to reach the event budget.
                events += last.Passed ? last.Events : 0;
                failed += last.Passed ? 0 : 1;
                // A long run tells how it goes, and shows a failure as soon as it happens.
                if (!last.Passed)
                    std::printf("%s\n", qPrintable(last.Report));
                // Prints a progress line after every 25 judged streams.
                if (results.size() % 25 == 0)
                    std::printf("monkey: %zu seeds, %ld events, %d failures so far, %.0f s\n", results.size(),
                                events, failed, clock.elapsed() / 1000.0);
                std::fflush(stdout);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }

    QStringList failures;
    int withResults = 0, withTypes = 0, withWays = 0, ended = 0;
    QString everShown;
    for (const StreamResult& r : results) {
        if (!r.Passed) {
            failures << r.Report;
            continue;
        }
        // The shown field lists window numbers as digits, so '2' marks a stream that showed the
        // results window.
        withResults += r.Shown.contains('2') ? 1 : 0;
        withTypes += r.Shown.contains('4') ? 1 : 0;
        withWays += r.Shown.contains('6') ? 1 : 0;
        ended += r.Ending != "none" ? 1 : 0;
        for (const QChar c : r.Shown) {
            if (!everShown.contains(c))
                everShown += c;
        }
    }
    const int seeds = static_cast<int>(results.size());
    std::printf(
        "monkey: %d seeds (from %llu), %ld events, %lld failures, %.1f s; results window in %d seeds, "
        "type descriptions in %d, Different Ways in %d; %d streams ended by Exit or closing\n",
        seeds, static_cast<unsigned long long>(budget.FirstSeed), events,
        static_cast<long long>(failures.size()), clock.elapsed() / 1000.0, withResults, withTypes, withWays,
        ended);
    std::fflush(stdout);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n\n")));
    QVERIFY(events >= budget.Events);
    // The mix must reach every window, and the main ones in most streams.
    QVERIFY2(everShown.size() == WindowCount, qPrintable("windows shown: " + everShown));
    // Each of the three windows must have appeared in more than half of the streams, such as in 13
    // of 25.
    QVERIFY2(withResults * 2 > seeds && withTypes * 2 > seeds && withWays * 2 > seeds,
             "the results, type descriptions or Different Ways window was opened in too few streams");
}

// A replay runs the very same stream, the random fill included; another seed runs another.
void TestMonkey::aSeedReplaysExactly()
{
    // The two runs of seed 3 must agree in digest and event count, and seed 4 must give another
    // digest.
    const StreamResult first = RunChild(3, 1500);
    const StreamResult again = RunChild(3, 1500);
    const StreamResult other = RunChild(4, 1500);
    QVERIFY2(first.Passed && again.Passed && other.Passed,
             qPrintable(first.Report + again.Report + other.Report));
    // Without a fill, the replay would not prove that the fill repeats.
    QVERIFY2(first.Fills > 0, "the stream never ran the random fill");
    QCOMPARE(again.Digest, first.Digest);
    QCOMPARE(again.Events, first.Events);
    QVERIFY(other.Digest != first.Digest);
}

void TestMonkey::plantedDefectsAreCaught_data()
{
    QTest::addColumn<QString>("defect");
    QTest::addColumn<QString>("complaint");

    QTest::newRow("a redraw counts as an answer") << "redraw-saves"
                                                  << "the Score button reads";
    QTest::newRow("the title-bar close keeps the lock") << "close-keeps-lock"
                                                        << "the test window is disabled";
    QTest::newRow("show types loses an answer") << "show-types-loses-answer"
                                                << "was lost without a reset";
    QTest::newRow("closing the about window ends") << "about-close-ends"
                                                   << "the program ended";
}

// Each planted defect is reported with its seed, event and broken invariant, and the printed
// replay shows the same failure again.
void TestMonkey::plantedDefectsAreCaught()
{
    QFETCH(QString, defect);
    QFETCH(QString, complaint);

    StreamResult caught;
    // Tries seeds 1 to 8 until one reports a failure. A passing stream leaves Report empty, so the
    // loop goes on.
    for (quint64 seed = 1; seed <= 8 && caught.Report.isEmpty(); ++seed)
        caught = RunChild(seed, 4000, defect);
    QVERIFY2(!caught.Report.isEmpty(), "no stream noticed the defect");
    // Only the first report line is compared, since a fail report also carries the replay line.
    const QString failLine = caught.Report.section('\n', 0, 0);
    QVERIFY2(failLine.startsWith("MONKEY FAIL seed=" + QString::number(caught.Seed) + " event="),
             qPrintable(failLine));
    QVERIFY2(failLine.contains(complaint), qPrintable(failLine));

    // The failing event number becomes the replay's length, so the replay ends at the same event
    // and its first line must match word for word.
    const long event = Field(failLine, "event").toLong();
    QVERIFY(event > 0);
    const StreamResult replay = RunChild(caught.Seed, event, defect);
    QCOMPARE(replay.Report.section('\n', 0, 0), failLine);
}

int main(int argc, char** argv)
{
    // The private arguments: one stream in this process, or the size of the suite's budget.
    StreamOptions stream;
    bool isStream = false;
    QStringList testArguments;
    // Each recognised option takes the next argument as its value and skips it. --monkey-trace
    // takes none, and anything else, argv[0] included, goes to Qt Test.
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (arg == "--monkey-seed") {
            // Only --monkey-seed turns this process into a stream; the other stream options alone
            // still run the suite.
            isStream = true;
            stream.Seed = value.toULongLong();
        } else if (arg == "--monkey-events") {
            stream.Events = value.toLong();
        } else if (arg == "--monkey-defect") {
            const std::optional<Defect> defect = DefectNamed(value);
            if (!defect) {
                std::fprintf(stderr, "unknown defect %s\n", qPrintable(value));
                return 2;
            }
            stream.Plant = *defect;
        } else if (arg == "--monkey-trace") {
            stream.Trace = true;
            continue;
        } else if (arg == "--monkey-seeds") {
            budget.Seeds = value.toInt();
        } else if (arg == "--monkey-budget") {
            budget.Events = value.toLong();
        } else if (arg == "--monkey-events-per-seed") {
            budget.EventsPerSeed = value.toLong();
        } else if (arg == "--monkey-first-seed") {
            budget.FirstSeed = value.toULongLong();
        } else if (arg == "--monkey-jobs") {
            // At least one job, so a zero or unreadable value still runs streams.
            budget.Jobs = std::max(1, value.toInt());
        } else {
            testArguments << arg;
            continue;
        }
        ++i;
    }
    // A stream process returns before Qt Test sees any argument.
    if (isStream)
        return RunStream(stream);

    // A soak runs far longer than Qt Test's default limit for one test function.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    // The parent only starts and judges child processes, so a QCoreApplication is enough here.
    QCoreApplication application(argc, argv);
    TestMonkey suite;
    return QTest::qExec(&suite, testArguments);
}

#include "tst_monkey.moc"
