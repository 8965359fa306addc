"""The window managers people run on X11, as the suite of window managers starts them on the private
desktop: in the desktop's session bus, where their settings and shortcuts live, with a home folder
of their own, so that each reads its defaults and writes nothing of the user's. Each names the
ways it offers a user to move, minimise and activate a window (its title bar, its own keys, a
pager's or task bar's requests), and says which of them its policy does not offer at all."""

import os
from dataclasses import dataclass, field

from . import processes
from .program import UNSET

HERE = os.path.dirname(os.path.realpath(__file__))


@dataclass
class Manager:
    name: str
    command: list
    # The keys of each way the window manager offers with its defaults: a list of xdotool key
    # arguments, pressed one after the other.
    keys: dict = field(default_factory=dict)
    # The key that, held, lets a drag anywhere on a window move it; None where there is none.
    drag_modifier: str = None
    # What its own policy rules out, with the reason: the table notes these and tries nothing.
    rules_out: dict = field(default_factory=dict)
    # Files of its configuration written into its home folder before it starts, by their path there.
    files: dict = field(default_factory=dict)
    process: object = None

    def start(self, work):
        """Starts the window manager in the desktop session this process runs in (its display
        and session bus, where its settings and shortcuts live), with a home folder of its own."""
        home = f"{work}/home-{self.name}"
        os.makedirs(home, mode=0o700, exist_ok=True)
        for path, text in self.files.items():
            os.makedirs(os.path.dirname(f"{home}/{path}"), exist_ok=True)
            with open(f"{home}/{path}", "w") as written:
                written.write(text)
        env = {name: value for name, value in os.environ.items() if name not in UNSET}
        env.update(HOME=home, XDG_CONFIG_HOME=f"{home}/.config", XDG_CACHE_HOME=f"{home}/.cache",
                   XDG_DATA_HOME=f"{home}/.local/share", GSETTINGS_BACKEND="memory",
                   DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"],
                   XDG_RUNTIME_DIR=os.environ["XDG_RUNTIME_DIR"])
        command = [part.format(here=HERE) for part in self.command]
        self.process = processes.start(command, f"{work}/{self.name}.log", env=env)
        return self.process

    def stop(self):
        pass


def managers():
    """The window managers of the table, fresh for a run. kwin_x11 comes last: its global
    shortcuts are kept by kglobalaccel, which the session bus starts and keeps running after it."""
    return [
        Manager("openbox", ["openbox", "--sm-disable", "--config-file", "{here}/openbox.xml"],
                keys={"alt-tab": ["alt+Tab"]},
                rules_out={"move-key": "no key moves a window in this configuration",
                           "minimise-key": "no key minimises a window in this configuration"}),
        Manager("xfwm4", ["xfwm4", "--compositor=off"],
                keys={"alt-tab": ["alt+Tab"], "move-key": ["alt+F7", "Right", "Right", "Down", "Return"],
                      "minimise-key": ["alt+F9"]},
                drag_modifier="alt"),
        Manager("mutter", ["mutter", "--x11", "--sm-disable"],
                keys={"alt-tab": ["alt+Tab"], "move-key": ["alt+F7", "Right", "Right", "Down", "Return"],
                      "minimise-key": ["super+h"]},
                drag_modifier="super"),
        # No background: fluxbox would have fbsetbg look for a program to draw one, which pops
        # up a message window when it finds none.
        Manager("fluxbox", ["fluxbox"], files={".fluxbox/overlay": "background: none\n"},
                keys={"alt-tab": ["alt+Tab"], "minimise-key": ["alt+F9"]},
                drag_modifier="alt",
                rules_out={"move-key": "no key moves a window by default"}),
        Manager("i3", ["i3", "-c", "{here}/i3.config"],
                keys={"move-key": ["alt+shift+Right", "alt+shift+Right", "alt+shift+Down"]},
                drag_modifier="alt",
                rules_out={"minimise-key": "i3 minimises no window", "windowminimize": "i3 minimises no window",
                           "alt-tab": "no key cycles the windows by default"}),
        Manager("kwin_x11", ["kwin_x11"],
                keys={"alt-tab": ["alt+Tab"], "minimise-key": ["super+Next"]},
                drag_modifier="alt",
                rules_out={"move-key": "no key moves a window by default"}),
    ]
