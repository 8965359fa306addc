// The built-in texts as the windows show them: in the language the program speaks.
#pragma once

#include "content/Texts.h"

#include <string>
#include <string_view>
#include <vector>

std::string Translated(const Content::Message& message);
// A text whose lines are broken by hand, line by line.
std::vector<std::string> TranslatedLines(const Content::Message& message);
// Views of the lines, for a control that is given its lines once and copies them.
std::vector<std::string_view> LineViews(const std::vector<std::string>& lines);
