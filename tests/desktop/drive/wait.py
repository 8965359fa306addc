"""Waiting for what the program was asked to do, and failing a case with what a user would see."""

import time

STEP = 0.05  # seconds between two looks


class Failure(Exception):
    """A check of a case failed; the message says what was seen instead."""


def expect(condition, message):
    if not condition:
        raise Failure(message() if callable(message) else message)


def until(condition, seconds, message, pump=None):
    """The first true value CONDITION gives, looked for every STEP; a Failure after SECONDS.

    MESSAGE is a text or a function giving one, called only then, so that it can describe what
    the desktop shows at the end. PUMP, when given, runs before every look (the accessibility
    reader hands its events on there).
    """
    deadline = time.monotonic() + seconds
    while True:
        if pump:
            pump()
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Failure(message() if callable(message) else message)
        time.sleep(STEP)


def holds(condition, tries):
    """CONDITION is true at every one of TRIES looks, STEP apart."""
    for _ in range(tries):
        if not condition():
            return False
        time.sleep(STEP)
    return True
