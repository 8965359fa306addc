"""The program started as a user's session starts it, on the private desktop, and its end.

A session differs in three ways, which each case chooses:
  bus      "own": a session bus of its own for the program, as a desktop session has;
           "none": no session bus at all (a bare X session, ssh -X);
           "shared": the session bus this process runs in, for a reader of the program over it.
  runtime  "private": XDG_RUNTIME_DIR names a private folder, as a desktop session's does;
           "none": XDG_RUNTIME_DIR is not set.
  wayland  the program starts as a Wayland session starts it (see wayland.py).
A case about the program's language names the variables that choose it, as a user's session sets
them; the other cases keep those of the environment they run in.
"""

import os
import subprocess
from dataclasses import dataclass, field

from . import processes
from .wait import Failure

HERE = os.path.dirname(os.path.realpath(__file__))

# What the machine's own session may have set, which a plain X session has not: Qt picks its
# platform, scale, style and theme itself.
UNSET = ("QT_QPA_PLATFORM", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI",
         "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "WAYLAND_DISPLAY",
         "XDG_SESSION_TYPE", "GSETTINGS_BACKEND",
         # Session management would have libSM write ~/.ICEauthority: the session's doing, not ours.
         "SESSION_MANAGER",
         # The session bus and the runtime folder are the session's, which each case chooses.
         "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")
# What chooses the language of the program's messages.
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


@dataclass
class Session:
    bus: str = "own"
    runtime: str = "private"
    wayland: str = ""  # the Wayland display's name, on a Wayland session
    scale: int = 1
    leaks: bool = True  # LeakSanitizer checks the program's end (not under strace)
    wrapper: list = field(default_factory=list)  # a command the program runs under, such as strace
    extra: dict = field(default_factory=dict)  # variables that a case is about
    # The language variables of a case about the language, those it does not name unset; None
    # keeps this environment's.
    language: dict = None


class SessionBus:
    """A session bus: dbus-daemon as dbus-run-session starts it, with ENV as its activation
    environment; its own messages go to LOG."""

    def __init__(self, env, log):
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       stdout=subprocess.PIPE, stderr=open(log, "ab"), env=env,
                                       stdin=subprocess.DEVNULL, text=True)
        self.address = self.daemon.stdout.readline().strip()
        if not self.address:
            self.stop()
            raise Failure(f"dbus-daemon gave no address; see {log}")

    def stop(self):
        processes.stop(self.daemon)
        self.daemon.stdout.close()


def suite_bus(work, log):
    """The session bus a suite runs in, as a desktop session's: settings written through it (the
    accessibility switch) kept in memory, not in the user's home, and a runtime folder of its own
    in WORK, where the accessibility bus puts its socket. Without one, that socket is
    ~/.cache/at-spi/bus, which every other run on the machine would take over."""
    runtime = f"{work}/suite-runtime"
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    return SessionBus(dict(os.environ, GSETTINGS_BACKEND="memory", XDG_RUNTIME_DIR=runtime), log)


def environment(session, display, work):
    """The program's environment: that of a plain X session, with what SESSION chooses."""
    env = {name: value for name, value in os.environ.items() if name not in UNSET}
    env.update(DISPLAY=display,
               LSAN_OPTIONS=f"suppressions={HERE}/../../lsan.supp:print_suppressions=0",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1",
               ASAN_OPTIONS=f"detect_leaks={int(session.leaks)}")
    if session.scale != 1:
        env["QT_SCALE_FACTOR"] = str(session.scale)
    if session.runtime == "private":
        env["XDG_RUNTIME_DIR"] = f"{work}/runtime"
    elif session.runtime != "none":
        raise ValueError(f"runtime {session.runtime!r}: neither private nor none")
    if session.wayland:
        # As a Wayland session starts a program, the X display still there as Xwayland leaves it:
        # Qt picks the platform itself.
        env.update(WAYLAND_DISPLAY=session.wayland, XDG_SESSION_TYPE="wayland")
    if session.bus == "shared":
        env["DBUS_SESSION_BUS_ADDRESS"] = os.environ["DBUS_SESSION_BUS_ADDRESS"]
    elif session.bus not in ("own", "none"):
        raise ValueError(f"bus {session.bus!r}: neither own, none nor shared")
    if session.language is not None:
        for name in LANGUAGE_VARIABLES:
            env.pop(name, None)
        env.update(session.language)
    env.update(session.extra)
    return env


class Program:
    """A fresh run of PATH in SESSION on the desktop DISPLAY, with ARGS; its output in program.log
    in WORK, its session bus's in bus.log."""

    def __init__(self, path, session, display, work, args=()):
        self.path, self.work = path, work
        self.log = f"{work}/program.log"
        os.makedirs(f"{work}/runtime", mode=0o700, exist_ok=True)
        env = environment(session, display, work)
        self.bus = SessionBus(env, f"{work}/bus.log") if session.bus == "own" else None
        if self.bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        open(self.log, "wb").close()
        self.process = processes.start([*session.wrapper, path, *args], self.log, env=env)
        self.status = None

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, seconds=30):
        """The exit status once the program has ended; a Failure if it has not within SECONDS."""
        try:
            self.status = self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program was still running {seconds} s later") from None
        return self.status

    def ends_with_status_0(self):
        status = self.wait_exit()
        if status != 0:
            raise Failure(f"the program ended with exit status {status}")

    def output(self):
        with open(self.log, errors="replace") as f:
            return f.read()

    def stop(self):
        processes.stop(self.process)
        if self.bus:
            self.bus.stop()
