"""Running a suite's table of cases: those whose names match a pattern, each on its own, with one
line for each and a closing "N passed, M failed"."""

import re
import signal
import sys
import time
import traceback
from dataclasses import dataclass, field

from .wait import Failure


@dataclass
class Case:
    name: str
    run: object  # a function of the suite's context and ARGS
    args: tuple = ()


@dataclass
class Group:
    """Cases that run in one setting, made by START (which may fail) and ended by STOP."""
    cases: list
    start: object = None
    stop: object = None
    selected: list = field(default_factory=list)


def select(groups, pattern):
    """Chooses the cases of GROUPS whose names PATTERN (a regular expression) finds, all when it is
    empty. False, with the reason on stderr, when it is no regular expression or finds none."""
    try:
        wanted = re.compile(pattern or "")
    except re.error as error:
        print(f"the pattern {pattern!r} is no regular expression: {error}", file=sys.stderr)
        return False
    for group in groups:
        group.selected = [case for case in group.cases if wanted.search(case.name)]
    if not any(group.selected for group in groups):
        print(f"no case matches the pattern {pattern!r}; the cases are:", file=sys.stderr)
        for group in groups:
            for case in group.cases:
                print(f"  {case.name}", file=sys.stderr)
        return False
    return True


def stop_on_signals():
    """A run stopped from outside (a time-out of the test runner, a closed terminal) ends as an
    interrupted one does, so that everything it started is stopped on the way out."""
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, lambda *_: sys.exit(130))


def run(groups, context):
    """Runs the selected cases of GROUPS; CONTEXT.begin() and CONTEXT.end(failed) come around each.
    Returns the exit status: 0 when every case passed, 1 otherwise."""
    passed = failed = 0
    for group in groups:
        if not group.selected:
            continue
        try:
            if group.start:
                group.start()
        except Failure as error:
            failed += len(group.selected)
            for case in group.selected:
                print(f"FAIL {case.name}: {error}", flush=True)
            continue
        for case in group.selected:
            started = time.monotonic()
            context.begin()
            reason = None
            try:
                case.run(context, *case.args)
            except Failure as error:
                reason = str(error)
            except Exception:  # a broken connection or a fault of the suite: either fails the case
                reason = traceback.format_exc().rstrip()
            seconds = f"({time.monotonic() - started:.0f} s)"
            if reason is None:
                passed += 1
                print(f"ok   {case.name} {seconds}", flush=True)
            else:
                failed += 1
                print(f"FAIL {case.name} {seconds}: {reason}", flush=True)
            for line in context.end(reason is not None):
                print(f"     {line}", flush=True)
        if group.stop:
            group.stop()
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1
