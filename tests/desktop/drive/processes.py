"""Starting and stopping the helper processes and the program: each stopped by its own id."""

import os
import signal
import subprocess
import time


def run(*command):
    """The standard output of COMMAND, or None when it fails (a window gone, a tool refused)."""
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return done.stdout if done.returncode == 0 else None


def start(command, log, env=None, **options):
    """COMMAND in the background, its output and errors appended to the file LOG."""
    with open(log, "ab") as output:
        return subprocess.Popen(command, stdout=output, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                env=env, **options)


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


def stop_pid(pid):
    """Asks PID to end, and kills it if it has not within two seconds."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    for _ in range(40):
        if not alive(pid) or zombie(pid):
            return
        time.sleep(0.05)
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def zombie(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def children(pid):
    found = []
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/children") as listed:
                found += [int(child) for child in listed.read().split()]
    except OSError:
        pass
    return found


def stop_tree(pid):
    """PID and, first, deepest first, the processes below it: strace stopped on its own would
    leave its tracee running."""
    for child in children(pid):
        stop_tree(child)
    stop_pid(pid)


def stop(process):
    """A process started here, with everything below it, reaped."""
    if process is None:
        return
    stop_tree(process.pid)
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
