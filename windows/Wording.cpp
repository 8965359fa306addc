// The built-in texts translated by the window layer.
#include "windows/Wording.h"

#include "ui/Translation.h"

std::string Translated(const Content::Message& message)
{
    // An empty source (question 32's missing stem) has nothing to translate.
    if (message.Text().empty())
        return {};
    return ui::Translate(message.Context, message.Source, message.Disambiguation);
}

std::vector<std::string> TranslatedLines(const Content::Message& message)
{
    const std::string text = Translated(message);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

std::vector<std::string_view> LineViews(const std::vector<std::string>& lines)
{
    return {lines.begin(), lines.end()};
}
