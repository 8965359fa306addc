"""What every suite needs to know of the program and do with it: its windows' titles, the access
code a user is given, and the way to the results."""

import pyatspi

TEST = "Orvane Sampler Test"
RESULTS = "Orvane Sampler Results"
INSTRUCTIONS = "Orvane Sampler Instructions"
ABOUT = "About The Orvane Sampler"
WAYS = "Different Ways to Take the Sampler"
TYPE_NAMES = ("The Reformer", "The Helper", "The Achiever", "The Individualist", "The Investigator",
              "The Loyalist", "The Enthusiast", "The Challenger", "The Peacemaker")

ACCESS_CODE = "r2qb7v"


def access_code_keys(digit_keys=None):
    """The keys a user presses for the access code: plain key presses, since a capital would send
    Shift first and spoil it. DIGIT_KEYS names the key that gives a digit on the main row where
    the keyboard layout prints something else there (é for 2 on a French keyboard)."""
    return [(digit_keys or {}).get(char, char) for char in ACCESS_CODE]


def reach_results(screen, reader, digit_keys=None):
    """From the active, fresh test window: the access code, Randomize once it has shown it, Score
    Test once Randomize has enabled it."""
    test = reader.frame(TEST)
    screen.key(*access_code_keys(digit_keys))
    screen.click(reader.control(test, pyatspi.ROLE_PUSH_BUTTON, "Randomize"))
    screen.click(reader.control(test, pyatspi.ROLE_PUSH_BUTTON, "Score Test"))
