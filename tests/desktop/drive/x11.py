"""The private X desktop (Xvfb with openbox), what a user sees on it, read with xwininfo, xprop and
xdotool, and a user's keys and clicks, sent with xdotool. Window ids are numbers, as xdotool
prints them; every place is in screen pixels."""

import hashlib
import os
import re
import select
import time
from dataclasses import dataclass

from . import processes
from .processes import run
from .wait import Failure, until

HERE = os.path.dirname(os.path.realpath(__file__))
TOOLS = {  # each tool the desktop needs, and the Debian package that brings it
    "Xvfb": "xvfb", "openbox": "openbox", "xdotool": "xdotool", "xwininfo": "x11-utils",
    "xprop": "x11-utils", "xev": "x11-utils", "xclip": "xclip", "import": "imagemagick",
    "setxkbmap": "x11-xkb-utils", "dbus-daemon": "dbus-daemon",
}


@dataclass(frozen=True)
class Rect:
    left: int
    top: int
    width: int
    height: int

    @property
    def right(self):
        return self.left + self.width

    @property
    def bottom(self):
        return self.top + self.height

    def centre(self):
        return self.left + self.width // 2, self.top + self.height // 2

    def __str__(self):
        return f"{self.width}x{self.height} at {self.left},{self.top}"


@dataclass(frozen=True)
class Geometry:
    """A client window: its place on the screen, its size and whether it is mapped and seen."""
    rect: Rect
    viewable: bool


@dataclass(frozen=True)
class Frame:
    """The window manager's frame around a client window, from _NET_FRAME_EXTENTS."""
    left: int
    right: int
    top: int
    bottom: int


class Openbox:
    """openbox in a configuration of its own (openbox.xml): the window manager of every suite but
    the one that tries the program under several (managers.py)."""

    name = "openbox"

    def start(self, work):
        return processes.start(["openbox", "--sm-disable", "--config-file", f"{HERE}/openbox.xml"],
                               f"{work}/openbox.log")

    def stop(self):
        pass


class Desktop:
    """Xvfb on a free display, with a window manager (openbox unless another is given). Once
    started, this process and everything it starts runs on it (DISPLAY)."""

    def __init__(self, work, width, height, manager=None):
        self.work, self.width, self.height = work, width, height
        self.manager = manager or Openbox()
        self.xvfb = self.window_manager = None
        self.display = None

    def start(self):
        self.start_display()
        self.start_manager()

    def start_display(self):
        """Xvfb alone, with no window manager yet."""
        # Xvfb writes its display's number on the pipe once it takes connections.
        reader, writer = os.pipe()
        self.xvfb = processes.start(["Xvfb", "-displayfd", str(writer), "-screen", "0",
                                     f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset"],
                                    f"{self.work}/xvfb.log", pass_fds=(writer,))
        os.close(writer)
        number = b""
        while not number.endswith(b"\n") and select.select([reader], [], [], 20)[0]:
            part = os.read(reader, 16)
            if not part:
                break
            number += part
        os.close(reader)
        if not number.strip().isdigit():
            raise Failure(f"Xvfb did not start: {read(f'{self.work}/xvfb.log')}")
        self.display = f":{number.decode().strip()}"
        os.environ["DISPLAY"] = self.display

    def start_manager(self):
        name = self.manager.name
        self.window_manager = self.manager.start(self.work)
        until(manager_running, 20, lambda: f"{name} did not start: {read(f'{self.work}/{name}.log')}")

    def stop_manager(self):
        """Stops the window manager, and waits until it has left the desktop."""
        processes.stop(self.window_manager)
        self.manager.stop()
        self.window_manager = None
        until(lambda: not manager_running(), 10, f"{self.manager.name} did not leave the desktop")

    def change_manager(self, manager):
        """The same display under the window manager MANAGER."""
        if self.window_manager:
            self.stop_manager()
        self.manager = manager
        self.start_manager()

    def stop(self):
        processes.stop(self.window_manager)
        self.manager.stop()
        processes.stop(self.xvfb)
        self.window_manager = self.xvfb = None


def manager_running():
    """A window manager runs on the desktop: the window it names on the root window exists (the
    name stays behind when it ends)."""
    found = re.search(r"window id # (0x[0-9a-f]+)", run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK") or "")
    return bool(found) and run("xwininfo", "-id", found.group(1)) is not None


def missing_tools(tools=TOOLS):
    """A line for each tool that is not installed, naming its Debian package."""
    paths = os.environ.get("PATH", "").split(os.pathsep)
    return [f"missing tool {tool} (Debian package {package})" for tool, package in tools.items()
            if not any(os.access(os.path.join(path, tool), os.X_OK) for path in paths)]


def read(path):
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except OSError:
        return ""


# ---------------------------------------------------------------------------------------------
# Reading the desktop.

def title(window):
    """The window's title, or None once it is gone."""
    out = run("xprop", "-id", str(window), "_NET_WM_NAME")
    found = re.match(r'_NET_WM_NAME\(UTF8_STRING\) = "(.*)"$', out or "")
    return found and found.group(1).replace('\\"', '"').replace("\\\\", "\\")


def search(*arguments):
    return [int(line) for line in (run("xdotool", "search", *arguments) or "").split()]


def find_window(caption):
    """The mapped window whose title is exactly CAPTION (xdotool's pattern ignores case; the title
    read back does not), or None."""
    pattern = "^" + re.sub(r"([][.^$*+?(){}|\\])", r"\\\1", caption) + "$"
    for window in search("--onlyvisible", "--name", pattern):
        if title(window) == caption:
            return window
    return None


def wait_window(caption, alive=lambda: True, seconds=30):
    """The window titled CAPTION once it is mapped; a Failure if it is not within SECONDS or once
    ALIVE says the program has ended."""
    def found():
        if not alive():
            raise Failure(f'the program ended before a window titled "{caption}" appeared')
        return find_window(caption)
    return until(found, seconds, lambda: f'no window titled "{caption}" appeared; {describe_stacking()}')


def geometry(window):
    """The client window's Geometry, or None once it is gone."""
    info = run("xwininfo", "-id", str(window))
    if info is None:
        return None
    value = {key.strip(): text.strip() for key, _, text in
             (line.partition(":") for line in info.splitlines()) if text}
    return Geometry(Rect(int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
                         int(value["Width"]), int(value["Height"])), value["Map State"] == "IsViewable")


def frame(window):
    """The window manager's Frame around the window, or None while it has set none."""
    out = run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS") or ""
    found = re.match(r"_NET_FRAME_EXTENTS\(CARDINAL\) = (\d+), (\d+), (\d+), (\d+)", out)
    return found and Frame(*map(int, found.groups()))


def outer(window):
    """The Rect of the window with its frame, or None."""
    shape, edges = geometry(window), frame(window)
    if shape is None or edges is None:
        return None
    inner = shape.rect
    return Rect(inner.left - edges.left, inner.top - edges.top, inner.width + edges.left + edges.right,
                inner.height + edges.top + edges.bottom)


def frame_window(window):
    """The window manager's frame around WINDOW: its ancestor that is a child of the root window
    (the window itself where it has none)."""
    root = re.search(r"Window id: (0x[0-9a-f]+)", run("xwininfo", "-root") or "").group(1)
    top = hex(window)
    while True:
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", run("xwininfo", "-tree", "-id", top) or "")
        if not parent or parent.group(1) == root:
            return int(top, 16)
        top = parent.group(1)


def title_bar(window):
    """The Rect of the band above the client window where its title bar stands: from the frame the
    window manager tells, or else from its frame window (a window manager that sets no
    _NET_FRAME_EXTENTS). None when it has no title bar."""
    shape = geometry(window)
    if shape is None:
        return None
    inner, box = shape.rect, outer(window)
    if box is None:
        framed = geometry(frame_window(window))
        box = framed and framed.rect
    if box is None or box.top >= inner.top:
        return None
    return Rect(inner.left, box.top, inner.width, inner.top - box.top)


def viewable(window):
    shape = geometry(window)
    return shape is not None and shape.viewable


def prop(window, name):
    """The text xprop gives for the property NAME of WINDOW (of the root window when None)."""
    where = ["-root"] if window is None else ["-id", str(window)]
    return run("xprop", *where, name) or ""


def root_windows(name):
    """The ids a list property of the root window names, in order."""
    listed = prop(None, name).partition("# ")[2]
    return [int(part, 16) for part in listed.replace(",", " ").split()]


def stacking():
    """The window manager's windows, bottom first."""
    return root_windows("_NET_CLIENT_LIST_STACKING")


def client_list():
    return root_windows("_NET_CLIENT_LIST")


def active():
    found = root_windows("_NET_ACTIVE_WINDOW")
    return found[0] if found else None


def on_top(window):
    order = stacking()
    return bool(order) and order[-1] == window


def on_top_and_active(window):
    return on_top(window) and active() == window


def below(lower, upper):
    """LOWER stands lower than UPPER in the stacking order."""
    order = stacking()
    return lower in order and upper in order and order.index(lower) < order.index(upper)


def minimised(window):
    """The window manager shows the window minimised: hidden and unmapped."""
    return "_NET_WM_STATE_HIDDEN" in prop(window, "_NET_WM_STATE") and not viewable(window)


def describe_stacking():
    names = ", ".join(f'"{title(window)}"' for window in stacking())
    return f'stacking (bottom first): {names}; active: "{title(active()) if active() else None}"'


def popups(program_class="orvane-sampler"):
    """The program's mapped pop-up windows (menus): the window manager puts every other window of
    the program into a frame, so only pop-ups are children of the root window."""
    return search("--onlyvisible", "--maxdepth", "1", "--classname", f"^{program_class}$")


def title_button(window, number):
    """The middle of the NUMBERth square button of the window's title bar, counted from the right
    (1 is close, 2 minimise), or None."""
    box, edges = outer(window), frame(window)
    if box is None:
        return None
    top = hex(frame_window(window))
    # The buttons are small square windows inside the title band; openbox keeps the buttons a
    # window does not show as unmapped windows.
    middles = set()
    for line in (run("xwininfo", "-tree", "-id", top) or "").splitlines():
        found = re.match(r"\s*(0x[0-9a-f]+) .* (\d+)x(\d+)\+-?\d+\+-?\d+  \+(-?\d+)\+(-?\d+)$", line)
        if not found:
            continue
        child, size, height, x, y = found.group(1), *map(int, found.groups()[1:])
        if size == height and 8 <= size <= 32 and y >= box.top and y + size <= box.top + edges.top:
            if "IsViewable" in (run("xwininfo", "-id", child) or ""):
                middles.add((x + size // 2, y + size // 2))
    ordered = sorted(middles, reverse=True)
    return ordered[number - 1] if len(ordered) >= number else None


def picture(window, rect):
    """A checksum of what the window shows in RECT (in the window's own pixels)."""
    done = processes.subprocess.run(
        ["import", "-window", str(window), "-crop", f"{rect.width}x{rect.height}+{rect.left}+{rect.top}",
         "-depth", "8", "rgb:-"], stdout=processes.subprocess.PIPE, stderr=processes.subprocess.DEVNULL)
    return hashlib.md5(done.stdout).hexdigest() if done.returncode == 0 and done.stdout else None


def pixel(window, x, y):
    """The colour at X, Y of the window, as #RRGGBB."""
    out = run("import", "-window", str(window), "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-") or ""
    found = re.search(r"#[0-9A-F]{6}", out)
    return found and found.group(0)


def moves_after_mapping(log):
    """From what xev saw of the root window's children (the window manager's frames), each frame
    moved while mapped, as (client, where it was mapped, where it went first); none when every
    window appeared where it stayed."""
    client, mapped, at, moves = {}, {}, {}, []
    lines = iter(log.splitlines())
    for line in lines:
        kind = re.match(r"([A-Za-z]+) event,", line)
        if not kind:
            continue
        detail = next(lines, "")
        window = re.search(r"window (0x[0-9a-f]+)", detail)
        window = window and window.group(1)
        if kind.group(1) == "ReparentNotify":
            parent = re.search(r"parent (0x[0-9a-f]+)", detail)
            client[parent.group(1)] = window
        elif kind.group(1) == "CreateNotify":
            at[window] = tuple(map(int, re.search(r"\((-?\d+),(-?\d+)\)", detail).groups()))
        elif kind.group(1) == "ConfigureNotify":
            place = tuple(map(int, re.search(r"\((-?\d+),(-?\d+)\)", detail).groups()))
            if window in mapped and place != mapped[window]:
                moves.append((client.get(window), mapped.pop(window), place))
            at[window] = place
        elif kind.group(1) == "MapNotify":
            mapped[window] = at.get(window)
        elif kind.group(1) == "UnmapNotify":
            mapped.pop(window, None)
    return moves


# ---------------------------------------------------------------------------------------------
# Acting as a person would.

def xdotool(*arguments):
    processes.subprocess.run(["xdotool", *map(str, arguments)], stderr=processes.subprocess.DEVNULL)


def key(*keys):
    xdotool("key", *keys)


def click(x, y, button=1):
    xdotool("mousemove", x, y, "click", button)


def click_settled(x, y):
    """A click once the pointer has settled at X, Y: a title-bar button of openbox takes a click
    only once the pointer has entered it."""
    xdotool("mousemove", x, y)
    time.sleep(0.2)
    xdotool("click", 1)


def click_title(window):
    """A click in the middle of the window's title bar."""
    bar = title_bar(window)
    if bar is None:
        raise Failure(f'no title bar on "{title(window)}"')
    click(*bar.centre())


def click_title_button(window, number, name):
    found = title_button(window, number)
    if found is None:
        raise Failure(f'no {name} button on the title bar of "{title(window)}"')
    click_settled(*found)


def drag_title(window, dx, dy):
    """Drags the window by its title bar, DX DY pixels: in steps, with the pointer settled first,
    since openbox starts a move only once it has seen the press and a motion past its threshold."""
    bar = title_bar(window)
    if bar is None:
        raise Failure(f'no title bar on "{title(window)}"')
    x, y = bar.left + 40, bar.top + bar.height // 2
    xdotool("mousemove", x, y)
    time.sleep(0.2)
    xdotool("mousedown", 1)
    for step in range(1, 5):
        time.sleep(0.05)
        xdotool("mousemove", x + dx * step // 4, y + dy * step // 4)
    time.sleep(0.1)
    xdotool("mouseup", 1)


def activate(window):
    """Brings the window to the front as a task bar does, and waits until it is there."""
    xdotool("windowactivate", window)
    until(lambda: on_top_and_active(window), 10,
          lambda: f'activating "{title(window)}" did not bring it to the front; {describe_stacking()}')


def settle():
    """Returns once the program has handled every earlier input, without a click (a click on a
    window has Qt ask for its activation, which raises it): Alt and Down open the first menu of
    the focused window's menu bar once the program reads them; Escape closes it again."""
    key("alt", "Down")
    until(popups, 10, lambda: f"Alt, Down opened no menu; {describe_stacking()}")
    key("Escape", "Escape")
    until(lambda: not popups(), 5, "Escape left a menu open")

