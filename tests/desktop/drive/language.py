"""The program's words in each language it speaks, read from the translators' files it is built from
(translations/orvane_<language>.ts), so that a case expects what the program was given to say, not
a copy of it; and the locale a user of that language has."""

import glob
import os
import re
import subprocess
import xml.etree.ElementTree as ElementTree

from .wait import Failure

HERE = os.path.dirname(os.path.realpath(__file__))
TRANSLATIONS = os.path.realpath(os.path.join(HERE, "..", "..", "..", "translations"))
ENGLISH = "en"


def languages():
    """The languages the program has a translation for, besides English, in order."""
    found = [re.fullmatch(r"orvane_(.+)\.ts", os.path.basename(path)).group(1)
             for path in glob.glob(f"{TRANSLATIONS}/orvane_*.ts")]
    return sorted(found)


def installed_locales():
    """The UTF-8 locales installed on the machine, as a user's LANG names them ("de_AT.UTF-8")."""
    listed = (subprocess.run(["locale", "-a"], stdout=subprocess.PIPE, text=True).stdout or "").split()
    return sorted(f"{name.partition('.')[0]}.UTF-8" for name in listed if name.lower().endswith((".utf8", ".utf-8")))


def require_locales(variables):
    """A user's session names only locales installed on the machine: a Failure for one of the
    VARIABLES (a dict of the language variables) that names another."""
    installed = installed_locales()
    for name, value in variables.items():
        if name != "LANGUAGE" and value not in ("C", "POSIX") and value not in installed:
            raise Failure(f"{name}={value}: that locale is not installed (Debian package locales-all)")


def locale_for(language):
    """An installed UTF-8 locale of LANGUAGE, as a user's LANG names it ("de_DE.UTF-8"): the
    language's home country's where there is one (de_DE, fr_FR), else the first."""
    found = [name for name in installed_locales() if name.startswith(f"{language}_")]
    if not found:
        raise Failure(f"no UTF-8 locale of the language {language} is installed (Debian package locales-all)")
    home = f"{language}_{language.upper()}.UTF-8"
    return home if home in found else found[0]


class Message:
    def __init__(self, translation, comment):
        self.translation, self.comment = translation, comment


class Catalogue:
    """The texts of one language: the English source itself for English, else what the language's
    .ts file gives for it. A text the file lacks, or leaves empty, fails the case that asks for it."""

    def __init__(self, language=ENGLISH):
        self.language = language
        self.messages = {}
        if language != ENGLISH:
            path = f"{TRANSLATIONS}/orvane_{language}.ts"
            if not os.path.exists(path):
                raise Failure(f"no translation {path}")
            for context in ElementTree.parse(path).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    translation = message.find("translation")
                    # What lupdate keeps of texts the code no longer has is not built into the program.
                    if translation is None or translation.get("type") in ("vanished", "obsolete"):
                        continue
                    key = (name, message.findtext("source"), message.findtext("comment"))
                    self.messages[key] = Message(translation.text or "", message.findtext("extracomment") or "")

    def __call__(self, context, source, disambiguation=None):
        """SOURCE of CONTEXT (told apart by DISAMBIGUATION) in this language."""
        if self.language == ENGLISH:
            return source
        message = self.messages.get((context, source, disambiguation))
        if message is None or not message.translation:
            raise Failure(f'the {self.language} translation gives nothing for "{source}" in {context}')
        return message.translation

    def told_apart(self, context, disambiguation):
        """The translation of the one text of CONTEXT that DISAMBIGUATION tells apart from its
        equals, when the English is not at hand (a question's opening, by its question)."""
        found = [message.translation for (name, _, told), message in self.messages.items()
                 if name == context and told == disambiguation]
        if len(found) != 1:
            raise Failure(f'the {self.language} translation has {len(found)} texts "{disambiguation}" in {context}')
        return found[0]

    def translations(self, context, test):
        """The translations of the texts of CONTEXT without a disambiguation whose translator's
        comment passes TEST."""
        return [message.translation for (name, _, disambiguation), message in self.messages.items()
                if name == context and disambiguation is None and test(message.comment)]

    def name(self, context, source, disambiguation=None):
        """The text as a screen reader and the window manager read it: Qt drops the "&" that marks
        an access key ("&&" stands for "&" itself)."""
        return re.sub(r"&(.)", r"\1", self(context, source, disambiguation))

    def access_key(self, context, source, disambiguation=None):
        """The letter after the text's "&": what a user presses with Alt, or alone in an open menu."""
        found = re.search(r"&([^&])", self(context, source, disambiguation).replace("&&", ""))
        if not found:
            raise Failure(f'"{self(context, source, disambiguation)}" ({self.language}) has no access key')
        return found.group(1).lower()


def fill(pattern, *arguments):
    """PATTERN with %1 to %9 replaced by ARGUMENTS, as the program fills its texts."""
    return re.sub(r"%([1-9])", lambda found: str(arguments[int(found.group(1)) - 1]), pattern)
