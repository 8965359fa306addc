"""The program as a screen reader and a keyboard-only user meet it.

Run by run-a11y-tests inside a session bus whose accessibility is switched on. Every case starts a
fresh program, reads its tree and listens to its events through pyatspi, the library a screen
reader uses, and drives it with xdotool keys alone; no mouse event is sent but the clicks on a
title bar's close button that a case names.

    a11y_suite.py WORK [PATTERN]

WORK holds program.cmd (the command that starts the program, NUL-separated) and receives the
program's output in program.log. Prints one line per case and a closing "N passed, M failed".
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

WAIT = 20  # seconds for anything the program is asked to do
HEARD = (
    "object:state-changed:focused",
    "object:property-change:accessible-description",
    "object:property-change:accessible-name",
    "object:value-changed",
    "object:property-change:accessible-value",  # how Qt tells a scroll bar's new position
)
TYPE_NAMES = ["The Reformer", "The Helper", "The Achiever", "The Individualist", "The Investigator",
              "The Loyalist", "The Enthusiast", "The Challenger", "The Peacemaker"]


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def describe(obj):
    try:
        return f'{obj.getRoleName()} "{obj.name}"'
    except Exception:  # an object that is gone
        return "(gone)"


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


class Event:
    def __init__(self, kind, source, text):
        self.kind, self.source, self.text = kind, source, text


class Program:
    """A fresh run of the program, as a screen reader follows it."""

    def __init__(self, work):
        self.heard = []
        self.focus = None
        self.keystrokes = 0
        pyatspi.Registry.registerEventListener(self._listen, *HEARD)
        with open(f"{work}/program.cmd", "rb") as f:
            command = [part.decode() for part in f.read().split(b"\0") if part]
        self.log = open(f"{work}/program.log", "ab")
        self.process = subprocess.Popen(command, stdout=self.log, stderr=subprocess.STDOUT)
        self.app = self.until(self._application, "the program did not appear on the accessibility bus")
        self.window("Orvane Sampler Test")
        self.until(lambda: self.focus_name() == "Next Page >", "the test window did not open on \"Next Page >\"")

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._listen, *HEARD)
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()

    # -- listening ------------------------------------------------------------------------

    def _listen(self, event):
        kind = event.type
        try:
            if kind.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.focus = event.source
                text = event.source.name
            elif kind.endswith("accessible-description"):
                text = event.source.description
            elif kind.endswith("accessible-name"):
                text = event.source.name
            else:
                text = str(event.source.queryValue().currentValue)
        except Exception:
            return
        self.heard.append(Event(kind, event.source, text))

    def pump(self, seconds=0.0):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def until(self, condition, message, seconds=WAIT):
        end = time.monotonic() + seconds
        while True:
            self.pump()
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise Failure(message)
            time.sleep(0.02)

    def _application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Orvane Sampler":
                return app
        return None

    # -- reading the tree -----------------------------------------------------------------

    def window(self, caption):
        """The frame named CAPTION once it is showing and active."""
        def active():
            for frame in self.app:
                state = frame.getState()
                if frame.name == caption and state.contains(pyatspi.STATE_ACTIVE):
                    return frame
            return None
        frame = self.until(active, f'no active window named "{caption}"; windows: ' +
                           ", ".join(describe(f) for f in self.app))
        expect(frame.getRole() == pyatspi.ROLE_FRAME, f'"{caption}" is a {frame.getRoleName()}, not a frame')
        return frame

    def frames_showing(self):
        return [f.name for f in self.app if showing(f)]

    def find_all(self, root, predicate):
        return pyatspi.utils.findAllDescendants(root, predicate)

    def find(self, root, role, name):
        found = pyatspi.utils.findDescendant(root, lambda o: o.getRole() == role and o.name == name)
        expect(found is not None, f"no {Atspi.role_get_name(role)} named \"{name}\" in \"{root.name}\"")
        return found

    def focus_name(self):
        return self.focus.name if self.focus is not None else None

    # -- acting ---------------------------------------------------------------------------

    def keys(self, *names):
        """Presses the keys in order, each counted as one keystroke."""
        subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)
        self.keystrokes += len(names)

    def mark(self):
        return len(self.heard)

    def heard_since(self, mark, kind, source_name, text):
        """The event of KIND from the object named SOURCE_NAME whose text contains TEXT, heard after MARK."""
        for event in self.heard[mark:]:
            try:
                name = event.source.name
            except Exception:
                continue
            if event.kind.startswith(kind) and name == source_name and text in event.text:
                return event
        return None

    def hear(self, mark, kind, source_name, text):
        return self.until(lambda: self.heard_since(mark, kind, source_name, text),
                          f'no {kind} from "{source_name}" with "{text}"; heard: ' +
                          "; ".join(f"{e.kind} {describe(e.source)} = {e.text!r}" for e in self.heard[mark:][-8:]))

    def press_until_focus(self, key, wanted, limit=40):
        """Presses KEY until the focused object's name satisfies WANTED (a string or a test)."""
        test = wanted if callable(wanted) else (lambda name: name == wanted)
        for _ in range(limit):
            self.pump(0.05)
            if self.focus is not None and test(self.focus_name()):
                return self.focus
            before = self.mark()
            self.keys(key)
            self.until(lambda: any(e.kind.startswith("object:state-changed:focused") and
                                   e.source is not None for e in self.heard[before:]),
                       f"{key} moved the focus nowhere from {describe(self.focus)}")
        raise Failure(f'{key} did not reach "{wanted}" in {limit} presses; the focus is on {describe(self.focus)}')


# ---------------------------------------------------------------------------------------------
# What the page shows, read from the tree as a sighted user would read it from the screen.

def page_slot(program, frame, number):
    """The heading label, group panel and two statement labels of question NUMBER on the page."""
    heading = pyatspi.utils.findDescendant(
        frame, lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name.startswith(f"{number}. "))
    expect(heading is not None, f"question {number} is not on the page")
    page = heading.parent
    index = heading.getIndexInParent()
    group, first, second = page[index + 1], page[index + 2], page[index + 3]
    return heading, group, first, second


def expected_radio_name(heading, statement):
    number, stem = heading.name.split(". ", 1)
    return f"Question {number}: " + (f"{stem} " if stem else "") + statement.name


# ---------------------------------------------------------------------------------------------
# The cases.

def case_question_names(program):
    """Radio buttons, their groups and the page scroll bar say what a sighted user reads."""
    test = program.window("Orvane Sampler Test")
    logo = program.find(test, pyatspi.ROLE_IMAGE, "Orvane Sampler")
    expect(showing(logo), "the logo is not showing")
    bar = program.press_until_focus("Tab", "Page")
    expect(bar.getRole() == pyatspi.ROLE_SCROLL_BAR, f"the focused \"Page\" is a {bar.getRoleName()}")
    # On the scroll bar: End shows questions 33-36; Up steps back one question at a time.
    mark = program.mark()
    program.keys("End")
    program.hear(mark, "object:property-change:accessible-description", "Page", "Questions 33-36 of 36")
    mark = program.mark()
    program.keys(*["Up"] * 10)
    program.hear(mark, "object:property-change:accessible-description", "Page", "Questions 23-26 of 36")
    expect(bar.queryValue().currentValue == 23, f"the scroll bar reads {bar.queryValue().currentValue}, not 23")
    expect(program.heard_since(mark, "object:property-change:accessible-value", "Page", "23"),
           "no value change of the scroll bar")

    for show_types in (False, True):
        if show_types:
            program.keys("alt+o")
            item = program.until(lambda: program.focus_name() == "Show Types" and program.focus,
                                 "Alt+O did not open the Options menu on \"Show Types\"")
            expect(item.getRole() == pyatspi.ROLE_CHECK_BOX, f'"Show Types" is a {item.getRoleName()}')
            expect(not item.getState().contains(pyatspi.STATE_CHECKED), '"Show Types" is checked at the start')
            program.keys("Return")
            program.until(lambda: item.getState().contains(pyatspi.STATE_CHECKED),
                          '"Show Types" did not become checked')
            program.until(lambda: program.focus_name() == "Page", "the focus did not return to the scroll bar")
        for number, page_start, steps in ((23, 23, []), (32, 32, ["Down"] * 9), (23, 23, ["Up"] * 9)):
            if steps:
                mark = program.mark()
                program.keys(*steps)
                program.hear(mark, "object:property-change:accessible-description", "Page",
                             f"Questions {page_start}-{page_start + 3} of 36")
            heading, group, first, second = page_slot(program, test, number)
            if show_types:
                expect(re.search(r" \(\d\)$", first.name), f'Show Types is on but the statement reads "{first.name}"')
            stem = heading.name.split(". ", 1)[1]
            want_group = f"Question {number}" + (f": {stem}" if stem else "")
            expect(group.getRole() == pyatspi.ROLE_PANEL and group.name == want_group,
                   f'question {number}\'s radio buttons sit in {describe(group)}, not panel "{want_group}"')
            expect(group.childCount == 2, f"the group of question {number} holds {group.childCount} objects")
            for index, statement in enumerate((first, second)):
                radio = group[index]
                want = expected_radio_name(heading, statement)
                expect(radio.getRole() == pyatspi.ROLE_RADIO_BUTTON and radio.name == want,
                       f'{describe(radio)} should be radio button "{want}"')
    program.keys("ctrl+x")


def case_progress_is_announced(program):
    """Page steps and answers reach the focused control's description, with an event for each."""
    test = program.window("Orvane Sampler Test")
    mark = program.mark()
    program.keys("space")  # "Next Page >" has the focus at start-up
    program.hear(mark, "object:property-change:accessible-description", "Next Page >",
                 "Questions 5-8 of 36, Answered 0 of 36")
    program.press_until_focus("Tab", lambda name: name.startswith("Question 5: "))
    mark = program.mark()
    program.keys("space")
    program.hear(mark, "object:property-change:accessible-description", program.focus_name(), "Answered 1 of 36")
    counter = program.find(test, pyatspi.ROLE_LABEL, "Answered 1 of 36")
    expect(showing(counter), "the counter is not showing")
    bar = program.press_until_focus("Tab", "Page")
    mark = program.mark()
    program.keys("Down")
    program.hear(mark, "object:property-change:accessible-description", "Page", "Questions 6-9 of 36, Answered 1 of 36")
    program.hear(mark, "object:property-change:accessible-value", "Page", "6")
    expect(bar.description.startswith("Questions 6-9 of 36"), f'the scroll bar\'s description is "{bar.description}"')
    program.keys("ctrl+x")


def answer_all(program):
    """Answers all 36 questions with the keyboard: Tab to each question's radio button, Space."""
    for page_start in range(1, 34, 4):
        for number in range(page_start, page_start + 4):
            program.press_until_focus("Tab", lambda name, n=number: name.startswith(f"Question {n}: "))
            mark = program.mark()
            program.keys("space")
            program.hear(mark, "object:property-change:accessible-description", program.focus_name(),
                         f"Answered {number} of 36")
        if page_start < 33:
            program.press_until_focus("Tab", "Next Page >")
            mark = program.mark()
            program.keys("space")
            shown = min(page_start + 4, 33)
            program.hear(mark, "object:property-change:accessible-description", "Next Page >",
                         f"Questions {shown}-{shown + 3} of 36")


def open_and_escape(program, open_keys, caption):
    program.keys(*open_keys)
    frame = program.window(caption)
    program.keys("Escape")
    program.window("Orvane Sampler Test")
    expect(caption not in program.frames_showing(), f'Escape left "{caption}" open')
    return frame


def case_keyboard_only_run(program):
    """Start to results and back with the keys alone, every keystroke counted."""
    answer_all(program)
    answered = program.keystrokes
    program.press_until_focus("Tab", "Score Test")
    program.keys("space")
    results = program.window("Orvane Sampler Results")

    # Every row is a button that tells the type and its score; pressing it shows that type and
    # the new heading is heard where the focus is.
    for k in range(1, 10):
        heading = f"Type {k}, {TYPE_NAMES[k - 1]}"
        row = program.press_until_focus("Tab", lambda name, h=heading: name.startswith(h + ": "))
        expect(row.getRole() == pyatspi.ROLE_PUSH_BUTTON, f"{describe(row)} is not a push button")
        expect(re.fullmatch(re.escape(heading) + r": \d", row.name), f"{describe(row)} does not give the score")
        expect("Press" in [row.queryAction().getName(i) for i in range(row.queryAction().nActions)],
               f"{describe(row)} cannot be pressed")
        mark = program.mark()
        program.keys("space")
        program.hear(mark, "object:property-change:accessible-description", row.name, heading)
        program.find(results, pyatspi.ROLE_LABEL, heading)
    five = [o.name for o in program.find_all(results, lambda o: "The Investigator" in o.name and showing(o))]
    expect(len(five) == 1 and re.fullmatch(r"Type 5, The Investigator: \d", five[0]),
           f"the chart reads type 5 as {five}")

    program.press_until_focus("Tab", "Reset Test and Start Again")
    program.keys("space")
    test = program.window("Orvane Sampler Test")
    program.until(lambda: pyatspi.utils.findDescendant(test, lambda o: o.name == "Answered 0 of 36"),
                  "the reset did not clear the answers")

    # The menus open with Alt and a letter, or F10; Escape closes every window but the test window.
    program.keys("F10")
    program.until(lambda: program.focus_name() == "Reset Test", "F10 did not open the File menu")
    program.keys("Escape", "Escape")
    open_and_escape(program, ["alt+o", "Down", "Return"], "Type 1, The Reformer")
    open_and_escape(program, ["alt+o", "Down", "Down", "Return"], "Different Ways to Take the Sampler")
    open_and_escape(program, ["ctrl+i"], "Orvane Sampler Instructions")
    about = open_and_escape(program, ["alt+h", "Down", "Return"], "About The Orvane Sampler")
    expect(program.find(about, pyatspi.ROLE_IMAGE, "Orvane Sampler"), "the about window's logo is not named")
    program.keys("Escape")
    program.pump(0.5)
    expect("Orvane Sampler Test" in program.frames_showing(), "Escape closed the test window")
    program.keys("alt+f", "x")
    try:
        status = program.process.wait(WAIT)
    except subprocess.TimeoutExpired:
        raise Failure("File, Exit from the keyboard did not end the program")
    expect(status == 0, f"the program ended with status {status}")
    print(f"     keyboard-only run: {program.keystrokes} keystrokes, {answered} of them to answer all 36")


def close_by_title_bar(caption):
    """A click on the close button of the title bar of the visible window named CAPTION."""
    here = os.path.dirname(os.path.realpath(__file__))
    script = (f'source "{here}/desktop.bash"; id=$(xdotool search --onlyvisible --name "^{caption}$" | head -n 1); '
              '[[ -n $id ]] && click_close_button "$id"')
    expect(subprocess.run(["bash", "-c", script]).returncode == 0, f'no close button found on "{caption}"')


RESULTS_CLOSINGS = {
    "File, Close": lambda program: program.keys("alt+f", "Return"),
    "its title bar's close button": lambda program: close_by_title_bar("Orvane Sampler Results"),
    "Alt+F4": lambda program: program.keys("alt+F4"),
}


def case_results_keep_their_focus(program):
    """Closed and opened again, the results window gives the focus back to the control that had it."""
    answer_all(program)  # type 5 on top: both "< Previous Type" and "Next Type >" are enabled
    program.press_until_focus("Tab", "Score Test")
    program.keys("space")
    program.window("Orvane Sampler Results")
    program.until(lambda: program.focus_name() == "Next Type >", 'the results did not open on "Next Type >"')
    # "Reset Test and Start Again" is never given back: a key pressed once too often after Score
    # Test would wipe the answers. The window opens on "Next Type >" instead.
    for control in ("< Previous Type", "Next Type >", "Different Ways to Take the Sampler",
                    "Reset Test and Start Again"):
        expected = "Next Type >" if control == "Reset Test and Start Again" else control
        for way, close in RESULTS_CLOSINGS.items():
            program.press_until_focus("Tab", control)
            # Twice: a fault that moves the focus on at every opening shows by the second.
            for _ in range(2):
                close(program)
                try:
                    program.window("Orvane Sampler Test")
                except Failure as failure:
                    raise Failure(f'with "{control}" focused, closing the results by {way}: {failure}')
                try:
                    program.until(lambda: program.focus_name() == "Score Test", "")
                except Failure:
                    raise Failure(f'closing the results by {way} left the focus on {describe(program.focus)}, '
                                  f'not "Score Test"; windows showing: {program.frames_showing()}')
                program.keys("space")
                program.window("Orvane Sampler Results")
                program.pump(0.3)
                expect(program.focus_name() == expected,
                       f'with "{control}" focused, closed by {way} and opened again, the results window '
                       f'has the focus on {describe(program.focus)}')
    program.keys("ctrl+x")


CASES = [
    ("radio buttons, their groups, the logo, Show Types and the scroll bar are named as the page reads",
     case_question_names),
    ("page steps, answers and the scroll bar are heard through the focused control", case_progress_is_announced),
    ("keyboard only: answer 36, score, every type, reset, every window opened and closed, exit",
     case_keyboard_only_run),
    ("the results window, closed by File, Close, its title bar or Alt+F4, reopens on the control it left, "
     "never on Reset",
     case_results_keep_their_focus),
]


def main():
    work = sys.argv[1]
    only = sys.argv[2] if len(sys.argv) > 2 else ""
    passed = failed = 0
    for name, case in CASES:
        if only and not re.search(only, name):
            continue
        started = time.monotonic()
        program = None
        try:
            program = Program(work)
            case(program)
            passed += 1
            print(f"ok   {name} ({time.monotonic() - started:.0f} s)", flush=True)
        except Exception as error:  # a failed check or a broken connection: either fails the case
            failed += 1
            print(f"FAIL {name} ({time.monotonic() - started:.0f} s): {error}", flush=True)
        finally:
            if program is not None:
                program.close()
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
