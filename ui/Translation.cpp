// Choosing the language and translating into it. The translations are resources built into the
// program: choosing a language opens no file.
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace ui {
namespace {

constexpr char Resources[] = ":/i18n";
constexpr char ProgramCatalogue[] = "orvane_";
constexpr char QtCatalogue[] = "qtbase_";

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// "de_AT.UTF-8@euro" becomes "de_AT": the codeset and modifier do not choose a language.
std::string LanguageTag(std::string_view entry)
{
    const std::size_t end = entry.find_first_of(".@");
    return std::string(entry.substr(0, end));
}

bool IsCLocale(const std::string& tag) { return tag.empty() || tag == "C" || tag == "POSIX"; }

// The available language that serves the tag, if any: the tag itself, or its language alone
// ("de" for "de_AT"). English is the program's own language and always available.
std::string Serving(const std::string& tag, const std::vector<std::string>& available)
{
    const std::string language = tag.substr(0, tag.find('_'));
    if (language == "en")
        return "en";
    for (const std::string& candidate : {tag, language}) {
        if (std::find(available.begin(), available.end(), candidate) != available.end())
            return candidate;
    }
    return {};
}

struct Translators {
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Qt;
    std::string Language = "en";
};

Translators& Installed()
{
    static Translators translators;
    return translators;
}

std::unique_ptr<QTranslator> Load(const char* catalogue, const std::string& language)
{
    auto translator = std::make_unique<QTranslator>();
    const QString file = QString::fromLatin1(catalogue) + QString::fromStdString(language);
    if (!translator->load(file, QString::fromLatin1(Resources)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

LanguageSettings SessionLanguageSettings()
{
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string ChooseLanguage(const LanguageSettings& settings, const std::vector<std::string>& available)
{
    // The locale for messages is the first of these that is set.
    std::string locale;
    for (const std::string* value : {&settings.All, &settings.Messages, &settings.Lang}) {
        if (!value->empty()) {
            locale = LanguageTag(*value);
            break;
        }
    }
    // Under the C locale the list in LANGUAGE is ignored: setting LC_ALL=C is how people ask a
    // program for its untranslated texts.
    if (IsCLocale(locale))
        return "en";
    std::string_view list = settings.Language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string tag = LanguageTag(list.substr(0, colon));
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (tag.empty())
            continue;
        if (const std::string serving = Serving(tag, available); !serving.empty())
            return serving;
    }
    const std::string serving = Serving(locale, available);
    return serving.empty() ? "en" : serving;
}

std::vector<std::string> AvailableLanguages()
{
    std::vector<std::string> languages;
    const QString prefix = QString::fromLatin1(ProgramCatalogue);
    const QStringList files = QDir(QString::fromLatin1(Resources))
                                  .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages.push_back(file.mid(prefix.size()).chopped(3).toStdString());
    return languages;
}

void UseLanguage(const std::string& language)
{
    Translators& installed = Installed();
    installed.Program.reset();
    installed.Qt.reset();
    installed.Language = "en";
    QLocale::setDefault(QLocale(QString::fromStdString(language)));
    if (language == "en")
        return;
    installed.Program = Load(ProgramCatalogue, language);
    installed.Qt = Load(QtCatalogue, language);
    if (installed.Program)
        installed.Language = language;
}

std::string CurrentLanguage() { return Installed().Language; }

std::string Translate(const char* context, const char* source, const char* disambiguation)
{
    return QCoreApplication::translate(context, source, disambiguation).toStdString();
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < arguments.size()) {
                result += arguments[index];
                ++i;
                continue;
            }
        }
        result.push_back(c);
    }
    return result;
}

} // namespace ui
