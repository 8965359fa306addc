// The program's language: chosen once at start-up from the desktop's settings, as desktop programs
// choose theirs, and the texts of the program and of Qt itself translated into it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The settings a desktop session chooses the language of its programs by.
struct LanguageSettings {
    std::string Language; // LANGUAGE: a list such as "de_AT:fr", the first one available wins
    std::string All;      // LC_ALL
    std::string Messages; // LC_MESSAGES
    std::string Lang;     // LANG
};

// The settings of this process.
LanguageSettings SessionLanguageSettings();

// The language to speak, of the translations available ("de", "pt_BR"): English ("en") for the C
// and POSIX locales, for English asked for before any translation, and when nothing asked for is
// available.
std::string ChooseLanguage(const LanguageSettings& settings, const std::vector<std::string>& available);

// The languages the program carries translations for, English aside.
std::vector<std::string> AvailableLanguages();

// Translates the program and Qt's own texts into the language ("en" for none). Needs the
// application object; replaces the translations of an earlier call.
void UseLanguage(const std::string& language);
std::string CurrentLanguage();

// A text of the program in the current language. Context and source are as lupdate extracts them
// from calls of this function; the disambiguation tells apart equal texts that translate apart.
std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr);

// The pattern with %1 to %9 replaced by the arguments, so that a translation can put them where its
// language wants them. Numbers are written in plain decimal digits.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments);

inline std::string FormatArgument(int number) { return std::to_string(number); }
inline std::string FormatArgument(std::string_view text) { return std::string(text); }

template <class... Arguments> std::string Format(std::string_view pattern, const Arguments&... arguments)
{
    return FormatList(pattern, {FormatArgument(arguments)...});
}

} // namespace ui
