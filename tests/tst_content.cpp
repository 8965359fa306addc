// The form of the built-in texts: lengths, punctuation and structure of every question, type description
// and reference text. The windows show these texts in fixed places and the wording was written to these
// rules, so a later edit that breaks one fails here with the text named.
#include "content/Texts.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The em dash is three bytes in UTF-8, so byte searches with std::string_view find it, and steps
// past it use its size.
constexpr std::string_view EmDash = "\u2014";
// Question 32's stem is empty; the stem tests skip it, and the statement test holds its statements
// to a whole-sentence rule instead.
constexpr int QuestionWithoutStem = 32;

QByteArray Bytes(std::string_view text)
{
    // Copies the view's bytes into a QByteArray, the type the data columns, QCOMPARE and the
    // failure messages work with; the view needs no terminating null.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

const Content::QuestionText& QuestionAt(int number)
{
    // Question numbers run from 1, and at() throws for 0 or 37 instead of reading past the array.
    return Content::QuestionTexts.at(static_cast<std::size_t>(number - 1));
}

// Only ASCII letters count, so a quote, an em dash or any other non-ASCII byte is neither lower
// nor upper case.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLetter(char c) { return IsLower(c) || IsUpper(c); }

// Whether the text starts with the pronoun I as a word of its own ("I have", "I'm").
bool StartsWithPronounI(std::string_view text)
{
    return text.size() >= 2 && text[0] == 'I' && (text[1] == ' ' || text[1] == '\'');
}

// The lines of a text broken by hand.
std::vector<std::string_view> Lines(const Content::Message& message)
{
    std::vector<std::string_view> lines;
    std::string_view rest = message.Text();
    // Each newline ends a line, and whatever follows the last one is a line too: "a\n\nb" gives
    // "a", "", "b"; an empty text gives one empty line; a text ending in "\n" gives an empty last
    // line.
    for (;;) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        rest.remove_prefix(end + 1);
    }
}

// One entry for every built-in text, named so that a failure says which one.
struct NamedText {
    QByteArray Name;
    std::string_view Text;
};

std::vector<NamedText> AllTexts()
{
    std::vector<NamedText> texts;
    for (int n = 1; n <= 36; ++n) {
        const QByteArray q = "question " + QByteArray::number(n);
        texts.push_back({q + " stem", QuestionAt(n).Stem.Text()});
        texts.push_back({q + " first statement", QuestionAt(n).TextA.Text()});
        texts.push_back({q + " second statement", QuestionAt(n).TextB.Text()});
    }
    for (std::size_t i = 0; i < Content::TypeTexts.size(); ++i) {
        const QByteArray t = "type " + QByteArray::number(static_cast<int>(i + 1));
        texts.push_back({t + " name", Content::TypeTexts[i].Name.Text()});
        texts.push_back({t + " description", Content::TypeTexts[i].Description.Text()});
    }
    // The reference texts are split into lines, so a failure points to one line rather than a
    // whole block.
    const auto addLines = [&texts](const char* name, const Content::Message& text) {
        const std::vector<std::string_view> lines = Lines(text);
        for (std::size_t i = 0; i < lines.size(); ++i)
            texts.push_back(
                {QByteArray(name) + " line " + QByteArray::number(static_cast<int>(i + 1)), lines[i]});
    };
    addLines("instructions", Content::InstructionsText);
    addLines("different ways", Content::DifferentWaysText);
    addLines("about", Content::AboutText);
    addLines("results note", Content::ResultsNoteText);
    return texts;
}

std::vector<std::string_view> Statements()
{
    std::vector<std::string_view> all;
    for (const Content::QuestionText& q : Content::QuestionTexts) {
        all.push_back(q.TextA.Text());
        all.push_back(q.TextB.Text());
    }
    return all;
}

// The paragraphs of a list of lines: runs of lines that are neither empty nor a lone blank.
std::vector<std::vector<std::string_view>> Paragraphs(const std::vector<std::string_view>& lines)
{
    std::vector<std::vector<std::string_view>> paragraphs;
    bool inParagraph = false;
    for (std::string_view line : lines) {
        // A line holding one blank separates just as an empty line does; a line of two blanks
        // counts as text.
        const bool separator = line.empty() || line == " ";
        // A paragraph opens only on a text line that follows a separator or starts the list, so
        // leading or repeated separators give no empty paragraphs: {"x", " ", "", "y", "z"} gives
        // [["x"], ["y", "z"]].
        if (!separator && !inParagraph)
            paragraphs.emplace_back();
        if (!separator)
            paragraphs.back().push_back(line);
        inParagraph = !separator;
    }
    return paragraphs;
}

} // namespace

// Each test with a _data slot runs once per row that slot adds, and QFETCH reads the row's columns
// by name.
class TextsTest : public QObject {
    Q_OBJECT

private slots:
    void everyCharacterIsPrintable_data();
    void everyCharacterIsPrintable();
    void typeNamesAreExact_data();
    void typeNamesAreExact();
    void descriptionFollowsThePattern_data();
    void descriptionFollowsThePattern();
    void stemOpensAFirstPersonSentence_data();
    void stemOpensAFirstPersonSentence();
    void statementEndsItsStem_data();
    void statementEndsItsStem();
    void questionThirtyTwoHasNoStem();
    void thirtyFiveStemsHaveTwentyEightTexts();
    void threeStatementsEndInAClosingQuote();
    void threeStatementsHoldAnEmDashWithoutBlanks();
    void instructionsAreAHeadingAndThreeParagraphs();
    void differentWaysAreTwoParagraphsAndAList();
    void aboutTextHasItsLinesInPlace();
    void resultsNoteIsTwoParagraphs();
};

void TextsTest::everyCharacterIsPrintable_data()
{
    QTest::addColumn<QByteArray>("text");
    for (const NamedText& t : AllTexts())
        QTest::newRow(t.Name.constData()) << Bytes(t.Text);
}

// Plain ASCII plus the em dash and the copyright sign, in UTF-8: any other character pasted in, a
// tab or a stray line break would show as something unexpected or break the layout of its window.
void TextsTest::everyCharacterIsPrintable()
{
    QFETCH(QByteArray, text);
    const QString decoded = QString::fromUtf8(text);
    // fromUtf8 turns invalid byte sequences into replacement characters, so text that is not valid
    // UTF-8 does not encode back to the same bytes.
    QVERIFY2(decoded.toUtf8() == text, "not valid UTF-8");
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        // The loop walks UTF-16 code units; a character outside the basic plane arrives as two
        // surrogates, and neither is in the allowed set.
        const char16_t c = decoded[i].unicode();
        const bool allowed = (c >= 0x20 && c <= 0x7E) || c == 0x2014 || c == 0xA9;
        QVERIFY2(allowed, qPrintable(QStringLiteral("character U+%1 at %2 in \"%3\"")
                                         .arg(c, 4, 16, QLatin1Char('0'))
                                         .arg(i)
                                         .arg(decoded)));
    }
}

void TextsTest::typeNamesAreExact_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("name");
    const char* const names[] = {"The Reformer",      "The Helper",       "The Achiever",
                                 "The Individualist", "The Investigator", "The Loyalist",
                                 "The Enthusiast",    "The Challenger",   "The Peacemaker"};
    for (int n = 1; n <= 9; ++n)
        QTest::addRow("type %d", n) << n << QByteArray(names[n - 1]);
}

void TextsTest::typeNamesAreExact()
{
    QFETCH(int, type);
    QFETCH(QByteArray, name);
    // A byte comparison, so letter case, blanks and punctuation must all match.
    QCOMPARE(Bytes(Content::TypeTexts.at(static_cast<std::size_t>(type - 1)).Name.Text()), name);
}

void TextsTest::descriptionFollowsThePattern_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("plural");
    // The lengths are in bytes, as Bytes and QByteArray::size count them, so a one-character edit
    // to a description fails its row.
    const int lengths[] = {502, 484, 475, 512, 506, 514, 510, 526, 553};
    const char* const plurals[] = {"Ones",  "Twos",   "Threes", "Fours", "Fives",
                                   "Sixes", "Sevens", "Eights", "Nines"};
    for (int n = 1; n <= 9; ++n)
        QTest::addRow("type %d", n) << n << lengths[n - 1] << QByteArray(plurals[n - 1]);
}

// One paragraph: "The x, y type." then "<Plural> ..." on the traits, a sentence on the typical
// problems, and a closing part from "At their Best:" to the end.
void TextsTest::descriptionFollowsThePattern()
{
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(QByteArray, plural);
    const QByteArray text =
        Bytes(Content::TypeTexts.at(static_cast<std::size_t>(type - 1)).Description.Text());

    QCOMPARE(text.size(), length);

    // The first ". " ends the first sentence; left(firstEnd + 1) keeps its full stop, so the
    // sentence is measured with the stop included.
    const qsizetype firstEnd = text.indexOf(". ");
    QVERIFY2(firstEnd > 0, "no sentence break in the description");
    const QByteArray first = text.left(firstEnd + 1);
    QVERIFY2(first.size() >= 26 && first.size() <= 38,
             qPrintable("first sentence is " + QString::number(first.size()) + " characters: " + first));
    // Each of the two words may hold hyphens and lower-case letters only, and the anchors allow
    // nothing before "The" or after the full stop.
    static const QRegularExpression characterisation(QStringLiteral("^The [a-z-]+, [a-z-]+ type\\.$"));
    QVERIFY2(characterisation.match(QString::fromUtf8(first)).hasMatch(),
             qPrintable("first sentence is not \"The x, y type.\": " + first));

    // firstEnd + 2 skips the full stop and the blank, so the second sentence must open with the
    // plural and a blank, for example "Fives ".
    QVERIFY2(text.mid(firstEnd + 2).startsWith(plural + ' '),
             qPrintable("second sentence does not begin with " + plural));

    const QByteArray best = "At their Best:";
    const qsizetype bestAt = text.indexOf(best);
    QVERIFY2(bestAt > 0, "no \"At their Best:\" part");
    // Searching again from one past the first hit finds a second occurrence anywhere later in the
    // text.
    QVERIFY2(text.indexOf(best, bestAt + 1) < 0, "\"At their Best:\" appears twice");
    // The two bytes before the part must be a full stop and a blank, so the part opens a new
    // sentence.
    QVERIFY2(text.mid(bestAt - 2, 2) == ". ", "\"At their Best:\" does not follow a full sentence");
    // The tail runs from the "A" of "At their Best:" to the end of the text, final full stop
    // included.
    const qsizetype tail = text.size() - bestAt;
    QVERIFY2(tail >= 77 && tail <= 125,
             qPrintable("\"At their Best:\" part is " + QString::number(tail) + " characters"));
    QVERIFY2(text.endsWith('.'), "the paragraph does not end with a full stop");

    // The problems sentence must start after the first sentence and before "At their Best:"; if it
    // is missing, indexOf gives -1, which fails the first comparison.
    const qsizetype problems = text.indexOf(". Typically they have problems with ");
    QVERIFY2(problems > firstEnd && problems < bestAt,
             "no sentence on the typical problems between the traits and \"At their Best:\"");
}

void TextsTest::stemOpensAFirstPersonSentence_data()
{
    QTest::addColumn<QByteArray>("stem");
    for (int n = 1; n <= 36; ++n)
        if (n != QuestionWithoutStem)
            QTest::addRow("question %d", n) << Bytes(QuestionAt(n).Stem.Text());
}

void TextsTest::stemOpensAFirstPersonSentence()
{
    QFETCH(QByteArray, stem);
    // The length check comes first, and QVERIFY2 returns on failure, so front() and back() below
    // never read an empty array.
    QVERIFY2(stem.size() >= 2 && stem.size() <= 78, qPrintable("length " + QString::number(stem.size())));
    QVERIFY2(IsUpper(stem.front()), "does not begin with a capital letter");
    QVERIFY2(IsLetter(stem.back()), "ends in punctuation or a blank; the statement completes the sentence");
    QVERIFY2(!stem.contains("  "), "holds a double blank");

    // \b stops "I" from matching inside "It" and "my" inside "myself"; "Me" is not in the list, so
    // a capitalised "Me" alone does not pass.
    static const QRegularExpression firstPerson(QStringLiteral("\\b(I|me|my|My|mine)\\b"));
    QVERIFY2(firstPerson.match(QString::fromUtf8(stem)).hasMatch(),
             qPrintable("not in the first person: " + stem));
}

void TextsTest::statementEndsItsStem_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QByteArray>("statement");
    QTest::addColumn<QByteArray>("other");
    for (int n = 1; n <= 36; ++n) {
        const Content::QuestionText& q = QuestionAt(n);
        // Each question gives two rows, one per statement, and each row carries the other
        // statement so the two can be compared.
        QTest::addRow("question %d first", n) << n << Bytes(q.TextA.Text()) << Bytes(q.TextB.Text());
        QTest::addRow("question %d second", n) << n << Bytes(q.TextB.Text()) << Bytes(q.TextA.Text());
    }
}

// A statement continues its stem after a blank, so it starts in lower case unless it starts with a
// quotation or with "I"; question 32 has no stem and its statements are whole sentences.
void TextsTest::statementEndsItsStem()
{
    QFETCH(int, question);
    QFETCH(QByteArray, statement);
    QFETCH(QByteArray, other);
    // shown counts characters and statement counts bytes: the length limits use shown, the
    // first-character checks use statement.
    const QString shown = QString::fromUtf8(statement);

    // Lengths in characters: the em dash takes three bytes.
    QVERIFY2(shown.size() >= 7 && shown.size() <= 94,
             qPrintable("length " + QString::number(shown.size()) + ": " + shown));
    if (question == QuestionWithoutStem) {
        // Each of question 32's statements stands alone as a sentence and must be exactly 94
        // characters.
        QVERIFY2(shown.size() == 94, qPrintable("length " + QString::number(shown.size()) + ": " + shown));
        QVERIFY2(IsUpper(statement.front()),
                 qPrintable("a whole sentence must begin with a capital: " + shown));
    } else {
        const bool lowerStart = IsLower(statement.front()) || statement.front() == '"' ||
                                StartsWithPronounI(std::string_view(statement.constData(), statement.size()));
        QVERIFY2(lowerStart, qPrintable("does not continue its stem: " + shown));
    }
    // A statement that ends in a quotation has its full stop inside the closing quote.
    QVERIFY2(statement.endsWith('.') || statement.endsWith(".\""),
             qPrintable("no closing full stop: " + shown));
    // Only straight quotes are counted; an odd count means an opening or closing mark is missing.
    QVERIFY2(statement.count('"') % 2 == 0, qPrintable("unbalanced quotation marks: " + shown));
    QVERIFY2(!statement.contains("  ") && statement.front() != ' ', qPrintable("stray blank: " + shown));
    QVERIFY2(statement != other, "both statements of the question are the same");
}

void TextsTest::questionThirtyTwoHasNoStem() { QVERIFY(QuestionAt(QuestionWithoutStem).Stem.Text().empty()); }

// Several questions share an opening: the 35 stems have 28 different texts.
void TextsTest::thirtyFiveStemsHaveTwentyEightTexts()
{
    std::set<std::string_view> distinct;
    int stems = 0;
    for (const Content::QuestionText& q : Content::QuestionTexts)
        if (!q.Stem.Text().empty()) {
            ++stems;
            // A std::set of string_view compares contents, so equal stems stored at different
            // addresses count once.
            distinct.insert(q.Stem.Text());
        }
    QCOMPARE(stems, 35);
    QCOMPARE(static_cast<int>(distinct.size()), 28);
}

void TextsTest::threeStatementsEndInAClosingQuote()
{
    const std::vector<std::string_view> all = Statements();
    const auto quoted =
        std::count_if(all.begin(), all.end(), [](std::string_view s) { return s.ends_with(".\""); });
    QCOMPARE(static_cast<int>(quoted), 3);
}

void TextsTest::threeStatementsHoldAnEmDashWithoutBlanks()
{
    int withDash = 0;
    for (std::string_view s : Statements()) {
        const std::size_t at = s.find(EmDash);
        if (at == std::string_view::npos)
            continue;
        ++withDash;
        const QString shown = QString::fromUtf8(Bytes(s));
        const std::size_t after = at + EmDash.size();
        // The dash must sit between two characters: at > 0 rules out the start and after < size
        // the end, and the indexed reads below rely on both.
        QVERIFY2(at > 0 && after < s.size(), qPrintable("em dash at an end: " + shown));
        QVERIFY2(s[at - 1] != ' ' && s[after] != ' ', qPrintable("blank beside the em dash: " + shown));
        // A second search, starting after the first dash, catches a second dash.
        QVERIFY2(s.find(EmDash, after) == std::string_view::npos, qPrintable("two em dashes: " + shown));
    }
    QCOMPARE(withDash, 3);
}

// A one-word heading with a colon, then three paragraphs separated by empty lines.
void TextsTest::instructionsAreAHeadingAndThreeParagraphs()
{
    const std::vector<std::string_view> lines = Lines(Content::InstructionsText);
    static const QRegularExpression heading(QStringLiteral("^[A-Za-z]+:$"));
    // The first line must be a single word of ASCII letters followed directly by a colon, such as
    // "Word:".
    QVERIFY2(heading.match(QString::fromUtf8(Bytes(lines[0]))).hasMatch(),
             qPrintable("heading line: " + QString::fromUtf8(Bytes(lines[0]))));

    // The heading is left out, so the empty line after it only separates and does not start a
    // fourth paragraph.
    const std::vector<std::string_view> body(lines.begin() + 1, lines.end());
    QVERIFY2(std::none_of(body.begin(), body.end(), [](std::string_view l) { return l == " "; }),
             "the instructions separate paragraphs with empty lines, not blanks");
    QCOMPARE(static_cast<int>(Paragraphs(body).size()), 3);
    // Lines turns a final "\n" into an empty last line, so this forbids a trailing line break.
    QVERIFY2(!lines.back().empty(), "the text ends with an empty line");

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QByteArray name = "line " + QByteArray::number(static_cast<int>(i + 1));
        QVERIFY2(lines[i].size() <= 80, name.constData());
        // Empty lines pass; a text line may not start or end with a blank.
        QVERIFY2(lines[i].empty() || (lines[i].front() != ' ' && lines[i].back() != ' '), name.constData());
    }
}

// Two paragraphs, a line introducing the list, and seven points of view, the separators holding a blank.
void TextsTest::differentWaysAreTwoParagraphsAndAList()
{
    const std::vector<std::string_view> lines = Lines(Content::DifferentWaysText);
    std::vector<std::size_t> separators;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // In this text separators hold one blank, so a completely empty line fails.
        QVERIFY2(!lines[i].empty(), qPrintable("line " + QString::number(i + 1) + " is empty, not a blank"));
        QVERIFY2(lines[i].size() <= 80, qPrintable("line " + QString::number(i + 1) + " is too long"));
        if (lines[i] == " ")
            separators.push_back(i);
    }
    // Exactly three: one between the two paragraphs, one before the line that introduces the list,
    // and one between that line and the list.
    QCOMPARE(static_cast<int>(separators.size()), 3);

    // The prose stops at the second separator and keeps the first one between the two paragraphs;
    // the size check above makes separators[1] and separators[2] valid.
    const std::vector<std::string_view> prose(lines.begin(),
                                              lines.begin() + static_cast<long>(separators[1]));
    const auto paragraphs = Paragraphs(prose);
    QCOMPARE(static_cast<int>(paragraphs.size()), 2);
    // Together the two paragraphs hold eight lines, split between them in any way.
    QCOMPARE(static_cast<int>(paragraphs[0].size() + paragraphs[1].size()), 8);

    // Exactly one line lies between the second and third separators, the introduction, and it must
    // end with a colon.
    QCOMPARE(separators[2], separators[1] + 2);
    QVERIFY2(lines[separators[1] + 1].ends_with(':'), "the line before the list does not introduce it");

    int items = 0;
    int continuations = 0;
    // An item line starts with four blanks, an asterisk and a blank; a continuation starts with
    // sixteen blanks; in both, the text begins right after the indent.
    const std::string_view itemStart = "    * ";
    const std::string continuationStart(16, ' ');
    for (std::size_t i = separators[2] + 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const QByteArray name = "line " + QByteArray::number(static_cast<int>(i + 1));
        if (line.starts_with(itemStart)) {
            QVERIFY2(line.size() > itemStart.size() && line[itemStart.size()] != ' ', name.constData());
            ++items;
        } else {
            QVERIFY2(line.starts_with(continuationStart) && line[16] != ' ', name.constData());
            // A continuation must follow an item line directly, so no item runs to three lines.
            QVERIFY2(lines[i - 1].starts_with(itemStart), qPrintable(name + " continues no item"));
            ++continuations;
        }
    }
    QCOMPARE(items, 7);
    QCOMPARE(continuations, 2);
}

void TextsTest::aboutTextHasItsLinesInPlace()
{
    const std::vector<std::string_view> lines = Lines(Content::AboutText);
    QCOMPARE(Bytes(lines[0]), QByteArray("Orvane Sampler v1.0, August 2009"));

    const std::set<std::size_t> emptyLines = {1, 7, 10, 11, 15};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QByteArray name = "line " + QByteArray::number(static_cast<int>(i + 1));
        if (emptyLines.contains(i)) {
            QVERIFY2(lines[i].empty(), qPrintable(name + " should be empty"));
        } else {
            QVERIFY2(!lines[i].empty(), qPrintable(name + " should hold text"));
            // Each line is centred, so a blank at either end would push it off centre.
            QVERIFY2(lines[i].front() != ' ' && lines[i].back() != ' ',
                     qPrintable(name + " has an outer blank"));
        }
    }
    QVERIFY2(lines[9].ends_with(".example"), "the second line of the invitation gives no web address");
}

void TextsTest::resultsNoteIsTwoParagraphs()
{
    const std::vector<std::string_view> lines = Lines(Content::ResultsNoteText);
    // Exactly three lines come only from paragraph, "\n\n", paragraph: two text lines with one
    // empty line between and no line break at either end.
    QCOMPARE(static_cast<int>(lines.size()), 3);
    QVERIFY(!lines[0].empty());
    QVERIFY(lines[1].empty());
    QVERIFY(!lines[2].empty());
}

// Runs the tests without a QApplication, since only texts are checked and no widget is made.
QTEST_APPLESS_MAIN(TextsTest)

#include "tst_content.moc"
