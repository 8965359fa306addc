// The program's built-in texts: question wording, type descriptions and the reference texts.
// Every string is Windows-1252; the em dash is the single byte "\x97".
#pragma once

#include <array>
#include <string_view>

namespace Content {

// The wording of one question: a sentence opening and its two alternative endings.
struct QuestionText {
    std::string_view Stem;
    std::string_view TextA;
    std::string_view TextB;
};

// Index 0 holds question 1, index 35 question 36.
extern const std::array<QuestionText, 36> QuestionTexts;

struct TypeText {
    std::string_view Name;
    std::string_view Description;
};

// Index 0 holds type 1, index 8 type 9.
extern const std::array<TypeText, 9> TypeTexts;

// Fixed texts held as lists of lines with hard line breaks.
extern const std::array<std::string_view, 20> InstructionsLines;
extern const std::array<std::string_view, 21> DifferentWaysLines;
extern const std::array<std::string_view, 16> AboutLines;

// The note beside the results: two paragraphs separated by an empty line.
extern const std::array<std::string_view, 3> ResultsNoteLines;

} // namespace Content
