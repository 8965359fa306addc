"""The Orca screen reader as a blind user runs it, and what it speaks.

Orca starts with its own defaults, as on a fresh account: its settings live in a folder of the
run's (XDG_CONFIG_HOME, XDG_DATA_HOME), so a user's own Orca settings are neither read nor written.
Its speech goes to speech-dispatcher, configured for the run to speak through the dummy output
module with the sound sent to ALSA's null device; what Orca asks to be spoken is read back from its
debug log, whose "SPEECH OUTPUT" lines are the transcript. Orca switches the accessibility of the
session on itself, as it does for a real user.

Only one Orca per user can run on a machine. Another one (a run of this suite elsewhere) is waited
for, never stopped; Orca's --replace would kill every Orca of the user, so it is never used.
"""

import os
import re

from . import processes
from .wait import Failure, until

# "SPEECH OUTPUT: 'Next Page > push button.'", followed by the voice when it is not the default one.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{[^{}]*\})?\s*$")
READY = "ORCA: Starting ATSPI registry"
OTHER_ORCA_WAIT = 900  # seconds another user's run of the suite may take

SPEECH_DISPATCHER_CONFIG = """\
LogLevel 3
LogDir "default"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
Include "/etc/speech-dispatcher/clients/*.conf"
"""


def other_orcas():
    found = processes.run("pgrep", "-u", str(os.getuid()), "-x", "orca")
    return [int(pid) for pid in (found or "").split()]


class Orca:
    """Orca in the session this process runs in (its DISPLAY and session bus), with the folders of
    WORK as its home; its debug log is WORK/orca-debug.log."""

    def __init__(self, work):
        self.work = work
        self.log = f"{work}/orca-debug.log"
        self.home = f"{work}/orca-home"
        self.process = None

    def start(self):
        if other_orcas():
            print(f"     another Orca of this user is running; waiting up to {OTHER_ORCA_WAIT} s for it to end",
                  flush=True)
            until(lambda: not other_orcas(), OTHER_ORCA_WAIT,
                  "another Orca of this user is still running; only one can run at a time")
        config = f"{self.home}/config"
        os.makedirs(f"{config}/speech-dispatcher", exist_ok=True)
        os.makedirs(f"{self.home}/data", exist_ok=True)
        os.makedirs(f"{self.home}/cache", exist_ok=True)
        with open(f"{config}/speech-dispatcher/speechd.conf", "w") as conf:
            conf.write(SPEECH_DISPATCHER_CONFIG)
        env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_DATA_HOME=f"{self.home}/data",
                   XDG_CACHE_HOME=f"{self.home}/cache")
        open(self.log, "wb").close()
        # Orca writes its debug file through a buffered file object, which lags and loses its tail
        # when Orca ends; on a terminal (/dev/tty inside `script`) it writes each line at once, and
        # `script -f` passes each write on to the log.
        self.process = processes.start(["script", "-qfe", "-c", "orca --debug-file=/dev/tty", self.log],
                                       f"{self.work}/orca.log", env=env)
        until(lambda: READY in self.read(0) or self.process.poll() is not None, 60,
              lambda: f"Orca did not start; its log ends: {self.read(0)[-600:]}")
        if self.process.poll() is not None:
            raise Failure(f"Orca ended at its start; its log ends: {self.read(0)[-600:]}")

    def stop(self):
        if self.process is None:
            return
        dispatcher = self.speech_dispatcher()
        processes.stop(self.process)
        self.process = None
        # speech-dispatcher, started by Orca, outlives it for a while; it is the run's, by its pid file.
        if dispatcher:
            processes.stop_pid(dispatcher)

    def speech_dispatcher(self):
        runtime = os.environ.get("XDG_RUNTIME_DIR", "")
        try:
            with open(f"{runtime}/speech-dispatcher/pid/speech-dispatcher.pid") as pid:
                return int(pid.read().strip())
        except (OSError, ValueError):
            return None

    def read(self, start):
        try:
            with open(self.log, "rb") as f:
                f.seek(start)
                return f.read().decode("utf-8", "replace").replace("\r\n", "\n")
        except OSError:
            return ""

    def mark(self):
        """Where the transcript stands now."""
        try:
            return os.path.getsize(self.log)
        except OSError:
            return 0

    def spoken(self, mark):
        """What Orca has spoken since MARK, one utterance a line, as it sent it to speech."""
        found = []
        for line in self.read(mark).splitlines():
            match = SPEECH.search(line)
            if match:
                found.append(match.group(1).strip())
        return found
