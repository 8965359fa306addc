"""What every suite knows of the program: its windows' titles and the other words a case looks for,
in English and in each language it speaks, the access code a user is given, and the way to the
results."""

import pyatspi

from .language import ENGLISH, Catalogue, fill

TEST = "Orvane Sampler Test"
RESULTS = "Orvane Sampler Results"
INSTRUCTIONS = "Orvane Sampler Instructions"
ABOUT = "About The Orvane Sampler"
WAYS = "Different Ways to Take the Sampler"
TYPE_NAMES = ("The Reformer", "The Helper", "The Achiever", "The Individualist", "The Investigator",
              "The Loyalist", "The Enthusiast", "The Challenger", "The Peacemaker")

ACCESS_CODE = "r2qb7v"


class Words(Catalogue):
    """The program's words in LANGUAGE, as its code builds them from its translated texts."""

    def __init__(self, language=ENGLISH):
        super().__init__(language)
        self.test = self("Orvane", TEST)
        self.results = self("Orvane_Results", RESULTS)
        self.instructions = self("Orvane_Instructions", INSTRUCTIONS)
        self.about = self("Orvane_About", ABOUT)
        self.ways = self("Orvane_Options", WAYS)

    def type_name(self, number):
        return self("Types", TYPE_NAMES[number - 1])

    def type_heading(self, number):
        """A type's heading, the type descriptions window's caption while it shows that type."""
        return fill(self("Orvane_Type_Descriptions", "Type %1, %2"), number, self.type_name(number))

    def captions(self):
        """The six windows' captions, the type descriptions window's as it first opens, on type 1."""
        return [self.test, self.results, self.type_heading(1), self.instructions, self.ways, self.about]

    def question(self, number):
        """What a screen reader hears before question NUMBER's sentence."""
        return fill(self("Orvane", "Question %1"), number)

    def score_line(self, number, score):
        return fill(self("Orvane_Results", "%1: %2", "type and its score"), self.type_heading(number), score)

    def scores_summary(self, scores, top):
        """The copied scores: a heading line, a line for each type's score of SCORES (type 1
        first), the top type TOP last; each line ends with a line break."""
        lines = [self("Orvane_Results", "Orvane Sampler results")]
        lines += [self.score_line(number, score) for number, score in enumerate(scores, 1)]
        lines.append(fill(self("Orvane_Results", "Top type: %1"), self.type_heading(top)))
        return "".join(f"{line}\n" for line in lines)


ENGLISH_WORDS = Words()


def access_code_keys(digit_keys=None):
    """The keys a user presses for the access code: plain key presses, since a capital would send
    Shift first and spoil it. DIGIT_KEYS names the key that gives a digit on the main row where
    the keyboard layout prints something else there (é for 2 on a French keyboard)."""
    return [(digit_keys or {}).get(char, char) for char in ACCESS_CODE]


def reach_results(screen, reader, digit_keys=None, words=ENGLISH_WORDS):
    """From the active, fresh test window: the access code, Randomize once it has shown it, Score
    Test once Randomize has enabled it; the program's buttons named in the language of WORDS."""
    test = reader.frame(words.test)
    screen.key(*access_code_keys(digit_keys))
    screen.click(reader.control(test, pyatspi.ROLE_PUSH_BUTTON, words.name("Orvane", "Randomize")))
    screen.click(reader.control(test, pyatspi.ROLE_PUSH_BUTTON, words.name("Orvane", "Score Test")))
