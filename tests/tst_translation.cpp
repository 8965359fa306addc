// The program in the languages it speaks: which language the desktop's settings choose, translations
// that are complete and keep their sources' placeholders, and the whole program in each language, with
// no English left and every text fitting where the English fits.
#include "ProgramFixture.h"
#include "ui/Translation.h"

#include <QAbstractButton>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <memory>
#include <set>

namespace {

// Order matters: programCarriesItsLanguages compares the program's list with this vector element
// by element, and ChooseLanguage gets it as the languages on offer.
const std::vector<std::string> Translations = {"de", "es", "fr", "ru"};

// One message of a .ts file as a translator leaves it.
struct TsMessage {
    QString Context;
    QString Source;
    QString Disambiguation;
    QString Translation;
    QString Type;
};

// Returns an empty list when the file cannot be opened. The data function then reports the
// language through QVERIFY2.
std::vector<TsMessage> ReadTs(const std::string& language)
{
    QFile file(QStringLiteral(ORVANE_TRANSLATIONS_DIR "/orvane_%1.ts").arg(QString::fromStdString(language)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    // readNextStartElement returns false at end elements, so the loop keeps going until the reader
    // is at the end of the document. Non-start tokens are skipped by the continue below.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // Any <name> element sets the context for the messages that follow it, until the next
            // one.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // The message takes the current context. Its text fields start empty, so a missing
            // <translation> leaves Translation and Type empty.
            TsMessage message{context, {}, {}, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source"))
                    message.Source = xml.readElementText();
                else if (xml.name() == QLatin1String("comment"))
                    message.Disambiguation = xml.readElementText();
                else if (xml.name() == QLatin1String("translation")) {
                    // The type attribute, for example "unfinished", is read before readElementText
                    // moves the reader past the element.
                    message.Type = xml.attributes().value(QLatin1String("type")).toString();
                    message.Translation = xml.readElementText();
                } else
                    xml.skipCurrentElement();
            }
            // Every message is kept, whatever its type, so the test can report marked ones.
            messages.push_back(message);
        }
    }
    return messages;
}

// The places a text leaves for its arguments, "%1" to "%9", as a sorted list.
QStringList Placeholders(const QString& text)
{
    // Matches only single-digit markers. "%10" yields "%1", and a literal "%%" is not treated
    // specially.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation reorder its arguments. "%2 of %1" and "%1 of %2" both give [%1,
    // %2], while duplicates are kept, so "%1 %1" needs two.
    found.sort();
    return found;
}

// The access-key marks of a caption: "&" before a letter, "&&" being a plain ampersand.
int AccessKeys(const QString& text)
{
    int keys = 0;
    // The loop stops one short of the end, so an ampersand in the last position is not counted.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                ++keys;
            // Skips the character after the ampersand. In "Save && &Quit" the "&&" is passed over
            // whole and only "&Q" counts, giving 1.
            ++i;
        }
    }
    return keys;
}

// Texts that are the same in a translation as in English, as that language writes them.
const std::set<std::pair<std::string, QString>> SameInTranslation = {
    {"fr", QStringLiteral("&Options")},
    {"fr", QStringLiteral("Question %1")}, {"fr", QStringLiteral("Type %1")},
    {"fr", QStringLiteral("&Types")},      {"fr", QStringLiteral("Type &1")},
    {"fr", QStringLiteral("Type &2")},     {"fr", QStringLiteral("Type &3")},
    {"fr", QStringLiteral("Type &4")},     {"fr", QStringLiteral("Type &5")},
    {"fr", QStringLiteral("Type &6")},     {"fr", QStringLiteral("Type &7")},
    {"fr", QStringLiteral("Type &8")},     {"fr", QStringLiteral("Type &9")},
};

bool HasWords(const QString& text)
{
    // Two or more ASCII letters in a row. "%1" or "1-4" have none, so an unchanged translation of
    // such text is accepted, and Cyrillic text never matches.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word.match(text).hasMatch();
}

// Runs the program under the language settings given, as a session with them would start it.
class ProgramInLanguage {
public:
    // Saves the four variables, then unsets the three that outrank LANG, so LANG alone decides.
    // "en" becomes en_US.UTF-8 and, for example, "de" becomes de.UTF-8.
    explicit ProgramInLanguage(const std::string& language)
    {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            saved_[name] = qgetenv(name);
        qunsetenv("LANGUAGE");
        qunsetenv("LC_MESSAGES");
        qunsetenv("LC_ALL");
        qputenv("LANG", language == "en" ? "en_US.UTF-8" : QByteArray::fromStdString(language + ".UTF-8"));
        // The fixture starts only after the environment is set, so the program chooses its
        // language from these values.
        program_ = std::make_unique<ProgramFixture>();
    }
    ~ProgramInLanguage()
    {
        // The program is torn down before the environment is restored, while it still runs under
        // the settings it started with.
        program_.reset();
        for (const auto& [name, value] : saved_) {
            // A null value means the variable was unset before, so it is unset again rather than
            // set to an empty string.
            if (value.isNull())
                qunsetenv(name.c_str());
            else
                qputenv(name.c_str(), value);
        }
        // Returns the ui layer to English so the next test starts from the same language whatever
        // this one chose.
        ui::UseLanguage("en");
    }

private:
    std::map<std::string, QByteArray> saved_;
    std::unique_ptr<ProgramFixture> program_;
};

// Brings every text of the program out: the results scored, the type descriptions browsed once,
// every window shown.
void ShowEverything()
{
    // Scoring fills the results window, whose texts would otherwise not all be set.
    QVERIFY(ScoreAllFirstStatements());
    Form4->Show();
    Click(Form4->Button2);
    Form3->Show();
    Form5->Show();
    Form6->Show();
}

// Every text a user reads or hears in the six windows, keyed by where it stands, in the order the
// windows hold their controls, which is the same in every language.
std::map<QString, QString> EveryText()
{
    std::map<QString, QString> texts;
    for (int n = 1; n <= 6; ++n) {
        // Keys are built from the window number, the widget's class and a running index. In the
        // same build these come out the same in every language, so matching keys compare the same
        // control.
        QWidget* window = FormNumber(n)->Widget();
        const QString w = QStringLiteral("window %1").arg(n);
        texts[w + " caption"] = window->windowTitle();
        int index = 0;
        // The index counts every non-menu widget, even those without text, so a control keeps its
        // key even when its neighbours' texts are empty.
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // Menus are read below, from the menu bar and the pop-up menu. The menu bar makes a menu
            // of its own for titles it has no room for, which a bar narrower for a moment before the
            // window's first showing leaves behind: it is never shown.
            if (qobject_cast<QMenu*>(widget))
                continue;
            const QString at =
                QStringLiteral("%1 %2 #%3").arg(w, widget->metaObject()->className()).arg(++index);
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts[at + " text"] = label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts[at + " text"] = button->text();
            if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
                texts[at + " text"] = edit->toPlainText();
                // Qt's own words: the text box's context menu.
                std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
                int item = 0;
                for (QAction* action : menu->actions())
                    texts[at + QStringLiteral(" context menu %1").arg(++item)] = action->text();
            }
            texts[at + " tooltip"] = widget->toolTip();
            texts[at + " accessible name"] = widget->accessibleName();
            texts[at + " accessible description"] = widget->accessibleDescription();
        }
        // Direct child menus are the pop-up menus. The menu bar's titles add the menus reached
        // from the bar.
        QList<QMenu*> menus = window->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        if (auto* bar = window->findChild<QMenuBar*>()) {
            for (QAction* title : bar->actions())
                menus << title->menu();
        }
        // One counter runs across titles and items within a window, so keys never collide. The
        // first menu is "menu 1", its three items "menu item 2" to "menu item 4", and the next
        // menu "menu 5".
        int item = 0;
        for (QMenu* menu : menus) {
            texts[w + QStringLiteral(" menu %1").arg(++item)] = menu->title();
            for (QAction* action : menu->actions())
                texts[w + QStringLiteral(" menu item %1").arg(++item)] = action->text();
        }
    }
    return texts;
}

// Whether every control's text fits the control as it stands: a failure names the control.
QStringList TextsThatDoNotFit()
{
    QStringList misfits;
    for (int n = 1; n <= 6; ++n) {
        QWidget* window = FormNumber(n)->Widget();
        // The title check works against the window's outer widget width, with 100 pixels held back
        // for the icon and buttons.
        const int width = window->width();
        const QString title = window->windowTitle();
        // The title bar also holds the icon and up to three buttons.
        if (QFontMetrics(window->font()).horizontalAdvance(title) > width - 100)
            misfits << QStringLiteral("caption \"%1\" in a window %2 wide").arg(title).arg(width);
        // Checks against the bar's preferred width, so a bar whose titles would spill into the
        // overflow menu counts as not fitting.
        if (auto* bar = window->findChild<QMenuBar*>(); bar && bar->sizeHint().width() > width)
            misfits << QStringLiteral("menu bar of \"%1\" needs %2").arg(title).arg(bar->sizeHint().width());
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const QFontMetrics metrics(widget->font());
            if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
                QString text = button->text();
                // Ampersands are removed before measuring, since access-key marks are not drawn.
                text.remove(QLatin1Char('&'));
                // The style's button margin is counted once per side.
                const int margin = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
                if (metrics.horizontalAdvance(text) + margin > button->width())
                    misfits << QStringLiteral("\"%1\" in a button %2 wide").arg(text).arg(button->width());
            }
            auto* label = qobject_cast<QLabel*>(widget);
            // Only labels with text that would be drawn with their window are measured. Hidden
            // labels and empty ones are skipped.
            if (!label || label->text().isEmpty() || !label->isVisibleTo(window))
                continue;
            // Wrapped, a label holds as many lines as its height has room for, measured as the texts'
            // own fit is measured; unwrapped, its text fits its width.
            const int lines = qRound(
                double(
                    metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text())
                        .height()) /
                metrics.lineSpacing());
            // For example, text wrapping to a 45-pixel-high box with 15-pixel line spacing is 3
            // lines. A label 40 high holds 40 / 15 rounded, also 3, so it fits.
            const bool fits = label->wordWrap()
                                  ? lines <= qRound(double(label->height()) / metrics.lineSpacing())
                                  : metrics.horizontalAdvance(label->text()) <= label->width();
            const QWidget* parent = label->parentWidget();
            // A label sized to its text must not run into its neighbours (a type's name in the
            // chart into its bar).
            for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Only frames and buttons count as obstacles. A label overlapping another label is
                // not reported here.
                const bool drawn =
                    qobject_cast<const QFrame*>(sibling) || qobject_cast<const QAbstractButton*>(sibling);
                // Zero-width siblings are ignored, as they cover nothing; the label itself is
                // skipped too.
                if (sibling != label && drawn && sibling->isVisibleTo(window) && sibling->width() > 0 &&
                    label->geometry().intersects(sibling->geometry()))
                    misfits << QStringLiteral("\"%1\" runs into a %2 at %3,%4")
                                   .arg(label->text(), sibling->metaObject()->className())
                                   .arg(sibling->x())
                                   .arg(sibling->y());
            }
            // QRect::right() is x + width - 1, so a label whose last column reaches the parent's
            // width runs past its edge.
            if (!fits || label->geometry().right() >= parent->width())
                misfits << QStringLiteral("\"%1\" in a label %2 by %3 at %4 in a parent %5 wide")
                               .arg(label->text())
                               .arg(label->width())
                               .arg(label->height())
                               .arg(label->x())
                               .arg(parent->width());
        }
    }
    return misfits;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
    void programCarriesItsLanguages();
    void everyMessageIsTranslatedAndKeepsItsPlaceholders_data();
    void everyMessageIsTranslatedAndKeepsItsPlaceholders();
    void programSpeaksOneLanguage_data();
    void programSpeaksOneLanguage();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void desktopEntryAndMetadataSpeakEveryLanguage_data();
    void desktopEntryAndMetadataSpeakEveryLanguage();
};

void TranslationTest::languageFollowsTheDesktop_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen");

    // Columns map to LANGUAGE, LC_ALL, LC_MESSAGES and LANG. The rows require LC_ALL over
    // LC_MESSAGES over LANG, and drop region and modifier. LANGUAGE entries are tried in order,
    // skipping unavailable ones, and an English entry wins. LANGUAGE is ignored when the locale is
    // C, C.UTF-8 or POSIX, or when no locale is set at all.
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "en";
    QTest::newRow("LANG") << ""
                          << ""
                          << ""
                          << "de_DE.UTF-8"
                          << "de";
    QTest::newRow("LANG of Austria") << ""
                                     << ""
                                     << ""
                                     << "de_AT.UTF-8"
                                     << "de";
    QTest::newRow("LANG of Canada") << ""
                                    << ""
                                    << ""
                                    << "fr_CA.UTF-8"
                                    << "fr";
    QTest::newRow("LANG of Mexico") << ""
                                    << ""
                                    << ""
                                    << "es_MX.UTF-8"
                                    << "es";
    QTest::newRow("LANG of Russia") << ""
                                    << ""
                                    << ""
                                    << "ru_RU.UTF-8"
                                    << "ru";
    QTest::newRow("LANG with a modifier") << ""
                                          << ""
                                          << ""
                                          << "de_DE@euro"
                                          << "de";
    QTest::newRow("LANG English") << ""
                                  << ""
                                  << ""
                                  << "en_GB.UTF-8"
                                  << "en";
    QTest::newRow("LANG untranslated") << ""
                                       << ""
                                       << ""
                                       << "it_IT.UTF-8"
                                       << "en";
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << ""
                                             << "ru_RU.UTF-8"
                                             << "de_DE.UTF-8"
                                             << "ru";
    QTest::newRow("LC_ALL before both") << ""
                                        << "es_ES.UTF-8"
                                        << "ru_RU.UTF-8"
                                        << "de_DE.UTF-8"
                                        << "es";
    QTest::newRow("LANGUAGE before the locale") << "fr"
                                                << ""
                                                << ""
                                                << "de_DE.UTF-8"
                                                << "fr";
    // "it" is not offered, so the list moves on to "ru", the first entry the program has.
    QTest::newRow("LANGUAGE first available") << "it:ru:fr"
                                              << ""
                                              << ""
                                              << "de_DE.UTF-8"
                                              << "ru";
    QTest::newRow("LANGUAGE regional") << "de_CH:fr"
                                       << ""
                                       << ""
                                       << "en_US.UTF-8"
                                       << "de";
    QTest::newRow("LANGUAGE with empty entries") << ":it::es:"
                                                 << ""
                                                 << ""
                                                 << "en_US.UTF-8"
                                                 << "es";
    QTest::newRow("LANGUAGE English first") << "en:de"
                                            << ""
                                            << ""
                                            << "de_DE.UTF-8"
                                            << "en";
    QTest::newRow("LANGUAGE regional English first") << "en_GB:de"
                                                     << ""
                                                     << ""
                                                     << "de_DE.UTF-8"
                                                     << "en";
    // No entry of LANGUAGE is offered, so the choice falls back to LANG's de.
    QTest::newRow("LANGUAGE none available") << "it:pt"
                                             << ""
                                             << ""
                                             << "de_DE.UTF-8"
                                             << "de";
    QTest::newRow("LANGUAGE under LC_ALL=C") << "de"
                                             << "C"
                                             << ""
                                             << "fr_FR.UTF-8"
                                             << "en";
    QTest::newRow("LANGUAGE under LC_ALL=C.UTF-8") << "de"
                                                   << "C.UTF-8"
                                                   << ""
                                                   << ""
                                                   << "en";
    QTest::newRow("LANGUAGE under LANG=C") << "de"
                                           << ""
                                           << ""
                                           << "C"
                                           << "en";
    QTest::newRow("LANGUAGE under POSIX") << "de"
                                          << ""
                                          << "POSIX"
                                          << ""
                                          << "en";
    QTest::newRow("LANGUAGE alone") << "de"
                                    << ""
                                    << ""
                                    << ""
                                    << "en";
}

void TranslationTest::languageFollowsTheDesktop()
{
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    // The struct's fields are given in the same order as the data columns.
    const ui::LanguageSettings settings{language.toStdString(), all.toStdString(), messages.toStdString(),
                                        lang.toStdString()};
    QCOMPARE(QString::fromStdString(ui::ChooseLanguage(settings, Translations)), chosen);
}

// Equality of two vectors, so the program must list the same languages in the same order.
void TranslationTest::programCarriesItsLanguages() { QCOMPARE(ui::AvailableLanguages(), Translations); }

void TranslationTest::everyMessageIsTranslatedAndKeepsItsPlaceholders_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("mayBeSame");
    // One row per message per language, from the files the test reads at run time rather than from
    // the built program.
    for (const std::string& language : Translations) {
        const std::vector<TsMessage> messages = ReadTs(language);
        QVERIFY2(!messages.empty(), language.c_str());
        for (const TsMessage& m : messages) {
            // The row name holds the language, context, up to 40 characters of the source and any
            // disambiguation, so messages sharing a source stay apart.
            const QString name =
                QStringLiteral("%1: %2 \"%3\"%4")
                    .arg(QString::fromStdString(language), m.Context, m.Source.left(40),
                         m.Disambiguation.isEmpty() ? QString() : " (" + m.Disambiguation + ")");
            QTest::newRow(qPrintable(name))
                << m.Source << m.Translation << m.Type << SameInTranslation.contains({language, m.Source});
        }
    }
}

void TranslationTest::everyMessageIsTranslatedAndKeepsItsPlaceholders()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, type);
    QFETCH(bool, mayBeSame);
    // An empty type means the translation is marked neither unfinished nor anything else.
    QVERIFY2(type.isEmpty(), qPrintable("marked " + type));
    // A translation of only whitespace counts as missing.
    QVERIFY2(!translation.trimmed().isEmpty(), "no translation");
    // An unchanged translation passes only when listed in SameInTranslation or when the source has
    // no word to translate.
    QVERIFY2(translation != source || mayBeSame || !HasWords(source), "left in English");
    QCOMPARE(Placeholders(translation), Placeholders(source));
    // Compares counts only, so a translation may put its access key on a different letter.
    QCOMPARE(AccessKeys(translation), AccessKeys(source));
    // A trailing newline in the source must be kept, and none added.
    QCOMPARE(translation.endsWith(QLatin1Char('\n')), source.endsWith(QLatin1Char('\n')));
}

void TranslationTest::programSpeaksOneLanguage_data()
{
    QTest::addColumn<std::string>("language");
    for (const std::string& language : Translations)
        QTest::newRow(language.c_str()) << language;
}

// Every text of every window, Qt's own included, differs from the English one in its place; and no
// English text of the program's catalogue stands inside a translated one.
void TranslationTest::programSpeaksOneLanguage()
{
    QFETCH(std::string, language);
    std::map<QString, QString> english;
    {
        ProgramInLanguage program("en");
        ShowEverything();
        english = EveryText();
    }
    std::map<QString, QString> translated;
    {
        ProgramInLanguage program(language);
        QCOMPARE(ui::CurrentLanguage(), language);
        ShowEverything();
        translated = EveryText();
    }
    QStringList unmatched;
    for (const auto& [where, text] : translated) {
        if (!english.contains(where))
            unmatched << where + ": " + text;
    }
    // Every translated key must exist in English and the counts must match, so the two runs show
    // exactly the same controls.
    QVERIFY2(unmatched.isEmpty() && translated.size() == english.size(),
             qPrintable("controls the English program does not have:\n" + unmatched.join('\n')));

    std::set<QString> allowed;
    QStringList englishSources;
    for (const TsMessage& m : ReadTs(language)) {
        // Sources translated unchanged are allowed to stay English. Their ampersands are removed
        // to match display texts compared the same way.
        if (m.Translation == m.Source)
            allowed.insert(QString(m.Source).remove(QLatin1Char('&')));
        else if (m.Source.size() >= 12)
            englishSources << m.Source;
    }
    QStringList left;
    for (const auto& [where, text] : english) {
        // The key sets were shown equal above, so operator[] finds an existing entry here.
        const QString other = translated[where];
        // A text counts as left in English when it is unchanged, has words, is not the program's
        // name, and is not in the allowed set.
        const bool kept = other == text && HasWords(text) && text != QLatin1String("Orvane Sampler") &&
                          !allowed.contains(QString(text).remove(QLatin1Char('&')));
        if (kept)
            left << where + ": " + text;
        for (const QString& source : englishSources) {
            if (other.contains(source))
                left << where + ": \"" + source + "\" inside \"" + other + "\"";
        }
    }
    QVERIFY2(left.isEmpty(), qPrintable("English left:\n" + left.join('\n')));
}

void TranslationTest::everyTextFitsItsControl_data()
{
    QTest::addColumn<std::string>("language");
    // English is checked too, so it serves as the baseline every translation is measured against.
    QTest::newRow("en") << std::string("en");
    for (const std::string& language : Translations)
        QTest::newRow(language.c_str()) << language;
}

void TranslationTest::everyTextFitsItsControl()
{
    QFETCH(std::string, language);
    ProgramInLanguage program(language);
    ShowEverything();
    const QStringList misfits = TextsThatDoNotFit();
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
}

void TranslationTest::desktopEntryAndMetadataSpeakEveryLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    for (const std::string& language : Translations) {
        const QString l = QString::fromStdString(language);
        for (const char* key : {"GenericName", "Comment", "Keywords"})
            QTest::newRow(qPrintable(l + " " + key))
                << QStringLiteral(ORVANE_PACKAGING_DIR "/org.example.OrvaneSampler.desktop")
                << QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), l);
        for (const char* element : {"summary", "p"})
            QTest::newRow(qPrintable(l + " " + element))
                << QStringLiteral(ORVANE_PACKAGING_DIR "/org.example.OrvaneSampler.metainfo.xml")
                << QStringLiteral("<%1 xml:lang=\"%2\">").arg(QLatin1String(element), l);
    }
}

// What a desktop's menu and a software centre show of the program, in each language it speaks.
void TranslationTest::desktopEntryAndMetadataSpeakEveryLanguage()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QFile data(file);
    QVERIFY(data.open(QIODevice::ReadOnly));
    // A plain substring search over the whole file. The failure message shows the trimmed text
    // that was expected.
    QVERIFY2(QString::fromUtf8(data.readAll()).contains(expected), qPrintable(expected.trimmed()));
}

QTEST_MAIN(TranslationTest)

#include "tst_translation.moc"
