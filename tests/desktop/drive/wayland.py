"""A Wayland session on the private X desktop: weston draws into a window of the X desktop, so
xdotool's keys and clicks reach it and, through it, its clients. What the compositor knows is read
with weston-debug: its scene graph (the windows, top first, with where they stand) and its protocol
stream (which surface holds the keyboard, whether a menu is drawn)."""

import os
import re
import subprocess
from dataclasses import dataclass

from . import processes, x11
from .processes import run
from .wait import until
from .x11 import Rect

NAME = "orvane-wayland"  # the Wayland display's name


@dataclass(frozen=True)
class View:
    """One of the program's surfaces as the compositor shows it: a window (xdg_toplevel) or a menu
    (xdg_popup), with its outer rectangle (decorations included) and its body (the opaque part:
    the window's own area), and a window's title."""
    role: str
    surface: str
    outer: Rect
    body: Rect
    title: str


def corners(text):
    """The Rect of weston's "(left, top) -> (right, bottom)"."""
    left, top, right, bottom = map(int, re.findall(r"-?\d+", text)[:4])
    return Rect(left, top, right - left, bottom - top)


class Weston:
    """weston on the X desktop, its output covering it but for its last column, with the runtime
    folder RUNTIME; its protocol stream is kept in proto.log in WORK."""

    def __init__(self, work, runtime):
        self.work, self.runtime = work, runtime
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        self.weston = self.debug = None
        self.output = None  # its output's window on the X desktop
        self.proto = f"{work}/proto.log"
        self.since = 0  # where the protocol of the program's run begins in proto.log, in bytes

    def start(self):
        # A configuration of its own, so the desktop does not depend on the machine's weston.ini.
        with open(f"{self.work}/weston.ini", "w") as ini:
            ini.write("[core]\nidle-time=0\n[shell]\nlocking=false\n")
        width, height = root_size()
        self.weston = processes.start(
            ["weston", "--backend=x11-backend.so", f"--width={width - 1}", f"--height={height}",
             f"--socket={NAME}", f"--config={self.work}/weston.ini", "--debug", f"--log={self.work}/weston.log"],
            os.devnull, env=self.env)
        self.output = until(self._ready, 30, lambda: f"weston did not start: {x11.read(self.work + '/weston.log')}")
        open(self.proto, "w").close()
        self.debug = processes.start(["weston-debug", "-o", self.proto, "proto"], os.devnull,
                                     env=dict(self.env, WAYLAND_DISPLAY=NAME))
        until(lambda: os.path.getsize(self.proto) > 0, 10, "weston-debug recorded no protocol")
        # weston follows the pointer by its motions from where it entered the window, so the
        # pointer enters from the free column at the right.
        x11.xdotool("mousemove", width - 1, 300, "sleep", 0.1, "mousemove", 200, 300)
        until(lambda: re.search(r"ev wl_pointer@\d+\.(enter|motion)\(.*, 200\.000000, 300\.000000\)",
                                x11.read(self.proto)), 10, "weston did not follow the pointer")

    def _ready(self):
        """weston's output window, once its socket is there and the window is mapped at 0,0."""
        if not os.path.exists(f"{self.runtime}/{NAME}"):
            return None
        found = x11.search("--onlyvisible", "--classname", "^weston")
        shape = found and x11.geometry(found[0])
        return found[0] if shape and shape.viewable and (shape.rect.left, shape.rect.top) == (0, 0) else None

    def stop(self):
        processes.stop(self.debug)
        processes.stop(self.weston)
        self.debug = self.weston = self.output = None

    # -- reading ----------------------------------------------------------------------------

    def program_started(self):
        """Marks where a fresh program's protocol begins."""
        self.since = os.path.getsize(self.proto)

    def _protocol(self):
        with open(self.proto, "rb") as log:
            log.seek(self.since)
            return log.read().decode(errors="replace").splitlines()

    def views(self):
        """The program's mapped surfaces (a session's only windows and menus: weston's own panel and
        background have other roles) as the compositor stacks them, top first."""
        graph = subprocess.run(["weston-debug", "scene-graph"], env=dict(self.env, WAYLAND_DISPLAY=NAME),
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=10).stdout
        views, current = [], None
        for line in graph.splitlines() + ["Layer end"]:
            if line.startswith("\tView ") or line.startswith("Layer "):
                if current and current.get("outer"):
                    views.append(View(current["role"], current["surface"], current["outer"],
                                      current.get("body", current["outer"]), current["title"]))
                current = None
                head = re.match(r"\tView \d+ \(role xdg_(toplevel|popup), .*surface ID (\d+)", line)
                if head:
                    title = re.search(r"top-level window '(.*)' of ", line)
                    current = {"role": head.group(1), "surface": head.group(2),
                               "title": title.group(1) if title else ""}
            elif current is not None and line.startswith("\t\tposition:"):
                current["outer"] = corners(line)
            elif current is not None and line.startswith("\t\t[opaque:"):
                current["body"] = corners(line)
        return views

    def windows(self):
        return [view for view in self.views() if view.role == "toplevel"]

    def window(self, title):
        """The View of the mapped window titled TITLE, or None."""
        return next((view for view in self.windows() if view.title == title), None)

    def popup(self):
        """The View of the program's open menu, or None."""
        return next((view for view in self.views() if view.role == "popup"), None)

    def popup_drawn(self):
        """The program's latest menu has its picture on screen, so it takes clicks (the compositor
        lists it a moment before)."""
        surfaces, popup, attached, drawn = {}, None, False, False
        for line in self._protocol():
            made = re.search(r" rq xdg_wm_base@\d+\.get_xdg_surface\(new id (xdg_surface@\d+), (wl_surface@\d+)",
                             line)
            if made:
                surfaces[made.group(1)] = made.group(2)
            asked = re.search(r" rq (xdg_surface@\d+)\.get_popup\(", line)
            if asked:
                popup, attached, drawn = surfaces.get(asked.group(1)), False, False
            elif popup and f" rq {popup}.attach(wl_buffer@" in line:
                attached = True
            elif popup and attached and f" rq {popup}.commit(" in line:
                drawn = True
        return drawn

    def open_popup(self):
        return self.popup_drawn() and self.popup()

    def top(self):
        """The title of the program's topmost window."""
        windows = self.windows()
        return windows[0].title if windows else None

    def focus(self):
        """The title of the window that holds the program's keyboard focus, by the last wl_keyboard
        enter or leave the compositor sent since the program started."""
        last = None
        for line in self._protocol():
            found = re.search(r" ev wl_keyboard@\d+\.(enter|leave)\(\d+, wl_surface@(\d+)", line)
            if found:
                last = found.groups()
        if not last or last[0] != "enter":
            return None
        return next((view.title for view in self.windows() if view.surface == last[1]), None)

    def top_and_focused(self, title):
        return self.top() == title and self.focus() == title

    def describe(self):
        titles = ", ".join(f'"{view.title}"' for view in self.windows())
        return f'windows, top first: {titles}; keyboard in "{self.focus()}"'

    def wait_window(self, title):
        """The View of the window titled TITLE once it is mapped, on top and holds the keyboard."""
        until(lambda: self.window(title), 20, lambda: f'no window titled "{title}" appeared; {self.describe()}')
        until(lambda: self.top_and_focused(title), 10,
              lambda: f'"{title}" is not on top with the keyboard; {self.describe()}')
        return self.window(title)


def root_size():
    info = run("xwininfo", "-root") or ""
    return (int(re.search(r"^\s*Width: (\d+)", info, re.M).group(1)),
            int(re.search(r"^\s*Height: (\d+)", info, re.M).group(1)))


# ---------------------------------------------------------------------------------------------
# Acting as a person does: the button or key held a moment. Qt asks weston for a menu's grab
# with the press's serial, which weston refuses once the release has come; xdotool's own click
# and key send both at once. One xdotool run keeps the moment short: a key held past weston's
# repeat delay (400 ms) would repeat. The pointer comes from one pixel aside, for weston learns
# where it is only from a motion, and a move to where the pointer already stands makes none.

def click(x, y, button=1):
    x11.xdotool("mousemove", x + 1, y, "mousemove", x, y, "sleep", 0.05, "mousedown", button, "sleep", 0.1,
                "mouseup", button)


def key(name):
    x11.xdotool("keydown", name, "sleep", 0.1, "keyup", name)
