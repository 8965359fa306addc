"""The program as a screen reader meets it: accessibility switched on as a screen reader switches it
on, the program's objects found by their roles and names and placed where the screen shows them,
and the events a screen reader hears. Runs on Debian's own Python, where pyatspi is installed."""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

from .wait import Failure, expect, until  # noqa: E402
from .x11 import Rect  # noqa: E402

WAIT = 20  # seconds for anything the program is asked to do
HEARD = (
    "object:state-changed:focused",
    "object:property-change:accessible-description",
    "object:property-change:accessible-name",
    "object:value-changed",
    "object:property-change:accessible-value",  # how Qt tells a scroll bar's new position
    "object:state-changed:showing",  # a notification shown: what the program has a screen reader say
)


def switch_on():
    """Sets org.a11y.Status IsEnabled on the session bus, as a screen reader does: that starts the
    accessibility bus, and programs that start from then on offer their objects on it."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def describe(obj):
    try:
        return f'{obj.getRoleName()} "{obj.name}"'
    except Exception:  # an object that is gone
        return "(gone)"


def has(obj, state):
    try:
        return obj.getState().contains(state)
    except Exception:
        return False


def showing(obj):
    return has(obj, pyatspi.STATE_SHOWING)


def extents(obj):
    """Where the program says OBJ stands, in its own screen coordinates."""
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Rect(box.x, box.y, box.width, box.height)


class Event:
    def __init__(self, kind, source, text):
        self.kind, self.source, self.text = kind, source, text


class Reader:
    """The program whose process is PID, as a screen reader follows it: its tree and, once asked
    to listen, the events of HEARD with the focus they move. Every event heard costs a call to the
    program, so a reader listens only when it wants the events."""

    def __init__(self, pid, running=lambda: True, listen=False):
        self.pid, self.running = pid, running
        self.heard = []
        self.focus = None
        self.listening = False
        if listen:
            self.listen()
        self.app = self.until(self._application, lambda: "the program did not appear on the accessibility bus; "
                              f"there: {self._applications()}")

    def listen(self):
        if not self.listening:
            pyatspi.Registry.registerEventListener(self._listen, *HEARD)
            self.listening = True

    def stop_listening(self):
        if self.listening:
            pyatspi.Registry.deregisterEventListener(self._listen, *HEARD)
            self.listening = False

    def close(self):
        self.stop_listening()

    def _application(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.pid and app.childCount:
                    return app
            except Exception:  # an application that has just gone
                continue
        return None

    def _applications(self):
        seen = []
        for app in pyatspi.Registry.getDesktop(0):
            try:
                seen.append(f"{app.name} (process {app.get_process_id()}, {app.childCount} windows)")
            except Exception as error:
                seen.append(str(error))
        return seen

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
            elif kind.startswith("object:state-changed:showing"):
                if not event.detail1 or event.source.getRole() != pyatspi.ROLE_NOTIFICATION:
                    return
                text = event.source.name
            else:
                text = str(event.source.queryValue().currentValue)
        except Exception:
            return
        self.heard.append(Event(kind, event.source, text))

    def pump(self, seconds=0.0):
        """Hands on the events that have come, for SECONDS at least."""
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def until(self, condition, message, seconds=WAIT):
        """CONDITION's first true value, the events handed on meanwhile; a Failure once the
        program has ended or left the bus."""
        # Once the program has gone, its objects cannot describe what was waited for.
        def check():
            if not self.running():
                raise Failure("the program ended")
            try:
                return condition()
            except GLib.Error as error:  # the program left the bus, as it does when it ends
                raise Failure(f"the program stopped answering on the accessibility bus: {error.message}") from None
        return until(check, seconds, message, pump=self.pump)

    def mark(self):
        return len(self.heard)

    def heard_since(self, mark, kind, source_name, text):
        """The event of KIND from the object named SOURCE_NAME whose text holds TEXT, heard after MARK."""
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
                          lambda: f'no {kind} from "{source_name}" with "{text}"; heard: ' +
                          "; ".join(f"{e.kind} {describe(e.source)} = {e.text!r}" for e in self.heard[mark:][-8:]))

    def said(self, mark, text):
        """The notification whose text holds TEXT, shown after MARK: what the program had a screen
        reader say."""
        def found():
            return next((e for e in self.heard[mark:] if e.kind.startswith("object:state-changed:showing")
                         and text in e.text), None)
        return self.until(found, lambda: f'the program did not have "{text}" said; it said: ' +
                          "; ".join(repr(e.text) for e in self.heard[mark:]
                                    if e.kind.startswith("object:state-changed:showing")))

    def focus_name(self):
        return self.focus.name if self.focus is not None else None

    # -- reading the tree -----------------------------------------------------------------

    def frames(self):
        return [frame for frame in self.app if frame is not None]

    def frames_showing(self):
        return [frame.name for frame in self.frames() if showing(frame)]

    def frame(self, caption, active=True):
        """The window named CAPTION once it is showing (and, when ACTIVE, active)."""
        def found():
            for frame in self.frames():
                if frame.name == caption and showing(frame) and (not active or has(frame, pyatspi.STATE_ACTIVE)):
                    return frame
            return None
        frame = self.until(found, lambda: f'no {"active " if active else ""}window named "{caption}"; windows: ' +
                           ", ".join(describe(f) for f in self.frames()))
        expect(frame.getRole() == pyatspi.ROLE_FRAME, f'"{caption}" is a {frame.getRoleName()}, not a frame')
        return frame

    # Every object read costs the program a call over the bus: the searches go breadth first, as
    # a window's controls stand near the top of its tree and its page's objects below them.

    def find(self, root, role, name):
        """ROOT's descendant of ROLE named NAME (a text, or a test of the name)."""
        test = name if callable(name) else (lambda text: text == name)
        found = pyatspi.utils.findDescendant(root, lambda o: o.getRole() == role and test(o.name), True)
        expect(found is not None, lambda: f'no {Atspi.role_get_name(role)} named "{name}" in "{root.name}"')
        return found

    def find_all(self, root, predicate):
        return pyatspi.utils.findAllDescendants(root, predicate)

    def control(self, root, role, name, enabled=True):
        """ROOT's descendant of ROLE (any, when None) named NAME once it is showing (and, when
        ENABLED, enabled)."""
        test = name if callable(name) else (lambda text: text == name)

        def found():
            obj = pyatspi.utils.findDescendant(root, lambda o: (role is None or o.getRole() == role) and test(o.name),
                                               True)
            if obj is not None and showing(obj) and (not enabled or has(obj, pyatspi.STATE_ENABLED)):
                return obj
            return None
        kind = "object" if role is None else Atspi.role_get_name(role)
        return self.until(found, lambda: f'no {"enabled " if enabled else ""}{kind} named "{name}" showing '
                                         f'in {describe(root)}')

    def surface(self, obj):
        """The object whose window OBJ is drawn in: its open menu, or its window."""
        while obj.parent is not None and obj.getRole() != pyatspi.ROLE_FRAME:
            if obj.getRole() in (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_WINDOW) and showing(obj):
                return obj
            obj = obj.parent
        return obj
